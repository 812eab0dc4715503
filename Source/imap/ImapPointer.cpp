// Pointer input: host mouse events (the left button as a touch, the other
// buttons and the wheel as keys), the top-edge swipe, native mouse mode and
// the thread that makes the calls leaving the runtime.
#include <cmath>
#include <condition_variable>
#include <deque>
#include <thread>

#include "gcall/Gcall.h"
#include "imap/ImapRtEdge.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapUtils.h"
#include "ui/UiInput.h"
#include "ui/UiKeyCode.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;
constexpr uint32_t kLeftButton = 0x20;
using Lock = std::lock_guard<XplRecursiveMutex>;

// --- The off-lock thread

struct OffLock {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    // Both only grow: posted counts the jobs queued, done those that have returned. A waiter
    // compares the two, so it needs no handle on a single job.
    size_t posted = 0;
    size_t done = 0;
    bool started = false;
    ImapPlayerCalls player;
};

// Built on first use and never freed: the thread may outlive main.
OffLock& offLock() {
    static auto* q = new OffLock;
    return *q;
}

// The thread carries guest calls and the player's cursor calls in one order: a
// guest that stops reading holds it this long once, not the cursor for good.
constexpr int kGuestWaitMs = 500;

// Runs the jobs one at a time in the order posted. The mutex is let go around each job because a
// job may call playerCalls() or post another one, and both take the same non-recursive mutex. A
// job counts as done only after it has returned.
void offLockLoop() {
    gcallSetThreadWaitBound(kGuestWaitMs);
    OffLock& q = offLock();
    std::unique_lock lock(q.mutex);
    for (;;) {
        q.changed.wait(lock, [&] { return !q.jobs.empty(); });
        std::function<void()> job = std::move(q.jobs.front());
        q.jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
        ++q.done;
        q.changed.notify_all();
    }
}

// Returns a copy, so that the caller runs the callback without holding the queue's mutex.
ImapPlayerCalls playerCalls() {
    OffLock& q = offLock();
    std::lock_guard lock(q.mutex);
    return q.player;
}

// The key a button or wheel event stands for, 0 for none; wheel: toward the user is down.
int buttonKey(int kind, int delta) {
    switch (kind) {
        case 6:
        case 7: return UI_KEY_MOUSE_MBUTTON;
        case 8:
        case 9: return UI_KEY_MOUSE_RBUTTON;
        case 10:
        case 11: return UI_KEY_MOUSE_XBUTTON1;
        case 12:
        case 13: return UI_KEY_MOUSE_XBUTTON2;
        // A wheel delta of -120 gives down and 120 gives up; 0 also counts as up. The left
        // button's kinds 4 and 5 fall to the default, since it acts as a touch and not as a key.
        case 14: return delta < 0 ? UI_KEY_MOUSE_WHEEL_DOWN : UI_KEY_MOUSE_WHEEL_UP;
        default: return 0;
    }
}

}  // namespace

// The job runs later on another thread, so it must hold copies of what it needs and no references
// to the caller's locals.
void imapPostOffLock(std::function<void()> job) {
    OffLock& q = offLock();
    std::lock_guard lock(q.mutex);
    if (!q.started) {
        // std::thread raises the system error for an unavailable resource itself.
        std::thread(offLockLoop).detach();
        // Set only once the thread exists: if its construction throws, the flag stays false and
        // the next post tries again.
        q.started = true;
    }
    q.jobs.push_back(std::move(job));
    ++q.posted;
    q.changed.notify_all();
}

// Waits for the jobs posted before the call; later ones do not lengthen the wait. A job must not
// call this: it is counted as done only after it returns, so it would wait for itself.
void imapWaitOffLock() {
    OffLock& q = offLock();
    std::unique_lock lock(q.mutex);
    const size_t target = q.posted;
    q.changed.wait(lock, [&] { return q.done >= target; });
}

void imapSetPlayerCalls(const ImapPlayerCalls& calls) {
    OffLock& q = offLock();
    std::lock_guard lock(q.mutex);
    q.player = calls;
}

