/*
 * Turns a received packet into a call of a player handler. plrDecodeAll looks up the opcode and
 * sends the packet to plrDecode or, when the player's table lacks the opcode, to csmDecode.
 * plrDecode checks the length, decodes the arguments against the table row and only then lets
 * dispatch pick the handler, so dispatch indexes the arguments without checks of its own. Of the
 * player's opcodes, only bring-to-front writes to the reply buffer here; plrReplyLength reads the
 * reply size from the same table.
 */
#include "csm/Csm.h"
#include "plr/PlrIpc.h"
#include "plr/client/PlrClient.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

// Calls the handler of a packet whose arguments were checked against its row.
void dispatch(uint32_t opcode, const IpcArg* a, uint8_t* reply, uint32_t replyLen) {
    // The indexes and the fields read in each case must agree with the opcode's table row, since
    // that row is what the packet was checked against. A changed row needs its case changed too.
    switch (opcode) {
        case PLR_IPC_REQUEST_SHUTDOWN: plrRequestShutdownClbk(a[0].flag()); break;
        case PLR_IPC_BRING_TO_FRONT: {
            uint64_t handle = plrBringToFrontClbk();
            // The handle goes out as two 32-bit halves, low half first: 0x0000000100000002 puts 2
            // at offset 0 and 1 at offset 4. Without a buffer of at least 8 bytes the window call
            // has still been made and only the answer is left out.
            if (reply != nullptr && replyLen >= 8) {
                ipcPutU32(reply, uint32_t(handle));
                ipcPutU32(reply + 4, uint32_t(handle >> 32));
            }
            XLOGD(kLogModule, "plrBringToFront returning (%llu)\n", static_cast<unsigned long long>(handle));
            return;
        }
        case PLR_IPC_ENABLE_ECO_MODE: plrEnableEcoModeClbk(a[0].flag()); break;
        case PLR_IPC_MUTE_MEDIA: plrMuteMediaClbk(a[0].flag()); break;
        case PLR_IPC_RESIZE_WINDOW: plrResizeWindowClbk(a[0].i, a[1].i, a[2].i, a[3].i); break;
        case PLR_IPC_LAUNCH_APP_STORE: plrLaunchAppStoreClbk(a[0].s, a[1].s, a[2].s, a[3].s); break;
        case PLR_IPC_LAUNCH_APP_STORE_SEARCH: plrLaunchAppStoreSearchClbk(a[0].s, a[1].s); break;
        case PLR_IPC_LAUNCH_APP: plrLaunchAppClbk(a[0].s, a[1].s); break;
        case PLR_IPC_LAUNCH_URL: plrLaunchUrlClbk(a[0].s); break;
        case PLR_IPC_UNINSTALL_APP: plrUninstallAppClbk(a[0].s); break;
        case PLR_IPC_INSTALL_APK: plrInstallApkClbk(a[0].s, a[1].flag(), a[2].s, a[3].s, a[4].s, a[5].s); break;
        case PLR_IPC_MNS_SYNC_KEY_EVENT: plrMnsSyncKeyEventClbk(a[0].i, a[1].flag()); break;
        case PLR_IPC_MNS_SYNC_MOUSE_EVENT: plrMnsSyncMouseEventClbk(a[0].i, a[1].d, a[2].d, a[3].i); break;
        case PLR_IPC_MNS_SYNC_IME_EVENT: plrMnsSyncImeEventClbk(a[0].s); break;
        case PLR_IPC_MNS_SYNC_UI_EVENT: plrMnsSyncUiEventClbk(a[0].i); break;
        case PLR_IPC_MNS_SYNC_START: plrMnsSyncStartClbk(a[0].s, a[1].s); break;
        case PLR_IPC_MNS_SYNC_STOP: plrMnsSyncStopClbk(a[0].s); break;
        case PLR_IPC_ON_CONF_CHANGED: plrOnConfChangedClbk(); break;
        case PLR_IPC_MNS_ON_ANY_MACRO_CHANGED: plrMnsOnAnyMacroChangedClbk(); break;
        case PLR_IPC_MNS_SYNC_PAUSE_RESUME: plrMnsSyncPauseResumeClbk(); break;
        case PLR_IPC_MNS_SYNC_UI_VOLUME_EVENT: plrMnsSyncUiVolumeEventClbk(a[0].flag(), a[1].i, a[2].i); break;
        case PLR_IPC_MNS_ON_MACRO_LOGS_CHANGED: plrMnsOnMacroLogsChangedClbk(); break;
        case PLR_IPC_LOCALE_CHANGED: plrLocaleChangedClbk(a[0].s); break;
        case PLR_IPC_UPDATE_EFFECT: plrUpdateEffectClbk(a[0].s, a[1].s); break;
        case PLR_IPC_AFFILIATE_TRACKING_FOR_PACKAGE: plrAffiliateTrackingForPackageClbk(a[0].s, a[1].s, a[2].s); break;
        case PLR_IPC_REFRESH_JUP: plrRefreshJupClbk(); break;
        case PLR_IPC_EFFECT_GET_SHARE_DATA: plrEffectGetShareDataClbk(a[0].s, a[1].s); break;
        case PLR_IPC_ENABLE_KELVANE: plrEnableKelvaneClbk(a[0].flag()); break;
        case PLR_IPC_ONBOARDING_ON_DATA_CHANGED: plrOnboardingOnDataChangedClbk(); break;
        case PLR_IPC_UPDATE_LIST_ON_SHUTDOWN: plrUpdateListOnShutdownClbk(a[0].s); break;
        case PLR_IPC_MNS_SYNC_TOUCH_EVENT: plrMnsSyncTouchEventClbk(a[0].data, a[0].len); break;
        // No length is passed along here, unlike the touch event above; plrDecode has already made
        // sure that the data holds at least one full point record.
        case PLR_IPC_MNS_SYNC_TABLET_EVENT: plrMnsSyncTabletEventClbk(a[0].data); break;
        case PLR_IPC_ON_LUMIO_ACCOUNT_SIGNED_OUT: plrOnLumioAccountSignedOutClbk(); break;
        // An opcode that has a table row but no case ends here without a call, and plrDecode still
        // returns true for it.
        default: return;
    }
}

}  // namespace

