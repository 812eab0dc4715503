/*
 * Turns mouse motion, or a stick fed in as mouse motion, into a finger drag that pans the view,
 * and locks the host cursor on request. Key events, the start callback and the timer move the pan
 * between states; start fixes a centre both in percent and in pixels, and handleMove turns the
 * pointer's distance from that centre into a finger position. When the finger leaves its range it
 * is lifted and landed on the centre again, with accumX and accumY carrying the difference. The
 * cursor, raw mouse and touch state is shared through g_imap, so whatever start takes over, stop
 * has to hand back.
 */
#include "imap/ImapRtPan.h"

#include <cmath>
#include <set>

#include "gcall/Gcall.h"
#include "imap/ImapUtils.h"
#include "ui/UiGamepad.h"
#include "ui/UiKeyCode.h"
#include "ui/UiPointer.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;
constexpr int64_t kMs = 1'000'000;
constexpr int64_t kRecentreNs = 200 * kMs;   // drift check and periodic recentre
constexpr int64_t kLookGraceNs = 50 * kMs;   // look-around release
constexpr int64_t kLookPressNs = 100 * kMs;  // look-around press
constexpr int64_t kIdleTapNs = 100 * kMs;
// Integer arithmetic: 1000 / 125 is 8, so moves are at least 8 ms apart when the rate limit is on.
constexpr int64_t kMoveIntervalNs = 1000 / 125 * kMs;
constexpr int64_t kRelandNs = 20 * kMs;  // a Lifted finger goes back down
constexpr int kGamepadStep = 20;

const std::set<int> kMouseButtons = {UI_KEY_MOUSE_LBUTTON, UI_KEY_MOUSE_MBUTTON, UI_KEY_MOUSE_RBUTTON,
                                     UI_KEY_MOUSE_XBUTTON1, UI_KEY_MOUSE_XBUTTON2};

// A zero-sized screen has no percent: its offsets are 0.
double per(double v, double size) { return size == 0 ? 0 : v / size; }

// Both edges count as on the screen: 0 and 100 are inside, 100.1 is not.
bool outside(double v) { return v < 0 || v > 100; }

}  // namespace

// --- The built-in curve

const std::vector<double>& imapPanCurveInputs() {
    // Ascending inputs, paired by index with imapPanCurveOutputs. Both lists hold 81 entries (8 +
    // 24 + 20 + 29 here), so adding or removing a value in one needs the same in the other. For
    // example, index 8 pairs 135 with 85.9.
    static const std::vector<double> inputs = [] {
        std::vector<double> v = {1, 5.192307692, 10.5885, 16.2857, 22.5, 49.09, 80.4807, 116.5909};
        for (int i = 1; i <= 24; ++i) v.push_back(135.0 * i);
        for (int i = 2; i <= 21; ++i) v.push_back(3240.0 * i);
        // The jump from 68040 to 7128000 is the table's own.
        for (int i = 0; i < 29; ++i) v.push_back(7128000.0 + 324000.0 * i);
        return v;
    }();
    return inputs;
}

const std::vector<double>& imapPanCurveOutputs() {
    static const std::vector<double> outputs = {
        1,      5,      10,     15,     20,     40,     60,     80,     85.9,   145.9,  189.9,  226.9,  263.9,  295.9,
        324.9,  351.9,  377.9,  402.9,  425.9,  448.9,  469.9,  489.9,  509.9,  529.9,  547.9,  565.9,  583.9,  599.9,
        616.9,  633.9,  648.9,  671.3,  987.3,  1234.3, 1445.3, 1628.3, 1798.3, 1950.3, 2098.3, 2233.3, 2373.3, 2539.3,
        2643.2, 2765.2, 2880.2, 2991.2, 3096.2, 3197.2, 3297.2, 3391.2, 3487.2, 3577.2, 3662.2, 3750.2, 3836.2, 3921.2,
        4009.2, 4096.2, 4174.2, 4255.2, 4339.2, 4419.2, 4492.2, 4575.8, 4654.2, 4727.2, 4795.2, 4864.2, 4929.2, 4993.2,
        5076.2, 5121.2, 5190.2, 5260.2, 5320.2, 5392.2, 5454.2, 5515.2, 5573.2, 5633.2, 5691.2};
    return outputs;
}

// --- Pan

