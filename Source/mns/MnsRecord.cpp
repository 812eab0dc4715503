// The input entries: every input the player passes to the guest is performed
// first, then mirrored to the followers of a sync this instance leads and
// recorded while a recording runs.
#include <cmath>
#include <cstring>

#include "imap/Imap.h"
#include "ipc/IpcWire.h"
#include "mns/Mns.h"
#include "mns/MnsControl.h"
#include "mns/MnsHost.h"
#include "mns/MnsSync.h"
#include "plr/client/PlrClient.h"
#include "ui/UiInput.h"
#include "vmsg/Inp.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

// Steps 2 to 6 of every entry, after the input was performed: under the module
// mutex, `send` is queued for each follower while leading a sync (it runs on
// the follower's sender, so it owns copies of what it sends) and `make` builds
// the event that a running recording appends.
template <typename Send, typename Make>
void mirrorAndRecord(Send send, Make make) {
    XplLock lock(g_mns->mutex);
    const bool recording = g_mns->macroState == MNS_MACRO_RECORDING;
    const bool leading = g_mns->syncState == MNS_SYNC_LEADER_SYNCING;
    if (!recording && !leading) return;
    if (leading)
        for (auto& peer : g_mns->syncedPeers) peer->post(send);
    if (!recording || !g_mns->recording) return;
    std::unique_ptr<MnsInputEvent> event = make();
    event->timestamp = mnsClockMs() - g_mns->recordingStartMs - g_mns->pausedTotalMs;
    g_mns->recording->events.push_back(std::move(event));
}

// The followers read each point as id, state, x, y (little-endian 32-bit
// words), which is not the order of the point in memory.
std::vector<uint8_t> touchRecords(const std::vector<ImapTouchPoint>& points) {
    std::vector<uint8_t> out(points.size() * 16);
    for (size_t i = 0; i < points.size(); ++i) {
        uint8_t* p = out.data() + i * 16;
        uint32_t x, y;
        std::memcpy(&x, &points[i].x, sizeof x);
        std::memcpy(&y, &points[i].y, sizeof y);
        ipcPutU32(p, uint32_t(points[i].id));
        ipcPutU32(p + 4, uint32_t(points[i].state));
        ipcPutU32(p + 8, x);
        ipcPutU32(p + 12, y);
    }
    return out;
}

// Percent positions keep two decimals, rounded down in single precision.
double twoDecimals(float percent) { return static_cast<double>(std::floor(percent * 100.0f) / 100.0f); }

}  // namespace

void mnsHandleKeyEvent(uintptr_t, UiKeyEventType type, int key, uint16_t flags) {
    imapHandleEventKey(type, key, flags);
    const int action = static_cast<int>(type);
    mirrorAndRecord([key, action](IpcClient* peer) { plrMnsSyncKeyEventRpc(peer, key, action == 1); },
                    [&] { return std::make_unique<MnsKeyEvent>(0, key, action); });
}

void mnsHandleMouseEvent(int type, const UiMouseEvent& event, int wheelDelta) {
    ImapMouseEvent e;
    e.screenX = event.screenX, e.screenY = event.screenY;
    e.windowX = event.windowX, e.windowY = event.windowY;
    e.xPercent = event.percentX, e.yPercent = event.percentY;
    imapProcessMouseEvent(type, &e, wheelDelta);
    {
        XplLock lock(g_mns->mutex);
        if (type == 4) g_mns->leftButtonDown = true;
        if (type == 5) g_mns->leftButtonDown = false;
        // Hovering is neither mirrored nor recorded: only drags are.
        if (type == 3 && !g_mns->leftButtonDown) return;
    }
    mirrorAndRecord([type, x = event.percentX, y = event.percentY,
                     wheelDelta](IpcClient* peer) { plrMnsSyncMouseEventRpc(peer, type, x, y, wheelDelta); },
                    [&] {
                        return std::make_unique<MnsMouseEvent>(0, type, twoDecimals(event.percentX),
                                                               twoDecimals(event.percentY), wheelDelta);
                    });
}

