// The 64 guest-to-host calls on "hcal": ids, argument kinds and modes.
#pragma once

#include <cstdint>

#include "gmsg/GuestMsg.h"

enum HcallId : uint32_t {
    HCALL_GetProps = 1,
    HCALL_InitInputDebuggingStatus = 2,
    HCALL_InitImeStatus = 3,
    HCALL_InitVolume = 4,
    HCALL_GetTimeInfo = 5,
    HCALL_SyncInstalledApps = 6,
    HCALL_OnOrientationChanged = 7,
    HCALL_OnImeChanged = 8,
    HCALL_OnTextEditModeChanged = 9,
    HCALL_OnActivityDisplayed = 10,
    HCALL_OnScreenshotSaved = 11,
    HCALL_OnLocaleChanged = 12,
    HCALL_OnAppInstalled = 13,
    HCALL_OnAppUninstalled = 14,
    HCALL_ExportFiles = 15,
    HCALL_StartImportFiles = 16,
    HCALL_StartExportFiles = 17,
    HCALL_SetClipboardText = 18,
    HCALL_OnVolumeChanged = 19,
    HCALL_OnGoogleLoginCompleted = 20,
    HCALL_OnTarvixLoginCompleted = 21,
    HCALL_SetAppConfigDbParams = 22,
    HCALL_GoogleAccountListUpdated = 23,
    HCALL_IsAppLaunchAllowed = 24,
    HCALL_OnCursorLocationChanged = 25,
    HCALL_OpenUrl = 26,
    HCALL_CreateDesktopShortcut = 27,
    HCALL_SetGoogleAdId = 28,
    HCALL_LaunchQlo = 29,
    HCALL_OnVibrate = 30,
    HCALL_AvailableLumioAccounts = 31,
    HCALL_OnLumioAccountAdded = 32,
    HCALL_OnLumioAccountRemoved = 33,
    HCALL_OnSetDeviceProfileCompleted = 34,
    HCALL_OnSetLocaleCompleted = 35,
    HCALL_OnRootDeviceCompleted = 36,
    HCALL_OnEnableInputDebuggingCompleted = 37,
    HCALL_OnInstallApkCompleted = 38,
    HCALL_OnUninstallAppCompleted = 39,
    HCALL_OnLaunchActivityCompleted = 40,
    HCALL_OnEnableAdbCompleted = 41,
    HCALL_OnClearAppDataCompleted = 42,
    HCALL_OnImportFilesCompleted = 43,
    HCALL_OnAppNotificationReceived = 44,
    HCALL_SetUsageStatsUpdateInterval = 45,
    HCALL_OnConsoleModeStateChanged = 46,
    HCALL_KelvaneEffectControl = 47,
    HCALL_OnAffiliateTrackingCompleted = 48,
    HCALL_OnStopAppCompleted = 49,
    HCALL_SetMouseAction = 50,
    HCALL_UpdateQuestRules = 51,
    HCALL_OnDifferentImagePkgClicked = 52,
    HCALL_OnWalletMessage = 53,
    HCALL_OnCustomAppOrientationCompleted = 54,
    HCALL_ScreenRecordingStarted = 55,
    HCALL_ConfigVDNoFlush = 56,
    HCALL_OnAdsInfoClick = 57,
    HCALL_HandleCustomIAP = 58,
    HCALL_RemoveBootLoadingScreen = 59,
    HCALL_InterstitialAdCompleted = 60,
    HCALL_OnPebcoinUpdated = 61,
    HCALL_CommonCommand = 62,
    HCALL_OnIAPCompleted = 63,
    HCALL_UnzipFile = 64,
};
inline constexpr uint32_t HCALL_COUNT = 64;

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
