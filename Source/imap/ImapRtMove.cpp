/*
 * Turns key, mouse, stick and timer events into touch points for a movement pad, a look drag and a
 * rotation gesture, and into accelerometer values for tilting. Event handlers mostly pick a state
 * and a target, and the timer ticks then move the finger a step at a time; the mouse look instead
 * moves straight from mouse events. Positions are percentages of the screen, with y growing
 * downward. A control marked exclusive aborts the others, waits until their delay has passed and
 * then enters itself in the shared owner set. The pad's keys and stick share one finger through
 * the global stickFree flags.
 */
#include "imap/ImapRtMove.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "imap/ImapUtils.h"
#include "ui/UiGamepad.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;
constexpr int64_t kMs = 1'000'000;
// After a lift, the pad keeps its finger up for this long before pressing again.
constexpr int64_t kRepressNs = 50 * kMs;
// A stick must have been centred for this long before a deflection can start an idle pad.
constexpr int64_t kStickRestNs = 100 * kMs;
constexpr double kSqrt2 = 1.4142135623730951;

template <typename Rt, typename Control>
void setUp(Rt* rt, Control& c) {
    imapParsePositionExpr(c.xExpr, rt->xTerms);
    imapParsePositionExpr(c.yExpr, rt->yTerms);
}

// Setting and flushing together sends the new point at once, so a lift followed by a press in the
// same handler is flushed as two separate steps.
void setTouch(ImapTouch& t, double x, double y) {
    t.set(static_cast<float>(x), static_cast<float>(y));
    imapFlushTouchPoints();
}

void lift(ImapTouch& t) {
    t.release();
    imapFlushTouchPoints();
}

// A tick of an exclusive control waiting for the others: true once their
// delay has passed (the owners are cleared; the caller activates, then owns).
bool exclusiveWaitOver(ImapRt* rt, const ImapControl& c, int64_t now) {
    rt->lastActiveNs = now;
    // With the others last active at 1000 ms and a delay of 50, ticks before 1050 ms return false
    // and the tick at 1050 ms passes.
    if (now < ImapUtils::otherExclusiveActivity(rt) + int64_t{c.exclusiveDelay} * kMs) return false;
    g_imap->exclusiveOwners.clear();
    return true;
}

// The caller sets its own WaitExclusive state afterwards; no finger is put down until
// exclusiveWaitOver returns true.
void beginExclusiveWait(ImapRt* rt) {
    ImapUtils::abortOtherExclusive(rt);
    rt->lastActiveNs = imapNowNs();
}

// Speeds are per second, applied per nominal tick.
double perTick(double speed) { return speed * IMAP_TICK_MS / 1000; }

}  // namespace

// Factor that turns a percentage of the width into the percentage of the height with the same
// pixel length. At 1600 by 900 it is 1.78, so 10 percent across (160 pixels) matches 17.8 percent
// down. Orientations 1 and 3 swap the two sides, and a zero size gives 1 instead of a division by
// zero.
double imapScreenAspect() {
    const ImapGlobal& g = *g_imap;
    const bool side = g.orientation == 1 || g.orientation == 3;
    const double num = side ? g.fbHeight : g.fbWidth;
    const double den = side ? g.fbWidth : g.fbHeight;
    return num == 0 || den == 0 ? 1.0 : num / den;
}

// --- Dpad

ImapRtDpad::ImapRtDpad(ImapControlDpad& c) : originX(c.x), originY(c.y), control(&c) {
    setUp(this, c);
    for (const ImapKeyBinding* b :
         {&c.keyUp, &c.keyDown, &c.keyLeft, &c.keyRight, &c.keySpeedModifier1, &c.keySpeedModifier2})
        ImapUtils::registerKeys(this, *b);
    ImapUtils::parseGamepadStick(c.gamepadStick, stick);
    enableCallback = imapDpadEnableCallback;
}

