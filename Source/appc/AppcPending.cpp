// Until the app cache lands there is no cache: callers see "not installed".
#include "appc/Appc.h"
#include "xpl/Xpl.h"

XPL_PENDING int AppcInstance::getUserApp(const std::string&, AppcAppInfo&) { return -1; }

XPL_PENDING AppcInstance* appcGetInstance() { return nullptr; }
