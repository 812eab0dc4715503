// The guest-to-host calls: one row each, read by the host's decoder and the
// simulated guest's encoder alike.
#include "gmsg/HcallCalls.h"

#include <array>
#include <utility>

namespace {

// clang-format off
constexpr HcallRow kRows[HCALL_COUNT] = {
    {{1, "hcallGetProps", 3, {GMSG_OUT, GMSG_INT, GMSG_OUT}}, HCALL_MODE_SYNC},
    {{2, "hcallInitInputDebuggingStatus", 2, {GMSG_BOOL, GMSG_BOOL}}, HCALL_MODE_POSTED},
    {{3, "hcallInitImeStatus", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{4, "hcallInitVolume", 3, {GMSG_BOOL, GMSG_INT, GMSG_INT}}, HCALL_MODE_POSTED},
    {{5, "hcallGetTimeInfo", 3, {GMSG_OUT, GMSG_OUT, GMSG_INT}}, HCALL_MODE_SYNC},
    {{6, "hcallSyncInstalledApps", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{7, "hcallOnOrientationChanged", 1, {GMSG_INT}}, HCALL_MODE_POSTED},
    {{8, "hcallOnImeChanged", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{9, "hcallOnTextEditModeChanged", 1, {GMSG_BOOL}}, HCALL_MODE_POSTED},
    {{10, "hcallOnActivityDisplayed", 3, {GMSG_STR, GMSG_STR, GMSG_STR}}, HCALL_MODE_POSTED},
    {{11, "hcallOnScreenshotSaved", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{12, "hcallOnLocaleChanged", 1, {GMSG_STR}}, HCALL_MODE_LOGGED},
    {{13, "hcallOnAppInstalled", 10, {GMSG_STR, GMSG_STR, GMSG_STR, GMSG_INT, GMSG_STR, GMSG_STR, GMSG_STR, GMSG_BOOL, GMSG_BOOL, GMSG_STR}}, HCALL_MODE_POSTED},
    {{14, "hcallOnAppUninstalled", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{15, "hcallExportFiles", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{16, "hcallStartImportFiles", 2, {GMSG_STR, GMSG_BOOL}}, HCALL_MODE_POSTED},
    {{17, "hcallStartExportFiles", 0, {}}, HCALL_MODE_POSTED},
    {{18, "hcallSetClipboardText", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{19, "hcallOnVolumeChanged", 2, {GMSG_BOOL, GMSG_INT}}, HCALL_MODE_POSTED},
    {{20, "hcallOnGoogleLoginCompleted", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{21, "hcallOnTarvixLoginCompleted", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{22, "hcallSetAppConfigDbParams", 5, {GMSG_STR, GMSG_BOOL, GMSG_BOOL, GMSG_STR, GMSG_BOOL}}, HCALL_MODE_POSTED},
    {{23, "hcallGoogleAccountListUpdated", 2, {GMSG_STR, GMSG_INT}}, HCALL_MODE_POSTED},
    {{24, "hcallIsAppLaunchAllowed", 2, {GMSG_STR, GMSG_BOOL}}, HCALL_MODE_SYNC},
    {{25, "hcallOnCursorLocationChanged", 2, {GMSG_INT, GMSG_INT}}, HCALL_MODE_SYNC},
    {{26, "hcallOpenUrl", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{27, "hcallCreateDesktopShortcut", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{28, "hcallSetGoogleAdId", 1, {GMSG_STR}}, HCALL_MODE_SYNC},
    {{29, "hcallLaunchQlo", 0, {}}, HCALL_MODE_POSTED},
    {{30, "hcallOnVibrate", 2, {GMSG_INT, GMSG_STR}}, HCALL_MODE_SYNC},
    {{31, "hcallAvailableLumioAccounts", 2, {GMSG_INT, GMSG_STR}}, HCALL_MODE_POSTED},
    {{32, "hcallOnLumioAccountAdded", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{33, "hcallOnLumioAccountRemoved", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{34, "hcallOnSetDeviceProfileCompleted", 1, {GMSG_INT}}, HCALL_MODE_POSTED},
    {{35, "hcallOnSetLocaleCompleted", 1, {GMSG_INT}}, HCALL_MODE_POSTED},
    {{36, "hcallOnRootDeviceCompleted", 1, {GMSG_INT}}, HCALL_MODE_POSTED},
    {{37, "hcallOnEnableInputDebuggingCompleted", 1, {GMSG_INT}}, HCALL_MODE_POSTED},
    {{38, "hcallOnInstallApkCompleted", 5, {GMSG_INT, GMSG_STR, GMSG_STR, GMSG_STR, GMSG_STR}}, HCALL_MODE_POSTED},
    {{39, "hcallOnUninstallAppCompleted", 1, {GMSG_INT}}, HCALL_MODE_LOGGED},
    {{40, "hcallOnLaunchActivityCompleted", 1, {GMSG_INT}}, HCALL_MODE_LOGGED},
    {{41, "hcallOnEnableAdbCompleted", 1, {GMSG_INT}}, HCALL_MODE_POSTED},
    {{42, "hcallOnClearAppDataCompleted", 1, {GMSG_INT}}, HCALL_MODE_POSTED},
    {{43, "hcallOnImportFilesCompleted", 2, {GMSG_INT, GMSG_STR}}, HCALL_MODE_POSTED},
    {{44, "hcallOnAppNotificationReceived", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{45, "hcallSetUsageStatsUpdateInterval", 1, {GMSG_INT}}, HCALL_MODE_POSTED},
    {{46, "hcallOnConsoleModeStateChanged", 1, {GMSG_BOOL}}, HCALL_MODE_POSTED},
    {{47, "hcallKelvaneEffectControl", 3, {GMSG_INT, GMSG_STR, GMSG_STR}}, HCALL_MODE_POSTED},
    {{48, "hcallOnAffiliateTrackingCompleted", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{49, "hcallOnStopAppCompleted", 1, {GMSG_INT}}, HCALL_MODE_LOGGED},
    {{50, "hcallSetMouseAction", 3, {GMSG_STR, GMSG_STR, GMSG_STR}}, HCALL_MODE_POSTED},
    {{51, "hcallUpdateQuestRules", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{52, "hcallOnDifferentImagePkgClicked", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{53, "hcallOnWalletMessage", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{54, "hcallOnCustomAppOrientationCompleted", 1, {GMSG_STR}}, HCALL_MODE_POSTED},
    {{55, "hcallScreenRecordingStarted", 3, {GMSG_BOOL, GMSG_BOOL, GMSG_INT}}, HCALL_MODE_LOGGED},
    {{56, "hcallConfigVDNoFlush", 1, {GMSG_BOOL}}, HCALL_MODE_SYNC},
    {{57, "hcallOnAdsInfoClick", 0, {}}, HCALL_MODE_POSTED},
    {{58, "hcallHandleCustomIAP", 2, {GMSG_STR, GMSG_STR}}, HCALL_MODE_POSTED},
    {{59, "hcallRemoveBootLoadingScreen", 1, {GMSG_BOOL}}, HCALL_MODE_POSTED},
    {{60, "hcallInterstitialAdCompleted", 2, {GMSG_STR, GMSG_STR}}, HCALL_MODE_LOGGED},
    {{61, "hcallOnPebcoinUpdated", 0, {}}, HCALL_MODE_POSTED},
    {{62, "hcallCommonCommand", 3, {GMSG_INT, GMSG_STR, GMSG_STR}}, HCALL_MODE_POSTED},
    {{63, "hcallOnIAPCompleted", 2, {GMSG_STR, GMSG_STR}}, HCALL_MODE_POSTED},
    {{64, "hcallUnzipFile", 4, {GMSG_STR, GMSG_STR, GMSG_STR, GMSG_STR}}, HCALL_MODE_POSTED},
};
// clang-format on

// One reader per row, compiled from the row's own kinds.
template <size_t... I>
constexpr std::array<GmsgDecodeFn, HCALL_COUNT> readers(std::index_sequence<I...>) {
    return {&gmsgDecodeShape<gmsgShape(kRows[I].call)>...};
}
constexpr std::array<GmsgDecodeFn, HCALL_COUNT> kReaders = readers(std::make_index_sequence<HCALL_COUNT>{});

}  // namespace

const HcallRow* hcallRow(uint32_t id) { return id >= 1 && id <= HCALL_COUNT ? &kRows[id - 1] : nullptr; }

GmsgDecodeFn hcallReader(uint32_t id) { return id >= 1 && id <= HCALL_COUNT ? kReaders[id - 1] : nullptr; }
