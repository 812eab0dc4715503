/*
 * Packs each bridge notification into a list of typed arguments and passes it to ipcCallRpc
 * together with the table row that describes it. The encoders hold no state: each wraps its
 * parameters with str, num or an IpcArg factory and goes through send. The signature in the table
 * row and the argument list in the encoder are written separately, so both must change together,
 * in the same order.
 */
#include "bridge/client/BridgeClient.h"
#include "xpl/Xpl.h"

namespace {

// Finds the row by position: opcode 3008 takes row 3008 - 3000 = 8, "bridgeOnAccountListUpdated".
// There is no range check, so an opcode without a row would read past the table. `encoder` is the
// calling function's own name, from __func__.
void send(IpcClient* client, const char* encoder, uint32_t opcode, std::initializer_list<IpcArg> args) {
    ipcCallRpc(client, XLOG_MODULE_BRIDGE, encoder, g_bridgeIpcCalls[opcode - BRIDGE_ON_APP_INSTALLED], args);
}

IpcArg str(const char* s) { return IpcArg::ofString(s); }
IpcArg num(int v) { return IpcArg::ofInt(v); }

}  // namespace

// i int, b bool, d double, s string, x string masked in traces.
const IpcCall g_bridgeIpcCalls[] = {
    {3000, "bridgeOnAppInstalled", "ssssissb", 0},          {3001, "bridgeOnAppUninstalled", "ss", 0},
    {3002, "bridgeOnApkInstallCompleted", "sisss", 0},      {3003, "bridgeOnInstanceListUpdated", "", 0},
    {3004, "bridgeInstallImageProgress", "sid", 0},         {3005, "bridgeOnCreateInstanceCompleted", "is", 0},
    {3006, "bridgeOnInstanceConfigurationChanged", "s", 0}, {3007, "bridgeOnAppDisplayed", "ss", 0},
    {3008, "bridgeOnAccountListUpdated", "sxi", 0},         {3009, "bridgeOnAffiliateTrackingCompleted", "ss", 0},
    {3010, "bridgeOnLumioAccountsUpdated", "", 0},          {3011, "bridgeOnInstanceStateUpdated", "sis", 0},
};
const size_t g_bridgeIpcCallCount = sizeof g_bridgeIpcCalls / sizeof g_bridgeIpcCalls[0];
// Catches a row added or dropped without the count being changed here. It does not look at the
// order: two swapped rows would still compile, and each notification would then go out with the
// other's description.
static_assert(sizeof g_bridgeIpcCalls / sizeof g_bridgeIpcCalls[0] == 12);

void bridgeOnAppInstalledRpc(IpcClient* c, const char* instance, const char* package, const char* activity,
                             const char* label, int versionCode, const char* versionName, const char* iconFile,
                             bool isUpdate) {
    send(c, __func__, BRIDGE_ON_APP_INSTALLED,
         {str(instance), str(package), str(activity), str(label), num(versionCode), str(versionName), str(iconFile),
          IpcArg::ofBool(isUpdate)});
}

void bridgeOnAppUninstalledRpc(IpcClient* c, const char* instance, const char* package) {
    send(c, __func__, BRIDGE_ON_APP_UNINSTALLED, {str(instance), str(package)});
}

void bridgeOnApkInstallCompletedRpc(IpcClient* c, const char* instance, int status, const char* apkPath,
                                    const char* errorText, const char* package) {
    send(c, __func__, BRIDGE_ON_APK_INSTALL_COMPLETED,
         {str(instance), num(status), str(apkPath), str(errorText), str(package)});
}

void bridgeOnInstanceListUpdatedRpc(IpcClient* c) { send(c, __func__, BRIDGE_ON_INSTANCE_LIST_UPDATED, {}); }

void bridgeInstallImageProgressRpc(IpcClient* c, const char* imageName, int value, double progress) {
    send(c, __func__, BRIDGE_INSTALL_IMAGE_PROGRESS, {str(imageName), num(value), IpcArg::ofDouble(progress)});
}

// The status goes first here, as the row's "is" demands, while bridgeOnApkInstallCompletedRpc puts
// the instance before its status.
void bridgeOnCreateInstanceCompletedRpc(IpcClient* c, int status, const char* instance) {
    send(c, __func__, BRIDGE_ON_CREATE_INSTANCE_COMPLETED, {num(status), str(instance)});
}

void bridgeOnInstanceConfigurationChangedRpc(IpcClient* c, const char* instance) {
    send(c, __func__, BRIDGE_ON_INSTANCE_CONFIGURATION_CHANGED, {str(instance)});
}

void bridgeOnAppDisplayedRpc(IpcClient* c, const char* instance, const char* package) {
    send(c, __func__, BRIDGE_ON_APP_DISPLAYED, {str(instance), str(package)});
}

void bridgeOnAccountListUpdatedRpc(IpcClient* c, const char* instance, const char* email, int action) {
    // The e-mail is wrapped like any other string; the masking hangs on the x in this row's "sxi"
    // alone. With an s there, the address would be treated as an ordinary string in traces.
    send(c, __func__, BRIDGE_ON_ACCOUNT_LIST_UPDATED, {str(instance), str(email), num(action)});
}

void bridgeOnAffiliateTrackingCompletedRpc(IpcClient* c, const char* instance, const char* trackingData) {
    send(c, __func__, BRIDGE_ON_AFFILIATE_TRACKING_COMPLETED, {str(instance), str(trackingData)});
}

void bridgeOnLumioAccountsUpdatedRpc(IpcClient* c) { send(c, __func__, BRIDGE_ON_LUMIO_ACCOUNTS_UPDATED, {}); }

void bridgeOnInstanceStateUpdatedRpc(IpcClient* c, const char* instance, int state, const char* reason) {
    send(c, __func__, BRIDGE_ON_INSTANCE_STATE_UPDATED, {str(instance), num(state), str(reason)});
}
