// Until the presence lands nothing is shown.
#include "xpl/Xpending.h"
#include "dcrd/Dcrd.h"

XPL_PENDING void dcrdInit() {}
XPL_PENDING void dcrdUpdateActivity(const std::string&) {}