void mnsHandleTabletEvent(const MnsTabletPoint& point) {
    ImapTabletEvent event;
    event.x = point.x;
    event.y = point.y;
    event.state = point.type;
    imapHandleEventTablet(event);
    const int type = point.type == 0 ? 4 : point.type == 1 ? 3 : 5;
    mirrorAndRecord(
        [point](IpcClient* peer) { plrMnsSyncTabletEventRpc(peer, &point, sizeof point); },
        [&] { return std::make_unique<MnsMouseEvent>(0, type, twoDecimals(point.x), twoDecimals(point.y), 0); });
}

static_assert(sizeof(ImapTouchPoint) == 16);

void mnsHandleTouchEvent(const std::vector<ImapTouchPoint>& points) {
    imapHandleEventTouch(points);
    XplLock lock(g_mns->mutex);
    if (g_mns->syncState != MNS_SYNC_LEADER_SYNCING) return;
    if (g_mns->syncedPeers.empty()) return;
    const std::vector<uint8_t> records = touchRecords(points);
    for (auto& peer : g_mns->syncedPeers)
        peer->post([records](IpcClient* c) {
            plrMnsSyncTouchEventRpc(c, records.data(), static_cast<uint32_t>(records.size()));
        });
}

void mnsHandleImeEvent(const std::string& line) {
    inpSendText(line);
    mirrorAndRecord([line](IpcClient* peer) { plrMnsSyncImeEventRpc(peer, line.c_str()); },
                    [&] { return std::make_unique<MnsImeEvent>(0, line); });
}

void mnsHandleUiEvent(const std::string& word) {
    const int code = mnsUiEventType(word);
    if (mnsUiEventName(code) != word) {  // the type of an unknown name would be "UiBack"
        XLOGE(kLogModule, "%s: unknown UI event %s", __func__, word.c_str());
        return;
    }
    plrInjectUiEventMns(code);
    mirrorAndRecord([code](IpcClient* peer) { plrMnsSyncUiEventRpc(peer, code); },
                    [&] { return std::make_unique<MnsUiEvent>(0, word); });
}

void mnsHandleUiSetVolume(bool muted, int level, int maxLevel) {
    plrSetGuestVolumeMns(muted, level, maxLevel);
    mirrorAndRecord(
        [muted, level, maxLevel](IpcClient* peer) { plrMnsSyncUiVolumeEventRpc(peer, muted, level, maxLevel); },
        [&] { return std::make_unique<MnsUiVolumeSetEvent>(0, muted, level, maxLevel); });
}

void mnsHandleUiShake(int state) {
    imapHandleEventKey(static_cast<UiKeyEventType>(state), UI_KEY_SHAKE, 0);
    // A follower performs UI event 5 as a whole shake: one goes out per shake, at the press.
    if (state != 1) return;
    XplLock lock(g_mns->mutex);
    if (g_mns->syncState == MNS_SYNC_LEADER_SYNCING)
        for (auto& peer : g_mns->syncedPeers) peer->post([](IpcClient* c) { plrMnsSyncUiEventRpc(c, 5); });
    if (g_mns->macroState != MNS_MACRO_RECORDING || !g_mns->recording) return;
    auto event = std::make_unique<MnsUiEvent>(0, "UiShake");
    event->timestamp = mnsClockMs() - g_mns->recordingStartMs - g_mns->pausedTotalMs;
    g_mns->recording->events.push_back(std::move(event));
}

void mnsOnMacroRecordClick() {
    XPL_ASSERT_GUI_THREAD();
    XplLock lock(g_mns->mutex);
    if (g_mns->macroState != MNS_MACRO_STOPPED || g_mns->runActive) {
        // The window offers the button only while nothing runs; a late click changes nothing.
        XLOGW(kLogModule, "%s: refused, macro state %s", __func__, mnsMacroStateName(g_mns->macroState).c_str());
        return;
    }
    mnsInvokeRoot("fTopbarMacroControlVisibility", {true, true, true});
    g_mns->macroState = MNS_MACRO_RECORDING;
    g_mns->recording = std::make_unique<MnsMacro>();
    g_mns->pausedTotalMs = 0;
    g_mns->recording->settings->creationTime = QDateTime::currentDateTime();
    g_mns->recordingStartMs = mnsClockMs();
    XLOGI(kLogModule, "%s: recording a new macro", __func__);
}