// Like the other player calls below, this looks the callback up when the job runs, not when it is
// posted. A callback that is not installed makes the job do nothing.
void imapPlayerShowExitFullScreenPopup() {
    imapPostOffLock([] {
        if (auto f = playerCalls().showExitFullScreenPopup) f();
    });
}

void imapPlayerSetCursorBlank(bool blank) {
    imapPostOffLock([blank] {
        if (auto f = playerCalls().setCursorBlank) f(blank);
    });
}

void imapPlayerShowCursor(bool show) {
    imapPostOffLock([show] {
        if (auto f = playerCalls().showCursor) f(show);
    });
}

void imapPlayerClipCursorToWindow(bool lock, bool store) {
    imapPostOffLock([lock, store] {
        if (auto f = playerCalls().clipCursorToWindow) f(lock, store);
    });
}

// The start position is copied into the job's own event, because the caller's object may be gone
// by the time the job runs.
void imapPlayerEnableRawMouse(bool enable, bool accelerate, const ImapMouseEvent& start) {
    UiMouseEvent e;
    e.screenX = start.screenX, e.screenY = start.screenY;
    e.windowX = start.windowX, e.windowY = start.windowY;
    e.percentX = start.xPercent, e.percentY = start.yPercent;
    imapPostOffLock([enable, accelerate, e] {
        if (auto f = playerCalls().enableRawMouse) f(enable, accelerate, e);
    });
}

// Reading and setting the position in one job lets queued moves add up: each starts from where the
// one before it left the cursor. Nothing moves if either call is missing or the read fails.
void imapPlayerMoveHostCursor(int dx, int dy) {
    imapPostOffLock([dx, dy] {
        const ImapPlayerCalls calls = playerCalls();
        int x = 0, y = 0;
        if (calls.getHostCursorPos == nullptr || calls.setHostCursorPos == nullptr || !calls.getHostCursorPos(&x, &y))
            return;
        calls.setHostCursorPos(x + dx, y + dy);
        XLOGFD(kLogModule, "prev ({}, {}) cur ({}, {})", x, y, x + dx, y + dy);
    });
}

void imapPlayerEnableRawMouseAt(bool enable, bool accelerate, int32_t windowX, int32_t windowY) {
    ImapMouseEvent at;
    at.windowX = windowX;
    at.windowY = windowY;
    imapPlayerEnableRawMouse(enable, accelerate, at);
}

void imapPlayerSetMouseCursorPos(int x, int y) {
    imapPostOffLock([x, y] {
        if (auto f = playerCalls().setMouseCursorPos) f(x, y);
    });
}

void imapSendAccelerometer(float x, float y, float z) {
    ImapUtils::rotateTiltForOrientation(x, y);
    // The values are negated, scaled by a million and cut to whole numbers before posting: 0.5
    // becomes -500000.
    imapPostOffLock([ix = static_cast<int>(x * -1000000.0), iy = static_cast<int>(y * -1000000.0),
                     iz = static_cast<int>(z * -1000000.0)] { gcallSendAccelerometerDataRpc(ix, iy, iz); });
}

// --- Host mouse

