// The entries of the 64 guest-to-host calls: each logs its line and either
// works here (synchronous calls) or hands copies of its arguments to the worker.
#include <sys/stat.h>

#include <boost/json/parse.hpp>

#include <cstring>
#include <string>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHost.h"
#include "ntp/Ntp.h"
#include "qst/Qst.h"
#include "ui/UiGamepad.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLog = XLOG_MODULE_HCALL;

}  // namespace

void hcallRunWalletService(const std::string& message) {
    const std::string program = xregGetString(WIN_HKEY_CURRENT_USER, "Software\\TarvixServices", "Run", "");
    struct stat st {};
    if (program.empty() || ::stat(program.c_str(), &st) != 0) return;
    // One argument whatever it holds: the process layer passes the vector as is.
    xprocCreate(nullptr, {program, message});
}

int hcallGetPropsClbk(uint8_t* props, int32_t len, uint8_t* count) {
    XLOGI(kLog, "%s : len = %d", __func__, len);
    cldSendEngineBootStats("kernel_boot_completed", "", "success");
    return plrGetPropsHcall(props, len, count);
}

int hcallInitInputDebuggingStatusClbk(bool showTouches, bool showPointerLocation) {
    XLOGI(kLog, "%s : showTouches = %d showPointerLocation = %d", __func__, showTouches, showPointerLocation);
    hcallPost(
        [showTouches, showPointerLocation] { plrInitInputDebuggingStatusHcall(showTouches, showPointerLocation); });
    return 0;
}

int hcallInitImeStatusClbk(const char* imeName) {
    XLOGI(kLog, "%s : imeName = %s", __func__, imeName);
    hcallPost([imeName = std::string(imeName)] { plrOnImeChangedHcall(imeName); });
    return 0;
}

int hcallInitVolumeClbk(bool mute, int32_t volume, int32_t maxVolume) {
    XLOGI(kLog, "%s : mute = %d, volume = %d, maxVolume = %d", __func__, mute, volume, maxVolume);
    hcallPost([mute, volume, maxVolume] { plrInitVolumeHcall(mute, volume, maxVolume); });
    return 0;
}

int hcallGetTimeInfoClbk(uint8_t* time, uint8_t* timeZone, int32_t tzlen) {
    XLOGI(kLog, "%s : tzlen = %d", __func__, tzlen);
    char* zone = reinterpret_cast<char*>(timeZone);
    ntpGetTime(time, zone, tzlen);
    const uint64_t ms = uint64_t{vmsgGetU32(time)} | uint64_t{vmsgGetU32(time + 4)} << 32;
    XLOGFI(kLog, "tzbuf = {}, msecsUTCFromEpoch = {}", std::string(zone, ::strnlen(zone, static_cast<size_t>(tzlen))),
           ms);
    return 0;
}

int hcallSyncInstalledAppsClbk(const char* jsonData) {
    XLOGI(kLog, "%s : jsonData = %s", __func__, jsonData);
    hcallPost([jsonData = std::string(jsonData)] { plrSyncInstalledAppsHcall(jsonData); });
    return 0;
}

int hcallOnOrientationChangedClbk(int32_t orientation) {
    XLOGI(kLog, "%s : orientation = %d", __func__, orientation);
    hcallPost([orientation] { plrOnOrientationChangedHcall(orientation); });
    return 0;
}

int hcallOnImeChangedClbk(const char* imeName) {
    XLOGI(kLog, "%s : imeName = %s", __func__, imeName);
    hcallPost([imeName = std::string(imeName)] { plrOnImeChangedHcall(imeName); });
    return 0;
}

int hcallOnTextEditModeChangedClbk(bool isTextEditMode) {
    XLOGI(kLog, "%s : isTextEditMode = %d", __func__, isTextEditMode);
    hcallPost([isTextEditMode] { plrOnTextEditModeChangedHcall(isTextEditMode); });
    return 0;
}

int hcallOnActivityDisplayedClbk(const char* package, const char* activity, const char* callingPackage) {
    XLOGI(kLog, "%s : package = %s activity = %s callingPackage = %s", __func__, package, activity, callingPackage);
    hcallPost([package = std::string(package), activity = std::string(activity),
               callingPackage = std::string(callingPackage)] {
        plrOnActivityDisplayedHcall(package, activity, callingPackage);
    });
    return 0;
}

