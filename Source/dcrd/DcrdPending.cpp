// Until the presence lands nothing is shown.
#include "dcrd/Dcrd.h"
#include "xpl/Xpending.h"

XPL_PENDING void dcrdInit() {}
XPL_PENDING void dcrdUpdateActivity(const std::string&) {}
