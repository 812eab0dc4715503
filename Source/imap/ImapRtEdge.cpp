/*
 * Drives four controls: a scroll while the pointer is at a screen edge, a set of ready-made
 * swipes, a recorder of swipe measurements, and a native mouse for the guest. Their handlers run
 * under the input lock, where mouse and key events choose what to do and the timer moves the two
 * scrolling touches step by step. Touches reach the guest through the shared slot table, while
 * guest calls, player calls and file writes are posted to the off-lock thread. The native cursor
 * also shares the pan flag and the last mouse event in g_imap with the pointer code.
 */
#include "imap/ImapRtEdge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "gcall/Gcall.h"
#include "ui/UiKeyCode.h"
#include "utl/UtlDirs.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;
constexpr int64_t kMs = 1'000'000;

template <typename Rt, typename Control>
void setUp(Rt* rt, Control& c) {
    imapParsePositionExpr(c.xExpr, rt->xTerms);
    imapParsePositionExpr(c.yExpr, rt->yTerms);
}

void setTouch(ImapTouch& t, double x, double y) { t.set(static_cast<float>(x), static_cast<float>(y)); }

// The unit vector from the screen centre toward the mirrored pointer, or none
// when the pointer's mirror is the centre itself.
bool scrollDirection(double mirrorX, double mirrorY, double& ux, double& uy) {
    // A pointer at (98, 50) has its mirror at (2, 50), which gives (-1, 0). The zero test keeps 0
    // / 0 out of the touch position.
    const double dx = mirrorX - 50, dy = mirrorY - 50;
    const double n = std::hypot(dx, dy);
    if (n == 0) return false;
    ux = dx / n, uy = dy / n;
    return true;
}

// The calibration lines that could not be written yet: they go first next time.
std::string g_unwrittenExtraData;  // touched only by the off-lock thread

// The stream creates the file but not its folders, so a missing folder also takes the failure path
// and the line stays in memory.
void appendExtraData(const std::string& line) {
    const std::filesystem::path file = utlDataDir() / "Engine" / "UserData" / "DiderOvozar" / "extraData.txt";
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) {
        XLOGI(kLogModule, "Error cannot open extraData file");
        g_unwrittenExtraData += line;
        return;
    }
    out << g_unwrittenExtraData << line;
    g_unwrittenExtraData.clear();
}

// A mouse percent as the guest's 0..32767 range, through the framebuffer's
// pixel grid when it has a size.
int32_t nativeCoordinate(float percent, int32_t fbSize, bool relative) {
    float v = percent * 327.67f;
    if (fbSize > 0) v = v * static_cast<float>(fbSize) / 32767.0f * 32767.0f / static_cast<float>(fbSize);
    // NaN must be caught first: clamp would let it through, and converting it to an integer is
    // undefined. After that 50 gives 16383, while -10 gives 0 as a position and -3276 as a
    // relative move.
    if (std::isnan(v)) return 0;
    v = std::clamp(v, relative ? -32767.0f : 0.0f, 32767.0f);
    return static_cast<int32_t>(v);
}

}  // namespace

double imapApplyInsetX(double x) {
    // Squeezes 0..100 into inset..100: with an inset of 10, 0 becomes 10, 50 becomes 55 and 100
    // stays 100.
    const double inset = g_imap->horizontalInsetPercent;
    return (100 - inset) * x / 100 + inset;
}

// --- EdgeScroll

ImapRtEdgeScroll::ImapRtEdgeScroll(ImapControlEdgeScroll& c) : control(&c), homeX(c.x), homeY(c.y) { setUp(this, c); }

void ImapRtEdgeScroll::onMouseEvent(int, const ImapMouseEvent* event, int) {
    const ImapControlEdgeScroll& c = *control;
    if (!c.edgeScrollEnabled || !g_imap->scrollOnEdge || event == nullptr) return;
    const double x = event->xPercent, y = event->yPercent;
    // Only the left margin is shifted by the inset. With a margin of 2 and an inset of 10 the left
    // edge is x below 11.8 and the right edge x above 98.
    const bool edge = imapApplyInsetX(c.xActiveMargin) > x || x > 100 - c.xActiveMargin || c.yActiveMargin > y ||
                      y > 100 - c.yActiveMargin;
    if (!edge) {
        atEdge = false;
        return;
    }
    // Only an idle control is woken here. During a scroll the event just changes the direction,
    // and leaving the edge just clears atEdge; the timer makes the remaining state changes.
    if (state == Idle) state = Ready;
    mirrorX = 100 - x;
    mirrorY = 100 - y;
    atEdge = true;
    // Each event at the edge restarts this clock, so the speed-up begins only after the pointer
    // has rested there for speedUpWaitTime.
    edgeSinceNs = imapNowNs();
}

