// The launcher bridge's notifications: one-way calls to its endpoint
// (utlGetObjectName("launcher_bridge")), never answered. Each encoder blocks
// until the packet is written or the send failed, which it logs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ipc/Ipc.h"

// Numbers the notifications and declares one encoder for each; a caller hands the encoder its
// IpcClient and the plain values, and nothing comes back. The numbers run without a gap from 3000
// because the encoders find their row in g_bridgeIpcCalls by subtracting the first opcode. A new
// notification therefore goes at the end, with its row at the same position in the table.
enum BridgeOpcode : uint32_t {
    BRIDGE_ON_APP_INSTALLED = 3000,
    BRIDGE_ON_APP_UNINSTALLED = 3001,
    BRIDGE_ON_APK_INSTALL_COMPLETED = 3002,
    BRIDGE_ON_INSTANCE_LIST_UPDATED = 3003,
    BRIDGE_INSTALL_IMAGE_PROGRESS = 3004,
    BRIDGE_ON_CREATE_INSTANCE_COMPLETED = 3005,
    BRIDGE_ON_INSTANCE_CONFIGURATION_CHANGED = 3006,
    BRIDGE_ON_APP_DISPLAYED = 3007,
    BRIDGE_ON_ACCOUNT_LIST_UPDATED = 3008,
    BRIDGE_ON_AFFILIATE_TRACKING_COMPLETED = 3009,
    BRIDGE_ON_LUMIO_ACCOUNTS_UPDATED = 3010,
    BRIDGE_ON_INSTANCE_STATE_UPDATED = 3011,
};

// Row n describes opcode 3000 + n. The array has no size in this declaration, so code that walks
// it needs g_bridgeIpcCallCount as its bound.
extern const IpcCall g_bridgeIpcCalls[];
extern const size_t g_bridgeIpcCallCount;

void bridgeOnAppInstalledRpc(IpcClient* client, const char* instance, const char* package, const char* activity,
                             const char* label, int versionCode, const char* versionName, const char* iconFile,
                             bool isUpdate);
void bridgeOnAppUninstalledRpc(IpcClient* client, const char* instance, const char* package);
void bridgeOnApkInstallCompletedRpc(IpcClient* client, const char* instance, int status, const char* apkPath,
                                    const char* errorText, const char* package);
// Sends an empty argument list, so a receiver learns only that the event happened and must get any
// details some other way. bridgeOnLumioAccountsUpdatedRpc works the same.
void bridgeOnInstanceListUpdatedRpc(IpcClient* client);
void bridgeInstallImageProgressRpc(IpcClient* client, const char* imageName, int value, double progress);
void bridgeOnCreateInstanceCompletedRpc(IpcClient* client, int status, const char* instance);
void bridgeOnInstanceConfigurationChangedRpc(IpcClient* client, const char* instance);
void bridgeOnAppDisplayedRpc(IpcClient* client, const char* instance, const char* package);
// `action`: 0 added, 1 removed. The e-mail is masked in traces.
void bridgeOnAccountListUpdatedRpc(IpcClient* client, const char* instance, const char* email, int action);
void bridgeOnAffiliateTrackingCompletedRpc(IpcClient* client, const char* instance, const char* trackingData);
void bridgeOnLumioAccountsUpdatedRpc(IpcClient* client);
// `state`: a PlrState value.
void bridgeOnInstanceStateUpdatedRpc(IpcClient* client, const char* instance, int state, const char* reason);