// The first modifier wins when both are held. The result is a percentage of the width, so callers
// scale it by the aspect for vertical use.
double ImapRtDpad::radius() const {
    if (isBindingPressed(control->keySpeedModifier1)) return control->xRadius1;
    if (isBindingPressed(control->keySpeedModifier2)) return control->xRadius2;
    return control->xRadius;
}

void ImapRtDpad::place(double px, double py) { setTouch(touch, px, py); }

// The time stored here is what a following press is measured against for the repress pause.
void ImapRtDpad::release(int64_t now) {
    lift(touch);
    state = Idle;
    releaseNs = now;
    pendingRelease = false;
}

// Press and release logic shared by keys, stick and abort. Callers must set deadzoneX and
// deadzoneY first, because a new press starts from them. True means the pad is still wanted and
// the caller should set a target; false means it is idle, lifted or about to be lifted.
bool ImapRtDpad::update(bool pressed) {
    const ImapControlDpad& c = *control;
    const int64_t now = imapNowNs();
    switch (state) {
        case RepressWait:
            // No finger is down during the repress pause, so letting go needs no lift.
            if (!pressed) state = Idle;
            return pressed;
        case Idle:
            if (!pressed) return false;
            if (c.exclusive) {
                ImapUtils::abortOtherExclusive(this);
                // The starting point is only remembered here; the tick that ends the wait places
                // the finger on it.
                curX = originX + deadzoneX, curY = originY + deadzoneY;
                state = WaitExclusive;
                // The press time is not renewed when the wait ends, so the activation and expiry
                // times count from the key press itself.
                pressNs = lastActiveNs = now;
                return true;
            }
            // With a lift at 1000 ms, a press at 1030 ms only enters the pause, and the first tick
            // after 1050 ms puts the finger down.
            if (now <= releaseNs + kRepressNs) {
                state = RepressWait;
                return true;
            }
            // The finger lands already shifted in the pressed direction: with an origin of 20 and
            // a dead zone radius of 2, pressing right starts at 22.
            curX = originX + deadzoneX, curY = originY + deadzoneY;
            pressNs = now;
            place(curX, curY);
            state = c.activationTime != 0 ? Activating : Moving;
            return true;
        default:
            if (pressed) {
                // The direction may have changed, so the next tick must measure the distance
                // again; if the target is the same, it returns to AtTarget.
                if (state == AtTarget) state = Moving;
                return true;
            }
            // The finger stays down for at least the expiry time after the press.
            if (now < pressNs + int64_t{c.dpadExpiryTime} * kMs) {
                // The tick does the lift later. With an expiry time of 100, a key released 40 ms
                // after the press keeps the finger down until the first tick past 100 ms.
                pendingRelease = true;
                return false;
            }
            release(now);
            // Forgetting the direction makes the next press count as a change for tweak 0x2.
            lastDirX = lastDirY = 0;
            return false;
    }
}

void ImapRtDpad::onKeyEvent(int, int key, uint16_t) {
    const ImapControlDpad& c = *control;
    const ImapGlobal& g = *g_imap;
    // While the stick is deflected it owns the pad, and key events are ignored.
    if (stick >= 1 && stick <= 8 && !g.stickFree[static_cast<size_t>(stick)]) return;
    bool ours = false;
    for (const ImapKeyBinding* b :
         {&c.keyUp, &c.keyDown, &c.keyLeft, &c.keyRight, &c.keySpeedModifier1, &c.keySpeedModifier2})
        ours = ours || bindingUsesKey(*b, key);
    if (!ours) return;
    const bool left = isBindingPressed(c.keyLeft), right = isBindingPressed(c.keyRight);
    const bool up = isBindingPressed(c.keyUp), down = isBindingPressed(c.keyDown);
    // Opposite keys cancel to 0 but still count as pressed below, so the finger stays down and
    // heads for the origin.
    const int dirX = int{right} - int{left}, dirY = int{down} - int{up};
    deadzoneX = dirX * c.deadzoneRadius;
    deadzoneY = dirY * c.deadzoneRadius;
    if (!update(left || right || up || down)) return;
    // With this tweak a change of direction makes the finger jump straight to the dead zone edge.
    // Straight directions also get a tiny sideways shift: from an origin of (20, 70) with radius
    // 2, right goes to (22, 69.972).
    if ((c.tweaks & 0x2) && (dirX != lastDirX || dirY != lastDirY)) {
        double px = originX + deadzoneX, py = originY + deadzoneY;
        if (dirY == 0 && dirX != 0) py -= 0.028;
        if (dirX == 0 && dirY != 0) px -= 0.029;
        place(px, py);
        lastDirX = dirX, lastDirY = dirY;
    }
    const double r = radius();
    double ox = dirX * r, oy = dirY * r * imapScreenAspect();
    // Dividing by the square root of two keeps diagonals as long as straight moves: a radius of 10
    // gives about 7.07 on each axis before the aspect is applied.
    if (dirX != 0 && dirY != 0) ox /= kSqrt2, oy /= kSqrt2;
    // The key target is not clamped: a pad near an edge drives past it.
    targetX = originX + ox;
    targetY = originY + oy;
}