ImapRtPan::ImapRtPan(ImapControlPan& c)
    : control(&c),
      x(c.x),
      y(c.y),
      lButtonX(c.lButtonX),
      lButtonY(c.lButtonY),
      tapX(c.tapX < 0 ? c.x : c.tapX),
      tapY(c.tapY < 0 ? c.y : c.tapY),
      lookAroundX(c.lookAroundX),
      lookAroundY(c.lookAroundY),
      holdMode((c.tweaks & 0x20) != 0) {
    imapParsePositionExpr(c.xExpr, xTerms);
    imapParsePositionExpr(c.yExpr, yTerms);
    imapParsePositionExpr(c.lButtonXExpr, lButtonXTerms);
    imapParsePositionExpr(c.lButtonYExpr, lButtonYTerms);
    imapParsePositionExpr(c.lookAroundXExpr, lookAroundXTerms);
    imapParsePositionExpr(c.lookAroundYExpr, lookAroundYTerms);
    ImapUtils::parseGamepadStick(c.gamepadStick, stick);
    ImapUtils::registerKeys(this, c.keyLookAround);
    ImapUtils::registerKeys(this, c.keyStartStop);
    ImapUtils::registerKeys(this, c.keySuspend);
    // Without this package flag the curve is not filled here, and curveMode stays false on an
    // empty curve even when its tweak bit is set.
    if (g_imap->isFreeFirePackage) setData(curve, imapPanCurveInputs(), imapPanCurveOutputs());
    startCallback = imapPanImgDetect;
}

bool ImapRtPan::curveMode() const { return (control->tweaks & 0x4000) && !curve.empty(); }

// Gives the finger position in percent for a pointer offset. accumX has two units: percent in the
// plain mode, raw scaled pixels in curve mode, where it is added before the curve is applied. The
// curve takes a magnitude, so the sign is put back afterwards. Plain example: centreX 50, rawX 96,
// width 1920 and accumX 0 give 55. offY arrives already in percent.
void ImapRtPan::candidate(double rawX, double offY, double& nx, double& ny) const {
    const double w = g_imap->fbWidth;
    if (curveMode()) {
        const double v = rawX + accumX;
        nx = centreX + (v < 0 ? -1 : 1) * per(imapSplineValue(curve, std::fabs(v)), w) * 100;
    } else {
        nx = centreX + per(rawX, w) * 100 + accumX;
    }
    ny = centreY + accumY + offY;
}

void ImapRtPan::place(double px, double py, bool snap) {
    touch.set(static_cast<float>(px), static_cast<float>(py), snap);
    imapFlushTouchPoints();
}

// Besides moving the finger, records the offsets it was moved for. The next recentre measures the
// newest increment against prevRawX and prevRawY.
void ImapRtPan::moveTo(double px, double py, double rawX, double offY, int64_t now) {
    curX = px, curY = py;
    place(px, py, (control->tweaks & 0x40) != 0);
    lastMoveNs = now;
    prevRawX = rawX;
    prevRawY = offY;
}

// True once no lift is waiting to reach the guest. While one is, each call tries the flush again,
// and callers must not move the finger until it succeeds, or the guest would see a drag instead of
// a lift and a new touch. Lifted is left out of the landing below because handleMove lands that
// finger itself.
bool ImapRtPan::liftDelivered() {
    if (!liftUnsent) return true;
    imapFlushIfDirty();
    if (g_imapTouch.touchDirty) return false;
    liftUnsent = false;
    // The landing that waited, now that the guest has seen the finger go up.
    if (state == Active || state == LookAround || state == ShootCentred || state == Nudge) place(curX, curY, false);
    return true;
}

// Enters a panning state: takes the mouse over, anchors the centre and puts the finger down there.
// Asking for the current state does nothing, except for LookAround, which is anchored afresh. A
// caller that wants a restart in the same state must leave it first.
void ImapRtPan::start(int newState) {
    ImapGlobal& g = *g_imap;
    if (state == newState && newState != LookAround) return;
    XLOGFD(kLogModule, "called {} with newState {}\n", "ImapRtPan::start", newState);
    // stop turns this on again when the pan goes to Inactive, Suspended or PausedByTap.
    g.mouseTouchEnabled = false;
    if (g.mouseTouch && g.mouseTouch->slot >= 0) {
        g.mouseTouch->release();
        imapFlushTouchPoints();
    }
    // The runtime's own record of the host buttons stands for the window's.
    if (g.mouseButtons != 0) ImapUtils::releaseHostMouseButtons(kMouseButtons);
    double rx = x, ry = y;
    if (newState == LookAround) {
        rx = lookAroundX, ry = lookAroundY;
    } else if (newState == ShootCentred) {
        rx = lButtonX, ry = lButtonY;
    }
    if (newState == Nudge) nudgeStartNs = imapNowNs();
    centreX = rx, centreY = ry;
    // The same point as centreX and centreY, in pixels: width 1280 and centreX 62.5 give 800. The
    // raw pointer is set to it as well, so a mouse that has not moved yields an offset of zero.
    centrePixelX = static_cast<int32_t>(g.fbWidth * centreX / 100);
    centrePixelY = static_cast<int32_t>(g.fbHeight * centreY / 100);
    curX = rx, curY = ry;
    accumX = accumY = 0;
    prevRawX = centrePixelX;
    prevRawY = centrePixelY;
    g.rawPointerX = centrePixelX;
    g.rawPointerY = centrePixelY;
    imapPlayerEnableRawMouseAt(true, control->mouseAcceleration, g.rawPointerX, g.rawPointerY);
    // stop leaves the cursor hidden when it pauses for a tap, so coming back from there needs no
    // second hiding.
    if (state != PausedByTap) {
        imapPlayerShowCursor(false);
        imapShowCrosshair(true);
    }
    imapPlayerClipCursorToWindow(true, false);
    // With a lift still unsent, liftDelivered does this landing later from curX and curY.
    if (!liftUnsent) place(curX, curY, false);
    state = newState;
}

