// Least behaviour of the guest-call handlers until each one lands: nothing is
// done and nothing is known (no properties, every launch allowed).
#include "plr/PlrHcall.h"
#include "xpl/Xpl.h"

#define PENDING XPL_PENDING

PENDING int plrGetPropsHcall(uint8_t* props, int len, uint8_t* count) {
    count[0] = 1;
    count[1] = count[2] = count[3] = 0;
    if (len < 1) return 27;
    props[0] = 0;
    return 0;
}
PENDING bool plrIsAppLaunchAllowedHcall(const std::string&, bool) { return true; }
PENDING void plrOnCursorLocationChangedHcall(int, int) {}
PENDING int plrConfigVDNoFlushHcall(bool) { return -1; }
PENDING const char* plrHcallCommonCommandName(int) { return "Unknown code"; }
PENDING void plrOnAppInstalledHcall(const std::string&, const std::string&, const std::string&, int,
                                    const std::string&, const std::string&, const std::string&, bool, bool,
                                    const std::string&) {}
PENDING void plrRemoveDesktopShortcuts(const std::string&) {}
PENDING void plrCreateDesktopShortcut(const std::string&, const std::string&, const std::string&) {}
PENDING void plrInitInputDebuggingStatusHcall(bool, bool) {}
PENDING void plrOnImeChangedHcall(const std::string&) {}
PENDING void plrInitVolumeHcall(bool, int, int) {}
PENDING void plrSyncInstalledAppsHcall(const std::string&) {}
PENDING void plrOnOrientationChangedHcall(int) {}
PENDING void plrOnTextEditModeChangedHcall(bool) {}
PENDING void plrOnActivityDisplayedHcall(const std::string&, const std::string&, const std::string&) {}
PENDING void plrOnScreenshotSavedHcall(const std::string&) {}
PENDING void plrOnAppUninstalledHcall(const std::string&) {}
PENDING void plrExportFilesHcall(const std::string&) {}
PENDING void plrOnStartImportFilesClickedHcall(const std::string&, bool) {}
PENDING void plrOnStartExportFilesClickedHcall() {}
PENDING void plrSetClipboardTextHcall(const std::string&) {}
PENDING void plrOnVolumeChangedHcall(bool, int) {}
PENDING void plrOnGoogleLoginCompletedHcall(const std::string&) {}
PENDING void plrSetAppConfigDbParamsHcall(const std::string&, bool, bool, const std::string&, bool) {}
PENDING void plrGoogleAccountListUpdatedHcall(const std::string&, int) {}
PENDING void plrOpenUrlInDefaultBrowser(const std::string&) {}
PENDING void plrCreateDesktopShortcutHcall(const std::string&) {}
PENDING void plrLaunchQelmoraDefault() {}
PENDING void plrOnGetAvailableLumioAccountsHcall(int, const std::string&) {}
PENDING void plrOnLumioAccountAddedHcall(const std::string&) {}
PENDING void plrOnLumioAccountRemovedHcall(const std::string&) {}
PENDING void plrOnSetDeviceProfileCompletedHcall(int) {}
PENDING void plrOnSetLocaleCompletedHcall(int) {}
PENDING void plrOnRootDeviceCompletedHcall(int) {}
PENDING void plrOnEnableInputDebuggingCompletedHcall(int) {}
PENDING void plrOnInstallApkCompletedHcall(int, const std::string&, const std::string&, const std::string&, const std::string&) {}
PENDING void plrOnEnableAdbCompletedHcall(int) {}
PENDING void plrOnClearAppDataCompletedHcall(int) {}
PENDING void plrOnImportFilesCompletedHcall(int, const std::string&) {}
PENDING void plrOnAppNotificationReceivedHcall(const std::string&) {}
PENDING void plrSetUsageStatsUpdateIntervalHcall(int) {}
PENDING void plrOnConsoleModeStateChangedHcall(bool) {}
PENDING void plrOnEffectControl(int, const std::string&, const std::string&) {}
PENDING void plrOnAffiliateTrackingCompletedHcall(const std::string&) {}
PENDING void plrSetMouseActionHcall(const std::string&, const std::string&, const std::string&) {}
PENDING void plrOnDifferentImagePkgClickedHcall(const std::string&) {}
PENDING void plrOnCustomAppOrientationCompletedHcall(const std::string&) {}
PENDING void plrOnAdsInfoClickHcall() {}
PENDING void plrHandleCustomIAPHcall(const std::string&, const std::string&) {}
PENDING void plrRemoveBootScreenOnAdShownHcall(bool) {}
PENDING void plrOnPebcoinUpdatedHcall() {}
PENDING void plrOnCommonCommandHcall(int, const std::string&, const std::string&) {}
PENDING void plrOnIAPCompletedHcall(const std::string&, const std::string&) {}
PENDING void plrUnzipFileHcall(const std::string&, const std::string&, const std::string&, const std::string&) {}
