// The host-to-guest calls: one row each, read by the encoders and the
// simulated guest's reader alike.
#include "gmsg/GcallCalls.h"

namespace {

const GmsgCall kRows[GCALL_COUNT] = {
    {1000, "gcallSetDeviceProfileRpc", 2, {GMSG_STR, GMSG_STR}},
    {1001, "gcallSetCustomDeviceProfileRpc", 4, {GMSG_STR, GMSG_STR, GMSG_STR, GMSG_STR}},
    {1002, "gcallSetLocaleRpc", 1, {GMSG_STR}},
    {1003, "gcallRootDeviceRpc", 1, {GMSG_BOOL}},
    {1004, "gcallEnableInputDebuggingRpc", 2, {GMSG_BOOL, GMSG_BOOL}},
    {1005, "gcallSetPreferredOrientationRpc", 1, {GMSG_INT}},
    {1006, "gcallSetMaxFpsRpc", 1, {GMSG_INT}},
    {1007, "gcallInstallApkRpc", 3, {GMSG_STR, GMSG_STR, GMSG_STR}},
    {1008, "gcallInstallStudioApkZipRpc", 4, {GMSG_STR, GMSG_STR, GMSG_STR, GMSG_STR}},
    {1009, "gcallUninstallAppRpc", 1, {GMSG_STR}},
    {1010, "gcallTakeScreenshotRpc", 0, {}},
    {1011, "gcallLaunchActivityRpc", 3, {GMSG_STR, GMSG_STR, GMSG_STR}},
    {1012, "gcallLaunchUrlRpc", 1, {GMSG_STR}},
    {1013, "gcallImportFilesRpc", 1, {GMSG_STR}},
    {1014, "gcallExportFilesRpc", 1, {GMSG_STR}},
    {1015, "gcallEnableAdbRpc", 1, {GMSG_BOOL}},
    {1016, "gcallEnableNativeMouseRpc", 2, {GMSG_BOOL, GMSG_BOOL}},
    {1017, "gcallSetClipboardTextRpc", 1, {GMSG_STR}},
    {1018, "gcallClearAppDataRpc", 1, {GMSG_STR}},
    {1019, "gcallLaunchAppStoreRpc", 4, {GMSG_STR, GMSG_STR, GMSG_STR, GMSG_STR}},
    {1020, "gcallSendAccelerometerDataRpc", 3, {GMSG_INT, GMSG_INT, GMSG_INT}},
    {1021, "gcallSendMouseDataRpc", 4, {GMSG_INT, GMSG_INT, GMSG_INT, GMSG_INT}},
    {1022, "gcallSynchronizeTimeRpc", 0, {}},
    {1023, "gcallSetVolumeRpc", 2, {GMSG_BOOL, GMSG_INT}},
    {1024, "gcallLaunchAppStoreSearchRpc", 2, {GMSG_STR, GMSG_STR}},
    {1025, "gcallSetGamepadStateRpc", 1, {GMSG_BOOL}},
    {1026, "gcallKelvaneEffectControlRpc", 3, {GMSG_INT, GMSG_STR, GMSG_STR}},
    {1027, "gcallAffiliateTrackingForPackageRpc", 3, {GMSG_STR, GMSG_STR, GMSG_STR}},
    {1028, "gcallGetLumioAccountsRpc", 1, {GMSG_INT}},
    {1029, "gcallAddLumioAccountRpc", 1, {GMSG_STR}},
    {1030, "gcallRemoveLumioAccountRpc", 1, {GMSG_STR}},
    {1031, "gcallEnableSignInPopupRpc", 1, {GMSG_BOOL}},
    {1032, "gcallEnableClickSoundRpc", 1, {GMSG_BOOL}},
    {1033, "gcallStopAppRpc", 1, {GMSG_STR}},
    {1034, "gcallshowNativeMousePointerRpc", 1, {GMSG_BOOL}},
    {1035, "gcallSetDifferentImagesPkgRpc", 1, {GMSG_STR}},
    {1036, "gcallSetCustomAppOrientationRpc", 1, {GMSG_STR}},
    {1037, "gcallSetAirplaneModeRpc", 1, {GMSG_BOOL}},
    {1038, "gcallStartRecordingRpc", 1, {GMSG_BOOL}},
    {1039, "gcallEnableAndroidAdsRpc", 2, {GMSG_BOOL, GMSG_STR}},
    {1040, "gcallAndroidInterstitialAdSettingRpc", 1, {GMSG_STR}},
    {1041, "gcallCommonCommandRpc", 3, {GMSG_INT, GMSG_STR, GMSG_STR}},
    {1042, "gcallOnUnzipFileCompletedRpc", 5, {GMSG_INT, GMSG_STR, GMSG_STR, GMSG_STR, GMSG_STR}},
};

}  // namespace

const GmsgCall* gcallRow(uint32_t opcode) {
    return opcode >= GCALL_FIRST && opcode < GCALL_FIRST + GCALL_COUNT ? &kRows[opcode - GCALL_FIRST] : nullptr;
}