// Leaves panning and lifts the finger whatever the new state is. The pointer goes back to the user
// for Inactive and Suspended; PausedByTap keeps it hidden and confined, and the look-around states
// skip that whole block, since panning soon goes on.
void ImapRtPan::stop(int newState) {
    ImapGlobal& g = *g_imap;
    if (state == newState) return;
    imapPlayerEnableRawMouse(false, control->mouseAcceleration, ImapMouseEvent{});
    // In hold mode the up event noted when the start key went down is sent here. Clearing the
    // flags keeps a second stop from sending it again.
    if (holdMode && buttonUpFlags != 0) {
        imapSendHostMouseInput(buttonUpFlags, buttonUpData);
        buttonUpFlags = buttonUpData = 0;
    }
    XLOGFD(kLogModule, "called {} with newState {}\n", "ImapRtPan::stop", newState);
    if (newState == Inactive || newState == Suspended || newState == PausedByTap) {
        // Reuses the centre fields as the pointer's resting place: the middle of the window (width
        // 1600 gives 800), or in hold mode where the cursor was before the pan. glX and glY then
        // turn it into a position outside the window's own coordinates. The next start overwrites
        // both fields.
        centrePixelX = g.glWidth * 50 / 100;
        centrePixelY = g.glHeight * 50 / 100;
        if (holdMode) centrePixelX = savedCursorX, centrePixelY = savedCursorY;
        g.rawPointerX = centrePixelX;
        g.rawPointerY = centrePixelY;
        imapPlayerSetMouseCursorPos(centrePixelX + g.glX, centrePixelY + g.glY);
        if (newState == PausedByTap) {
            imapPlayerClipCursorToWindow(true, false);
        } else {
            imapPlayerClipCursorToWindow(false, false);
            imapPlayerShowCursor(true);
            imapShowCrosshair(false);
            shootTouch.release();
        }
        g.mouseTouchEnabled = true;
    }
    touch.release();
    imapFlushTouchPoints();
    state = newState;
}

// Key side of the state machine; type 1 is down and 2 is up. States that fall to the default
// ignore keys and are ended by the timer or by mouse motion.
void ImapRtPan::onKeyEvent(int type, int key, uint16_t) {
    const ImapControlPan& c = *control;
    const int64_t now = imapNowNs();
    // Taken before start moves the pointer, so that stop can put the cursor back where the user
    // left it.
    if ((state == Inactive || state == PausedByTap) && holdMode) {
        savedCursorX = g_imap->lastMouseEvent.windowX;
        savedCursorY = g_imap->lastMouseEvent.windowY;
    }
    const bool down = type == 1, up = type == 2;
    const bool startKey = bindingUsesKey(c.keyStartStop, key);
    const bool suspendKey = bindingUsesKey(c.keySuspend, key);
    const bool lookKey = bindingUsesKey(c.keyLookAround, key);
    // With this bit set the pan begins with the Nudge movement, which the timer plays and then
    // turns into Active.
    const int panning = (c.tweaks & 0x10000) ? Nudge : Active;
    switch (state) {
        case Inactive:
        case PausedByTap:
            if (!startKey || !down) return;
            // The other exclusive controls are aborted at once, but this one starts from
            // onTimerEvent, after exclusiveDelay has passed since their last activity.
            if (c.exclusive) {
                ImapUtils::abortOtherExclusive(this);
                state = WaitExclusive;
                lastActiveNs = now;
                return;
            }
            buttonUpFlags = buttonUpData = 0;
            ImapUtils::mouseButtonInput(key, buttonUpFlags, buttonUpData);
            start(panning);
            return;
        case Active:
        case ShootCentred:
            // Without hold mode a second press ends the pan; in hold mode releasing the key does.
            if (startKey && down && !holdMode) {
                stop(Inactive);
            } else if (startKey && up && holdMode) {
                stop(Inactive);
            } else if (lookKey && down) {
                // The pan finger lifts now, and the timer lands it on the look-around point after
                // kLookPressNs, so the guest sees two separate touches.
                stop(LookAroundPressed);
                lookPressNs = now;
            } else if (suspendKey && down) {
                stop(Suspended);
            }
            return;
        case LookAroundPressed:
        case LookAround:
            if (lookKey && up) {
                stop(LookAroundReleased);
                lookReleaseNs = now;
            }
            return;
        // The way back to Active is not here: handleMove takes it on the first move after the
        // grace time. Pressing the look key before then resumes LookAround without the press
        // delay.
        case LookAroundReleased:
            if (startKey && down)
                stop(Inactive);
            else if (lookKey && down)
                start(LookAround);
            return;
        case Suspended:
            if (suspendKey && up)
                start(panning);
            else if (startKey && up && holdMode)
                stop(Inactive);
            return;
        default: return;
    }
}

