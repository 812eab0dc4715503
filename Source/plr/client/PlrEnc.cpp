/*
 * Holds the table of the player's calls and the functions that send them to a running player. An
 * encoder wraps its arguments as IpcArg values and passes them, with its own name and opcode, to
 * send(), which picks the table row and leaves packing and writing to ipcCallRpc. The values must
 * stand in the order of the letters in that row. plrBringToFrontRpc alone does its own encoding,
 * sending and reading, because its row announces 8 bytes of reply. Nothing here keeps state
 * between calls; the table is constant.
 */
#include "plr/client/PlrClient.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

// Indexes the table directly: the opcode minus 2000 is the position, so PLR_IPC_RESIZE_WINDOW
// (2004) is row 4. This holds only while the rows run in opcode order without gaps, and there is
// no range check, so pass only PLR_IPC_ enumerators.
const IpcCall& row(uint32_t opcode) { return g_plrIpcCalls[opcode - PLR_IPC_REQUEST_SHUTDOWN]; }

// The encoder hands in its own __func__, since taken here it would read "send". Nothing comes
// back, so callers cannot tell a failed send from a good one.
void send(IpcClient* client, const char* encoder, uint32_t opcode, std::initializer_list<IpcArg> args) {
    ipcCallRpc(client, kLogModule, encoder, row(opcode), args);
}

// These three fix the kind of each value at the call site; the kind has to agree with the row's
// letter at the same position: s or x for str, i for num, b for flag.
IpcArg str(const char* s) { return IpcArg::ofString(s); }
IpcArg num(int v) { return IpcArg::ofInt(v); }
IpcArg flag(bool v) { return IpcArg::ofBool(v); }

}  // namespace

// i int, b bool, d double, s string, x string kept out of traces, k block.
const IpcCall g_plrIpcCalls[] = {
    {2000, "plrRequestShutdown", "b", 0},
    {2001, "plrBringToFront", "", 8},
    {2002, "plrEnableEcoMode", "b", 0},
    {2003, "plrMuteMedia", "b", 0},
    {2004, "plrResizeWindow", "iiii", 0},
    {2005, "plrLaunchAppStore", "ssss", 0},
    {2006, "plrLaunchAppStoreSearch", "ss", 0},
    {2007, "plrLaunchApp", "ss", 0},
    {2008, "plrLaunchUrl", "s", 0},
    {2009, "plrUninstallApp", "s", 0},
    {2010, "plrInstallApk", "sbssss", 0},
    {2011, "plrMnsSyncKeyEvent", "ib", 0},
    {2012, "plrMnsSyncMouseEvent", "iddi", 0},
    {2013, "plrMnsSyncImeEvent", "s", 0},
    {2014, "plrMnsSyncUiEvent", "i", 0},
    {2015, "plrMnsSyncStart", "ss", 0},
    {2016, "plrMnsSyncStop", "s", 0},
    {2017, "plrOnConfChanged", "", 0},
    {2018, "plrMnsOnAnyMacroChanged", "", 0},
    {2019, "plrMnsSyncPauseResume", "", 0},
    {2020, "plrMnsSyncUiVolumeEvent", "bii", 0},
    {2021, "plrMnsOnMacroLogsChanged", "", 0},
    {2022, "plrLocaleChanged", "s", 0},
    {2023, "plrUpdateEffect", "sx", 0},
    {2024, "plrAffiliateTrackingForPackage", "sss", 0},
    {2025, "plrRefreshJup", "", 0},
    {2026, "plrEffectGetShareData", "ss", 0},
    {2027, "plrEnableKelvane", "b", 0},
    {2028, "plrOnboardingOnDataChanged", "", 0},
    {2029, "plrUpdateListOnShutdown", "s", 0},
    {2030, "plrMnsSyncTouchEvent", "k", 0},
    {2031, "plrMnsSyncTabletEvent", "k", 0},
    {2032, "plrOnLumioAccountSignedOut", "", 0},
};
const size_t g_plrIpcCallCount = sizeof g_plrIpcCalls / sizeof g_plrIpcCalls[0];
// 2000 to 2032 makes 33 rows. This stops the build when a row is missing or extra, but not when
// two rows are swapped, which would break row().
static_assert(sizeof g_plrIpcCalls / sizeof g_plrIpcCalls[0] == 33);

// Unlike row(), this takes any opcode: one without a row, such as 1999 or 2033, gives null instead
// of a read outside the table.
const IpcCall* plrFindIpcCall(uint32_t opcode) { return ipcFindCall(g_plrIpcCalls, g_plrIpcCallCount, opcode); }

