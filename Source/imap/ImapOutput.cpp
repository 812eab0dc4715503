// The 16-slot touch table and what leaves the runtime for the guest. A send
// the guest has no buffer for is kept and made again: the table stays changed
// and a key event waits in order, so no lift or key-up is lost.
#include <algorithm>
#include <cmath>
#include <limits>

#include "imap/ImapRuntime.h"
#include "ui/UiKeyNames.h"
#include "vmsg/Inp.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;

int32_t truncated(double v) {
    // Callers keep points within 0..100; anything else must not overflow.
    if (!(v > std::numeric_limits<int32_t>::min())) return std::isnan(v) ? 0 : std::numeric_limits<int32_t>::min();
    if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

int32_t snapped(int32_t v, int32_t size) {
    if (size <= 0) return v;
    int64_t pixel = int64_t{v} * size / IMAP_TOUCH_MAX;
    return static_cast<int32_t>(pixel * IMAP_TOUCH_MAX / size);
}

void noteSend(bool ok, const char* what) {
    ImapGlobal& g = *g_imap;
    if (ok) {
        if (g.sendFailing) XLOGI(kLogModule, "%s: the guest takes input again", __func__);
        g.sendFailing = false;
    } else if (!g.sendFailing) {
        g.sendFailing = true;
        XLOGW(kLogModule, "%s: the guest has no input buffer; the %s is sent again", __func__, what);
    }
}

bool validSlot(int slot) { return slot >= 0 && slot < IMAP_TOUCH_SLOTS; }

}  // namespace

ImapTouchTable g_imapTouch;

void imapConvertPoint(const float point[2], bool snap, int32_t out[2]) {
    const double x = point[0];
    const double y = point[1];
    double rx = x, ry = y;
    switch (g_imap->orientation) {
        case 1: rx = 100.0 - y, ry = x; break;
        case 2: rx = 100.0 - x, ry = 100.0 - y; break;
        case 3: rx = y, ry = 100.0 - x; break;
        default: break;
    }
    out[0] = truncated(rx * IMAP_TOUCH_MAX / 100.0);
    out[1] = truncated(ry * IMAP_TOUCH_MAX / 100.0);
    if (snap) {
        out[0] = snapped(out[0], g_imap->fbWidth);
        out[1] = snapped(out[1], g_imap->fbHeight);
    }
}

int imapAllocTouchPoint() {
    g_imapTouch.touchDirty = 1;
    for (int i = 0; i < IMAP_TOUCH_SLOTS; ++i) {
        if (!g_imapTouch.touchInUse[i]) {
            g_imapTouch.touchInUse[i] = 1;
            return i;
        }
    }
    return -1;
}

void imapFreeTouchPoint(int slot) {
    if (slot == -1) return;
    if (!validSlot(slot)) XPL_FATAL_BREAK(kLogModule, "imapFreeTouchPoint");
    g_imapTouch.touchDirty = 1;
    g_imapTouch.touchInUse[slot] = 0;
}

void imapSetTouchPoint(int slot, const float point[2], bool snap) {
    if (!validSlot(slot)) XPL_FATAL_BREAK(kLogModule, "imapSetTouchPoint");
    g_imapTouch.touchDirty = 1;
    imapConvertPoint(point, snap, g_imapTouch.touchPoints[slot]);
}

bool imapIsTouchSlotUsed(int slot) { return validSlot(slot) && g_imapTouch.touchInUse[slot]; }

void imapFlushTouchPoints() {
    XPL_ASSERT_HELD(g_imap->imapMutex);
    if (!g_imapTouch.touchDirty) return;
    g_imapTouch.touchDirty = 0;
    for (int i = 0; i < IMAP_TOUCH_SLOTS; ++i) {
        if (!g_imapTouch.touchInUse[i]) g_imapTouch.touchPoints[i][0] = g_imapTouch.touchPoints[i][1] = IMAP_TOUCH_FREE;
    }
    const bool ok = inpSendTouchPoints(g_imapTouch.touchPoints) == 0;
    if (!ok) g_imapTouch.touchDirty = 1;
    noteSend(ok, "touch table");
}

void ImapTouch::set(const float point[2], bool snap) {
    XPL_ASSERT_HELD(g_imap->imapMutex);
    if (slot < 0) {
        slot = imapAllocTouchPoint();
        if (slot < 0) return;
    }
    imapSetTouchPoint(slot, point, snap);
    x = point[0];
    y = point[1];
}

void ImapTouch::release() {
    if (slot < 0) return;
    imapFreeTouchPoint(slot);
    slot = -1;
}

void imapRetryPendingKeys() {
    auto& pending = g_imap->pendingKeys;
    if (pending.empty()) return;
    size_t sent = 0;
    while (sent < pending.size() && inpSendKey(pending[sent].first, pending[sent].second) == 0) ++sent;
    pending.erase(pending.begin(), pending.begin() + static_cast<ptrdiff_t>(sent));
    noteSend(pending.empty(), "key");
}

void imapSendKeyToGuest(int key, bool down) {
    XPL_ASSERT_HELD(g_imap->imapMutex);
    auto& pending = g_imap->pendingKeys;
    const auto scan = static_cast<uint32_t>(uiGetScanCode(key));
    // Mouse buttons and the wheel have no scan code: the guest's keyboard has no such key.
    if (scan == 0) return;
    imapRetryPendingKeys();
    if (pending.empty()) {
        const bool ok = inpSendKey(scan, down) == 0;
        noteSend(ok, "key");
        if (ok) return;
    }
    if (!down) {
        // A press the guest never saw is dropped for the release after it, and
        // one waiting release is enough: at most a release and a press wait
        // per key however long the guest stays away.
        pending.erase(std::remove_if(pending.begin(), pending.end(),
                                     [scan](const auto& e) { return e.first == scan && e.second; }),
                      pending.end());
        for (const auto& e : pending)
            if (e.first == scan) return;
    }
    pending.emplace_back(scan, down);
}