void ImapRtDpad::onGamepadAnalogEvent(int pad, const UiGamepadAnalogState* record) {
    ImapGlobal& g = *g_imap;
    float sx = 0, sy = 0;
    if (!imapReadStick(stick, pad, record, sx, sy) || !imapStickIndexValid(stick)) return;
    const auto i = static_cast<size_t>(stick);
    const double r = radius();
    const int64_t now = imapNowNs();
    bool pressed = true;
    if (sx == 0 && sy == 0) {
        // Only the first centred reading counts as a release; repeated ones would otherwise keep
        // restarting the rest time.
        if (g.stickFree[i]) return;
        g.stickFree[i] = true;
        g.stickFreeSinceNs[i] = now;
        pressed = false;
    } else if (state == Idle) {
        // An idle pad starts only from a stick that is free and rested: one centred at 500 ms
        // starts nothing before 600 ms. A stick still marked as deflected must return to the
        // centre first.
        if (!g.stickFree[i] || now < g.stickFreeSinceNs[i] + kStickRestNs) return;
        // The keys wait from the first deflection on.
        g.stickFree[i] = false;
    } else {
        g.stickFree[i] = false;
    }
    deadzoneX = sx * control->deadzoneRadius;
    // A positive stick value means up, while screen y grows downward, hence the minus sign.
    deadzoneY = -sy * control->deadzoneRadius;
    if (!update(pressed)) return;
    // Unlike the key target, this one stays on the screen: an origin of 10 with a radius of 15 and
    // the stick fully left gives -5, which becomes 0.
    targetX = std::clamp(originX + sx * r, 0.0, 100.0);
    targetY = std::clamp(originY - sy * r * imapScreenAspect(), 0.0, 100.0);
}