void plrRequestShutdownRpc(IpcClient* c, bool shutdownOnlyIfHidden) {
    send(c, __func__, PLR_IPC_REQUEST_SHUTDOWN, {flag(shutdownOnlyIfHidden)});
}

// Bypasses send() because the answer has to be read back on the same client. A handle of 0 stands
// for every failure, so callers need only that one test.
uint64_t plrBringToFrontRpc(IpcClient* c) {
    const char* fn = __func__;
    XLOGD(kLogModule, "%s()\n", fn);
    const IpcCall& call = row(PLR_IPC_BRING_TO_FRONT);
    uint64_t handle = 0;
    // The call has no arguments, so the header is the whole packet; adding one to the row would
    // need a larger buffer here.
    uint8_t packet[IPC_HEADER_LEN];
    ipcEncode(call, nullptr, call.outLen, packet);
    // A null client takes the same path as a failed send: it is logged and 0 is returned. The
    // reply is read only after a successful send.
    if (c == nullptr || c->ipcSendToServer(packet, sizeof packet, false) == -1) {
        XLOGE(kLogModule, "%s: ipcSendToServer command failed, opcode = %d", fn, int(call.opcode));
    } else {
        // The size matches the 8 in the call's row, and the two must change together. The handle
        // comes as two 32-bit words, low one first: words 0x10 and 0x1 make 0x100000010.
        uint8_t reply[8];
        if (c->ipcReadFromServer(reply, sizeof reply) == -1)
            XLOGE(kLogModule, "%s: ipcReadFromServer command failed, opcode = %d", fn, int(call.opcode));
        else
            handle = uint64_t(ipcGetU32(reply)) | uint64_t(ipcGetU32(reply + 4)) << 32;
    }
    XLOGD(kLogModule, "returning [%llu] from %s()\n", static_cast<unsigned long long>(handle), fn);
    return handle;
}

void plrEnableEcoModeRpc(IpcClient* c, bool enable) { send(c, __func__, PLR_IPC_ENABLE_ECO_MODE, {flag(enable)}); }

void plrMuteMediaRpc(IpcClient* c, bool mute) { send(c, __func__, PLR_IPC_MUTE_MEDIA, {flag(mute)}); }

void plrResizeWindowRpc(IpcClient* c, int x, int y, int width, int height) {
    // Four ints in a row: a swapped pair would still compile, so keep x, y, width, height in this
    // order.
    send(c, __func__, PLR_IPC_RESIZE_WINDOW, {num(x), num(y), num(width), num(height)});
}

void plrLaunchAppStoreRpc(IpcClient* c, const char* store, const char* package, const char* extras,
                          const char* source) {
    send(c, __func__, PLR_IPC_LAUNCH_APP_STORE, {str(store), str(package), str(extras), str(source)});
}

void plrLaunchAppStoreSearchRpc(IpcClient* c, const char* store, const char* query) {
    send(c, __func__, PLR_IPC_LAUNCH_APP_STORE_SEARCH, {str(store), str(query)});
}

void plrLaunchAppRpc(IpcClient* c, const char* package, const char* source) {
    send(c, __func__, PLR_IPC_LAUNCH_APP, {str(package), str(source)});
}

void plrLaunchUrlRpc(IpcClient* c, const char* url) { send(c, __func__, PLR_IPC_LAUNCH_URL, {str(url)}); }

void plrUninstallAppRpc(IpcClient* c, const char* package) { send(c, __func__, PLR_IPC_UNINSTALL_APP, {str(package)}); }

void plrInstallApkRpc(IpcClient* c, const char* apkFilePath, bool initedFromBridge, const char* attemptId,
                      const char* source, const char* package, const char* zipPath) {
    // The row reads "sbssss": the flag sits second, right after the file path, and attemptId goes
    // before source.
    send(c, __func__, PLR_IPC_INSTALL_APK,
         {str(apkFilePath), flag(initedFromBridge), str(attemptId), str(source), str(package), str(zipPath)});
}

void plrMnsSyncKeyEventRpc(IpcClient* c, int key, bool down) {
    send(c, __func__, PLR_IPC_MNS_SYNC_KEY_EVENT, {num(key), flag(down)});
}

void plrMnsSyncMouseEventRpc(IpcClient* c, int event, double x, double y, int delta) {
    send(c, __func__, PLR_IPC_MNS_SYNC_MOUSE_EVENT, {num(event), IpcArg::ofDouble(x), IpcArg::ofDouble(y), num(delta)});
}

void plrMnsSyncImeEventRpc(IpcClient* c, const char* msg) { send(c, __func__, PLR_IPC_MNS_SYNC_IME_EVENT, {str(msg)}); }