int hcallOnScreenshotSavedClbk(const char* filename) {
    XLOGI(kLog, "%s : filename = %s", __func__, filename);
    hcallPost([filename = std::string(filename)] { plrOnScreenshotSavedHcall(filename); });
    return 0;
}

int hcallOnLocaleChangedClbk(const char* locale) {
    XLOGI(kLog, "%s : locale = %s", __func__, locale);
    return 0;
}

int hcallOnAppInstalledClbk(const char* package, const char* activity, const char* appLabel, int32_t versionCode,
                            const char* versionName, const char* iconFileName, const char* source, bool isUpdate,
                            bool isHomeApp, const char* attemptId) {
    XLOGI(kLog,
          "%s : package = %s activity = %s, appLabel = %s, versionCode = %d, versionName = %s, iconFileName = %s, "
          "source = %s, isUpdate = %d, isHomeApp = %d, attemptId = %s",
          __func__, package, activity, appLabel, versionCode, versionName, iconFileName, source, isUpdate, isHomeApp,
          attemptId);
    hcallPost([package = std::string(package), activity = std::string(activity), appLabel = std::string(appLabel),
               versionCode, versionName = std::string(versionName), iconFileName = std::string(iconFileName),
               source = std::string(source), isUpdate, isHomeApp, attemptId = std::string(attemptId)] {
        plrOnAppInstalledHcall(package, activity, appLabel, versionCode, versionName, iconFileName, source, isUpdate,
                               isHomeApp, attemptId);
        if (!confGetBool("tvx.create_desktop_shortcuts")) return;
        if (isUpdate) plrRemoveDesktopShortcuts(package);
        plrCreateDesktopShortcut(package, appLabel, iconFileName);
    });
    return 0;
}

int hcallOnAppUninstalledClbk(const char* package) {
    XLOGI(kLog, "%s : package = %s", __func__, package);
    hcallPost([package = std::string(package)] { plrOnAppUninstalledHcall(package); });
    return 0;
}

int hcallExportFilesClbk(const char* folder) {
    XLOGI(kLog, "%s : folder = %s", __func__, folder);
    hcallPost([folder = std::string(folder)] { plrExportFilesHcall(folder); });
    return 0;
}

int hcallStartImportFilesClbk(const char* mimeType, bool multiple) {
    XLOGI(kLog, "%s called", __func__);
    hcallPost([mimeType = std::string(mimeType), multiple] { plrOnStartImportFilesClickedHcall(mimeType, multiple); });
    return 0;
}

int hcallStartExportFilesClbk() {
    XLOGI(kLog, "%s called", __func__);
    hcallPost([] { plrOnStartExportFilesClickedHcall(); });
    return 0;
}

int hcallSetClipboardTextClbk(const char* text) {
    XLOGI(kLog, "%s : is called", __func__);
    hcallPost([text = std::string(text)] { plrSetClipboardTextHcall(text); });
    return 0;
}

int hcallOnVolumeChangedClbk(bool mute, int32_t volume) {
    XLOGI(kLog, "%s : mute = %d, volume = %d", __func__, mute, volume);
    hcallPost([mute, volume] { plrOnVolumeChangedHcall(mute, volume); });
    return 0;
}

int hcallOnGoogleLoginCompletedClbk(const char* emailId) {
    XLOGI(kLog, "%s : emailId = %s", __func__, "xxxxx");
    hcallPost([emailId = std::string(emailId)] { plrOnGoogleLoginCompletedHcall(emailId); });
    return 0;
}

int hcallOnTarvixLoginCompletedClbk(const char* emailId) {
    XLOGI(kLog, "%s : emailId = %s", __func__, "xxxxx");
    hcallPost([emailId = std::string(emailId)] { cldSendTarvixLoginCompletedStats(emailId); });
    return 0;
}