void ImapRtDpad::onTimerEvent(const int64_t& now) {
    const ImapControlDpad& c = *control;
    if (state == WaitExclusive) {
        // There is no return after a finished wait, so the first step toward the target is taken
        // in this same tick.
        if (!exclusiveWaitOver(this, c, now)) return;
        state = c.activationTime != 0 ? Activating : Moving;
        place(curX, curY);
        g_imap->exclusiveOwners.insert(this);
    }
    if (state != Idle) lastActiveNs = now;
    if (state == RepressWait) {
        if (now > releaseNs + kRepressNs) {
            // After the pause the finger lands on the origin itself, without the dead zone shift
            // of an immediate press.
            curX = originX, curY = originY;
            place(curX, curY);
            if (c.activationTime != 0) {
                pressNs = now;
                state = Activating;
            } else {
                state = Moving;
            }
        }
        return;
    }
    // Carries out the release that update postponed; it comes before the movement code, so a
    // lifted finger is not placed again.
    if (pendingRelease && now > pressNs + int64_t{c.dpadExpiryTime} * kMs) {
        release(now);
        return;
    }
    if (state == Activating && now > pressNs + int64_t{c.activationTime} * kMs) state = Moving;
    if (state != Activating && state != Moving) return;
    const double speed = state == Activating ? c.activationSpeed : c.speed;
    const double dx = targetX - curX, dy = targetY - curY;
    const double dist = std::hypot(dx, dy);
    // Stopping here also keeps the division by dist below away from zero.
    if (dist < 0.01) {
        state = AtTarget;
        return;
    }
    if (speed == 0) return;
    const double sx = dx / dist * perTick(speed), sy = dy / dist * perTick(speed);
    // A step longer than the way left snaps to the target instead of overshooting. With (3, 4) to
    // go, a step of 1 moves by (0.6, 0.8), while a step of 10 would move by (6, 8) and so ends
    // exactly on the target.
    if (std::fabs(sx) > std::fabs(dx) || std::fabs(sy) > std::fabs(dy)) {
        curX = targetX, curY = targetY;
        state = AtTarget;
    } else {
        curX += sx, curY += sy;
        if (c.tweaks & 0x1) curX += 0.001, curY += 0.001;
    }
    place(curX, curY);
}

void ImapRtDpad::onEnableChanged(bool enabled) {
    if (!enabled) abort();
}

// Freeing the stick lets the keys work again. The lift goes through update, so if the expiry time
// has not passed the finger stays down and a later tick lifts it.
void ImapRtDpad::abort() {
    ImapGlobal& g = *g_imap;
    if (imapStickIndexValid(stick)) {
        g.stickFree[static_cast<size_t>(stick)] = true;
        g.stickFreeSinceNs[static_cast<size_t>(stick)] = imapNowNs();
    }
    update(false);
}

void imapDpadEnableCallback(ImapRt* runtime, bool enabled) {
    auto* dpad = static_cast<ImapRtDpad*>(runtime);
    if (enabled || dpad->state == ImapRtDpad::Idle) return;
    const ImapControlDpad& c = *dpad->control;
    // The keys are forgotten before the abort, and only for a pad in use; an idle one returns
    // above.
    for (const ImapKeyBinding* b :
         {&c.keyLeft, &c.keyRight, &c.keyUp, &c.keyDown, &c.keySpeedModifier1, &c.keySpeedModifier2})
        imapForgetPressedKeys(*b);
    dpad->abort();
}

// --- FreeLook

ImapRtFreeLook::ImapRtFreeLook(ImapControlFreeLook& c) : control(&c), originX(c.x), originY(c.y) {
    setUp(this, c);
    for (const ImapKeyBinding* b : {&c.key, &c.keyUp, &c.keyDown, &c.keyLeft, &c.keyRight})
        ImapUtils::registerKeys(this, *b);
}

void ImapRtFreeLook::place(double px, double py) { setTouch(touch, px, py); }

// Ties the pointer to the look: raw input starts from the shared raw position, which must be set
// beforehand. mouseKeyUp undoes all three steps.
void ImapRtFreeLook::holdPointer() {
    const ImapGlobal& g = *g_imap;
    imapPlayerEnableRawMouseAt(true, control->mouseAcceleration, g.rawPointerX, g.rawPointerY);
    imapPlayerClipCursorToWindow(true, false);
    imapPlayerShowCursor(false);
}

// Moves the finger, or lifts it when the point leaves the screen. With a delay it then waits in
// EdgeWait and the caller's handler resumes later; without one it goes down again at the origin in
// the same call.
void ImapRtFreeLook::moveTo(double nx, double ny, int64_t now, bool carryOffset) {
    if (nx < 0 || nx > 100 || ny < 0 || ny > 100) {
        lift(touch);
        if (carryOffset) {
            // Mouse positions are measured from the start of the look, so the distance already
            // covered must be taken off. With the origin at 50 and the finger at 99, a move to 101
            // subtracts 49; half a percent further then gives 52.5, not 101.5.
            accumX -= curX - originX;
            accumY -= curY - originY;
        }
        if (control->delay != 0) {
            state = EdgeWait;
            edgeStartNs = now;
            return;
        }
        nx = originX, ny = originY;
    }
    place(nx, ny);
    curX = nx, curY = ny;
}

