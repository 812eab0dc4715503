/*
 * Receives call 4000: csmDecode() checks length, opcode, arguments and state range in that order,
 * then hands the values to csmOnInstanceStateChangedClbk(), so a refused packet never reaches the
 * tracker.
 */
#include "csm/Csm.h"
#include "xpl/Xpl.h"

bool csmDecode(IpcConnectionInfo*, const uint8_t* packet, uint32_t len, uint8_t*, uint32_t) {
    constexpr int kLogModule = XLOG_MODULE_CSM;
    if (len < IPC_HEADER_LEN) {
        XLOGE(kLogModule, "%s: invalid bufferLen: %d", __func__, int(len));
        return false;
    }
    uint32_t opcode = ipcGetU32(packet);
    if (opcode != CSM_ON_INSTANCE_STATE_CHANGED) {
        XLOGE(kLogModule, "%s: invalid opcode: %d", __func__, int(opcode));
        return false;
    }
    IpcArg args[3];
    const char* why = "";
    bool ok = ipcDecode(packet, len, g_csmIpcCall, args, &why);
    // A state outside 0 to 4 is refused like a packet that does not decode: 5 or -1 is logged and
    // the handler never sees it.
    if (ok && (args[1].i < CSM_STATE_RUNNING || args[1].i > CSM_STATE_NOT_RUNNING)) {
        why = "state out of range";
        ok = false;
    }
    if (!ok) {
        XLOGE(kLogModule, "%s: malformed packet, bufferLen = %d: %s", __func__, int(len), why);
        return false;
    }
    if (xlogGetLogger()->isEnabled(kLogModule, XLOG_LEVEL_D))
        XLOGD(kLogModule, "csmOnInstanceStateChanged (%s)\n", ipcTraceReceivedArgs(g_csmIpcCall, args).c_str());
    csmOnInstanceStateChangedClbk(args[0].s, args[1].i, args[2].s);
    XLOGD(kLogModule, "csmOnInstanceStateChanged returning\n");
    return true;
}