// Ready waits for a free screen and puts the touch down at home, Scrolling moves it, Resetting
// pauses after it ran off the screen, and Ending slows it down before the lift.
void ImapRtEdgeScroll::onTimerEvent(const int64_t&) {
    ImapGlobal& g = *g_imap;
    const ImapControlEdgeScroll& c = *control;
    if (state == Idle) return;
    if (!g.inputEnabled) {
        if (touch.slot >= 0) {
            touch.release();
            imapFlushTouchPoints();
        }
        return;
    }
    const int64_t now = imapNowNs();
    if (state == Resetting && now - edgeSinceNs < int64_t{c.resetDelay} * kMs) return;
    double ux = 0, uy = 0;
    const bool moving = scrollDirection(mirrorX, mirrorY, ux, uy);
    // Three ticks move the touch by half a percent each and the fourth lifts it, so it does not
    // leave the screen at scrolling speed.
    if (state == Ending) {
        if (endSteps >= 3) {
            touch.release();
            imapFlushTouchPoints();
            endSteps = 0;
            state = Idle;
            return;
        }
        curX += 0.5 * ux, curY += 0.5 * uy;
        ++endSteps;
        setTouch(touch, curX, curY);
        return;
    }
    bool busy = false;
    for (int i = 0; i < IMAP_TOUCH_SLOTS; ++i) {
        if (!imapIsTouchSlotUsed(i)) continue;
        busy = true;
        if (touch.slot >= 0 && i != touch.slot) {
            // Another finger is down: the scroll yields to it.
            touch.release();
            imapFlushTouchPoints();
            state = Ready;
            return;
        }
    }
    if (g.freeLookState == 0 && (state == Resetting || state == Ready)) {
        // A new scroll starts only when no slot is in use, which also keeps a scroll that has
        // yielded waiting until the other fingers are up.
        if (busy) return;
        curX = homeX, curY = homeY;
        setTouch(touch, curX, curY);
        state = Scrolling;
    }
    // Velocity is in percent per second: 50 straight along x moves the touch by 0.05 for each
    // millisecond of the tick.
    double stepX = moving ? ux * c.xVelocity * IMAP_TICK_MS / 1000 : 0;
    double stepY = moving ? uy * c.yVelocity * IMAP_TICK_MS / 1000 : 0;
    if (now - edgeSinceNs > int64_t{c.speedUpWaitTime} * kMs) stepX *= c.speedUpFactor, stepY *= c.speedUpFactor;
    if (!atEdge || !c.edgeScrollEnabled || !g.scrollOnEdge) {
        state = Ending;
        return;
    }
    // At the border the touch is lifted and the scroll goes on from home after resetDelay. The
    // lift is flushed at once: if the slot were taken again before the table was sent, the guest
    // would see a jump and not a lift.
    if (curX >= 100 || curX <= 0 || curY >= 100 || curY <= 0) {
        touch.release();
        imapFlushTouchPoints();
        curX = homeX, curY = homeY;
        state = Resetting;
        edgeSinceNs = now;
        return;
    }
    curX += stepX, curY += stepY;
    setTouch(touch, curX, curY);
}

void ImapRtEdgeScroll::abort() {
    touch.release();
    state = Idle;
}

// --- SmartScroll

ImapRtSmartScroll::ImapRtSmartScroll(ImapControlSmartScroll& c) : control(&c) {
    setUp(this, c);
    for (const ImapSmartScrollSwipe& s : c.swipes) {
        swipes.push_back({s.speed, static_cast<float>(s.x2), static_cast<float>(s.y2), static_cast<float>(s.x1),
                          static_cast<float>(s.y1)});
        // Conditions share their index with swipes and with the control's own list, so the three
        // must stay in step. A swipe counts as enabled until its condition is first evaluated. The
        // tree belongs to this object and is freed in the destructor.
        swipeConditions.push_back({ImapExprTree::createExprTree(s.enableCondition), true});
        ImapUtils::registerKeys(this, s.key);
    }
    startCallback = imapSmartScrollStartCallback;
}