int imapProcessMouseEvent(int kind, const ImapMouseEvent* event, int delta) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    if (!g.inputEnabled || event == nullptr) return 0;
    // Kinds 4 to 13 are press and release pairs, the even one being the press. Kind 8 shifts the
    // left button's bit by (8 - 4) / 2 = 2 and sets 0x80; kind 9 clears it again.
    if (kind >= 4 && kind <= 13) {
        const uint32_t bit = kLeftButton << ((kind - 4) / 2);
        if (kind % 2 == 0)
            g.mouseButtons |= bit;
        else
            g.mouseButtons &= ~bit;
    }
    // Native mode bypasses the touch, the other controls and the keys. It must return before
    // lastMouseEvent is overwritten: the native cursor measures relative moves from the previous
    // event and stores the new one itself.
    if (g.nativeCursorMode) {
        if (ImapRtNativeCursor* rt = imapFindNativeCursor()) rt->onMouseEvent(kind, event, delta);
        return 0;
    }
    g.lastMouseEvent = *event;
    // A peer's injected mouse event may come before the input map has started.
    if (g.mouseTouch == nullptr) {
        XLOGW(kLogModule, "%s: mouse event (kind %d) before the input map started; ignored", __func__, kind);
        return 0;
    }
    // The touch follows the button state and not the event's kind, so a move with the button held
    // drags it. If mouseTouchEnabled is cleared during a drag, the next event lifts it.
    if ((g.mouseButtons & kLeftButton) && g.mouseTouchEnabled)
        g.mouseTouch->set(imapClampPercent(event->xPercent), imapClampPercent(event->yPercent));
    else
        g.mouseTouch->release();
    // Sent before the controls see the event, so a touch that one of them starts in answer comes
    // after the pointer's own change.
    imapFlushTouchPoints();
    if (!g.keyMappingEnabled) return 0;
    imapForEachEnabledRt([&](ImapRt* rt) { rt->onMouseEvent(kind, event, delta); });
    imapFlushIfDirty();
    if (const int key = buttonKey(kind, delta)) {
        // A wheel step has no release event. Without the release made here the key would stay in
        // pressedKeys and the next step in that direction would be dropped as a repeat.
        if (kind == 14) {
            imapHandleEventKey(UI_KEY_EVENT_PRESS, key, 0);
            imapHandleEventKey(UI_KEY_EVENT_RELEASE, key, 0);
        } else {
            imapHandleEventKey(kind % 2 == 0 ? UI_KEY_EVENT_PRESS : UI_KEY_EVENT_RELEASE, key, 0);
        }
    }
    return 0;
}

// --- The top-edge swipe and clearing touches

void imapDetectGesture(const float start[2], const float end[2]) {
    const float dx = std::fabs(end[0] - start[0]);
    const float dy = std::fabs(end[1] - start[1]);
    // Points are percents, and a swipe needs more than 5 along one axis and less than 5 across.
    // From (50, 2) to (52, 30) dx is 2 and dy is 28, which from the top edge shows the popup. The
    // direction needs no test: with both ends within 0..100, a move of over 5 from such an edge
    // can only go inward.
    if (dx < 5 && dy > 5) {
        if (start[1] < 5) {
            XLOGD(kLogModule, "Swipe down gesture detected");
            imapPlayerShowExitFullScreenPopup();
        } else if (start[1] > 95) {
            XLOGD(kLogModule, "Swipe up gesture detected");
        }
    } else if (dy < 5 && dx > 5) {
        if (start[0] < 5)
            XLOGD(kLogModule, "Swipe left gesture detected");
        else if (start[0] > 95)
            XLOGD(kLogModule, "Swipe right gesture detected");
    }
}

void imapClearTouchEvents() {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    XLOGFD(kLogModule, "Releasing -> {} touch events on window deactivate", g.touchIdSlots.size());
    // All slots are freed first, so one flush carries every lift. Once the ids are cleared, a
    // finger still on the screen is ignored until it reports a new touch down.
    for (auto& [id, touch] : g.touchIdSlots) touch->release();
    imapFlushIfDirty();
    g.touchIdSlots.clear();
}

// --- Native mouse

ImapRtNativeCursor* imapFindNativeCursor() {
    // The first enabled native cursor wins. The pointer is borrowed from the runtime list, so the
    // caller must hold the input lock while using it.
    for (auto& rt : g_imap->runtimes)
        if (auto* n = dynamic_cast<ImapRtNativeCursor*>(rt.get()); n != nullptr && imapRtIsEnabled(n)) return n;
    return nullptr;
}

// Maps kind 3 to action 0 and so on up to kind 9 to action 6; the X buttons and the wheel give -1.
int imapNativeMouseAction(int kind) { return kind >= 3 && kind <= 9 ? kind - 3 : -1; }