void ImapRtPan::onMouseEvent(int kind, const ImapMouseEvent* event, int) {
    if (event != nullptr) handleMove(kind, event, control->sensitivity);
}

// Handles motion (kind 3) and the shoot button going down (4) and up (5), with s as the
// sensitivity of the device that moved. Motion becomes a candidate position; if that breaks a
// limit the finger is recentred, otherwise it moves there.
void ImapRtPan::handleMove(int kind, const ImapMouseEvent* event, double s) {
    if (state != Active && state != LookAround && state != LookAroundReleased && state != ShootCentred &&
        state != Lifted)
        return;
    const ImapControlPan& c = *control;
    const int32_t t = c.tweaks;
    const int64_t now = imapNowNs();
    if (kind == 4) {
        // A second press while the shoot finger is down is dropped.
        if (shootTouch.slot >= 0) return;
        // With this bit the pan finger itself goes to the shoot button and keeps panning from
        // there; otherwise a second finger presses it. stop comes first because start does not
        // lift the finger: without it the guest would see a drag to the button. Going through
        // PausedByTap keeps the cursor hidden meanwhile.
        if (t & 0x100) {
            stop(PausedByTap);
            start(ShootCentred);
        } else {
            shootTouch.set(static_cast<float>(lButtonX), static_cast<float>(lButtonY));
            imapFlushTouchPoints();
        }
        return;
    }
    if (kind == 5) {
        if (t & 0x100) {
            stop(PausedByTap);
            // After the shot the finger returns to the pan point by one of three ways: through
            // Nudge, after waitAfterShootTime on the timer, or immediately.
            if (t & 0x10000) {
                start(Nudge);
            } else if (c.waitAfterShootTime > 0) {
                state = WaitAfterShoot;
                shootWaitStartNs = now;
            } else {
                start(Active);
            }
        } else {
            shootTouch.release();
            imapFlushTouchPoints();
        }
        return;
    }
    if (kind != 3) return;
    // A skipped move loses nothing: offsets are measured from the fixed centre pixel, so the next
    // event carries the whole distance.
    if ((t & 0x8) && now - lastMoveNs < kMoveIntervalNs) return;
    if (state == LookAroundReleased) {
        // This move only restarts the pan. start anchors the pointer anew, so the distance covered
        // since the release is not applied.
        if (now - lookReleaseNs > kLookGraceNs) start(Active);
        return;
    }
    // Until the guest has the recentre's lift, the finger stays up.
    if (!liftDelivered()) return;
    const ImapGlobal& g = *g_imap;
    // rawX stays in scaled pixels because the curve needs them, while offY is already percent: 54
    // pixels down on a height of 1080, with both factors 1, give 5.
    const double rawX = (event->windowX - centrePixelX) * s;
    const double offY = per(event->windowY - centrePixelY, g.fbHeight) * s * c.sensitivityRatioY * 100;
    double nx = 0, ny = 0;
    candidate(rawX, offY, nx, ny);
    // The finger lands on the centre at the first move after kRelandNs. Motion made while it was
    // up still counts, as the next candidate includes it.
    if (state == Lifted) {
        if (now - lastResetNs >= kRelandNs) {
            curX = centreX, curY = centreY;
            place(centreX, centreY, false);
            state = Active;
        }
        return;
    }
    bool recentre = false;
    // The first matching rule sets the limits. Bits 0x4 and 0x400 raise the lower bounds to 55
    // across and 50 down. Bit 0x10 looks at horizontal distance alone: centreX 70 allows 1.2 * 70
    // = 84, and may leave the screen. Bit 0x2 sets no limit, and with none of these the screen
    // edges apply.
    if (t & (0x4 | 0x400)) {
        recentre = nx > 100 || nx < ((t & 0x4) ? 55 : 0) || ny < ((t & 0x400) ? 50 : 0) || ny > 100;
    } else if (t & 0x10) {
        recentre = std::fabs(nx - centreX) > 1.2 * (centreX > 50 ? centreX : 100 - centreX);
    } else if (!(t & 0x2)) {
        recentre = outside(nx) || outside(ny);
    }
    if (state == Active) {
        // Every 200 ms, a finger more than 10 percent off centre is recentred if the mouse has
        // covered less than 50 pixels since the last check, so the lift falls in a quiet moment.
        if ((t & 0x80) && now - driftCheckNs > kRecentreNs) {
            const int32_t moved = std::abs(event->screenX - driftScreenX) + std::abs(event->screenY - driftScreenY);
            driftScreenX = event->screenX, driftScreenY = event->screenY;
            driftCheckNs = now;
            if ((std::fabs(nx - centreX) > 10 || std::fabs(ny - centreY) > 10) && moved < 50) {
                driftScreenX = centrePixelX, driftScreenY = centrePixelY;
                recentre = true;
            }
        }
        if ((t & 0x1) && now - lastResetNs >= kRecentreNs) recentre = true;
        // The four margins are in pixels and are compared as percent: left 192 on a width of 1920
        // allows 10 percent.
        if ((t & 0x2000) &&
            (centreX - nx > per(c.left, g.fbWidth) * 100 || nx - centreX > per(c.right, g.fbWidth) * 100 ||
             centreY - ny > per(c.top, g.fbHeight) * 100 || ny - centreY > per(c.bottom, g.fbHeight) * 100))
            recentre = true;
    }
    if (!recentre) {
        moveTo(nx, ny, rawX, offY, now);
        return;
    }
    // Looking around never re-lands. The finger waits at its last position in range, and the mouse
    // must come back over the excess before it moves again.
    if (state == LookAround) {
        moveTo(curX, curY, rawX, offY, now);
        return;
    }
    // Recentre: lift, re-land on the reset point, go on by the latest increment.
    touch.release();
    imapFlushTouchPoints();
    // A lift the guest had no buffer for: the tick sends it again, then re-lands.
    if (g_imapTouch.touchDirty) liftUnsent = true;
    // Takes off the distance the finger had already covered, leaving the newest increment. With
    // centreX 50 and accumX 0, a finger at 98 and an offset now worth 53 percent, accumX becomes
    // -48 and the next candidate is 50 + 53 - 48 = 55. In curve mode the same is done in raw
    // units, so the curve sees rawX - prevRawX.
    accumX = curveMode() ? -prevRawX : accumX - (curX - centreX);
    accumY = accumY - (curY - centreY);
    lastResetNs = now;
    // The finger stays up; a later move lands it once kRelandNs has passed.
    if (t & 0x800) {
        state = Lifted;
        return;
    }
    // start clears accumX and accumY, so the carried increment is dropped on this path.
    if (t & 0x10000) {
        start(Nudge);
        return;
    }
    curX = centreX, curY = centreY;
    // The guest has not seen the lift yet. curX and curY already hold the centre, which is where
    // liftDelivered will land the finger.
    if (liftUnsent) {
        prevRawX = rawX;
        prevRawY = offY;
        return;
    }
    place(centreX, centreY, false);
    const double dx = rawX - prevRawX, dy = offY - prevRawY;
    const double len = std::hypot(dx, dy);
    // Two equal samples have no direction; the zero vector avoids dividing by zero.
    const double ux = len == 0 ? 0 : dx / len, uy = len == 0 ? 0 : dy / len;
    // Shifts the following moves by deadzoneRadius in the direction of travel: a radius of 96
    // moving right on a width of 1920 adds 5 percent. The finger itself stays on the centre until
    // the next move.
    if (t & 0x1000) {
        accumX += curveMode() ? c.deadzoneRadius * ux : per(c.deadzoneRadius * ux, g.fbWidth) * 100;
        accumY += per(c.deadzoneRadius * uy, g.fbHeight) * 100;
        prevRawX = rawX;
        prevRawY = offY;
        return;
    }
    // Computed again because accumX and accumY have changed since the first candidate.
    candidate(rawX, offY, nx, ny);
    moveTo(nx, ny, rawX, offY, now);
}

