/*
 * Sends call 4000; sender and decoder share the one row below, whose "sis" orders the arguments
 * string, int, string.
 */
#include "csm/client/CsmClient.h"
#include "xpl/Xpl.h"

const IpcCall g_csmIpcCall = {CSM_ON_INSTANCE_STATE_CHANGED, "csmOnInstanceStateChanged", "sis", 0};

void csmOnInstanceStateChangedRpc(IpcClient* client, const char* instance, int state, const char* extraData) {
    ipcCallRpc(client, XLOG_MODULE_CSM, __func__, g_csmIpcCall,
               {IpcArg::ofString(instance), IpcArg::ofInt(state), IpcArg::ofString(extraData)});
}