void ImapRtFreeLook::onKeyEvent(int, int key, uint16_t) {
    const ImapControlFreeLook& c = *control;
    // Device type 0 drags with the direction keys on each tick; type 1 follows the mouse while its
    // key is held.
    if (c.deviceType == 0) {
        if (bindingUsesKey(c.keyLeft, key) || bindingUsesKey(c.keyRight, key) || bindingUsesKey(c.keyDown, key) ||
            bindingUsesKey(c.keyUp, key))
            keyboardKey();
    } else if (c.deviceType == 1 && bindingUsesKey(c.key, key)) {
        const bool held = isBindingPressed(c.key);
        if (held && state == Idle)
            mouseKeyDown(key);
        else if (!held && state != Idle)
            mouseKeyUp();
    }
}

void ImapRtFreeLook::keyboardKey() {
    const ImapControlFreeLook& c = *control;
    ImapGlobal& g = *g_imap;
    const bool any = isBindingPressed(c.keyLeft) || isBindingPressed(c.keyRight) || isBindingPressed(c.keyDown) ||
                     isBindingPressed(c.keyUp);
    if (!any) {
        lift(touch);
        state = Idle;
        g.freeLookState = 0;
        return;
    }
    // Further direction keys need no work here, because the tick reads which ones are held.
    if (state != Idle) return;
    curX = originX, curY = originY;
    if (c.exclusive) {
        beginExclusiveWait(this);
        state = WaitExclusive;
        g.freeLookState = 3;
        return;
    }
    place(originX, originY);
    state = Moving;
    g.freeLookState = 1;
}

void ImapRtFreeLook::mouseKeyDown(int key) {
    const ImapControlFreeLook& c = *control;
    ImapGlobal& g = *g_imap;
    // Cleared first, so mouseKeyUp sends a button event to the host only if this key filled the
    // flags in.
    buttonUpFlags = buttonUpData = 0;
    ImapUtils::mouseButtonInput(key, buttonUpFlags, buttonUpData);
    // The ordinary mouse touch is switched off and lifted for the time of the look; mouseKeyUp
    // switches it back on.
    g.mouseTouchEnabled = false;
    if (g.mouseTouch) g.mouseTouch->release();
    savedCursorX = g.lastMouseEvent.windowX;
    savedCursorY = g.lastMouseEvent.windowY;
    curX = originX, curY = originY;
    // The origin in window pixels: a width of 1280 and an origin of 50 give 640. Raw input starts
    // from the same pixel, so the first offset is measured from zero.
    startPixelX = static_cast<int32_t>(g.glWidth * originX / 100);
    startPixelY = static_cast<int32_t>(g.glHeight * originY / 100);
    accumX = accumY = 0;
    g.rawPointerX = startPixelX;
    g.rawPointerY = startPixelY;
    // During the wait the pointer stays free. The wait ends in onMouseEvent, since the tick
    // handler ignores this device type.
    if (c.exclusive) {
        beginExclusiveWait(this);
        state = WaitExclusive;
        return;
    }
    holdPointer();
    place(originX, originY);
    state = Moving;
}

void ImapRtFreeLook::mouseKeyUp() {
    ImapGlobal& g = *g_imap;
    imapPlayerEnableRawMouse(false, control->mouseAcceleration, ImapMouseEvent{});
    startPixelX = savedCursorX, startPixelY = savedCursorY;
    // The saved position is relative to the window, so the window offset is added to get back to
    // where the look began.
    imapPlayerSetMouseCursorPos(savedCursorX + g.glX, savedCursorY + g.glY);
    imapPlayerClipCursorToWindow(false, false);
    imapPlayerShowCursor(true);
    lift(touch);
    state = Idle;
    g.mouseTouchEnabled = true;
    if (buttonUpFlags != 0) {
        imapSendHostMouseInput(buttonUpFlags, buttonUpData);
        // Cleared after sending, so the same button event is not sent twice.
        buttonUpFlags = buttonUpData = 0;
    }
}