int hcallSetAppConfigDbParamsClbk(const char* package, bool macrosDisabled, bool showFeedbackPopup,
                                  const char* mouseCursorStyle, bool nativeGamepad) {
    XLOGI(kLog,
          "%s : package = %s, macrosDisabled = %d, showFeedbackPopup = %d, mouseCursorStyle = %s, nativeGamepad = %d",
          __func__, package, macrosDisabled, showFeedbackPopup, mouseCursorStyle, nativeGamepad);
    hcallPost([package = std::string(package), macrosDisabled, showFeedbackPopup,
               mouseCursorStyle = std::string(mouseCursorStyle), nativeGamepad] {
        plrSetAppConfigDbParamsHcall(package, macrosDisabled, showFeedbackPopup, mouseCursorStyle, nativeGamepad);
    });
    return 0;
}

int hcallGoogleAccountListUpdatedClbk(const char* emailId, int32_t action) {
    XLOGI(kLog, "%s : emailId = %s, action = %d", __func__, "xxxxx", action);
    hcallPost([emailId = std::string(emailId), action] { plrGoogleAccountListUpdatedHcall(emailId, action); });
    return 0;
}

bool hcallIsAppLaunchAllowedClbk(const char* package, bool isFromRecentApps) {
    XLOGI(kLog, "%s : package = %s, isFromRecentApps = %d", __func__, package, isFromRecentApps);
    const std::string name = package;
    return plrIsAppLaunchAllowedHcall(name, isFromRecentApps);
}

int hcallOnCursorLocationChangedClbk(int32_t x, int32_t y) {
    XLOGI(kLog, "%s : x = %d, y = %d", __func__, x, y);
    plrOnCursorLocationChangedHcall(x, y);
    return 0;
}

int hcallOpenUrlClbk(const char* url) {
    XLOGI(kLog, "%s : url = %s", __func__, url);
    hcallPost([url = std::string(url)] { plrOpenUrlInDefaultBrowser(url); });
    return 0;
}

int hcallCreateDesktopShortcutClbk(const char* package) {
    XLOGI(kLog, "%s : package = %s", __func__, package);
    hcallPost([package = std::string(package)] { plrCreateDesktopShortcutHcall(package); });
    return 0;
}

int hcallSetGoogleAdIdClbk(const char* googleAdId) {
    XLOGI(kLog, "%s : googleAdId = %s", __func__, googleAdId);
    // The guest learns nothing of the outcome. The store refuses an id too long
    // for a line of the file and keeps the earlier one.
    if (confSetInstanceString("android_google_ad_id", googleAdId) == XERR_2BIG) {
        XLOGE(kLog, "%s: the ad id cannot be stored (%zu bytes)", __func__, std::strlen(googleAdId));
        return 0;
    }
    confCommit();
    return 0;
}

int hcallLaunchQloClbk() {
    XLOGI(kLog, "%s called", __func__);
    hcallPost([] { plrLaunchQelmoraDefault(); });
    return 0;
}

int hcallOnVibrateClbk(int32_t duration, const char* package) {
    XLOGI(kLog, "%s : duration = %d, package = %s", __func__, duration, package);
    if (plrIsReadyHcall() && confGetBool("tvx.enable_gamepad_detection") && confGetBool("tvx.enable_gamepad_vibration"))
        uiGamepadVibrate(duration);
    return 0;
}

int hcallAvailableLumioAccountsClbk(int32_t flag, const char* accountsListJson) {
    XLOGFI(kLog, "{}: flag = {}, accountsListJson = {}", __func__, flag, "xxxxx");
    hcallPost([flag, accountsListJson = std::string(accountsListJson)] {
        plrOnGetAvailableLumioAccountsHcall(flag, accountsListJson);
    });
    return 0;
}

int hcallOnLumioAccountAddedClbk(const char* accountInfo) {
    XLOGI(kLog, "%s: called", __func__);
    hcallPost([accountInfo = std::string(accountInfo)] { plrOnLumioAccountAddedHcall(accountInfo); });
    return 0;
}

int hcallOnLumioAccountRemovedClbk(const char* accountName) {
    XLOGI(kLog, "%s: accountName %s", __func__, "xxxxx");
    hcallPost([accountName = std::string(accountName)] { plrOnLumioAccountRemovedHcall(accountName); });
    return 0;
}

int hcallOnSetDeviceProfileCompletedClbk(int32_t status) {
    XLOGI(kLog, "%s : status = %d", __func__, status);
    hcallPost([status] { plrOnSetDeviceProfileCompletedHcall(status); });
    return 0;
}