// Moves the raw pointer by the stick's deflection and passes the result to handleMove as mouse
// motion, so the stick shares the limits and recentring but has its own sensitivity.
void ImapRtPan::onGamepadAnalogEvent(int pad, const UiGamepadAnalogState* record) {
    ImapGlobal& g = *g_imap;
    float sx = 0, sy = 0;
    if (!imapReadStick(stick, pad, record, sx, sy) || !imapStickIndexValid(stick)) return;
    const auto i = static_cast<size_t>(stick);
    if (sx == 0 && sy == 0) {
        // The time is taken once, when the stick comes to rest, not on each further centred
        // reading.
        if (!g.stickFree[i]) {
            g.stickFree[i] = true;
            g.stickFreeSinceNs[i] = imapNowNs();
        }
        return;
    }
    if (state == Inactive || state == Suspended || state == PausedByTap) {
        g.stickFree[i] = false;
        return;
    }
    // The cast drops the fraction: 0.5 gives 10 pixels, while 0.04 gives 0.8 and so no motion. The
    // vertical axis is negated because window coordinates grow downwards.
    int dx = static_cast<int>(sx * kGamepadStep);
    int dy = static_cast<int>(-sy * kGamepadStep);
    if (control->mouseAcceleration) {
        int px = 0, py = 0;
        getPointerFromMouseData(dx, px);
        XLOGD(kLogModule, "Gamepad deltaX %d, pointer deltaX %d", dx, px);
        getPointerFromMouseData(dy, py);
        XLOGD(kLogModule, "Gamepad deltaY %d, pointer deltaY %d", dy, py);
        dx = px, dy = py;
    }
    g.rawPointerX += dx;
    g.rawPointerY += dy;
    imapPlayerEnableRawMouseAt(true, control->mouseAcceleration, g.rawPointerX, g.rawPointerY);
    ImapMouseEvent e;
    e.windowX = g.rawPointerX;
    e.windowY = g.rawPointerY;
    handleMove(3, &e, control->gamepadSensitivity);
}

