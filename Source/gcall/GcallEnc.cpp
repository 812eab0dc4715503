// The encoders: each logs its call, sends its message and logs its return.
#include <string>

#include "gcall/Gcall.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLog = XLOG_MODULE_GCALL;
}  // namespace

void gcallSetDeviceProfileRpc(const std::string& pcode, const std::string& caSelector) {
    XLOGI(kLog, "%s(%s, %s)\n", __func__, pcode.c_str(), caSelector.c_str());
    const GmsgArg args[] = {gmsgStr(pcode), gmsgStr(caSelector)};
    gcallSend(GCALL_SetDeviceProfile, args);
    XLOGD(kLog, "returning from %s(%s, %s)\n", __func__, pcode.c_str(), caSelector.c_str());
}

void gcallSetCustomDeviceProfileRpc(const std::string& deviceManufacturer, const std::string& deviceBrand,
                                    const std::string& deviceModel, const std::string& caSelector) {
    XLOGI(kLog, "%s(%s, %s, %s, %s)\n", __func__, deviceManufacturer.c_str(), deviceBrand.c_str(), deviceModel.c_str(),
          caSelector.c_str());
    const GmsgArg args[] = {gmsgStr(deviceManufacturer), gmsgStr(deviceBrand), gmsgStr(deviceModel),
                            gmsgStr(caSelector)};
    gcallSend(GCALL_SetCustomDeviceProfile, args);
    XLOGD(kLog, "returning from %s(%s, %s, %s, %s)\n", __func__, deviceManufacturer.c_str(), deviceBrand.c_str(),
          deviceModel.c_str(), caSelector.c_str());
}

void gcallSetLocaleRpc(const std::string& locale) {
    XLOGI(kLog, "%s(%s)\n", __func__, locale.c_str());
    const GmsgArg args[] = {gmsgStr(locale)};
    gcallSend(GCALL_SetLocale, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, locale.c_str());
}

void gcallRootDeviceRpc(bool enable) {
    XLOGI(kLog, "%s(%d)\n", __func__, int{enable});
    const GmsgArg args[] = {gmsgBool(enable)};
    gcallSend(GCALL_RootDevice, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, int{enable});
}

void gcallEnableInputDebuggingRpc(bool showTouchPoints, bool showPointerLocation) {
    XLOGI(kLog, "%s(%d, %d)\n", __func__, int{showTouchPoints}, int{showPointerLocation});
    const GmsgArg args[] = {gmsgBool(showTouchPoints), gmsgBool(showPointerLocation)};
    gcallSend(GCALL_EnableInputDebugging, args);
    XLOGD(kLog, "returning from %s(%d, %d)\n", __func__, int{showTouchPoints}, int{showPointerLocation});
}

void gcallSetPreferredOrientationRpc(int orientation) {
    XLOGI(kLog, "%s(%d)\n", __func__, orientation);
    const GmsgArg args[] = {gmsgInt(orientation)};
    gcallSend(GCALL_SetPreferredOrientation, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, orientation);
}

void gcallSetMaxFpsRpc(int fps) {
    XLOGI(kLog, "%s(%d)\n", __func__, fps);
    const GmsgArg args[] = {gmsgInt(fps)};
    gcallSend(GCALL_SetMaxFps, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, fps);
}

void gcallInstallApkRpc(const std::string& apkFileName, const std::string& attemptId, const std::string& source) {
    XLOGI(kLog, "%s(%s, %s, %s)\n", __func__, apkFileName.c_str(), attemptId.c_str(), source.c_str());
    const GmsgArg args[] = {gmsgStr(apkFileName), gmsgStr(attemptId), gmsgStr(source)};
    gcallSend(GCALL_InstallApk, args);
    XLOGD(kLog, "returning from %s(%s, %s, %s)\n", __func__, apkFileName.c_str(), attemptId.c_str(), source.c_str());
}

void gcallInstallStudioApkZipRpc(const std::string& fileName, const std::string& attemptId, const std::string& source,
                                 const std::string& package) {
    XLOGI(kLog, "%s(%s, %s, %s, %s)\n", __func__, fileName.c_str(), attemptId.c_str(), source.c_str(), package.c_str());
    const GmsgArg args[] = {gmsgStr(fileName), gmsgStr(attemptId), gmsgStr(source), gmsgStr(package)};
    gcallSend(GCALL_InstallStudioApkZip, args);
    XLOGD(kLog, "returning from %s(%s, %s, %s, %s)\n", __func__, fileName.c_str(), attemptId.c_str(), source.c_str(),
          package.c_str());
}

