// The 64 guest-to-host calls on "hcal": one row each, read by the host's
// decoder and dispatch (Source/hcall) and by the simulated guest's encoder.
#pragma once

#include <cstdint>

#include "gmsg/GuestMsg.h"

// X(id, Name, mode, (argument kinds), handler, log line):
//   Name     the call is "hcall" Name, its id HCALL_Name, its log name "hcall" Name "Clbk";
//   mode     POSTED: the handler runs on the guest-call worker with copies of the
//            arguments (strings as std::string) and the guest is answered 0 at
//            once; SYNC: the handler runs in the request callback on the area's
//            own arguments (strings as const char*, out-areas as uint8_t*) and
//            its result is the answer; LOGGED: the call is only logged, answered 0;
//   handler  a host function of hcall/HcallHost.h, or one of the service's own;
//   log      the entry's line, after "hcall" Name "Clbk" as its first argument:
//            LOGI (printf style) or LOGF ({} style) with S(k), I(k), B(k) for
//            the k-th argument as text, number or flag.
// Adding a call: a row here and its handler (declared in hcall/HcallHost.h).
// clang-format off
#define HCALL_CALLS(X) \
    X(1, GetProps, SYNC, (GMSG_OUT, GMSG_INT, GMSG_OUT), hcallGetProps, \
      LOGI("%s : len = %d", I(1))) \
    X(2, InitInputDebuggingStatus, POSTED, (GMSG_BOOL, GMSG_BOOL), plrInitInputDebuggingStatusHcall, \
      LOGI("%s : showTouches = %d showPointerLocation = %d", B(0), B(1))) \
    X(3, InitImeStatus, POSTED, (GMSG_STR), plrOnImeChangedHcall, \
      LOGI("%s : imeName = %s", S(0))) \
    X(4, InitVolume, POSTED, (GMSG_BOOL, GMSG_INT, GMSG_INT), plrInitVolumeHcall, \
      LOGI("%s : mute = %d, volume = %d, maxVolume = %d", B(0), I(1), I(2))) \
    X(5, GetTimeInfo, SYNC, (GMSG_OUT, GMSG_OUT, GMSG_INT), hcallGetTimeInfo, \
      LOGI("%s : tzlen = %d", I(2))) \
    X(6, SyncInstalledApps, POSTED, (GMSG_STR), plrSyncInstalledAppsHcall, \
      LOGI("%s : jsonData = %s", S(0))) \
    X(7, OnOrientationChanged, POSTED, (GMSG_INT), plrOnOrientationChangedHcall, \
      LOGI("%s : orientation = %d", I(0))) \
    X(8, OnImeChanged, POSTED, (GMSG_STR), plrOnImeChangedHcall, \
      LOGI("%s : imeName = %s", S(0))) \
    X(9, OnTextEditModeChanged, POSTED, (GMSG_BOOL), plrOnTextEditModeChangedHcall, \
      LOGI("%s : isTextEditMode = %d", B(0))) \
    X(10, OnActivityDisplayed, POSTED, (GMSG_STR, GMSG_STR, GMSG_STR), plrOnActivityDisplayedHcall, \
      LOGI("%s : package = %s activity = %s callingPackage = %s", S(0), S(1), S(2))) \
    X(11, OnScreenshotSaved, POSTED, (GMSG_STR), plrOnScreenshotSavedHcall, \
      LOGI("%s : filename = %s", S(0))) \
    X(12, OnLocaleChanged, LOGGED, (GMSG_STR), HCALL_NO_HANDLER, \
      LOGI("%s : locale = %s", S(0))) \
    X(13, OnAppInstalled, POSTED, (GMSG_STR, GMSG_STR, GMSG_STR, GMSG_INT, GMSG_STR, GMSG_STR, GMSG_STR, GMSG_BOOL, GMSG_BOOL, GMSG_STR), hcallOnAppInstalledTask, \
      LOGI("%s : package = %s activity = %s, appLabel = %s, versionCode = %d, versionName = %s, iconFileName = %s, source = %s, isUpdate = %d, isHomeApp = %d, attemptId = %s", S(0), S(1), S(2), I(3), S(4), S(5), S(6), B(7), B(8), S(9))) \
    X(14, OnAppUninstalled, POSTED, (GMSG_STR), plrOnAppUninstalledHcall, \
      LOGI("%s : package = %s", S(0))) \
    X(15, ExportFiles, POSTED, (GMSG_STR), plrExportFilesHcall, \
      LOGI("%s : folder = %s", S(0))) \
    X(16, StartImportFiles, POSTED, (GMSG_STR, GMSG_BOOL), plrOnStartImportFilesClickedHcall, \
      LOGI("%s called")) \
    X(17, StartExportFiles, POSTED, (), plrOnStartExportFilesClickedHcall, \
      LOGI("%s called")) \
    X(18, SetClipboardText, POSTED, (GMSG_STR), plrSetClipboardTextHcall, \
      LOGI("%s : is called")) \
    X(19, OnVolumeChanged, POSTED, (GMSG_BOOL, GMSG_INT), plrOnVolumeChangedHcall, \
      LOGI("%s : mute = %d, volume = %d", B(0), I(1))) \
    X(20, OnGoogleLoginCompleted, POSTED, (GMSG_STR), plrOnGoogleLoginCompletedHcall, \
      LOGI("%s : emailId = %s", "xxxxx")) \
    X(21, OnTarvixLoginCompleted, POSTED, (GMSG_STR), cldSendTarvixLoginCompletedStats, \
      LOGI("%s : emailId = %s", "xxxxx")) \
    X(22, SetAppConfigDbParams, POSTED, (GMSG_STR, GMSG_BOOL, GMSG_BOOL, GMSG_STR, GMSG_BOOL), plrSetAppConfigDbParamsHcall, \
      LOGI("%s : package = %s, macrosDisabled = %d, showFeedbackPopup = %d, mouseCursorStyle = %s, nativeGamepad = %d", S(0), B(1), B(2), S(3), B(4))) \
    X(23, GoogleAccountListUpdated, POSTED, (GMSG_STR, GMSG_INT), plrGoogleAccountListUpdatedHcall, \
      LOGI("%s : emailId = %s, action = %d", "xxxxx", I(1))) \
    X(24, IsAppLaunchAllowed, SYNC, (GMSG_STR, GMSG_BOOL), plrIsAppLaunchAllowedHcall, \
      LOGI("%s : package = %s, isFromRecentApps = %d", S(0), B(1))) \
    X(25, OnCursorLocationChanged, SYNC, (GMSG_INT, GMSG_INT), plrOnCursorLocationChangedHcall, \
      LOGI("%s : x = %d, y = %d", I(0), I(1))) \
    X(26, OpenUrl, POSTED, (GMSG_STR), plrOpenUrlInDefaultBrowser, \
      LOGI("%s : url = %s", S(0))) \
    X(27, CreateDesktopShortcut, POSTED, (GMSG_STR), plrCreateDesktopShortcutHcall, \
      LOGI("%s : package = %s", S(0))) \
    X(28, SetGoogleAdId, SYNC, (GMSG_STR), hcallSetGoogleAdId, \
      LOGI("%s : googleAdId = %s", S(0))) \
    X(29, LaunchQlo, POSTED, (), plrLaunchQelmoraDefault, \
      LOGI("%s called")) \
    X(30, OnVibrate, SYNC, (GMSG_INT, GMSG_STR), hcallOnVibrate, \
      LOGI("%s : duration = %d, package = %s", I(0), S(1))) \
    X(31, AvailableLumioAccounts, POSTED, (GMSG_INT, GMSG_STR), plrOnGetAvailableLumioAccountsHcall, \
      LOGF("{}: flag = {}, accountsListJson = {}", I(0), "xxxxx")) \
    X(32, OnLumioAccountAdded, POSTED, (GMSG_STR), plrOnLumioAccountAddedHcall, \
      LOGI("%s: called")) \
    X(33, OnLumioAccountRemoved, POSTED, (GMSG_STR), plrOnLumioAccountRemovedHcall, \
      LOGI("%s: accountName %s", "xxxxx")) \
    X(34, OnSetDeviceProfileCompleted, POSTED, (GMSG_INT), plrOnSetDeviceProfileCompletedHcall, \
      LOGI("%s : status = %d", I(0))) \
    X(35, OnSetLocaleCompleted, POSTED, (GMSG_INT), plrOnSetLocaleCompletedHcall, \
      LOGI("%s : status = %d", I(0))) \
    X(36, OnRootDeviceCompleted, POSTED, (GMSG_INT), plrOnRootDeviceCompletedHcall, \
      LOGI("%s : status = %d", I(0))) \
    X(37, OnEnableInputDebuggingCompleted, POSTED, (GMSG_INT), plrOnEnableInputDebuggingCompletedHcall, \
      LOGI("%s : status = %d", I(0))) \
    X(38, OnInstallApkCompleted, POSTED, (GMSG_INT, GMSG_STR, GMSG_STR, GMSG_STR, GMSG_STR), plrOnInstallApkCompletedHcall, \
      LOGI("%s : status = %d, apkFileName = %s errorString = %s attemptId = %s packageName = %s", I(0), S(1), S(2), S(3), S(4))) \
    X(39, OnUninstallAppCompleted, LOGGED, (GMSG_INT), HCALL_NO_HANDLER, \
      LOGI("%s : status = %d", I(0))) \
    X(40, OnLaunchActivityCompleted, LOGGED, (GMSG_INT), HCALL_NO_HANDLER, \
      LOGI("%s : status = %d", I(0))) \
    X(41, OnEnableAdbCompleted, POSTED, (GMSG_INT), plrOnEnableAdbCompletedHcall, \
      LOGI("%s : status = %d", I(0))) \
    X(42, OnClearAppDataCompleted, POSTED, (GMSG_INT), plrOnClearAppDataCompletedHcall, \
      LOGI("%s : status = %d", I(0))) \
    X(43, OnImportFilesCompleted, POSTED, (GMSG_INT, GMSG_STR), plrOnImportFilesCompletedHcall, \
      LOGI("%s : status = %d folder = %s", I(0), S(1))) \
    X(44, OnAppNotificationReceived, POSTED, (GMSG_STR), plrOnAppNotificationReceivedHcall, \
      LOGI("%s : notificationJson = %s", S(0))) \
    X(45, SetUsageStatsUpdateInterval, POSTED, (GMSG_INT), plrSetUsageStatsUpdateIntervalHcall, \
      LOGI("%s : secs = %d", I(0))) \
    X(46, OnConsoleModeStateChanged, POSTED, (GMSG_BOOL), plrOnConsoleModeStateChangedHcall, \
      LOGI("%s : consoleModeState = %d", B(0))) \
    X(47, KelvaneEffectControl, POSTED, (GMSG_INT, GMSG_STR, GMSG_STR), plrOnEffectControl, \
      LOGI("%s : code = %d", I(0))) \
    X(48, OnAffiliateTrackingCompleted, POSTED, (GMSG_STR), plrOnAffiliateTrackingCompletedHcall, \
      LOGI("%s : package = %s", S(0))) \
    X(49, OnStopAppCompleted, LOGGED, (GMSG_INT), HCALL_NO_HANDLER, \
      LOGI("%s : status = %d", I(0))) \
    X(50, SetMouseAction, POSTED, (GMSG_STR, GMSG_STR, GMSG_STR), plrSetMouseActionHcall, \
      LOGI("%s : package = %s activity = %s action = %s", S(0), S(1), S(2))) \
    X(51, UpdateQuestRules, POSTED, (GMSG_STR), hcallUpdateQuestRulesTask, \
      LOGI("%s : rule = %s ", S(0))) \
    X(52, OnDifferentImagePkgClicked, POSTED, (GMSG_STR), plrOnDifferentImagePkgClickedHcall, \
      LOGI("%s : package = %s ", S(0))) \
    X(53, OnWalletMessage, POSTED, (GMSG_STR), hcallRunWalletService, \
      LOGI("%s : url = %s", S(0))) \
    X(54, OnCustomAppOrientationCompleted, POSTED, (GMSG_STR), plrOnCustomAppOrientationCompletedHcall, \
      LOGI("%s : json = %s", S(0))) \
    X(55, ScreenRecordingStarted, LOGGED, (GMSG_BOOL, GMSG_BOOL, GMSG_INT), HCALL_NO_HANDLER, \
      LOGI("%s called")) \
    X(56, ConfigVDNoFlush, SYNC, (GMSG_BOOL), plrConfigVDNoFlushHcall, \
      LOGI("%s : enable = %d", B(0))) \
    X(57, OnAdsInfoClick, POSTED, (), plrOnAdsInfoClickHcall, \
      LOGI("%s called")) \
    X(58, HandleCustomIAP, POSTED, (GMSG_STR, GMSG_STR), plrHandleCustomIAPHcall, \
      LOGF("{}: actionType {}, actionData : xxxx", S(0))) \
    X(59, RemoveBootLoadingScreen, POSTED, (GMSG_BOOL), plrRemoveBootScreenOnAdShownHcall, \
      LOGF("{}: hcallRemoveBootLoadingScreenClbk {}", B(0) ? "true" : "false")) \
    X(60, InterstitialAdCompleted, LOGGED, (GMSG_STR, GMSG_STR), HCALL_NO_HANDLER, \
      LOGF("{}: source {}, action :{}", S(0), S(1))) \
    X(61, OnPebcoinUpdated, POSTED, (), plrOnPebcoinUpdatedHcall, \
      LOGI("%s called")) \
    X(62, CommonCommand, POSTED, (GMSG_INT, GMSG_STR, GMSG_STR), plrOnCommonCommandHcall, \
      LOGI("%s : code = %s(%d)", plrHcallCommonCommandName(I(0)), I(0))) \
    X(63, OnIAPCompleted, POSTED, (GMSG_STR, GMSG_STR), plrOnIAPCompletedHcall, \
      LOGF("{}: source {}, data : {}", S(0), "xxxxx")) \
    X(64, UnzipFile, POSTED, (GMSG_STR, GMSG_STR, GMSG_STR, GMSG_STR), plrUnzipFileHcall, \
      LOGF("{} : fileName {}, attemptId {}, source {}, pkgName {}", S(0), S(1), S(2), S(3)))
// clang-format on

enum HcallId : uint32_t {
#define HCALL_ID(id, Name, ...) HCALL_##Name = id,
    HCALL_CALLS(HCALL_ID)
#undef HCALL_ID
};
#define HCALL_ONE(...) +1
inline constexpr uint32_t HCALL_COUNT = 0 HCALL_CALLS(HCALL_ONE);
#undef HCALL_ONE

// posted: copied into a task for the worker, answered 0 at once; sync: worked
// and answered in the request callback; logged: only logged, answered 0.
enum HcallMode : uint8_t { HCALL_MODE_POSTED, HCALL_MODE_SYNC, HCALL_MODE_LOGGED };

struct HcallRow {
    GmsgCall call;  // name: the decoder's name of the call ("hcallGetProps")
    HcallMode mode;
};

// The row of a call id; null outside 1 to 64.
const HcallRow* hcallRow(uint32_t id);
// The reader compiled for the row of a call id: it reads exactly as
// gmsgDecode(hcallRow(id)->call, ...). Null outside 1 to 64.
GmsgDecodeFn hcallReader(uint32_t id);
