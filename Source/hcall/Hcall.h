// The guest-to-host call service "hcal": decodes each request of the guest's
// agents into one of 64 calls and answers it in the connection's response
// area. Synchronous calls work in the request callback; the others copy their
// arguments into a task for the one guest-call worker and answer 0 at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "gmsg/GuestMsg.h"
#include "gmsg/HcallCalls.h"

// Request and response areas of an "hcal" connection.
inline constexpr uint32_t HCALL_AREA_SIZE = 0x4000;
// Request statuses of hcallOnRequest.
inline constexpr int HCALL_STATUS_DONE = 0;
inline constexpr int HCALL_STATUS_MALFORMED = 2;

// Starts the worker (once) and registers "hcal" with the messaging device.
void hcallInit();
void hcallOnConnect(int cid);
int hcallOnRequest(int cid, void* request, uint32_t requestLength, void* response, uint32_t* serviceWord);
// Decodes and dispatches one request from an area of `size` bytes; the reply
// goes into `response` (HCALL_AREA_SIZE bytes). False, with nothing written and
// nothing posted, when the request is malformed.
bool hcallDecode(const uint8_t* request, size_t size, uint8_t* response);
// Queues work on the guest-call worker; a task that throws is logged and dropped.
// After hcallFini the task is dropped with a W line.
void hcallPost(std::function<void()> task);
// The player's teardown, once the machine is off: runs the queued tasks, waits
// for the worker to leave and takes no more. The tasks use the window and the
// services that the teardown destroys next.
void hcallFini();
// The task of call 53: starts the wallet-service program named in the registry
// with `message` as its one argument.
void hcallRunWalletService(const std::string& message);

// The call entries, called only by hcallDecode.
int hcallGetPropsClbk(uint8_t* props, int32_t len, uint8_t* count);
int hcallInitInputDebuggingStatusClbk(bool showTouches, bool showPointerLocation);
int hcallInitImeStatusClbk(const char* imeName);
int hcallInitVolumeClbk(bool mute, int32_t volume, int32_t maxVolume);
int hcallGetTimeInfoClbk(uint8_t* time, uint8_t* timeZone, int32_t tzlen);
int hcallSyncInstalledAppsClbk(const char* jsonData);
int hcallOnOrientationChangedClbk(int32_t orientation);
int hcallOnImeChangedClbk(const char* imeName);
int hcallOnTextEditModeChangedClbk(bool isTextEditMode);
int hcallOnActivityDisplayedClbk(const char* package, const char* activity, const char* callingPackage);
int hcallOnScreenshotSavedClbk(const char* filename);
int hcallOnLocaleChangedClbk(const char* locale);
int hcallOnAppInstalledClbk(const char* package, const char* activity, const char* appLabel, int32_t versionCode,
                            const char* versionName, const char* iconFileName, const char* source, bool isUpdate,
                            bool isHomeApp, const char* attemptId);
int hcallOnAppUninstalledClbk(const char* package);
int hcallExportFilesClbk(const char* folder);
int hcallStartImportFilesClbk(const char* mimeType, bool multiple);
int hcallStartExportFilesClbk();
int hcallSetClipboardTextClbk(const char* text);
int hcallOnVolumeChangedClbk(bool mute, int32_t volume);
int hcallOnGoogleLoginCompletedClbk(const char* emailId);
int hcallOnTarvixLoginCompletedClbk(const char* emailId);
int hcallSetAppConfigDbParamsClbk(const char* package, bool macrosDisabled, bool showFeedbackPopup,
                                  const char* mouseCursorStyle, bool nativeGamepad);
int hcallGoogleAccountListUpdatedClbk(const char* emailId, int32_t action);
bool hcallIsAppLaunchAllowedClbk(const char* package, bool isFromRecentApps);
int hcallOnCursorLocationChangedClbk(int32_t x, int32_t y);
int hcallOpenUrlClbk(const char* url);
int hcallCreateDesktopShortcutClbk(const char* package);
int hcallSetGoogleAdIdClbk(const char* googleAdId);
int hcallLaunchQloClbk();
int hcallOnVibrateClbk(int32_t duration, const char* package);
int hcallAvailableLumioAccountsClbk(int32_t flag, const char* accountsListJson);
int hcallOnLumioAccountAddedClbk(const char* accountInfo);
int hcallOnLumioAccountRemovedClbk(const char* accountName);
int hcallOnSetDeviceProfileCompletedClbk(int32_t status);
int hcallOnSetLocaleCompletedClbk(int32_t status);
int hcallOnRootDeviceCompletedClbk(int32_t status);
int hcallOnEnableInputDebuggingCompletedClbk(int32_t status);
int hcallOnInstallApkCompletedClbk(int32_t status, const char* apkFileName, const char* errorString,
                                   const char* attemptId, const char* packageName);
int hcallOnUninstallAppCompletedClbk(int32_t status);
int hcallOnLaunchActivityCompletedClbk(int32_t status);
int hcallOnEnableAdbCompletedClbk(int32_t status);
int hcallOnClearAppDataCompletedClbk(int32_t status);
int hcallOnImportFilesCompletedClbk(int32_t status, const char* folder);
int hcallOnAppNotificationReceivedClbk(const char* notificationJson);
int hcallSetUsageStatsUpdateIntervalClbk(int32_t secs);
int hcallOnConsoleModeStateChangedClbk(bool consoleModeState);
int hcallKelvaneEffectControlClbk(int32_t code, const char* name, const char* data);
int hcallOnAffiliateTrackingCompletedClbk(const char* package);
int hcallOnStopAppCompletedClbk(int32_t status);
int hcallSetMouseActionClbk(const char* package, const char* activity, const char* action);
int hcallUpdateQuestRulesClbk(const char* rule);
int hcallOnDifferentImagePkgClickedClbk(const char* package);
int hcallOnWalletMessageClbk(const char* url);
int hcallOnCustomAppOrientationCompletedClbk(const char* json);
int hcallScreenRecordingStartedClbk(bool first, bool second, int32_t value);
int hcallConfigVDNoFlushClbk(bool enable);
int hcallOnAdsInfoClickClbk();
int hcallHandleCustomIAPClbk(const char* actionType, const char* actionData);
int hcallRemoveBootLoadingScreenClbk(bool flag);
int hcallInterstitialAdCompletedClbk(const char* source, const char* action);
int hcallOnPebcoinUpdatedClbk();
int hcallCommonCommandClbk(int32_t code, const char* name, const char* data);
int hcallOnIAPCompletedClbk(const char* source, const char* data);
int hcallUnzipFileClbk(const char* fileName, const char* attemptId, const char* source, const char* pkgName);
