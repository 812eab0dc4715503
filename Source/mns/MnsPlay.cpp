// Playing one event: mirrored to the synced peers while this instance leads a
// sync, then performed here through the input-map runtime, the text channel
// or the player.
#include "imap/Imap.h"
#include "mns/MnsEvents.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsHost.h"
#include "mns/MnsSync.h"
#include "plr/client/PlrClient.h"
#include "vmsg/Inp.h"

namespace {

// Queues `send` for every peer, in the list's order, while this instance leads
// a sync; it runs on each peer's sender, so it owns copies of what it sends.
// The mutex is released before the caller performs the event here.
template <typename Send>
void mirror(bool fromSync, Send send) {
    if (fromSync) return;
    XplLock lock(g_mns->mutex);
    if (g_mns->syncState != MNS_SYNC_LEADER_SYNCING) return;
    for (auto& peer : g_mns->syncedPeers) peer->post(send);
}

bool isButtonDown(int type) { return type == 4 || type == 6 || type == 8 || type == 10 || type == 12; }

}  // namespace

void MnsInputEvent::play(bool) {}

void MnsKeyEvent::play(bool fromSync) {
    if (action == 1) g_mns->lastPressedKeyEvent = std::make_unique<MnsKeyEvent>(0, keyCode, action);
    mirror(fromSync, [key = keyCode, down = action == 1](IpcClient* peer) { plrMnsSyncKeyEventRpc(peer, key, down); });
    imapHandleEventKey(static_cast<UiKeyEventType>(action), keyCode, 0);
}

void MnsMouseEvent::play(bool fromSync) {
    if (isButtonDown(type)) g_mns->lastPressedMouseEvent = std::make_unique<MnsMouseEvent>(0, type, x, y, delta);
    mirror(fromSync,
           [t = type, px = x, py = y, d = delta](IpcClient* peer) { plrMnsSyncMouseEventRpc(peer, t, px, py, d); });
    imapHandleEventMouse(0, type, static_cast<float>(x), static_cast<float>(y), delta);
}

void MnsImeEvent::play(bool fromSync) {
    mirror(fromSync, [t = text](IpcClient* peer) { plrMnsSyncImeEventRpc(peer, t.c_str()); });
    inpSendText(text);  // a text over the channel's limit is refused there
}

void MnsUiEvent::play(bool fromSync) {
    const int code = mnsUiEventType(name);
    mirror(fromSync, [code](IpcClient* peer) { plrMnsSyncUiEventRpc(peer, code); });
    plrInjectUiEventMns(code);
}

void MnsUiVolumeSetEvent::play(bool fromSync) {
    mirror(fromSync,
           [m = mute, l = level, ml = maxLevel](IpcClient* peer) { plrMnsSyncUiVolumeEventRpc(peer, m, l, ml); });
    plrSetGuestVolumeMns(mute, level, maxLevel);
}