void ImapRtFreeLook::onMouseEvent(int kind, const ImapMouseEvent* event, int) {
    const ImapControlFreeLook& c = *control;
    ImapGlobal& g = *g_imap;
    if (c.deviceType != 1 || event == nullptr) return;
    const int64_t now = imapNowNs();
    if (state == WaitExclusive) {
        if (!exclusiveWaitOver(this, c, now)) return;
        holdPointer();
        place(curX, curY);
        state = Moving;
        g.exclusiveOwners.insert(this);
        return;
    }
    if (kind != 3 || (state != Moving && state != EdgeWait)) return;
    // With a sensitivity of 0.5, moving 100 pixels in a window 1000 wide gives 0.1 times 50, or 5
    // percent of the screen.
    const double scale = c.sensitivity * 100;
    double nx = (g.glWidth == 0 ? 0 : double(event->windowX - startPixelX) / g.glWidth) * scale + originX + accumX;
    double ny = (g.glHeight == 0 ? 0 : double(event->windowY - startPixelY) / g.glHeight) * scale + originY + accumY;
    if (state == EdgeWait) {
        // Movement during the delay is dropped. Afterwards the look starts afresh: finger at the
        // origin, carried offset zero and raw pointer back on the start pixel, so that the next
        // event measures from there.
        if (now <= edgeStartNs + int64_t{c.delay} * kMs) return;
        nx = originX, ny = originY;
        accumX = accumY = 0;
        state = Moving;
        g.rawPointerX = startPixelX;
        g.rawPointerY = startPixelY;
        imapPlayerEnableRawMouseAt(true, c.mouseAcceleration, g.rawPointerX, g.rawPointerY);
    }
    moveTo(nx, ny, now, true);
}

void ImapRtFreeLook::onTimerEvent(const int64_t& now) {
    const ImapControlFreeLook& c = *control;
    ImapGlobal& g = *g_imap;
    if (c.deviceType != 0 || state == Idle) return;
    if (state == WaitExclusive) {
        if (!exclusiveWaitOver(this, c, now)) return;
        place(curX, curY);
        state = Moving;
        g.freeLookState = 1;
        g.exclusiveOwners.insert(this);
        return;
    }
    lastActiveNs = now;
    const int h = int{isBindingPressed(c.keyRight)} - int{isBindingPressed(c.keyLeft)};
    const int v = int{isBindingPressed(c.keyDown)} - int{isBindingPressed(c.keyUp)};
    // Each step builds on the last position rather than on a fixed start, which is why moveTo is
    // told not to carry an offset. The aspect makes vertical speed equal to horizontal speed in
    // pixels.
    double nx = curX + h * perTick(c.speed);
    double ny = curY + v * perTick(c.speed) * imapScreenAspect();
    if (state == EdgeWait) {
        if (now <= edgeStartNs + int64_t{c.delay} * kMs) return;
        nx = originX, ny = originY;
        state = Moving;
    }
    moveTo(nx, ny, now, false);
}

void ImapRtFreeLook::onEnableChanged(bool enabled) {
    // Focus loss: the mouse look gives the pointer back as its key-up would.
    if (!enabled && control->deviceType == 1 && state != Idle) mouseKeyUp();
}

// For the keyboard look, the shared freeLookState must be reset as well, or it would still report
// a drag.
void ImapRtFreeLook::abort() {
    if (control->deviceType == 1 && state != Idle) {
        // The pointer goes back and the left button touches again.
        mouseKeyUp();
        return;
    }
    touch.release();
    state = Idle;
    if (control->deviceType == 0) g_imap->freeLookState = 0;
}

// --- Rotate