int imapEnableNativeMouse(bool enable) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    ImapRtNativeCursor* rt = imapFindNativeCursor();
    if (enable && rt == nullptr) return 0;
    const bool showPointer = rt != nullptr && rt->control->showNativeMousePointer;
    const bool minecraft = g.isMinecraftPackage;
    // Only a change of mode posts anything; asking again for the current mode has no effect.
    if (enable && !g.nativeCursorMode) {
        XLOGD(kLogModule, "Native Mouse Enabled");
        imapPostOffLock([] { gcallEnableNativeMouseRpc(true, true); });
        imapPlayerSetCursorBlank(true);
        // Queued behind the enabling call, so the guest is in native mode when this press (action
        // 1) and release (action 2) at 0, 0 arrive.
        imapPostOffLock([minecraft, showPointer, down = imapNativeMouseAction(4), up = imapNativeMouseAction(5)] {
            gcallSendMouseDataRpc(down, 0, 0, 0);
            gcallSendMouseDataRpc(up, 0, 0, 0);
            if (minecraft) gcallshowNativeMousePointerRpc(true);
            if (showPointer) gcallshowNativeMousePointerRpc(true);
        });
    } else if (!enable && g.nativeCursorMode) {
        XLOGD(kLogModule, "Native Mouse Disabled");
        imapPostOffLock([] { gcallEnableNativeMouseRpc(false, true); });
        imapPlayerSetCursorBlank(false);
        if (minecraft) {
            imapPlayerClipCursorToWindow(false, false);
            imapPlayerEnableRawMouse(false, false, ImapMouseEvent{});
            imapPostOffLock([] { gcallshowNativeMousePointerRpc(false); });
            imapPlayerShowCursor(true);
        } else if (g.cursorLocked) {
            imapPlayerClipCursorToWindow(false, true);
        }
        g.cursorLocked = false;
        if (showPointer) imapPostOffLock([] { gcallshowNativeMousePointerRpc(false); });
    }
    // The mode changes at once, though the posted calls may still be waiting in the queue.
    g.nativeCursorMode = enable;
    return 0;
}

int imapEnableNativeMousePan(bool enable, bool releaseButtons) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    // With input disabled the wish is only noted; the native cursor's onEnableChanged reads the
    // flag and asks again when input returns.
    if (!g.inputEnabled && enable) {
        g.nativePanEnabled = true;
        return 0;
    }
    if (!g.nativeCursorMode) return 0;
    if (enable) {
        g.nativePanEnabled = true;
        // The second argument is false for panning and true for the plain cursor. Off and on again
        // share one job, so no other queued call can fall between them.
        imapPostOffLock([] {
            gcallEnableNativeMouseRpc(false, false);
            gcallEnableNativeMouseRpc(true, false);
        });
        // Raw input starts from the last pointer position seen, then the cursor is clipped and
        // hidden; the queue keeps this order.
        imapPlayerEnableRawMouseAt(true, false, g.lastMouseEvent.windowX, g.lastMouseEvent.windowY);
        imapPlayerClipCursorToWindow(true, false);
        imapPlayerShowCursor(false);
        XLOGI(kLogModule, "Native Pan Enable");
        return 0;
    }
    imapPlayerEnableRawMouse(false, false, ImapMouseEvent{});
    imapPlayerClipCursorToWindow(false, false);
    imapPlayerShowCursor(true);
    g.nativePanEnabled = false;
    imapPostOffLock([] {
        gcallEnableNativeMouseRpc(false, true);
        gcallEnableNativeMouseRpc(true, true);
    });
    if (releaseButtons)
        ImapUtils::releaseHostMouseButtons({UI_KEY_MOUSE_LBUTTON, UI_KEY_MOUSE_MBUTTON, UI_KEY_MOUSE_RBUTTON,
                                            UI_KEY_MOUSE_XBUTTON1, UI_KEY_MOUSE_XBUTTON2});
    XLOGI(kLogModule, "Native Pan Disable");
    return 0;
}
