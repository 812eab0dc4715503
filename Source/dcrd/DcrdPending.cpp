// Until the presence lands nothing is shown.
#include "dcrd/Dcrd.h"

__attribute__((weak)) void dcrdInit() {}
__attribute__((weak)) void dcrdUpdateActivity(const std::string&) {}