ImapRtRotate::ImapRtRotate(ImapControlRotate& c)
    : centreX(c.x), centreY(c.y), control(&c), radiusPixels(g_imap->fbWidth * c.xRadius / 100) {
    setUp(this, c);
    ImapUtils::registerKeys(this, c.keyClock);
    ImapUtils::registerKeys(this, c.keyAntiClock);
}

void ImapRtRotate::onKeyEvent(int, int key, uint16_t) {
    const ImapControlRotate& c = *control;
    if (!bindingUsesKey(c.keyClock, key) && !bindingUsesKey(c.keyAntiClock, key)) return;
    const bool held = isBindingPressed(c.keyClock) || isBindingPressed(c.keyAntiClock);
    // Tweak 0x1 leaves out the finger resting on the centre, so that only the circling one is
    // used.
    const bool centreFinger = !(c.tweaks & 0x1);
    if (held) {
        // A second key pressed during a rotation must not restart the angle; the tick picks the
        // direction from the held keys.
        if (state != Idle) return;
        angle = c.startingAngle;
        pressNs = imapNowNs();
        if (c.exclusive) {
            beginExclusiveWait(this);
            state = WaitExclusive;
            return;
        }
        // Flushed at the end of the entry point.
        if (centreFinger) centreTouch.set(static_cast<float>(centreX), static_cast<float>(centreY));
        state = Activating;
        return;
    }
    if (state == Idle) return;
    if (centreFinger) lift(centreTouch);
    lift(touch);
    state = Idle;
}

void ImapRtRotate::onTimerEvent(const int64_t& now) {
    const ImapControlRotate& c = *control;
    const ImapGlobal& g = *g_imap;
    if (state == WaitExclusive) {
        if (!exclusiveWaitOver(this, c, now)) return;
        if (!(c.tweaks & 0x1)) setTouch(centreTouch, centreX, centreY);
        state = Activating;
        g_imap->exclusiveOwners.insert(this);
        return;
    }
    if (state != Activating && state != Rotating) return;
    lastActiveNs = now;
    if (state == Activating) {
        // The circling finger joins only after the activation time, counted from the key press
        // even if an exclusive wait came between.
        if (now < pressNs + int64_t{c.activationTime} * kMs) return;
        state = Rotating;
    }
    const bool cw = isBindingPressed(c.keyClock), acw = isBindingPressed(c.keyAntiClock);
    // With both keys held the finger stays where it is.
    if (cw && acw) return;
    const float theta = static_cast<float>(angle * std::numbers::pi / 180);
    // The pixel radius was fixed from the framebuffer width at construction. Dividing it by width
    // and height separately keeps the path round: 160 pixels at 1600 by 900 are 10 percent across
    // and 17.8 percent down.
    curX = std::cos(theta) * radiusPixels * 100 / (g.fbWidth == 0 ? 1 : g.fbWidth) + centreX;
    curY = centreY - std::sin(theta) * radiusPixels * 100 / (g.fbHeight == 0 ? 1 : g.fbHeight);
    setTouch(touch, curX, curY);
    XLOGFD(kLogModule, "Updated Theta {}, x {}, y {}\n", angle, curX, curY);
    const double step = c.speed / 1000.0 * IMAP_TICK_MS;
    // The angle is in degrees and the speed in degrees per second. Screen y is subtracted above,
    // so 90 is the top and 0 the right; a falling angle therefore turns clockwise.
    angle += cw ? -step : step;
}

void ImapRtRotate::onEnableChanged(bool enabled) {
    if (!enabled) abort();
}

void ImapRtRotate::abort() {
    touch.release();
    centreTouch.release();
    state = Idle;
}

// --- Tilt

ImapRtTilt::ImapRtTilt(ImapControlTilt& c) : control(&c) {
    for (const ImapKeyBinding* b : {&c.keyUp, &c.keyDown, &c.keyLeft, &c.keyRight}) ImapUtils::registerKeys(this, *b);
}

