// The injected mouse sources, real multi-touch and the pen. A unit of their
// own: tests of their callers bring fakes of these three alone.
#include <algorithm>

#include "imap/ImapRuntime.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;
using Lock = std::lock_guard<XplRecursiveMutex>;

void liftTouchId(ImapGlobal& g, std::unordered_map<int, std::unique_ptr<ImapTouch>>::iterator it) {
    it->second->release();
    imapFlushTouchPoints();
    g.touchIdSlots.erase(it);
}

}  // namespace

int imapHandleEventMouse(int source, int kind, float xPercent, float yPercent, int delta) {
    if (source < 0 || source > 3) {
        XLOGE(kLogModule, "%s: Invalid auto mouse event src %d", "imapHandleEventMouse", source);
        return 22;
    }
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    // A peer's mouse event may come before the input map has started: there is no touch to move yet.
    if (g.autoMouseTouches[static_cast<size_t>(source)] == nullptr) {
        XLOGW(kLogModule, "%s: mouse event (source %d) before the input map started; ignored", __func__, source);
        return 0;
    }
    const float x = imapClampPercent(xPercent), y = imapClampPercent(yPercent);
    ImapTouch& h = *g.autoMouseTouches[static_cast<size_t>(source)];
    switch (kind) {
        case 4:
            if (h.slot < 0) h.set(x, y);
            break;
        case 5: h.release(); break;
        case 3:
            if (h.slot >= 0) h.set(x, y);
            break;
        case 8:
        case 9:
        case 14: {
            ImapMouseEvent e;
            e.windowX = static_cast<int32_t>(static_cast<float>(g.glWidth) * (x / 100.0f));
            e.windowY = static_cast<int32_t>(static_cast<float>(g.glHeight) * (y / 100.0f));
            e.xPercent = x, e.yPercent = y;
            imapProcessMouseEvent(kind, &e, delta);
            break;
        }
        default: break;
    }
    imapFlushIfDirty();
    return 0;
}

int imapHandleEventTouch(const std::vector<ImapTouchPoint>& points) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    if (!g.inputEnabled || g.penDown) return 0;
    for (const ImapTouchPoint& p : points) {
        const float x = imapClampPercent(p.x), y = imapClampPercent(p.y);
        auto it = g.touchIdSlots.find(p.id);
        if (it != g.touchIdSlots.end()) {
            if (p.state == 2) {
                if (g.gestureArmed) {
                    const float start[2] = {g.gestureStartX, g.gestureStartY}, end[2] = {x, y};
                    imapDetectGesture(start, end);
                }
                liftTouchId(g, it);
            } else if (p.state == 1 || p.state == 3) {
                it->second->set(x, y);
            }
            continue;
        }
        if (p.state != 0) continue;
        auto touch = std::make_unique<ImapTouch>();
        touch->set(x, y);
        g.touchIdSlots.emplace(p.id, std::move(touch));
        g.gestureArmed = g.touchIdSlots.size() == 1;
        if (g.gestureArmed) g.gestureStartX = x, g.gestureStartY = y;
    }
    // Each event lists every finger on the screen: one left out is up. An empty
    // event (a cancelled touch sequence) so lifts them all.
    for (auto it = g.touchIdSlots.begin(); it != g.touchIdSlots.end();) {
        const int id = it->first;
        const bool listed =
            std::any_of(points.begin(), points.end(), [id](const ImapTouchPoint& p) { return p.id == id; });
        if (listed) {
            ++it;
            continue;
        }
        auto next = std::next(it);
        liftTouchId(g, it);
        it = next;
    }
    imapFlushIfDirty();
    return 0;
}

int imapHandleEventTablet(const ImapTabletEvent& event) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    // A peer's pen event may come before the input map has started: there is no touch to move yet.
    if (g.mouseTouch == nullptr) {
        XLOGW(kLogModule, "%s: pen event (state %d) before the input map started; ignored", __func__, event.state);
        return 0;
    }
    const float x = imapClampPercent(event.x), y = imapClampPercent(event.y);
    switch (event.state) {
        case 0:
            g.penDown = true;
            if (g.mouseTouchEnabled) {
                g.mouseTouch->set(x, y);
                g.gestureArmed = true;
                g.gestureStartX = x, g.gestureStartY = y;
            }
            break;
        case 1:
            if (g.mouseTouch->slot >= 0 && g.mouseTouchEnabled) g.mouseTouch->set(x, y);
            break;
        case 2: {
            if (g.gestureArmed) {
                const float start[2] = {g.gestureStartX, g.gestureStartY}, end[2] = {x, y};
                imapDetectGesture(start, end);
            }
            g.penDown = false;
            g.mouseTouch->release();
            break;
        }
        default: break;
    }
    imapFlushIfDirty();
    return 0;
}
