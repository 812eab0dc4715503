// Until the app cache lands there is no cache: callers see "not installed".
#include "appc/Appc.h"
#include "xpl/Xpl.h"

// Fails with -1 and leaves the AppcAppInfo as the caller passed it, so the result must be tested
// before the record is read.
XPL_PENDING int AppcInstance::getUserApp(const std::string&, AppcAppInfo&) { return -1; }
XPL_PENDING int AppcInstance::getApp(const std::string&, AppcAppInfo&) { return -1; }
// An empty map reads the same as a list with no apps installed.
XPL_PENDING std::map<std::string, AppcAppInfo> AppcInstance::getUserApps() { return {}; }
XPL_PENDING std::filesystem::path AppcInstance::getFolder() { return {}; }
XPL_PENDING int AppcInstance::addPackage(const std::string&, const std::string&, const std::string&, int,
                                         const std::string&, const std::string&, bool, bool) {
    return -1;
}
// Returns nothing, so the caller cannot tell that the call had no effect; the setters below behave
// alike.
XPL_PENDING void AppcInstance::removePackage(const std::string&) {}
XPL_PENDING void AppcInstance::setCategory(const std::string&, const std::string&) {}
XPL_PENDING void AppcInstance::setOrientation(const std::string&, const std::string&) {}
XPL_PENDING int AppcInstance::syncInstalledApps(const std::string&) { return -1; }
XPL_PENDING void AppcInstance::setFirstLaunch(const std::string&, bool) {}
XPL_PENDING void AppcInstance::setFullScreen(const std::string&, bool) {}
XPL_PENDING void AppcInstance::setFullScreenForAll(const std::map<std::string, bool>&) {}

// Null, so callers must test the pointer before use.
XPL_PENDING AppcInstance* appcGetInstance() { return nullptr; }