// Level gives (0, 0, 1); an angleX of 30 degrees alone gives about (0.5, 0, 0.87).
void ImapRtTilt::sendAccelerometer() {
    const auto rad = [](double deg) { return static_cast<float>(deg * std::numbers::pi / 180); };
    const float ax = rad(angleX), ay = rad(angleY);
    imapSendAccelerometer(std::sin(ax), std::sin(ay), std::cos(ax) * std::cos(ay));
}

void ImapRtTilt::onKeyEvent(int, int key, uint16_t) {
    const ImapControlTilt& c = *control;
    if (!bindingUsesKey(c.keyUp, key) && !bindingUsesKey(c.keyDown, key) && !bindingUsesKey(c.keyLeft, key) &&
        !bindingUsesKey(c.keyRight, key))
        return;
    // An axis is active only when exactly one of its two keys is held, so the tick can tell the
    // direction from a single key.
    const bool h = isBindingPressed(c.keyLeft) != isBindingPressed(c.keyRight);
    const bool v = isBindingPressed(c.keyUp) != isBindingPressed(c.keyDown);
    // Letting go of an axis levels it at once with autoReset; otherwise the last angle stays.
    if (horizActive && !h && c.autoReset) {
        angleX = 0;
        sendAccelerometer();
    }
    if (vertActive && !v && c.autoReset) {
        angleY = 0;
        sendAccelerometer();
    }
    horizActive = h;
    vertActive = v;
    // An abort left a reset to do. This event finishes it and returns, so it does not also begin
    // an exclusive wait.
    if (state == Resetting) {
        if (c.autoReset) {
            angleX = angleY = 0;
            sendAccelerometer();
        }
        state = Idle;
        return;
    }
    if (c.exclusive) {
        beginExclusiveWait(this);
        state = WaitExclusive;
    }
}

void ImapRtTilt::onTimerEvent(const int64_t& now) {
    const ImapControlTilt& c = *control;
    if (state == WaitExclusive) {
        if (!exclusiveWaitOver(this, c, now)) return;
        state = Active;
        g_imap->exclusiveOwners.insert(this);
        return;
    }
    if (state == Resetting) {
        if (c.autoReset) {
            angleX = angleY = 0;
            sendAccelerometer();
        }
        state = Idle;
    }
    // A control that is not exclusive stays in Idle and tilts on these two flags alone.
    if (!horizActive && !vertActive) return;
    const auto tilt = [&c](double angle, bool negative) {
        const double a = angle + (negative ? -1 : 1) * perTick(c.speed);
        // Keeps the angle within the limit on both sides: 29.5 plus a step of 1 with a limit of 30
        // gives 30, and the mirrored case gives -30.
        return std::fabs(a) < c.maxAngle ? a : std::copysign(c.maxAngle, a);
    };
    if (horizActive) angleX = tilt(angleX, isBindingPressed(c.keyLeft));
    if (vertActive) angleY = tilt(angleY, isBindingPressed(c.keyDown));
    sendAccelerometer();
}

void ImapRtTilt::abort() {
    vertActive = horizActive = false;
    // Levelling is left to the next tick or key event, which sees Resetting and sends the zero
    // angles if autoReset is set.
    if (state == Active || state == WaitExclusive) state = Resetting;
}

// --- Factories

void imapRegisterMoveRtFactories() {
    // The casts in these factories are unchecked, so each type must be paired with its own control
    // class. The runtime keeps a pointer to the control, which must therefore outlive it.
    imapSetRtFactory(ImapControlType::Dpad, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtDpad>(static_cast<ImapControlDpad&>(c));
    });
    imapSetRtFactory(ImapControlType::FreeLook, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtFreeLook>(static_cast<ImapControlFreeLook&>(c));
    });
    imapSetRtFactory(ImapControlType::Rotate, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtRotate>(static_cast<ImapControlRotate&>(c));
    });
    imapSetRtFactory(ImapControlType::Tilt, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtTilt>(static_cast<ImapControlTilt&>(c));
    });
}