void gcallUninstallAppRpc(const std::string& package) {
    XLOGI(kLog, "%s(%s)\n", __func__, package.c_str());
    const GmsgArg args[] = {gmsgStr(package)};
    gcallSend(GCALL_UninstallApp, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, package.c_str());
}

void gcallTakeScreenshotRpc() {
    XLOGI(kLog, "%s()\n", __func__);
    gcallSend(GCALL_TakeScreenshot, {});
    XLOGD(kLog, "returning from %s()\n", __func__);
}

void gcallLaunchActivityRpc(const std::string& package, const std::string& activity, const std::string& data) {
    XLOGI(kLog, "%s(%s, %s, %s)\n", __func__, package.c_str(), activity.c_str(), data.c_str());
    const GmsgArg args[] = {gmsgStr(package), gmsgStr(activity), gmsgStr(data)};
    gcallSend(GCALL_LaunchActivity, args);
    XLOGD(kLog, "returning from %s(%s, %s, %s)\n", __func__, package.c_str(), activity.c_str(), data.c_str());
}

void gcallLaunchUrlRpc(const std::string& url) {
    XLOGI(kLog, "%s(%s)\n", __func__, url.c_str());
    const GmsgArg args[] = {gmsgStr(url)};
    gcallSend(GCALL_LaunchUrl, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, url.c_str());
}

void gcallImportFilesRpc(const std::string& folder) {
    XLOGI(kLog, "%s(%s)\n", __func__, folder.c_str());
    const GmsgArg args[] = {gmsgStr(folder)};
    gcallSend(GCALL_ImportFiles, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, folder.c_str());
}

void gcallExportFilesRpc(const std::string& folder) {
    XLOGI(kLog, "%s(%s)\n", __func__, folder.c_str());
    const GmsgArg args[] = {gmsgStr(folder)};
    gcallSend(GCALL_ExportFiles, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, folder.c_str());
}

void gcallEnableAdbRpc(bool enable) {
    XLOGI(kLog, "%s(%d)\n", __func__, int{enable});
    const GmsgArg args[] = {gmsgBool(enable)};
    gcallSend(GCALL_EnableAdb, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, int{enable});
}

void gcallEnableNativeMouseRpc(bool enable, bool flag) {
    XLOGI(kLog, "%s(%d, %d)\n", __func__, int{enable}, int{flag});
    const GmsgArg args[] = {gmsgBool(enable), gmsgBool(flag)};
    gcallSend(GCALL_EnableNativeMouse, args);
    XLOGD(kLog, "returning from %s(%d, %d)\n", __func__, int{enable}, int{flag});
}

void gcallSetClipboardTextRpc(const std::string& text) {
    XLOGI(kLog, "%s\n", __func__);
    const GmsgArg args[] = {gmsgStr(text)};
    gcallSend(GCALL_SetClipboardText, args);
    XLOGD(kLog, "returning from %s\n", __func__);
}

void gcallClearAppDataRpc(const std::string& packageList) {
    XLOGI(kLog, "%s(%s)\n", __func__, packageList.c_str());
    const GmsgArg args[] = {gmsgStr(packageList)};
    gcallSend(GCALL_ClearAppData, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, packageList.c_str());
}

void gcallLaunchAppStoreRpc(const std::string& store, const std::string& packageName, const std::string& extraData,
                            const std::string& source) {
    XLOGI(kLog, "%s(%s, %s, %s, %s)\n", __func__, store.c_str(), packageName.c_str(), extraData.c_str(),
          source.c_str());
    const GmsgArg args[] = {gmsgStr(store), gmsgStr(packageName), gmsgStr(extraData), gmsgStr(source)};
    gcallSend(GCALL_LaunchAppStore, args);
    XLOGD(kLog, "returning from %s(%s, %s, %s, %s)\n", __func__, store.c_str(), packageName.c_str(), extraData.c_str(),
          source.c_str());
}

void gcallSendAccelerometerDataRpc(int x, int y, int z) {
    XLOGD(kLog, "%s(%d, %d, %d)\n", __func__, x, y, z);
    const GmsgArg args[] = {gmsgInt(x), gmsgInt(y), gmsgInt(z)};
    gcallSend(GCALL_SendAccelerometerData, args);
    XLOGD(kLog, "returning from %s(%d, %d, %d)\n", __func__, x, y, z);
}