bool plrDecode(IpcConnectionInfo*, const uint8_t* packet, uint32_t len, uint8_t* reply, uint32_t replyLen) {
    // Must come before the opcode is read, because ipcGetU32 is given no length to check against.
    if (len < IPC_HEADER_LEN) {
        XLOGE(kLogModule, "%s: invalid bufferLen: %d", __func__, int(len));
        return false;
    }
    uint32_t opcode = ipcGetU32(packet);
    const IpcCall* call = plrFindIpcCall(opcode);
    if (call == nullptr) {
        XLOGE(kLogModule, "%s: invalid opcode: %d", __func__, int(opcode));
        return false;
    }
    // The widest case in dispatch, PLR_IPC_INSTALL_APK, uses six arguments, so eight slots leave
    // room for two more.
    IpcArg args[8];
    const char* why = "";
    bool ok = ipcDecode(packet, len, *call, args, &why);
    // The table row alone does not settle the record size, so it is checked here, before dispatch
    // hands the bare pointer to the handler.
    if (ok && opcode == PLR_IPC_MNS_SYNC_TABLET_EVENT && args[0].len < PLR_IPC_POINT_RECORD_LEN) {
        why = "tablet point shorter than its record";
        ok = false;
    }
    if (!ok) {
        XLOGE(kLogModule, "%s: malformed packet, opcode = %d, bufferLen = %d: %s", __func__, int(opcode), int(len),
              why);
        return false;
    }
    // The level is asked first so that the argument text is not built when debug logging is off.
    if (xlogGetLogger()->isEnabled(kLogModule, XLOG_LEVEL_D))
        XLOGD(kLogModule, "%s (%s)\n", call->name, ipcTraceReceivedArgs(*call, args).c_str());
    dispatch(opcode, args, reply, replyLen);
    // Bring-to-front is left out because dispatch has already logged its return together with the
    // handle.
    if (opcode != PLR_IPC_BRING_TO_FRONT) XLOGD(kLogModule, "%s returning\n", call->name);
    return true;
}

bool plrDecodeAll(IpcConnectionInfo* connection, const uint8_t* packet, uint32_t len, uint8_t* reply,
                  uint32_t replyLen) {
    // An opcode of the instance-state protocol goes straight to its decoder: the
    // player's would log every peer's state call as an invalid opcode.
    const bool own = len < IPC_HEADER_LEN || plrFindIpcCall(ipcGetU32(packet)) != nullptr;
    // A packet shorter than the header counts as the player's own, so its opcode is not read for
    // the lookup and plrDecode rejects it with a length message.
    if (own ? plrDecode(connection, packet, len, reply, replyLen) : csmDecode(connection, packet, len, reply, replyLen))
        return true;
    // csmDecode was tried in place of plrDecode, so the invalid opcode is logged here under
    // plrDecode's name.
    if (!own) XLOGE(kLogModule, "%s: invalid opcode: %d", "plrDecode", int(ipcGetU32(packet)));
    // A packet under 4 bytes cannot hold an opcode: a length of 3 logs -1 instead of reading past
    // the end.
    XLOGE(kLogModule, "%s: invalid opcode : %d", __func__, len >= 4 ? int(ipcGetU32(packet)) : -1);
    return false;
}

uint32_t plrReplyLength(uint32_t opcode) {
    const IpcCall* call = plrFindIpcCall(opcode);
    // An unknown opcode gives 0, the same answer as a call without a reply, so 0 does not show
    // that the opcode exists.
    return call != nullptr ? call->outLen : 0;
}
