// Until the app cache lands there is no cache: callers see "not installed".
#include "appc/Appc.h"

int AppcInstance::getUserApp(const std::string&, AppcAppInfo&) { return -1; }
int AppcInstance::addPackage(const std::string&, const std::string&, const std::string&, int, const std::string&,
                             const std::string&, bool, bool) {
    return -1;
}
void AppcInstance::removePackage(const std::string&) {}
void AppcInstance::setCategory(const std::string&, const std::string&) {}
void AppcInstance::setOrientation(const std::string&, const std::string&) {}
int AppcInstance::syncInstalledApps(const std::string&) { return -1; }

__attribute__((weak)) AppcInstance* appcGetInstance() { return nullptr; }
