// The player protocol: the calls a player accepts on its own endpoint, with
// one encoder each. Encoders block until the packet is written (or the send
// failed, which they log); only plrBringToFrontRpc has a reply.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ipc/Ipc.h"

enum PlrIpcOpcode : uint32_t {
    PLR_IPC_REQUEST_SHUTDOWN = 2000,
    PLR_IPC_BRING_TO_FRONT = 2001,
    PLR_IPC_ENABLE_ECO_MODE = 2002,
    PLR_IPC_MUTE_MEDIA = 2003,
    PLR_IPC_RESIZE_WINDOW = 2004,
    PLR_IPC_LAUNCH_APP_STORE = 2005,
    PLR_IPC_LAUNCH_APP_STORE_SEARCH = 2006,
    PLR_IPC_LAUNCH_APP = 2007,
    PLR_IPC_LAUNCH_URL = 2008,
    PLR_IPC_UNINSTALL_APP = 2009,
    PLR_IPC_INSTALL_APK = 2010,
    PLR_IPC_MNS_SYNC_KEY_EVENT = 2011,
    PLR_IPC_MNS_SYNC_MOUSE_EVENT = 2012,
    PLR_IPC_MNS_SYNC_IME_EVENT = 2013,
    PLR_IPC_MNS_SYNC_UI_EVENT = 2014,
    PLR_IPC_MNS_SYNC_START = 2015,
    PLR_IPC_MNS_SYNC_STOP = 2016,
    PLR_IPC_ON_CONF_CHANGED = 2017,
    PLR_IPC_MNS_ON_ANY_MACRO_CHANGED = 2018,
    PLR_IPC_MNS_SYNC_PAUSE_RESUME = 2019,
    PLR_IPC_MNS_SYNC_UI_VOLUME_EVENT = 2020,
    PLR_IPC_MNS_ON_MACRO_LOGS_CHANGED = 2021,
    PLR_IPC_LOCALE_CHANGED = 2022,
    PLR_IPC_UPDATE_EFFECT = 2023,
    PLR_IPC_AFFILIATE_TRACKING_FOR_PACKAGE = 2024,
    PLR_IPC_REFRESH_JUP = 2025,
    PLR_IPC_EFFECT_GET_SHARE_DATA = 2026,
    PLR_IPC_ENABLE_KELVANE = 2027,
    PLR_IPC_ONBOARDING_ON_DATA_CHANGED = 2028,
    PLR_IPC_UPDATE_LIST_ON_SHUTDOWN = 2029,
    PLR_IPC_MNS_SYNC_TOUCH_EVENT = 2030,
    PLR_IPC_MNS_SYNC_TABLET_EVENT = 2031,
    PLR_IPC_ON_LUMIO_ACCOUNT_SIGNED_OUT = 2032,
};

// Touch points (2030) and the tablet point (2031) travel as 16-byte records.
inline constexpr uint32_t PLR_IPC_POINT_RECORD_LEN = 16;

// The protocol's table, in opcode order, and the row of one opcode (or null).
extern const IpcCall g_plrIpcCalls[];
extern const size_t g_plrIpcCallCount;
const IpcCall* plrFindIpcCall(uint32_t opcode);

void plrRequestShutdownRpc(IpcClient* client, bool shutdownOnlyIfHidden);
// The receiving player's main-window handle; 0 when the send or the read failed.
uint64_t plrBringToFrontRpc(IpcClient* client);
void plrEnableEcoModeRpc(IpcClient* client, bool enable);
void plrMuteMediaRpc(IpcClient* client, bool mute);
void plrResizeWindowRpc(IpcClient* client, int x, int y, int width, int height);
void plrLaunchAppStoreRpc(IpcClient* client, const char* store, const char* package, const char* extras,
                          const char* source);
void plrLaunchAppStoreSearchRpc(IpcClient* client, const char* store, const char* query);
void plrLaunchAppRpc(IpcClient* client, const char* package, const char* source);
void plrLaunchUrlRpc(IpcClient* client, const char* url);
void plrUninstallAppRpc(IpcClient* client, const char* package);
void plrInstallApkRpc(IpcClient* client, const char* apkFilePath, bool initedFromBridge, const char* attemptId,
                      const char* source, const char* package, const char* zipPath);
void plrMnsSyncKeyEventRpc(IpcClient* client, int key, bool down);
void plrMnsSyncMouseEventRpc(IpcClient* client, int event, double x, double y, int delta);
void plrMnsSyncImeEventRpc(IpcClient* client, const char* msg);
// 0 back, 1 home, 2 recent apps, 3 volume up, 4 volume down, 5 shake.
void plrMnsSyncUiEventRpc(IpcClient* client, int event);
// `targets`: the synced instances, separated by blanks.
void plrMnsSyncStartRpc(IpcClient* client, const char* instance, const char* targets);
void plrMnsSyncStopRpc(IpcClient* client, const char* instance);
void plrOnConfChangedRpc(IpcClient* client);
void plrMnsOnAnyMacroChangedRpc(IpcClient* client);
void plrMnsSyncPauseResumeRpc(IpcClient* client);
void plrMnsSyncUiVolumeEventRpc(IpcClient* client, bool mute, int level, int maxLevel);
void plrMnsOnMacroLogsChangedRpc(IpcClient* client);
void plrLocaleChangedRpc(IpcClient* client, const char* locale);
// The token never reaches a log.
void plrUpdateEffectRpc(IpcClient* client, const char* uid, const char* token);
void plrAffiliateTrackingForPackageRpc(IpcClient* client, const char* package, const char* source,
                                       const char* attemptId);
void plrRefreshJupRpc(IpcClient* client);
void plrEffectGetShareDataRpc(IpcClient* client, const char* csid, const char* package);
void plrEnableKelvaneRpc(IpcClient* client, bool enable);
void plrOnboardingOnDataChangedRpc(IpcClient* client);
// `instancesList`: instance names separated by commas.
void plrUpdateListOnShutdownRpc(IpcClient* client, const char* instancesList);
// Any number of touch-point records: u32 id, u32 state, f32 x, f32 y.
void plrMnsSyncTouchEventRpc(IpcClient* client, const void* points, uint32_t byteCount);
// One tablet-point record: 4 unused bytes, f32 x, f32 y, u32 state.
void plrMnsSyncTabletEventRpc(IpcClient* client, const void* point, uint32_t byteCount);
void plrOnLumioAccountSignedOutRpc(IpcClient* client);
