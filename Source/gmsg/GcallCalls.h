// The 43 host-to-guest calls on "gcal": opcodes and argument kinds.
#pragma once

#include <cstdint>

#include "gmsg/GuestMsg.h"

enum GcallOpcode : uint32_t {
    GCALL_SetDeviceProfile = 1000,
    GCALL_SetCustomDeviceProfile = 1001,
    GCALL_SetLocale = 1002,
    GCALL_RootDevice = 1003,
    GCALL_EnableInputDebugging = 1004,
    GCALL_SetPreferredOrientation = 1005,
    GCALL_SetMaxFps = 1006,
    GCALL_InstallApk = 1007,
    GCALL_InstallStudioApkZip = 1008,
    GCALL_UninstallApp = 1009,
    GCALL_TakeScreenshot = 1010,
    GCALL_LaunchActivity = 1011,
    GCALL_LaunchUrl = 1012,
    GCALL_ImportFiles = 1013,
    GCALL_ExportFiles = 1014,
    GCALL_EnableAdb = 1015,
    GCALL_EnableNativeMouse = 1016,
    GCALL_SetClipboardText = 1017,
    GCALL_ClearAppData = 1018,
    GCALL_LaunchAppStore = 1019,
    GCALL_SendAccelerometerData = 1020,
    GCALL_SendMouseData = 1021,
    GCALL_SynchronizeTime = 1022,
    GCALL_SetVolume = 1023,
    GCALL_LaunchAppStoreSearch = 1024,
    GCALL_SetGamepadState = 1025,
    GCALL_KelvaneEffectControl = 1026,
    GCALL_AffiliateTrackingForPackage = 1027,
    GCALL_GetLumioAccounts = 1028,
    GCALL_AddLumioAccount = 1029,
    GCALL_RemoveLumioAccount = 1030,
    GCALL_EnableSignInPopup = 1031,
    GCALL_EnableClickSound = 1032,
    GCALL_StopApp = 1033,
    GCALL_ShowNativeMousePointer = 1034,
    GCALL_SetDifferentImagesPkg = 1035,
    GCALL_SetCustomAppOrientation = 1036,
    GCALL_SetAirplaneMode = 1037,
    GCALL_StartRecording = 1038,
    GCALL_EnableAndroidAds = 1039,
    GCALL_AndroidInterstitialAdSetting = 1040,
    GCALL_CommonCommand = 1041,
    GCALL_OnUnzipFileCompleted = 1042,
};
inline constexpr uint32_t GCALL_FIRST = 1000;
inline constexpr uint32_t GCALL_COUNT = 43;

// The row of an opcode (name: the encoder's name); null outside 1000 to 1042.
const GmsgCall* gcallRow(uint32_t opcode);