void gcallSendMouseDataRpc(int action, int x, int y, int extra) {
    XLOGD(kLog, "%s(%d, %d, %d, %d)\n", __func__, action, x, y, extra);
    const GmsgArg args[] = {gmsgInt(action), gmsgInt(x), gmsgInt(y), gmsgInt(extra)};
    gcallSend(GCALL_SendMouseData, args);
    XLOGD(kLog, "returning from %s(%d, %d, %d, %d)\n", __func__, action, x, y, extra);
}

void gcallSynchronizeTimeRpc() {
    XLOGI(kLog, "%s()\n", __func__);
    gcallSend(GCALL_SynchronizeTime, {});
    XLOGD(kLog, "returning from %s()\n", __func__);
}

void gcallSetVolumeRpc(bool mute, int volume) {
    XLOGI(kLog, "%s(%d, %d)\n", __func__, int{mute}, volume);
    const GmsgArg args[] = {gmsgBool(mute), gmsgInt(volume)};
    gcallSend(GCALL_SetVolume, args);
    XLOGD(kLog, "returning from %s(%d, %d)\n", __func__, int{mute}, volume);
}

void gcallLaunchAppStoreSearchRpc(const std::string& store, const std::string& query) {
    XLOGI(kLog, "%s(%s, %s)\n", __func__, store.c_str(), query.c_str());
    const GmsgArg args[] = {gmsgStr(store), gmsgStr(query)};
    gcallSend(GCALL_LaunchAppStoreSearch, args);
    XLOGD(kLog, "returning from %s(%s, %s)\n", __func__, store.c_str(), query.c_str());
}

void gcallSetGamepadStateRpc(bool enabled) {
    XLOGI(kLog, "%s(%d)\n", __func__, int{enabled});
    const GmsgArg args[] = {gmsgBool(enabled)};
    gcallSend(GCALL_SetGamepadState, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, int{enabled});
}

void gcallKelvaneEffectControlRpc(int code, const std::string& name, const std::string& data) {
    XLOGI(kLog, "%s(%d, %s, %s)\n", __func__, code, name.c_str(), code == 10 ? "xxxxx" : data.c_str());
    const GmsgArg args[] = {gmsgInt(code), gmsgStr(name), gmsgStr(data)};
    gcallSend(GCALL_KelvaneEffectControl, args);
    XLOGD(kLog, "returning from %s(%d, %s, %s)\n", __func__, code, name.c_str(), code == 10 ? "xxxxx" : data.c_str());
}

void gcallAffiliateTrackingForPackageRpc(const std::string& package, const std::string& source,
                                         const std::string& attemptId) {
    XLOGI(kLog, "%s(%s, %s, %s)\n", __func__, package.c_str(), source.c_str(), attemptId.c_str());
    const GmsgArg args[] = {gmsgStr(package), gmsgStr(source), gmsgStr(attemptId)};
    gcallSend(GCALL_AffiliateTrackingForPackage, args);
    XLOGD(kLog, "returning from %s(%s, %s, %s)\n", __func__, package.c_str(), source.c_str(), attemptId.c_str());
}

void gcallGetLumioAccountsRpc(int value) {
    XLOGI(kLog, "%s(%d)\n", __func__, value);
    const GmsgArg args[] = {gmsgInt(value)};
    gcallSend(GCALL_GetLumioAccounts, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, value);
}

void gcallAddLumioAccountRpc(const std::string& account) {
    XLOGI(kLog, "%s(%s)\n", __func__, "xxxxx");
    const GmsgArg args[] = {gmsgStr(account)};
    gcallSend(GCALL_AddLumioAccount, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, "xxxxx");
}

void gcallRemoveLumioAccountRpc(const std::string& accountName) {
    XLOGI(kLog, "%s(%s)\n", __func__, "xxxxx");
    const GmsgArg args[] = {gmsgStr(accountName)};
    gcallSend(GCALL_RemoveLumioAccount, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, "xxxxx");
}

void gcallEnableSignInPopupRpc(bool enable) {
    XLOGI(kLog, "%s(%d)\n", __func__, int{enable});
    const GmsgArg args[] = {gmsgBool(enable)};
    gcallSend(GCALL_EnableSignInPopup, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, int{enable});
}