int hcallOnSetLocaleCompletedClbk(int32_t status) {
    XLOGI(kLog, "%s : status = %d", __func__, status);
    hcallPost([status] { plrOnSetLocaleCompletedHcall(status); });
    return 0;
}

int hcallOnRootDeviceCompletedClbk(int32_t status) {
    XLOGI(kLog, "%s : status = %d", __func__, status);
    hcallPost([status] { plrOnRootDeviceCompletedHcall(status); });
    return 0;
}

int hcallOnEnableInputDebuggingCompletedClbk(int32_t status) {
    XLOGI(kLog, "%s : status = %d", __func__, status);
    hcallPost([status] { plrOnEnableInputDebuggingCompletedHcall(status); });
    return 0;
}

int hcallOnInstallApkCompletedClbk(int32_t status, const char* apkFileName, const char* errorString,
                                   const char* attemptId, const char* packageName) {
    XLOGI(kLog, "%s : status = %d, apkFileName = %s errorString = %s attemptId = %s packageName = %s", __func__, status,
          apkFileName, errorString, attemptId, packageName);
    hcallPost([status, apkFileName = std::string(apkFileName), errorString = std::string(errorString),
               attemptId = std::string(attemptId), packageName = std::string(packageName)] {
        plrOnInstallApkCompletedHcall(status, apkFileName, errorString, attemptId, packageName);
    });
    return 0;
}

int hcallOnUninstallAppCompletedClbk(int32_t status) {
    XLOGI(kLog, "%s : status = %d", __func__, status);
    return 0;
}

int hcallOnLaunchActivityCompletedClbk(int32_t status) {
    XLOGI(kLog, "%s : status = %d", __func__, status);
    return 0;
}

int hcallOnEnableAdbCompletedClbk(int32_t status) {
    XLOGI(kLog, "%s : status = %d", __func__, status);
    hcallPost([status] { plrOnEnableAdbCompletedHcall(status); });
    return 0;
}

int hcallOnClearAppDataCompletedClbk(int32_t status) {
    XLOGI(kLog, "%s : status = %d", __func__, status);
    hcallPost([status] { plrOnClearAppDataCompletedHcall(status); });
    return 0;
}

int hcallOnImportFilesCompletedClbk(int32_t status, const char* folder) {
    XLOGI(kLog, "%s : status = %d folder = %s", __func__, status, folder);
    hcallPost([status, folder = std::string(folder)] { plrOnImportFilesCompletedHcall(status, folder); });
    return 0;
}

int hcallOnAppNotificationReceivedClbk(const char* notificationJson) {
    XLOGI(kLog, "%s : notificationJson = %s", __func__, notificationJson);
    hcallPost(
        [notificationJson = std::string(notificationJson)] { plrOnAppNotificationReceivedHcall(notificationJson); });
    return 0;
}

int hcallSetUsageStatsUpdateIntervalClbk(int32_t secs) {
    XLOGI(kLog, "%s : secs = %d", __func__, secs);
    hcallPost([secs] { plrSetUsageStatsUpdateIntervalHcall(secs); });
    return 0;
}

int hcallOnConsoleModeStateChangedClbk(bool consoleModeState) {
    XLOGI(kLog, "%s : consoleModeState = %d", __func__, consoleModeState);
    hcallPost([consoleModeState] { plrOnConsoleModeStateChangedHcall(consoleModeState); });
    return 0;
}

int hcallKelvaneEffectControlClbk(int32_t code, const char* name, const char* data) {
    XLOGI(kLog, "%s : code = %d", __func__, code);
    hcallPost([code, name = std::string(name), data = std::string(data)] { plrOnEffectControl(code, name, data); });
    return 0;
}

int hcallOnAffiliateTrackingCompletedClbk(const char* package) {
    XLOGI(kLog, "%s : package = %s", __func__, package);
    hcallPost([package = std::string(package)] { plrOnAffiliateTrackingCompletedHcall(package); });
    return 0;
}

int hcallOnStopAppCompletedClbk(int32_t status) {
    XLOGI(kLog, "%s : status = %d", __func__, status);
    return 0;
}

