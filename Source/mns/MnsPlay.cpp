// Playing one event: mirrored to the synced peers while this instance leads a
// sync, then performed here through the input-map runtime, the text channel
// or the player.
#include "imap/Imap.h"
#include "mns/MnsEvents.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsHost.h"
#include "plr/client/PlrClient.h"
#include "vmsg/Inp.h"

namespace {

// Sends to every peer, in the list's order, while this instance leads a sync.
// The mutex is released before the caller performs the event here.
template <typename Send>
void mirror(bool fromSync, Send send) {
    if (fromSync) return;
    std::lock_guard lock(g_mns->mutex);
    if (g_mns->syncState != MNS_SYNC_LEADER_SYNCING) return;
    for (IpcClient* peer : g_mns->syncedPeers) send(peer);
}

bool isButtonDown(int type) { return type == 4 || type == 6 || type == 8 || type == 10 || type == 12; }

}  // namespace

void MnsInputEvent::play(bool) {}

void MnsKeyEvent::play(bool fromSync) {
    if (action == 1) g_mns->lastPressedKeyEvent = std::make_unique<MnsKeyEvent>(0, keyCode, action);
    mirror(fromSync, [&](IpcClient* peer) { plrMnsSyncKeyEventRpc(peer, keyCode, action == 1); });
    imapHandleEventKey(static_cast<UiKeyEventType>(action), keyCode, 0);
}

void MnsMouseEvent::play(bool fromSync) {
    if (isButtonDown(type)) g_mns->lastPressedMouseEvent = std::make_unique<MnsMouseEvent>(0, type, x, y, delta);
    mirror(fromSync, [&](IpcClient* peer) { plrMnsSyncMouseEventRpc(peer, type, x, y, delta); });
    imapHandleEventMouse(0, type, static_cast<float>(x), static_cast<float>(y), delta);
}

void MnsImeEvent::play(bool fromSync) {
    mirror(fromSync, [&](IpcClient* peer) { plrMnsSyncImeEventRpc(peer, text.c_str()); });
    inpSendText(text);  // a text over the channel's limit is refused there
}

void MnsUiEvent::play(bool fromSync) {
    const int code = mnsUiEventType(name);
    mirror(fromSync, [&](IpcClient* peer) { plrMnsSyncUiEventRpc(peer, code); });
    plrInjectUiEventMns(code);
}

void MnsUiVolumeSetEvent::play(bool fromSync) {
    mirror(fromSync, [&](IpcClient* peer) { plrMnsSyncUiVolumeEventRpc(peer, mute, level, maxLevel); });
    plrSetGuestVolumeMns(mute, level, maxLevel);
}