ImapRtSmartScroll::~ImapRtSmartScroll() {
    for (ImapSmartScrollCondition& c : swipeConditions) ImapExprTree::freeExprTree(c.tree);
}

void ImapRtSmartScroll::onKeyEvent(int type, int key, uint16_t) {
    if (type != 1) return;
    // The first swipe bound to the key decides: if it is disabled, later ones with the same key
    // are not tried.
    for (size_t i = 0; i < control->swipes.size() && i < swipeConditions.size(); ++i) {
        if (!bindingUsesKey(control->swipes[i].key, key)) continue;
        if (swipeConditions[i].enabled) activateSwipe(static_cast<int>(i));
        return;
    }
}

void ImapRtSmartScroll::activateSwipe(int index) {
    if (index < 0 || static_cast<size_t>(index) >= swipes.size()) return;
    const ImapSmartScrollRtSwipe& s = swipes[static_cast<size_t>(index)];
    current = index;
    curX = s.startX, curY = s.startY;
    speed = s.speed;
    targetX = s.endX, targetY = s.endY;
    setTouch(touch, curX, curY);
    swiping = 1;
    std::vector<int> enabled;
    // The popup wants the place among the enabled swipes and not the index itself: with 0, 2 and 3
    // enabled, index 2 is at position 1.
    int position = 0;
    for (size_t i = 0; i < swipeConditions.size(); ++i) {
        if (!swipeConditions[i].enabled) continue;
        if (static_cast<int>(i) == index) position = static_cast<int>(enabled.size());
        enabled.push_back(static_cast<int>(i));
    }
    imapShowSmartScrollPopup(enabled, position);
    XLOGFD(kLogModule, "Start X-> {}  Y-> {}", curX, curY);
    XLOGFD(kLogModule, "Index -> {} Target X-> {}  Y-> {}::::::::::::::::", current, targetX, targetY);
}

// Wraps round the list: of five swipes, 1 moved by -3 gives -2 and then 3. The count is added just
// once, so a negative delta must be smaller than the count, which the caller's modulo ensures.
void ImapRtSmartScroll::update(int delta) {
    const int count = static_cast<int>(swipes.size());
    if (count == 0) return;
    current += delta;
    if (current < 0) current += count;
    current %= count;
}

void ImapRtSmartScroll::onMouseEvent(int, const ImapMouseEvent*, int delta) {
    // A wheel step during a running swipe is ignored, not queued.
    if (delta == 0 || swiping || swipes.empty()) return;
    const int count = static_cast<int>(swipes.size());
    // One notch is 120: a delta of -240 moves two swipes forward in a list of five, but lands on
    // the same one in a list of two.
    const int notches = static_cast<int>(std::fabs(delta / 120.0)) % count;
    update(delta <= 0 ? notches : -notches);
    auto enabled = [this](int i) { return swipeConditions[static_cast<size_t>(i)].enabled; };
    if (enabled(current)) {
        activateSwipe(current);
        return;
    }
    const int dir = delta <= 0 ? 1 : -1;
    // Goes on in the wheel's direction to the next enabled swipe, once round at most. With four
    // swipes and 3 disabled, forward tries 0, 1 and 2; if none is enabled, nothing starts.
    for (int i = (current + dir + count) % count; i != current; i = (i + dir + count) % count) {
        if (!enabled(i)) continue;
        activateSwipe(i);
        return;
    }
}

void ImapRtSmartScroll::onTimerEvent(const int64_t&) {
    if (!swiping) return;
    double dx = 0, dy = 0, distance = 0;
    ImapUtils::stepTowards(targetX, targetY, curX, curY, speed, IMAP_TICK_MS, dx, dy, distance);
    // The swipe ends when the target is reached or the next step would pass it, so the touch may
    // lift slightly short of the target but not beyond it.
    if (distance < 0.01 || std::fabs(dx) > std::fabs(targetX - curX) || std::fabs(dy) > std::fabs(targetY - curY)) {
        swiping = 0;
        touch.release();
    } else {
        curX += dx, curY += dy;
        setTouch(touch, curX, curY);
    }
    imapFlushTouchPoints();
}

void ImapRtSmartScroll::abort() {
    touch.release();
    swiping = 0;
}

void imapSmartScrollStartCallback(ImapRt* runtime) {
    ImapGlobal& g = *g_imap;
    auto* rt = dynamic_cast<ImapRtSmartScroll*>(runtime);
    // With image detection or key mapping off, the flags keep their last values.
    if (rt == nullptr || g.imageDetectionDisabled || !g.keyMappingEnabled) return;
    for (ImapSmartScrollCondition& c : rt->swipeConditions)
        c.enabled = ImapExprTree::evalCondition(c.tree, g.imageTags);
}

