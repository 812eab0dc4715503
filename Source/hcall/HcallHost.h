// What the guest-call service needs of its host, the player: the handlers its
// call entries hand the guest's calls to, and the one state query. The player
// implements them; tests of the service define their own.
//
// Threads: the synchronous handlers run on the guest's vCPU thread inside the
// request callback while the guest waits for the answer: they never wait on the
// GUI thread. Every other handler runs on the guest-call worker, one at a time in
// the guest's order, with no lock of the service held; work for windows, QML and
// other GUI-owned state goes to the GUI thread through plrPostToGui or
// plrHcallPostQml (plr/PlrGui.h, plr/PlrHcallInt.h). None runs on the GUI thread.
#pragma once

#include <cstdint>
#include <string>

// Any thread: true while the player is Ready (not starting, not stopping).
bool plrIsReadyHcall();

// Synchronous: the properties text into `props` when it fits `len` bytes; the
// text's size with its NUL (or the size needed) into `count`; 0, or 27 when
// `len` is too small.
int plrGetPropsHcall(uint8_t* props, int len, uint8_t* count);
// Synchronous: false when a game-rule message is shown in place of the launch.
bool plrIsAppLaunchAllowedHcall(const std::string& package, bool isFromRecentApps);
// Synchronous: posts the candidate window's move to the GUI thread.
void plrOnCursorLocationChangedHcall(int x, int y);
// Synchronous: 0 when the machine took the setting, -1 when it refused.
int plrConfigVDNoFlushHcall(bool enable);
// Any thread: the log name of a guest common-command code.
const char* plrHcallCommonCommandName(int code);

// The guest-call worker (the service's own app-installed task).
void plrOnAppInstalledHcall(const std::string& package, const std::string& activity, const std::string& appLabel,
                            int versionCode, const std::string& versionName, const std::string& iconFileName,
                            const std::string& source, bool isUpdate, bool isHomeApp, const std::string& attemptId);
void plrRemoveDesktopShortcuts(const std::string& package);
void plrCreateDesktopShortcut(const std::string& package, const std::string& appLabel, const std::string& iconFileName);

// Posted: the guest-call worker.
void plrInitInputDebuggingStatusHcall(bool showTouches, bool showPointerLocation);
void plrOnImeChangedHcall(const std::string& imeName);
void plrInitVolumeHcall(bool mute, int volume, int maxVolume);
int plrSyncInstalledAppsHcall(const std::string& jsonData);  // the app cache's result, not sent
void plrOnOrientationChangedHcall(int orientation);
void plrOnTextEditModeChangedHcall(bool isTextEditMode);
void plrOnActivityDisplayedHcall(const std::string& package, const std::string& activity,
                                 const std::string& callingPackage);
void plrOnScreenshotSavedHcall(const std::string& filename);
void plrOnAppUninstalledHcall(const std::string& package);
void plrExportFilesHcall(const std::string& folder);
void plrOnStartImportFilesClickedHcall(const std::string& mimeType, bool multiple);
void plrOnStartExportFilesClickedHcall();
void plrSetClipboardTextHcall(const std::string& text);
void plrOnVolumeChangedHcall(bool mute, int volume);
void plrOnGoogleLoginCompletedHcall(const std::string& emailId);
void plrSetAppConfigDbParamsHcall(const std::string& package, bool macrosDisabled, bool showFeedbackPopup,
                                  const std::string& mouseCursorStyle, bool nativeGamepad);
void plrGoogleAccountListUpdatedHcall(const std::string& emailId, int action);
void plrOpenUrlInDefaultBrowser(const std::string& url);
void plrCreateDesktopShortcutHcall(const std::string& package);
void plrLaunchQelmoraDefault();
void plrOnGetAvailableLumioAccountsHcall(int flag, const std::string& accountsListJson);
void plrOnLumioAccountAddedHcall(const std::string& accountInfo);
void plrOnLumioAccountRemovedHcall(const std::string& accountName);
void plrOnSetDeviceProfileCompletedHcall(int status);
void plrOnSetLocaleCompletedHcall(int status);
void plrOnRootDeviceCompletedHcall(int status);
void plrOnEnableInputDebuggingCompletedHcall(int status);
void plrOnInstallApkCompletedHcall(int status, const std::string& apkFileName, const std::string& errorString,
                                   const std::string& attemptId, const std::string& packageName);
void plrOnEnableAdbCompletedHcall(int status);
void plrOnClearAppDataCompletedHcall(int status);
void plrOnImportFilesCompletedHcall(int status, const std::string& folder);
void plrOnAppNotificationReceivedHcall(const std::string& notificationJson);
void plrSetUsageStatsUpdateIntervalHcall(int secs);
void plrOnConsoleModeStateChangedHcall(bool consoleModeState);
void plrOnEffectControl(int code, const std::string& name, const std::string& data);
void plrOnAffiliateTrackingCompletedHcall(const std::string& package);
void plrSetMouseActionHcall(const std::string& package, const std::string& activity, const std::string& action);
void plrOnDifferentImagePkgClickedHcall(const std::string& package);
void plrOnCustomAppOrientationCompletedHcall(const std::string& json);
void plrOnAdsInfoClickHcall();
void plrHandleCustomIAPHcall(const std::string& actionType, const std::string& actionData);
void plrRemoveBootScreenOnAdShownHcall(bool flag);
void plrOnPebcoinUpdatedHcall();
void plrOnCommonCommandHcall(int code, const std::string& name, const std::string& data);
void plrOnIAPCompletedHcall(const std::string& source, const std::string& data);
void plrUnzipFileHcall(const std::string& fileName, const std::string& attemptId, const std::string& source,
                       const std::string& pkgName);