// Ends the timed states. The lift is retried first in whatever state the pan is, so a waiting
// landing does not depend on the mouse moving.
void ImapRtPan::onTimerEvent(const int64_t& now) {
    const ImapControlPan& c = *control;
    const bool landed = liftDelivered();
    switch (state) {
        case WaitExclusive:
            lastActiveNs = now;
            // The other control's activity is read again on each tick, so the wait grows while it
            // stays active. With its last activity at 1000 ms and a delay of 200, the pan starts
            // at 1200 ms.
            if (now >= ImapUtils::otherExclusiveActivity(this) + int64_t{c.exclusiveDelay} * kMs) {
                g_imap->exclusiveOwners.clear();
                start(Active);
                g_imap->exclusiveOwners.insert(this);
            }
            return;
        case WaitAfterShoot:
            if (now - shootWaitStartNs > int64_t{c.waitAfterShootTime} * kMs) start(Active);
            return;
        case WaitAfterReset:
            if (now - tapWaitStartNs > int64_t{c.waitAfterResetTime} * kMs) start(Active);
            return;
        case Nudge: {
            if (!landed) return;
            // Each tick moves the finger by this many percent, right for the first half of
            // activationTimeMs and left for the second. Speed 100 gives 1.6 a tick.
            const double step = c.speed * 0.016;
            const int64_t e = now - nudgeStartNs;
            const int64_t half = c.activationTimeMs / 2;
            if (e < half * kMs) {
                curX += step;
            } else if (e < int64_t{c.activationTimeMs} * kMs) {
                curX -= step;
            } else {
                // The two halves may get different numbers of ticks, so the finger is set exactly
                // on the centre instead of trusting the steps to cancel out.
                curX = centreX;
                state = Active;
            }
            place(curX, curY, false);
            if (state != Active) return;
            [[fallthrough]];
        }
        case Active:
            // No idle taps for a window without focus.
            if (landed && (c.tweaks & 0x8000) && g_imap->inputEnabled && now - lastMoveNs > kIdleTapNs &&
                (curX != centreX || curY != centreY)) {
                // A separate finger taps while the pan finger stays down. The flush between press
                // and lift sends them as two reports, and resetting lastMoveNs spaces repeated
                // taps by kIdleTapNs.
                ImapTouch tap;
                tap.set(static_cast<float>(tapX), static_cast<float>(tapY));
                imapFlushTouchPoints();
                tap.release();
                imapFlushTouchPoints();
                lastMoveNs = now;
            }
            return;
        case LookAroundPressed:
            lastActiveNs = now;
            if (now - lookPressNs > kLookPressNs) start(LookAround);
            return;
        case ActiveWait:
            lastActiveNs = now;
            if (now - waitStartNs > 50 * kMs) {
                XLOGI(kLogModule, "Transitioning to state active...");
                start(Active);
            }
            return;
        case InactiveWait:
            lastActiveNs = now;
            if (now - waitStartNs > 500 * kMs) {
                XLOGI(kLogModule, "Transitioning to state inactive...");
                stop(Inactive);
            }
            return;
        default: return;
    }
}

