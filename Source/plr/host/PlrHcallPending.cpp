// Least behaviour of the guest-call handlers until each one lands: nothing is
// done and nothing is known (no properties, every launch allowed).
#include "plr/PlrHcall.h"
#include "xpl/Xpl.h"

// Several functions below, such as plrOnSetLocaleCompletedHcall, also have a full definition in
// the player that does not carry this mark. Keep the mark on each line here, and keep the
// parameter types equal to the header's: a different type would define a separate overload instead
// of the declared handler.
#define PENDING XPL_PENDING

// The result is a string literal, so it stays valid for the whole run and must not be freed; the
// code passed in is ignored.
PENDING const char* plrHcallCommonCommandName(int) { return "Unknown code"; }
PENDING void plrRemoveDesktopShortcuts(const std::string&) {}
PENDING void plrCreateDesktopShortcut(const std::string&, const std::string&, const std::string&) {}
PENDING void plrOnScreenshotSavedHcall(const std::string&) {}
PENDING void plrExportFilesHcall(const std::string&) {}
PENDING void plrOnStartImportFilesClickedHcall(const std::string&, bool) {}
PENDING void plrOnStartExportFilesClickedHcall() {}
PENDING void plrOnGoogleLoginCompletedHcall(const std::string&) {}
PENDING void plrGoogleAccountListUpdatedHcall(const std::string&, int) {}
PENDING void plrOpenUrlInDefaultBrowser(const std::string&) {}
PENDING void plrLaunchQelmoraDefault() {}
PENDING void plrOnGetAvailableLumioAccountsHcall(int, const std::string&) {}
PENDING void plrOnLumioAccountAddedHcall(const std::string&) {}
PENDING void plrOnLumioAccountRemovedHcall(const std::string&) {}
// With this body the status is dropped: a pending profile change is neither committed nor
// discarded, and no settings page hears of it. The same goes for the other settings handlers that
// take a status.
PENDING void plrOnSetDeviceProfileCompletedHcall(int) {}
PENDING void plrOnSetLocaleCompletedHcall(int) {}
PENDING void plrOnRootDeviceCompletedHcall(int) {}
PENDING void plrOnEnableInputDebuggingCompletedHcall(int) {}
PENDING void plrOnInstallApkCompletedHcall(int, const std::string&, const std::string&, const std::string&, const std::string&) {}
PENDING void plrOnEnableAdbCompletedHcall(int) {}
PENDING void plrOnClearAppDataCompletedHcall(int) {}
PENDING void plrOnImportFilesCompletedHcall(int, const std::string&) {}
PENDING void plrOnAppNotificationReceivedHcall(const std::string&) {}
PENDING void plrOnEffectControl(int, const std::string&, const std::string&) {}
PENDING void plrOnAffiliateTrackingCompletedHcall(const std::string&) {}
PENDING void plrOnAdsInfoClickHcall() {}
PENDING void plrHandleCustomIAPHcall(const std::string&, const std::string&) {}
PENDING void plrOnPebcoinUpdatedHcall() {}
PENDING void plrOnCommonCommandHcall(int, const std::string&, const std::string&) {}
PENDING void plrOnIAPCompletedHcall(const std::string&, const std::string&) {}
PENDING void plrUnzipFileHcall(const std::string&, const std::string&, const std::string&, const std::string&) {}