// --- GenericSwipe

ImapRtGenericSwipe::ImapRtGenericSwipe(ImapControlGenericSwipe& c) : control(&c) {
    setUp(this, c);
    for (const ImapKeyBinding* b :
         {&c.activate, &c.deactivate, &c.left, &c.right, &c.up, &c.down, &c.diff1, &c.diff2, &c.diff3})
        ImapUtils::registerKeys(this, *b);
}

std::string imapGenericSwipeDataLine(const std::vector<ImapSkillEntry>& records) {
    // Counts the records that share the first one's touch offsets. Records (5, 0, 10, 0) and (5,
    // 5, 10, 9) give 2 and 1, so the line holds 2.0,1.0 and then the eight values. With no records
    // the loop never reads records[0].
    size_t n = 0, m = 0;
    for (const ImapSkillEntry& r : records) {
        n += r.touchDx == records[0].touchDx;
        m += r.touchDy == records[0].touchDy;
    }
    std::string text = "\"ExtraData\": [";
    auto add = [&text](double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f,", v);
        text += buf;
    };
    add(static_cast<double>(n));
    add(static_cast<double>(m));
    for (const ImapSkillEntry& r : records) {
        add(r.touchDx);
        add(r.touchDy);
        add(r.pointerDx);
        add(r.pointerDy);
    }
    // Replaces the last comma, which is there even without records because the two counts are
    // written first.
    text.back() = ']';
    return text + "\n";
}

void ImapRtGenericSwipe::onKeyEvent(int, int, uint16_t) {
    const ImapControlGenericSwipe& c = *control;
    // The handler looks at which bindings are held and not at the event's key, so any key event, a
    // release included, can move the touch while a direction is down.
    if (isBindingPressed(c.activate) && !active) {
        curX = c.x, curY = c.y;
        setTouch(touch, curX, curY);
        // While recording, a left click marks a measured point and so must not put down a touch of
        // its own.
        g_imap->mouseTouchEnabled = false;
        active = true;
    }
    if (isBindingPressed(c.deactivate) && active) {
        touch.release();
        g_imap->mouseTouchEnabled = true;
        active = false;
        XLOGI(kLogModule, "Generic Swipe Data ->");
        // The file is written off the input lock, in order with the other lines.
        imapPostOffLock([line = imapGenericSwipeDataLine(records)] { appendExtraData(line); });
        step = 0.5;
        records.clear();
        // The next recording's first click raises this to 0, which marks it as the origin.
        clicks = -1;
    }
    if (!active) return;
    if (isBindingPressed(c.diff1)) step = 1.0;
    if (isBindingPressed(c.diff2)) step = 1.5;
    if (isBindingPressed(c.diff3)) step = 2.0;
    if (isBindingPressed(c.left)) {
        curX -= step;
    } else if (isBindingPressed(c.right)) {
        curX += step;
    } else if (isBindingPressed(c.up)) {
        curY -= step;
    } else if (isBindingPressed(c.down)) {
        curY += step;
    } else {
        return;
    }
    setTouch(touch, curX, curY);
}

void ImapRtGenericSwipe::onMouseEvent(int kind, const ImapMouseEvent* event, int) {
    if (!active || kind != 4 || event == nullptr) return;
    ++clicks;
    if (clicks == 0) {
        heroX = event->xPercent, heroY = event->yPercent;
        XLOGFI(kLogModule, "count -> {}, HeroX -> {}  HeroY -> {}", clicks, heroX, heroY);
        return;
    }
    // Touch offsets count from the control's position, pointer offsets from the first click. With
    // the control at (50, 50), the touch at (51.5, 50), the origin at (50, 45) and a click at (60,
    // 45), the record is 1.5, 0, 10, 0.
    records.push_back({curX - control->x, curY - control->y, event->xPercent - heroX, event->yPercent - heroY});
}

// --- NativeCursor

ImapRtNativeCursor::ImapRtNativeCursor(ImapControlNativeCursor& c) : control(&c) {
    setUp(this, c);
    ImapUtils::registerKeys(this, c.key);
    enableCallback = imapNativeCursorEnableCallback;
}