// The argument is true when a tap ends. tapHolds counts overlapping taps: with two held, releasing
// one leaves 1 and the pan stays paused. The last release does not land the finger but begins
// WaitAfterReset, which the timer ends after waitAfterResetTime.
void ImapRtPan::acitvate(bool released) {
    if (!released) {
        ++tapHolds;
        if (state == Active) stop(PausedByTap);
        return;
    }
    // A release without its press (a key held before the scheme) must not
    // leave the count below zero, or the pan would never resume.
    if (tapHolds > 0) --tapHolds;
    if (tapHolds == 0 && state == PausedByTap) {
        tapWaitStartNs = imapNowNs();
        XLOGD(kLogModule, "Wait after reset");
        state = WaitAfterReset;
        XLOGD(kLogModule, "Touch continue");
    }
}

// Disabling gives the mouse back and lifts the finger but leaves state alone, which is how the
// next enable knows a pan was running.
void ImapRtPan::onEnableChanged(bool enabled) {
    if (state == Inactive) return;
    if (!enabled) {
        imapPlayerEnableRawMouse(false, control->mouseAcceleration, ImapMouseEvent{});
        if (buttonUpFlags != 0) {
            imapSendHostMouseInput(buttonUpFlags, buttonUpData);
            buttonUpFlags = buttonUpData = 0;
        }
        imapPlayerClipCursorToWindow(false, false);
        imapPlayerShowCursor(true);
        imapShowCrosshair(false);
        touch.release();
        return;
    }
    // The key may have been released while the control was disabled, in which case no up event
    // will come to end the hold.
    if (holdMode && !isBindingPressed(control->keyStartStop)) {
        stop(Inactive);
        return;
    }
    // start returns early when the state is already Active, so it is cleared first to get the
    // finger, raw mouse and hidden cursor back.
    state = Inactive;
    start(Active);
}

void ImapRtPan::abort() {
    stop(Inactive);
    // With this cleared, a started flag that is still set counts as a fresh start at the next
    // callback.
    prevStarted = false;
}

// Acts on changes of started against prevStarted. The early return leaves prevStarted alone, so a
// change that arrives while mapping is off is still noticed afterwards; for a disabled control it
// is recorded without any action.
void imapPanImgDetect(ImapRt* runtime) {
    ImapGlobal& g = *g_imap;
    if (g.imageDetectionDisabled || !g.keyMappingEnabled) return;
    auto* pan = static_cast<ImapRtPan*>(runtime);
    const bool delayed = (pan->control->tweaks & 0x200) != 0;
    if (pan->control->enabled) {
        if (pan->started && !pan->prevStarted) {
            if (pan->state != ImapRtPan::Inactive) {
                // start alone would do nothing for a pan that is already Active. This also cuts
                // short an InactiveWait when the start signal returns within its 500 ms.
                pan->stop(ImapRtPan::Inactive);
                pan->start(ImapRtPan::Active);
            } else if (delayed) {
                XLOGD(kLogModule, "Transitioning to state active wait...");
                pan->state = ImapRtPan::ActiveWait;
                pan->waitStartNs = imapNowNs();
            } else {
                pan->start(ImapRtPan::Active);
            }
        } else if (!pan->started && pan->prevStarted) {
            if (pan->state == ImapRtPan::Active && delayed) {
                XLOGD(kLogModule, "Transitioning to state inactive wait...");
                pan->state = ImapRtPan::InactiveWait;
                pan->waitStartNs = imapNowNs();
            } else {
                // Also cancels an ActiveWait that has not finished yet.
                pan->stop(ImapRtPan::Inactive);
            }
        }
    }
    pan->prevStarted = pan->started;
}

// The first enabled pan in the list, or null. Enabled does not mean panning: its state may be
// Inactive, which acitvate checks for itself.
ImapRtPan* ImapUtils::findActivePan() {
    for (auto& rt : g_imap->runtimes)
        if (auto* pan = dynamic_cast<ImapRtPan*>(rt.get()); pan != nullptr && imapRtIsEnabled(pan)) return pan;
    return nullptr;
}

void imapRtPanActivate(ImapRtPan* pan, bool activate) {
    if (pan != nullptr) pan->acitvate(activate);
}

// --- LockCursor

