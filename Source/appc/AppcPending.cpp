// Until the app cache lands there is no cache: callers see "not installed".
#include "appc/Appc.h"

int AppcInstance::getUserApp(const std::string&, AppcAppInfo&) { return -1; }

__attribute__((weak)) AppcInstance* appcGetInstance() { return nullptr; }
