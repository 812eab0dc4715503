/*
 * Stands in for the player's launch check, store, install and window functions: each writes its
 * arguments to the shared recorder and does nothing more. Answers come from the plrfake globals,
 * which a test sets beforehand.
 */
#include "PlrFakes.h"

#include "plr/PlrHcall.h"
#include "plr/PlrWindow.h"

using plrfake::record;

// Not recorded, and null until a test sets g_appCache.
AppcInstance* appcGetInstance() { return plrfake::g_appCache; }

bool plrIsAppLaunchAllowedHcall(const std::string& package, bool isFromRecentApps) {
    // __func__ is the bare function name, so the recorded line follows the function if it is
    // renamed.
    record(__func__, package, isFromRecentApps);
    return plrfake::g_launchAllowed;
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
PlrWindowHandle plrShowPlayer(bool normal) {
    record(__func__, normal);
    return plrfake::g_windowHandle;
}