ImapRtLockCursor::ImapRtLockCursor(ImapControlLockCursor& c) : control(&c) {
    ImapUtils::registerKeys(this, c.key);
    startCallback = imapLockCursorStartCallback;
    // The flag is global, so building a new runtime forgets an earlier lock without undoing its
    // clipping.
    g_imap->cursorLocked = false;
}

// Each press flips native mouse panning. The cursor lock is separate and follows the start
// callback.
void ImapRtLockCursor::onKeyEvent(int type, int key, uint16_t) {
    if (type != 1 || !bindingUsesKey(control->key, key)) return;
    nativePanOn = !nativePanOn;
    imapEnableNativeMousePan(nativePanOn, true);
}

// The flagged package gets raw mouse input from the last known position, with both host cursor and
// guest pointer hidden; others just have the cursor confined. Calling it while already locked
// repeats the steps, which onEnableChanged uses to restore a lock.
void ImapRtLockCursor::lockCursor() {
    ImapGlobal& g = *g_imap;
    XLOGD(kLogModule, "Lock Cursor");
    if (g.isMinecraftPackage) {
        const ImapMouseEvent& at = g.lastMouseEvent;
        imapPlayerEnableRawMouseAt(true, false, at.windowX, at.windowY);
        imapPlayerClipCursorToWindow(true, false);
        imapPostOffLock([] { gcallshowNativeMousePointerRpc(false); });
        imapPlayerShowCursor(false);
        const int px = static_cast<int>(imapClampPercent(at.xPercent) * IMAP_TOUCH_MAX / 100);
        const int py = static_cast<int>(imapClampPercent(at.yPercent) * IMAP_TOUCH_MAX / 100);
        // The percentages are scaled to the touch range beforehand and captured by value, because
        // the posted call may run after lastMouseEvent has changed.
        imapPostOffLock([action = imapNativeMouseAction(6), px, py] { gcallSendMouseDataRpc(action, px, py, 0); });
    } else {
        imapPlayerClipCursorToWindow(true, true);
    }
    g.cursorLocked = true;
}

// Does nothing unless a lock is recorded, so the cursor is not shown or unclipped on behalf of a
// lock that was never taken.
void ImapRtLockCursor::unlockCursor() {
    ImapGlobal& g = *g_imap;
    if (!g.cursorLocked) return;
    XLOGD(kLogModule, "Unlock Cursor");
    if (g.isMinecraftPackage) {
        imapPlayerEnableRawMouse(false, false, ImapMouseEvent{});
        imapPlayerClipCursorToWindow(false, false);
        imapPostOffLock([] { gcallshowNativeMousePointerRpc(true); });
        imapPlayerShowCursor(true);
        ImapUtils::releaseHostMouseButtons(kMouseButtons);
    } else {
        imapPlayerClipCursorToWindow(false, true);
    }
    g.cursorLocked = false;
}

void ImapRtLockCursor::onEnableChanged(bool enabled) {
    if (!enabled) {
        abort();
        return;
    }
    if (g_imap->isMinecraftPackage) imapPlayerSetCursorBlank(true);
    if (g_imap->cursorLocked) {
        ImapUtils::releaseHostMouseButtons(kMouseButtons);
        lockCursor();
    }
}

// Lets go of the mouse for the flagged package; for others the clipping is left as it is.
void ImapRtLockCursor::abort() {
    ImapGlobal& g = *g_imap;
    if (!g.isMinecraftPackage) return;
    if (g.cursorLocked) {
        imapPlayerEnableRawMouse(false, false, ImapMouseEvent{});
        imapPlayerClipCursorToWindow(false, false);
        imapPostOffLock([] { gcallshowNativeMousePointerRpc(false); });
        imapPlayerShowCursor(true);
    }
    // cursorLocked stays: regaining focus locks again.
    imapPlayerSetCursorBlank(false);
}

// Locks or unlocks to match started, without comparing it to an earlier value, so a repeated
// callback with started set locks again.
void imapLockCursorStartCallback(ImapRt* runtime) {
    ImapGlobal& g = *g_imap;
    auto* rt = static_cast<ImapRtLockCursor*>(runtime);
    if (g.imageDetectionDisabled || !g.keyMappingEnabled || !rt->control->enabled) return;
    if (rt->started)
        rt->lockCursor();
    else
        rt->unlockCursor();
}

// The downcasts are unchecked: each factory relies on being registered under the type of the
// control it casts to.
void imapRegisterLookRtFactories() {
    imapSetRtFactory(ImapControlType::Pan, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtPan>(static_cast<ImapControlPan&>(c));
    });
    imapSetRtFactory(ImapControlType::LockCursor, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtLockCursor>(static_cast<ImapControlLockCursor&>(c));
    });
}
