// The host-to-guest call service "gcal". The guest's agent keeps one read
// request pending; each call takes that request's response buffer, writes its
// message there and completes the request. Callers block until the guest has
// posted a buffer, until the player stops or until the device is released (the
// GUI thread never does: its calls go out on a sender thread of the module); at
// most one message is in flight per posted read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "gmsg/GcallCalls.h"
#include "gmsg/GuestMsg.h"

// The largest message, header included, and the size of the guest's buffers.
inline constexpr size_t GCALL_MESSAGE_MAX = 4096;

enum GcallCommonCommand : int {
    GCALL_CC_OnActivityDisplayed = 1,
    GCALL_CC_EnableAds = 2,
    GCALL_CC_DisableAds = 3,
};
const char* gcallCommonCommandName(int code);

// Registers "gcal" with the messaging device; 0.
int gcallInit();
void gcallOnConnect(int cid);
// The guest posted a read: its response buffer is the next message's place.
// Returns 1, so the request stays pending.
int gcallOnGuestBuffer(int cid, void* request, uint32_t requestLength, void* response, uint32_t* serviceWord);
// The device is released and unmaps its area: the stored buffer is dropped,
// waiting senders give up, and a sender still writing its message finishes
// first. Every later send fails until gcallInit registers with a new device.
void gcallOnRelease();
// The player's stop: while set, senders that find no free buffer give up at
// once, and so do those already waiting. The player state sets it.
void gcallSetStopping(bool stopping);
// Bounds the calling thread's waits for a buffer to `ms` (0, the default: no
// bound). A send that finds none in time is not sent (a W line), and the
// thread's later sends give up at once, unlogged, until the guest posts a buffer
// again: a guest that stops reading holds such a thread once, not per message.
void gcallSetThreadWaitBound(int ms);
// Waits until a posted buffer is free and takes it. Null, after a log line,
// for a message over GCALL_MESSAGE_MAX bytes, once the player is stopping while
// no buffer is free, past the thread's bound, and once the device is released:
// nothing is taken or sent.
// A buffer taken must be handed over with gcallSendEncBuffer.
uint8_t* gcallGetEncBuffer(size_t length);
// Completes the guest's pending read; the message's own length word tells the
// guest its size.
void gcallSendEncBuffer(void* buffer, size_t length);
// Takes a buffer, writes the message and hands it over: 0, or -1 (logged) when
// it was not sent. On the GUI thread the message is encoded and queued for the
// module's own sender thread, which waits for the guest in its place (0 once
// queued; -1 when it is over the size, the player stops or the device is gone).
int gcallSend(uint32_t opcode, std::span<const GmsgArg> args);

// The 43 calls. Strings go out up to their first NUL.
void gcallSetDeviceProfileRpc(const std::string& pcode, const std::string& caSelector);
void gcallSetCustomDeviceProfileRpc(const std::string& deviceManufacturer, const std::string& deviceBrand,
                                    const std::string& deviceModel, const std::string& caSelector);
void gcallSetLocaleRpc(const std::string& locale);
void gcallRootDeviceRpc(bool enable);
void gcallEnableInputDebuggingRpc(bool showTouchPoints, bool showPointerLocation);
void gcallSetPreferredOrientationRpc(int orientation);
void gcallSetMaxFpsRpc(int fps);
void gcallInstallApkRpc(const std::string& apkFileName, const std::string& attemptId, const std::string& source);
void gcallInstallStudioApkZipRpc(const std::string& fileName, const std::string& attemptId, const std::string& source,
                                 const std::string& package);
void gcallUninstallAppRpc(const std::string& package);
void gcallTakeScreenshotRpc();
void gcallLaunchActivityRpc(const std::string& package, const std::string& activity, const std::string& data);
void gcallLaunchUrlRpc(const std::string& url);
void gcallImportFilesRpc(const std::string& folder);
void gcallExportFilesRpc(const std::string& folder);
void gcallEnableAdbRpc(bool enable);
void gcallEnableNativeMouseRpc(bool enable, bool flag);
void gcallSetClipboardTextRpc(const std::string& text);
void gcallClearAppDataRpc(const std::string& packageList);
void gcallLaunchAppStoreRpc(const std::string& store, const std::string& packageName, const std::string& extraData,
                            const std::string& source);
void gcallSendAccelerometerDataRpc(int x, int y, int z);
void gcallSendMouseDataRpc(int action, int x, int y, int extra);
void gcallSynchronizeTimeRpc();
void gcallSetVolumeRpc(bool mute, int volume);
void gcallLaunchAppStoreSearchRpc(const std::string& store, const std::string& query);
void gcallSetGamepadStateRpc(bool enabled);
void gcallKelvaneEffectControlRpc(int code, const std::string& name, const std::string& data);
void gcallAffiliateTrackingForPackageRpc(const std::string& package, const std::string& source,
                                         const std::string& attemptId);
void gcallGetLumioAccountsRpc(int value);
void gcallAddLumioAccountRpc(const std::string& account);
void gcallRemoveLumioAccountRpc(const std::string& accountName);
void gcallEnableSignInPopupRpc(bool enable);
void gcallEnableClickSoundRpc(bool enable);
void gcallStopAppRpc(const std::string& package);
void gcallshowNativeMousePointerRpc(bool show);
void gcallSetDifferentImagesPkgRpc(const std::string& fileName);
void gcallSetCustomAppOrientationRpc(const std::string& json);
void gcallSetAirplaneModeRpc(bool enable);
void gcallStartRecordingRpc(bool value);
void gcallEnableAndroidAdsRpc(bool enable, const std::string& settings);
void gcallAndroidInterstitialAdSettingRpc(const std::string& json);
void gcallCommonCommandRpc(int code, const std::string& name, const std::string& data);
void gcallOnUnzipFileCompletedRpc(int status, const std::string& folder, const std::string& attemptId,
                                  const std::string& source, const std::string& pkgName);
