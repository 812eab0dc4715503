/*
 * Supplies link-time defaults for the player functions that guest-call code calls, so a test
 * program can link without the player itself. Each default is a weak symbol: a strong definition
 * of the same function elsewhere in the link replaces it without a duplicate-symbol error. Most
 * defaults drop their arguments; the few that return something give a fixed answer, except
 * readiness, which a test switches through one shared flag.
 */
#include "HcallHostStub.h"

#include <atomic>

#include "cam/CamHost.h"
#include "hcall/HcallHost.h"

namespace {
// Atomic because the test may set it on one thread while the code under test reads it on another.
// It starts false and keeps its last value, so a test that sets it true leaves it true for later
// tests in the same process.
std::atomic<bool> g_ready{false};
}  // namespace

// Takes effect only through the weak plrIsReadyHcall below; where a strong definition is linked
// instead, this flag is not consulted.
void tvxtest::setPlayerReady(bool ready) { g_ready = ready; }

__attribute__((weak)) bool plrIsReadyHcall() { return g_ready; }
// The camera's host interface, which the player's guest-call handlers bring: the display upright.
__attribute__((weak)) int plrGetOrientation() { return 0; }

// The least behaviour of the handlers the player builds, for the service alone.
__attribute__((weak)) int plrGetPropsHcall(uint8_t* props, int len, uint8_t* count) {
    // The count goes out as four separate bytes, lowest first, so the caller must provide room for
    // four. Read as a little-endian 32-bit number, 1, 0, 0, 0 is 1.
    count[0] = 1;
    count[1] = count[2] = count[3] = 0;
    // Checked after the count is written, so a caller with no room still learns it: len 0 gives
    // count 1, result 27 and props untouched. Negative lengths take the same path.
    if (len < 1) return 27;
    props[0] = 0;
    return 0;
}
__attribute__((weak)) bool plrIsAppLaunchAllowedHcall(const std::string&, bool) { return true; }
__attribute__((weak)) void plrOnCursorLocationChangedHcall(int, int) {}
__attribute__((weak)) int plrConfigVDNoFlushHcall(bool) { return -1; }
// The parameter types are part of the linked C++ name. If the declaration changes and this list
// does not, this becomes a different overload and callers no longer link against it.
__attribute__((weak)) void plrOnAppInstalledHcall(const std::string&, const std::string&, const std::string&, int,
                                                  const std::string&, const std::string&, const std::string&, bool,
                                                  bool, const std::string&) {}
__attribute__((weak)) void plrInitInputDebuggingStatusHcall(bool, bool) {}
__attribute__((weak)) void plrOnImeChangedHcall(const std::string&) {}
__attribute__((weak)) void plrLaunchQelmoraDefault() {}
__attribute__((weak)) void plrInitVolumeHcall(bool, int, int) {}
__attribute__((weak)) int plrSyncInstalledAppsHcall(const std::string&) { return -1; }
__attribute__((weak)) void plrOnOrientationChangedHcall(int) {}
__attribute__((weak)) void plrOnTextEditModeChangedHcall(bool) {}
__attribute__((weak)) void plrOnActivityDisplayedHcall(const std::string&, const std::string&, const std::string&) {}
__attribute__((weak)) void plrOnAppUninstalledHcall(const std::string&) {}
__attribute__((weak)) void plrOnEffectControl(int, const std::string&, const std::string&) {}
__attribute__((weak)) void plrSetClipboardTextHcall(const std::string&) {}
__attribute__((weak)) void plrOnVolumeChangedHcall(bool, int) {}
__attribute__((weak)) void plrSetAppConfigDbParamsHcall(const std::string&, bool, bool, const std::string&, bool) {}
__attribute__((weak)) void plrCreateDesktopShortcutHcall(const std::string&) {}
// Independent of the Hcall variant above: neither default forwards to the other.
__attribute__((weak)) void plrCreateDesktopShortcut(const std::string&, const std::string&, const std::string&) {}
__attribute__((weak)) void plrRemoveDesktopShortcuts(const std::string&) {}
__attribute__((weak)) void plrOnAppNotificationReceivedHcall(const std::string&) {}
__attribute__((weak)) void plrSetUsageStatsUpdateIntervalHcall(int) {}
__attribute__((weak)) void plrOnConsoleModeStateChangedHcall(bool) {}
__attribute__((weak)) void plrSetMouseActionHcall(const std::string&, const std::string&, const std::string&) {}
__attribute__((weak)) void plrOnDifferentImagePkgClickedHcall(const std::string&) {}
__attribute__((weak)) void plrOnCustomAppOrientationCompletedHcall(const std::string&) {}
__attribute__((weak)) void plrRemoveBootScreenOnAdShownHcall(bool) {}
// Returns a string literal for every code, so the pointer stays valid for the whole run and must
// not be freed.
__attribute__((weak)) const char* plrHcallCommonCommandName(int) { return "UnknownCode"; }
__attribute__((weak)) void plrOnScreenshotSavedHcall(const std::string&) {}
__attribute__((weak)) void plrExportFilesHcall(const std::string&) {}
__attribute__((weak)) void plrOnStartImportFilesClickedHcall(const std::string&, bool) {}
__attribute__((weak)) void plrOnStartExportFilesClickedHcall() {}
__attribute__((weak)) void plrOnGoogleLoginCompletedHcall(const std::string&) {}
__attribute__((weak)) void plrGoogleAccountListUpdatedHcall(const std::string&, int) {}
__attribute__((weak)) void plrOpenUrlInDefaultBrowser(const std::string&) {}
__attribute__((weak)) void plrOnGetAvailableLumioAccountsHcall(int, const std::string&) {}
__attribute__((weak)) void plrOnLumioAccountAddedHcall(const std::string&) {}
__attribute__((weak)) void plrOnLumioAccountRemovedHcall(const std::string&) {}
__attribute__((weak)) void plrOnSetDeviceProfileCompletedHcall(int) {}
__attribute__((weak)) void plrOnSetLocaleCompletedHcall(int) {}
__attribute__((weak)) void plrOnRootDeviceCompletedHcall(int) {}
__attribute__((weak)) void plrOnEnableInputDebuggingCompletedHcall(int) {}
// The result code and strings are discarded, so a test that needs to see them must link its own
// strong definition.
__attribute__((weak)) void plrOnInstallApkCompletedHcall(int, const std::string&, const std::string&,
                                                         const std::string&, const std::string&) {}
__attribute__((weak)) void plrOnEnableAdbCompletedHcall(int) {}
__attribute__((weak)) void plrOnClearAppDataCompletedHcall(int) {}
__attribute__((weak)) void plrOnImportFilesCompletedHcall(int, const std::string&) {}
__attribute__((weak)) void plrOnAffiliateTrackingCompletedHcall(const std::string&) {}
__attribute__((weak)) void plrOnAdsInfoClickHcall() {}
__attribute__((weak)) void plrHandleCustomIAPHcall(const std::string&, const std::string&) {}
__attribute__((weak)) void plrOnPebcoinUpdatedHcall() {}
__attribute__((weak)) void plrOnCommonCommandHcall(int, const std::string&, const std::string&) {}
__attribute__((weak)) void plrOnIAPCompletedHcall(const std::string&, const std::string&) {}
__attribute__((weak)) void plrUnzipFileHcall(const std::string&, const std::string&, const std::string&,
                                             const std::string&) {}