void ImapRtNativeCursor::onMouseEvent(int kind, const ImapMouseEvent* event, int delta) {
    ImapGlobal& g = *g_imap;
    const ImapControlNativeCursor& c = *control;
    if (event == nullptr) return;
    const int64_t now = imapNowNs();
    // Only moves are limited; clicks always pass. A rateHz of 125 lets one through every 8 ms, and
    // the rate must not be 0. A skipped move leaves lastMouseEvent alone, so the next relative
    // move includes its distance.
    if (kind == 3 && (c.tweaks & 1) && now - lastSentNs < int64_t{1000 / rateHz} * kMs) return;
    if (c.lockCursorOnRightMouseButtonPressed) {
        if (kind == 8) imapPlayerClipCursorToWindow(true, false);
        if (kind == 9) imapPlayerClipCursorToWindow(false, false);
    }
    float x = event->xPercent, y = event->yPercent;
    const bool relative = g.nativePanEnabled && (c.tweaks & 2);
    if (relative) {
        // A zero norm from a file would make every move infinite.
        const auto norm = static_cast<float>(c.relativeNorm != 0 ? c.relativeNorm : 1.0);
        // From 50 to 52 with a norm of 2 gives 1 percent, which is sent as 327.
        x = (x - g.lastMouseEvent.xPercent) / norm;
        y = (y - g.lastMouseEvent.yPercent) / norm;
    }
    const int32_t gx = nativeCoordinate(x, g.fbWidth, relative);
    const int32_t gy = nativeCoordinate(y, g.fbHeight, relative);
    const int action = imapNativeMouseAction(kind);
    // The guest has no action for the X buttons and the wheel.
    if (action >= 0) {
        const bool second = g.isMinecraftPackage && kind == 7;
        const int secondAction = imapNativeMouseAction(6);
        imapPostOffLock([action, gx, gy, delta, second, secondAction] {
            gcallSendMouseDataRpc(action, gx, gy, delta);
            if (second) gcallSendMouseDataRpc(secondAction, gx, gy, 0);
        });
    }
    lastSentNs = now;
    // Stored even when nothing was sent, so the next relative move starts from here.
    g.lastMouseEvent = *event;
}

void ImapRtNativeCursor::onKeyEvent(int type, int key, uint16_t) {
    if (type == 1 && bindingUsesKey(control->key, key)) g_imap->nativePanEnabled = !g_imap->nativePanEnabled;
}

void ImapRtNativeCursor::abort() {
    // Saved first, because switching the pan off clears the flag; onEnableChanged uses the saved
    // value to bring the pan back.
    panBeforeAbort = g_imap->nativePanEnabled;
    XLOGFD(kLogModule, "Abort native cursor and relative pan state is {}", panBeforeAbort);
    if (control->tweaks & 2) imapEnableNativeMousePan(false, panBeforeAbort);
    if (g_imap->isMinecraftPackage) imapPlayerSetCursorBlank(false);
}

void ImapRtNativeCursor::onEnableChanged(bool enabled) {
    if (!enabled) {
        abort();
        return;
    }
    // Resumes a pan that was on before focus was lost, or one asked for while input was disabled.
    if ((control->tweaks & 2) && (panBeforeAbort || g_imap->nativePanEnabled)) imapEnableNativeMousePan(true, true);
    if (g_imap->isMinecraftPackage) imapPlayerSetCursorBlank(true);
}

void imapNativeCursorEnableCallback(ImapRt* runtime, bool enabled) {
    ImapGlobal& g = *g_imap;
    auto* rt = dynamic_cast<ImapRtNativeCursor*>(runtime);
    if (rt == nullptr) return;
    if (enabled) {
        // The control's enabled flag must already be set: imapEnableNativeMouse looks for an
        // enabled native cursor and does nothing without one.
        if (!g.nativeCursorMode) imapEnableNativeMouse(true);
        ImapUtils::releaseHostMouseButtons({UI_KEY_MOUSE_LBUTTON, UI_KEY_MOUSE_MBUTTON, UI_KEY_MOUSE_RBUTTON,
                                            UI_KEY_MOUSE_XBUTTON1, UI_KEY_MOUSE_XBUTTON2});
        return;
    }
    if (!g.nativeCursorMode) return;
    imapEnableNativeMouse(false);
    // The right button may still be held, and its release would no longer reach this control to
    // undo the clip.
    if (rt->control->lockCursorOnRightMouseButtonPressed) imapPlayerClipCursorToWindow(false, false);
}
