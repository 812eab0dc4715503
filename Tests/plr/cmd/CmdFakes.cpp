#include "CmdFakes.h"

#include <mutex>

#include "gcall/Gcall.h"
#include "plr/PlrHcall.h"
#include "plr/PlrLaunch.h"
#include "plr/PlrWindow.h"

namespace cmdtest {
namespace {

std::mutex& callsMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::string>& callList() {
    static std::vector<std::string> list;
    return list;
}

std::string text(const std::string& s) { return "\"" + s + "\""; }
std::string text(bool v) { return v ? "true" : "false"; }

template <typename... Args>
void record(const char* name, const Args&... args) {
    std::string line = std::string(name) + "(";
    bool first = true;
    ((line += (first ? "" : ", ") + text(args), first = false), ...);
    std::lock_guard lock(callsMutex());
    callList().push_back(line + ")");
}

}  // namespace

std::vector<std::string> calls() {
    std::lock_guard lock(callsMutex());
    return callList();
}

void clearCalls() {
    std::lock_guard lock(callsMutex());
    callList().clear();
}

int FakeAppCache::getUserApp(const std::string& package, AppcAppInfo& out) {
    for (const AppcAppInfo& app : apps)
        if (app.package == package && !app.isSystemApp) {
            out = app;
            return 0;
        }
    return -1;
}

}  // namespace cmdtest

using cmdtest::record;

AppcInstance* appcGetInstance() { return cmdtest::g_appCache; }

void gcallLaunchActivityRpc(const std::string& package, const std::string& activity, const std::string& data) {
    record(__func__, package, activity, data);
}
void gcallLaunchAppStoreSearchRpc(const std::string& store, const std::string& query) { record(__func__, store, query); }
void gcallLaunchUrlRpc(const std::string& url) { record(__func__, url); }
void gcallUninstallAppRpc(const std::string& package) { record(__func__, package); }
void gcallAffiliateTrackingForPackageRpc(const std::string& package, const std::string& source,
                                         const std::string& attemptId) {
    record(__func__, package, source, attemptId);
}

bool plrIsAppLaunchAllowedHcall(const std::string& package, bool isFromRecentApps) {
    record(__func__, package, isFromRecentApps);
    return cmdtest::g_launchAllowed;
}

void plrLaunchAppStore(const std::string& store, const std::string& package, const std::string& extras,
                       const std::string& source, bool checkGoogleLogin) {
    record(__func__, store, package, extras, source, checkGoogleLogin);
}
void plrInstallApk(const std::string& apkPath, bool initiatedFromBridge, const std::string& attemptId,
                   const std::string& source, const std::string& package, const std::string& archivePath,
                   bool hasArchive) {
    record(__func__, apkPath, initiatedFromBridge, attemptId, source, package, archivePath, hasArchive);
}
void plrCheckEffectUpdate(const std::string& uid, const std::string& token) { record(__func__, uid, token); }
void plrOnGetShareData(const std::string& shareDataId, const std::string& package) {
    record(__func__, shareDataId, package);
}
bool plrLaunchQlo(const std::string& request) {
    record(__func__, request);
    return cmdtest::g_qloLaunches;
}
PlrWindowHandle plrShowPlayer(bool normal) {
    record(__func__, normal);
    return 0;
}

bool plrIsOtherPlayerRunning() { return true; }
void plrRemoveBoostInterprocessFiles() { record(__func__); }