void plrMnsSyncUiEventRpc(IpcClient* c, int event) { send(c, __func__, PLR_IPC_MNS_SYNC_UI_EVENT, {num(event)}); }

void plrMnsSyncStartRpc(IpcClient* c, const char* instance, const char* targets) {
    send(c, __func__, PLR_IPC_MNS_SYNC_START, {str(instance), str(targets)});
}

void plrMnsSyncStopRpc(IpcClient* c, const char* instance) {
    send(c, __func__, PLR_IPC_MNS_SYNC_STOP, {str(instance)});
}

// With an empty list the opcode is the entire message; the receiver learns that something changed,
// not what.
void plrOnConfChangedRpc(IpcClient* c) { send(c, __func__, PLR_IPC_ON_CONF_CHANGED, {}); }

void plrMnsOnAnyMacroChangedRpc(IpcClient* c) { send(c, __func__, PLR_IPC_MNS_ON_ANY_MACRO_CHANGED, {}); }

void plrMnsSyncPauseResumeRpc(IpcClient* c) { send(c, __func__, PLR_IPC_MNS_SYNC_PAUSE_RESUME, {}); }

void plrMnsSyncUiVolumeEventRpc(IpcClient* c, bool mute, int level, int maxLevel) {
    send(c, __func__, PLR_IPC_MNS_SYNC_UI_VOLUME_EVENT, {flag(mute), num(level), num(maxLevel)});
}

void plrMnsOnMacroLogsChangedRpc(IpcClient* c) { send(c, __func__, PLR_IPC_MNS_ON_MACRO_LOGS_CHANGED, {}); }

void plrLocaleChangedRpc(IpcClient* c, const char* locale) { send(c, __func__, PLR_IPC_LOCALE_CHANGED, {str(locale)}); }

void plrUpdateEffectRpc(IpcClient* c, const char* uid, const char* token) {
    // Both values go in as ordinary strings. What keeps the token out of traces is the x in the
    // row "sx", so the token must stay second or the letter must move with it.
    send(c, __func__, PLR_IPC_UPDATE_EFFECT, {str(uid), str(token)});
}

void plrAffiliateTrackingForPackageRpc(IpcClient* c, const char* package, const char* source, const char* attemptId) {
    // Source comes before attemptId here, the reverse of plrInstallApkRpc; all three are strings,
    // so the compiler will not notice a mix-up.
    send(c, __func__, PLR_IPC_AFFILIATE_TRACKING_FOR_PACKAGE, {str(package), str(source), str(attemptId)});
}

void plrRefreshJupRpc(IpcClient* c) { send(c, __func__, PLR_IPC_REFRESH_JUP, {}); }

void plrEffectGetShareDataRpc(IpcClient* c, const char* csid, const char* package) {
    send(c, __func__, PLR_IPC_EFFECT_GET_SHARE_DATA, {str(csid), str(package)});
}

void plrEnableKelvaneRpc(IpcClient* c, bool enable) { send(c, __func__, PLR_IPC_ENABLE_KELVANE, {flag(enable)}); }

void plrOnboardingOnDataChangedRpc(IpcClient* c) { send(c, __func__, PLR_IPC_ONBOARDING_ON_DATA_CHANGED, {}); }

void plrUpdateListOnShutdownRpc(IpcClient* c, const char* instancesList) {
    send(c, __func__, PLR_IPC_UPDATE_LIST_ON_SHUTDOWN, {str(instancesList)});
}

void plrMnsSyncTouchEventRpc(IpcClient* c, const void* points, uint32_t byteCount) {
    // The length is in bytes, not points: three touch points are 3 * 16 = 48. It is passed on
    // unchecked.
    send(c, __func__, PLR_IPC_MNS_SYNC_TOUCH_EVENT, {IpcArg::ofBlock(points, byteCount)});
}

// One record, so byteCount is 16. The layout differs from a touch point's: x starts at byte 4 and
// the state fills the last four bytes, so the two kinds cannot be exchanged.
void plrMnsSyncTabletEventRpc(IpcClient* c, const void* point, uint32_t byteCount) {
    send(c, __func__, PLR_IPC_MNS_SYNC_TABLET_EVENT, {IpcArg::ofBlock(point, byteCount)});
}

// This is the table's last row, index 32. A further call needs an enumerator, a row after this one
// and a higher count in the static_assert.
void plrOnLumioAccountSignedOutRpc(IpcClient* c) { send(c, __func__, PLR_IPC_ON_LUMIO_ACCOUNT_SIGNED_OUT, {}); }