void gcallEnableClickSoundRpc(bool enable) {
    XLOGI(kLog, "%s(%d)\n", __func__, int{enable});
    const GmsgArg args[] = {gmsgBool(enable)};
    gcallSend(GCALL_EnableClickSound, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, int{enable});
}

void gcallStopAppRpc(const std::string& package) {
    XLOGI(kLog, "%s(%s)\n", __func__, package.c_str());
    const GmsgArg args[] = {gmsgStr(package)};
    gcallSend(GCALL_StopApp, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, package.c_str());
}

void gcallshowNativeMousePointerRpc(bool show) {
    XLOGI(kLog, "%s(%d)\n", __func__, int{show});
    const GmsgArg args[] = {gmsgBool(show)};
    gcallSend(GCALL_ShowNativeMousePointer, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, int{show});
}

void gcallSetDifferentImagesPkgRpc(const std::string& fileName) {
    XLOGI(kLog, "%s(%s)\n", __func__, fileName.c_str());
    const GmsgArg args[] = {gmsgStr(fileName)};
    gcallSend(GCALL_SetDifferentImagesPkg, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, fileName.c_str());
}

void gcallSetCustomAppOrientationRpc(const std::string& json) {
    XLOGI(kLog, "%s(%s)\n", __func__, json.c_str());
    const GmsgArg args[] = {gmsgStr(json)};
    gcallSend(GCALL_SetCustomAppOrientation, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, json.c_str());
}

void gcallSetAirplaneModeRpc(bool enable) {
    XLOGI(kLog, "%s(%d)\n", __func__, int{enable});
    const GmsgArg args[] = {gmsgBool(enable)};
    gcallSend(GCALL_SetAirplaneMode, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, int{enable});
}

void gcallStartRecordingRpc(bool value) {
    XLOGI(kLog, "%s(%d)\n", __func__, int{value});
    const GmsgArg args[] = {gmsgBool(value)};
    gcallSend(GCALL_StartRecording, args);
    XLOGD(kLog, "returning from %s(%d)\n", __func__, int{value});
}

void gcallEnableAndroidAdsRpc(bool enable, const std::string& settings) {
    XLOGI(kLog, "%s(%d, %s)\n", __func__, int{enable}, settings.c_str());
    const GmsgArg args[] = {gmsgBool(enable), gmsgStr(settings)};
    gcallSend(GCALL_EnableAndroidAds, args);
    XLOGD(kLog, "returning from %s(%d, %s)\n", __func__, int{enable}, settings.c_str());
}

void gcallAndroidInterstitialAdSettingRpc(const std::string& json) {
    XLOGI(kLog, "%s(%s)\n", __func__, json.c_str());
    const GmsgArg args[] = {gmsgStr(json)};
    gcallSend(GCALL_AndroidInterstitialAdSetting, args);
    XLOGD(kLog, "returning from %s(%s)\n", __func__, json.c_str());
}

void gcallCommonCommandRpc(int code, const std::string& name, const std::string& data) {
    XLOGI(kLog, "%s(%s(%d), %s, %s)\n", __func__, gcallCommonCommandName(code), code, name.c_str(), data.c_str());
    const GmsgArg args[] = {gmsgInt(code), gmsgStr(name), gmsgStr(data)};
    gcallSend(GCALL_CommonCommand, args);
    XLOGD(kLog, "returning from %s(%d, %s, %s)\n", __func__, code, name.c_str(), data.c_str());
}

void gcallOnUnzipFileCompletedRpc(int status, const std::string& folder, const std::string& attemptId,
                                  const std::string& source, const std::string& pkgName) {
    XLOGI(kLog, "%s(%d, %s, %s, %s, %s)\n", __func__, status, folder.c_str(), attemptId.c_str(), source.c_str(),
          pkgName.c_str());
    const GmsgArg args[] = {gmsgInt(status), gmsgStr(folder), gmsgStr(attemptId), gmsgStr(source), gmsgStr(pkgName)};
    gcallSend(GCALL_OnUnzipFileCompleted, args);
    XLOGD(kLog, "returning from %s(%d, %s, %s, %s, %s)\n", __func__, status, folder.c_str(), attemptId.c_str(),
          source.c_str(), pkgName.c_str());
}