int hcallSetMouseActionClbk(const char* package, const char* activity, const char* action) {
    XLOGI(kLog, "%s : package = %s activity = %s action = %s", __func__, package, activity, action);
    hcallPost([package = std::string(package), activity = std::string(activity), action = std::string(action)] {
        plrSetMouseActionHcall(package, activity, action);
    });
    return 0;
}

int hcallUpdateQuestRulesClbk(const char* rule) {
    XLOGI(kLog, "%s : rule = %s ", __func__, rule);
    boost::system::error_code ec;
    boost::json::value value = boost::json::parse(rule, ec);
    if (ec) {
        XLOGE(kLog, "%s: the rules are not JSON: %s", __func__, ec.message().c_str());
        return 0;
    }
    hcallPost([value = std::move(value)] { qstReadQuest(value); });
    return 0;
}

int hcallOnDifferentImagePkgClickedClbk(const char* package) {
    XLOGI(kLog, "%s : package = %s ", __func__, package);
    hcallPost([package = std::string(package)] { plrOnDifferentImagePkgClickedHcall(package); });
    return 0;
}

int hcallOnWalletMessageClbk(const char* url) {
    XLOGI(kLog, "%s : url = %s", __func__, url);
    hcallPost([url = std::string(url)] { hcallRunWalletService(url); });
    return 0;
}

int hcallOnCustomAppOrientationCompletedClbk(const char* json) {
    XLOGI(kLog, "%s : json = %s", __func__, json);
    hcallPost([json = std::string(json)] { plrOnCustomAppOrientationCompletedHcall(json); });
    return 0;
}

int hcallScreenRecordingStartedClbk(bool, bool, int32_t) {
    XLOGI(kLog, "%s called", __func__);
    return 0;
}

int hcallConfigVDNoFlushClbk(bool enable) {
    XLOGI(kLog, "%s : enable = %d", __func__, enable);
    return plrConfigVDNoFlushHcall(enable);
}

int hcallOnAdsInfoClickClbk() {
    XLOGI(kLog, "%s called", __func__);
    hcallPost([] { plrOnAdsInfoClickHcall(); });
    return 0;
}

int hcallHandleCustomIAPClbk(const char* actionType, const char* actionData) {
    XLOGFI(kLog, "{}: actionType {}, actionData : xxxx", __func__, actionType);
    hcallPost([actionType = std::string(actionType), actionData = std::string(actionData)] {
        plrHandleCustomIAPHcall(actionType, actionData);
    });
    return 0;
}

int hcallRemoveBootLoadingScreenClbk(bool flag) {
    XLOGFI(kLog, "{}: hcallRemoveBootLoadingScreenClbk {}", __func__, flag ? "true" : "false");
    hcallPost([flag] { plrRemoveBootScreenOnAdShownHcall(flag); });
    return 0;
}

int hcallInterstitialAdCompletedClbk(const char* source, const char* action) {
    XLOGFI(kLog, "{}: source {}, action :{}", __func__, source, action);
    return 0;
}

int hcallOnPebcoinUpdatedClbk() {
    XLOGI(kLog, "%s called", __func__);
    hcallPost([] { plrOnPebcoinUpdatedHcall(); });
    return 0;
}

int hcallCommonCommandClbk(int32_t code, const char* name, const char* data) {
    XLOGI(kLog, "%s : code = %s(%d)", __func__, plrHcallCommonCommandName(code), code);
    hcallPost(
        [code, name = std::string(name), data = std::string(data)] { plrOnCommonCommandHcall(code, name, data); });
    return 0;
}

int hcallOnIAPCompletedClbk(const char* source, const char* data) {
    XLOGFI(kLog, "{}: source {}, data : {}", __func__, source, "xxxxx");
    hcallPost([source = std::string(source), data = std::string(data)] { plrOnIAPCompletedHcall(source, data); });
    return 0;
}

int hcallUnzipFileClbk(const char* fileName, const char* attemptId, const char* source, const char* pkgName) {
    XLOGFI(kLog, "{} : fileName {}, attemptId {}, source {}, pkgName {}", __func__, fileName, attemptId, source,
           pkgName);
    hcallPost([fileName = std::string(fileName), attemptId = std::string(attemptId), source = std::string(source),
               pkgName = std::string(pkgName)] { plrUnzipFileHcall(fileName, attemptId, source, pkgName); });
    return 0;
}
