// The player's side of the guest-call service's host interface.
#include "plr/Plr.h"
#include "plr/PlrHcall.h"

// The handlers built in the player's archive. Naming them here, in a unit every
// program linking the player compiles, makes the linker take their objects from
// that archive before it reaches the call service's, which comes later on the
// link line; a test's own definition of one still takes its place.
namespace {
__attribute__((used)) const void* const kHandlers[] = {
    reinterpret_cast<const void*>(&plrGetPropsHcall),
    reinterpret_cast<const void*>(&plrIsAppLaunchAllowedHcall),
    reinterpret_cast<const void*>(&plrOnActivityDisplayedHcall),
    reinterpret_cast<const void*>(&plrOnTextEditModeChangedHcall),
    reinterpret_cast<const void*>(&plrHcallCommonCommandName),
    reinterpret_cast<const void*>(&plrOnScreenshotSavedHcall),
    reinterpret_cast<const void*>(&plrExportFilesHcall),
    reinterpret_cast<const void*>(&plrOnStartImportFilesClickedHcall),
    reinterpret_cast<const void*>(&plrOnStartExportFilesClickedHcall),
    reinterpret_cast<const void*>(&plrOnGoogleLoginCompletedHcall),
    reinterpret_cast<const void*>(&plrGoogleAccountListUpdatedHcall),
    reinterpret_cast<const void*>(&plrOpenUrlInDefaultBrowser),
    reinterpret_cast<const void*>(&plrOnGetAvailableLumioAccountsHcall),
    reinterpret_cast<const void*>(&plrOnLumioAccountAddedHcall),
    reinterpret_cast<const void*>(&plrOnLumioAccountRemovedHcall),
    reinterpret_cast<const void*>(&plrOnSetDeviceProfileCompletedHcall),
    reinterpret_cast<const void*>(&plrOnSetLocaleCompletedHcall),
    reinterpret_cast<const void*>(&plrOnRootDeviceCompletedHcall),
    reinterpret_cast<const void*>(&plrOnEnableInputDebuggingCompletedHcall),
    reinterpret_cast<const void*>(&plrOnInstallApkCompletedHcall),
    reinterpret_cast<const void*>(&plrOnEnableAdbCompletedHcall),
    reinterpret_cast<const void*>(&plrOnClearAppDataCompletedHcall),
    reinterpret_cast<const void*>(&plrOnImportFilesCompletedHcall),
    reinterpret_cast<const void*>(&plrOnAffiliateTrackingCompletedHcall),
    reinterpret_cast<const void*>(&plrOnAdsInfoClickHcall),
    reinterpret_cast<const void*>(&plrHandleCustomIAPHcall),
    reinterpret_cast<const void*>(&plrOnPebcoinUpdatedHcall),
    reinterpret_cast<const void*>(&plrOnCommonCommandHcall),
    reinterpret_cast<const void*>(&plrOnIAPCompletedHcall),
    reinterpret_cast<const void*>(&plrUnzipFileHcall),
};
}  // namespace
