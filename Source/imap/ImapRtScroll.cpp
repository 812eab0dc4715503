#include "imap/ImapRtScroll.h"

#include <algorithm>
#include <cmath>

#include "imap/ImapRtEdge.h"
#include "imap/ImapUtils.h"
#include "ui/UiKeyCode.h"

namespace {

constexpr int kWheel = 14;
constexpr double kTickSeconds = IMAP_TICK_MS / 1000.0;

// A wheel event's distance: the notches (120 each) times the amplitude, kept
// within 5..100 percent of the screen.
double wheelAmplitude(int delta, double amplitude) {
    return std::clamp(std::fabs(delta / 120.0) * amplitude, 5.0, 100.0);
}

template <typename Rt, typename Control>
void setUp(Rt* rt, Control& c) {
    imapParsePositionExpr(c.xExpr, rt->xTerms);
    imapParsePositionExpr(c.yExpr, rt->yTerms);
}

// The exclusive start's waiting tick: true once the other owner has been quiet
// for the delay; the caller then places its touches and takes ownership.
bool exclusiveDelayPassed(ImapRt* rt, int32_t delayMs) {
    const int64_t now = imapNowNs();
    rt->lastActiveNs = now;
    return now >= ImapUtils::otherExclusiveActivity(rt) + int64_t{delayMs} * 1'000'000;
}

void beginWaitExclusive(ImapRt* rt) {
    ImapUtils::abortOtherExclusive(rt);
    rt->lastActiveNs = imapNowNs();
}

void setTouch(ImapTouch& t, double x, double y) { t.set(static_cast<float>(x), static_cast<float>(y)); }

bool hasRealKey(const ImapKeyBinding& b) {
    return (!b.empty() && !b[0].empty() && b[0][0] != 0) || (b.size() > 1 && !b[1].empty() && b[1][0] != 0);
}

}  // namespace

// --- Scroll

ImapRtScroll::ImapRtScroll(ImapControlScroll& c) : control(&c) {
    setUp(this, c);
    if (c.override) g_imap->schemeHasScroll = true;
}

void ImapRtScroll::onMouseEvent(int kind, const ImapMouseEvent*, int delta) {
    ImapGlobal& g = *g_imap;
    if (kind != kWheel || !g.mouseTouchEnabled) return;
    const bool ctrl = g.pressedKeys.count(UI_KEY_CTRL) > 0;
    if (ctrl != g.zoomWheelInverted || g.mouseZoomActive) {
        if (state == Swiping) {
            touch.release();
            state = Idle;
        }
        return;
    }
    const double a = wheelAmplitude(delta, control->amplitude);
    const double h = state == Swiping ? curY : g.lastMouseEvent.yPercent;
    double start = 0;
    if (delta > 0) {
        start = h > 100 - a ? 100 - a : h;
        endY = h > 100 - a ? 100 : h + a;
    } else {
        start = a > h ? a : h;
        endY = a > h ? 0 : h - a;
    }
    if (state != Idle) return;
    curY = start;
    curX = g.lastMouseEvent.xPercent;
    if (control->exclusive) {
        beginWaitExclusive(this);
        state = WaitExclusive;
        return;
    }
    setTouch(touch, curX, curY);
    imapFlushTouchPoints();
    state = Swiping;
}

void ImapRtScroll::onTimerEvent(const int64_t&) {
    if (state == WaitExclusive) {
        if (!exclusiveDelayPassed(this, control->exclusiveDelay)) return;
        g_imap->exclusiveOwners.clear();
        setTouch(touch, curX, curY);
        imapFlushTouchPoints();
        state = Swiping;
        g_imap->exclusiveOwners.insert(this);
        return;
    }
    if (state != Swiping) return;
    lastActiveNs = imapNowNs();
    const double f = std::fabs(endY - curY);
    const double step = f < 0.01 ? 0 : (endY - curY) / f * control->speed * kTickSeconds;
    if (f < 0.01 || std::fabs(step) > f) {
        touch.release();
        imapFlushTouchPoints();
        state = Idle;
        return;
    }
    curY += step;
    setTouch(touch, curX, curY);
    imapFlushTouchPoints();
}

void ImapRtScroll::abort() {
    touch.release();
    state = Idle;
}

// --- Zoom

ImapRtZoom::ImapRtZoom(ImapControlZoom& c) : control(&c) {
    setUp(this, c);
    ImapUtils::registerKeys(this, c.keyIn);
    ImapUtils::registerKeys(this, c.keyOut);
    ImapUtils::registerKeys(this, c.keyModifier);
    if (c.override) g_imap->schemeHasZoom = true;
}

void ImapRtZoom::place() {
    setTouch(touchA, aX, aY);
    setTouch(touchB, bX, bY);
    imapFlushTouchPoints();
}

void ImapRtZoom::lift() {
    touchA.release();
    touchB.release();
    imapFlushTouchPoints();
}

void ImapRtZoom::resetFingers(bool keepCentre) {
    const ImapControlZoom& c = *control;
    if (c.tweaks & 1) {
        if (!keepCentre) {
            centreX = g_imap->lastMouseEvent.xPercent;
            centreY = g_imap->lastMouseEvent.yPercent;
        }
        if (centreX > 5 && centreX < 95 && centreY > 5 && centreY < 95) {
            const double hx = std::fabs(c.x1 - c.x2) / 2;
            const double hy = std::fabs(c.y1 - c.y2) / 2;
            aX = centreX - hx, aY = centreY - hy;
            bX = centreX + hx, bY = centreY + hy;
            if (centreX - hx < 0) {
                aX = 5, bX = 25;
            } else if (centreX + hx > 100) {
                aX = 75, bX = 95;
            } else if (centreY - hy < 0) {
                aY = 5, bY = 25;
            } else if (centreY + hy > 100) {
                aY = 75, bY = 95;
            }
            return;
        }
    }
    aX = c.x1, aY = c.y1;
    bX = c.x2, bY = c.y2;
}

void ImapRtZoom::onKeyEvent(int, int key, uint16_t) {
    const ImapControlZoom& c = *control;
    if (!bindingUsesKey(c.keyIn, key) && !bindingUsesKey(c.keyOut, key) && !bindingUsesKey(c.keyModifier, key)) return;
    const bool modifierMissing = hasRealKey(c.keyModifier) && !isBindingPressed(c.keyModifier);
    if (modifierMissing || (!isBindingPressed(c.keyIn) && !isBindingPressed(c.keyOut))) {
        if (state == Zooming || state == ResetWait) {
            state = Idle;
            lift();
        }
        return;
    }
    if (state != Idle) return;
    state = Zooming;
    resetFingers(false);
    if (c.exclusive) {
        beginWaitExclusive(this);
        state = WaitExclusive;
        return;
    }
    place();
}

void ImapRtZoom::onTimerEvent(const int64_t&) {
    const ImapControlZoom& c = *control;
    if (state == WaitExclusive) {
        if (!exclusiveDelayPassed(this, c.exclusiveDelay)) return;
        g_imap->exclusiveOwners.clear();
        place();
        state = Zooming;
        g_imap->exclusiveOwners.insert(this);
        return;
    }
    if (state != Zooming && state != ResetWait) return;
    const int64_t now = imapNowNs();
    lastActiveNs = now;
    const bool in = isBindingPressed(c.keyIn);
    const bool out = isBindingPressed(c.keyOut);
    if (in == out) return;
    if (state == ResetWait) {
        if (now <= resetStartNs + int64_t{c.resetDelay} * 1'000'000) return;
        resetFingers(true);
        place();
        state = Zooming;
        return;
    }
    const double h = c.mode == 1 ? c.x2 - c.x1 : bX - aX;
    const double g = c.mode == 1 ? c.y2 - c.y1 : bY - aY;
    const auto within = [&](double v) { return std::fabs(v) > 0 && std::fabs(v) < c.minDistance; };
    if ((out && within(h)) || within(g)) {
        state = ResetWait;
        resetStartNs = now;
        lift();
        return;
    }
    const double l = (in ? 1.0 : -1.0) * c.speed * kTickSeconds;
    if (c.mode != 0) {
        const auto sign = [](double v) { return v >= 0; };
        const bool crossX = sign(bX - aX + 2 * l * h - (c.x2 - c.x1) / 2) != sign(bX - aX);
        const bool crossY = sign(bY - aY + 2 * l * g - (c.y2 - c.y1) / 2) != sign(bY - aY);
        if (crossX || crossY) {
            lift();
            resetFingers(true);
            place();
        }
    }
    if (!(c.tweaks & 2)) {
        aX -= l * h;
        aY -= l * g;
    }
    bX += l * h;
    bY += l * g;
    place();
}

void ImapRtZoom::onEnableChanged(bool enabled) {
    if (!enabled) abort();
}

void ImapRtZoom::abort() {
    touchA.release();
    touchB.release();
    state = Idle;
}

// --- MouseZoom

ImapRtMouseZoom::ImapRtMouseZoom(ImapControlMouseZoom& c) : control(&c), aX(c.x1), aY(c.y1), bX(c.x2), bY(c.y2) {
    setUp(this, c);
    ImapUtils::registerKeys(this, c.keyModifier);
    if (c.override) {
        g_imap->schemeHasMouseZoom = true;
        g_imap->zoomWheelInverted = c.wheelSettings != 0;
    }
}

void ImapRtMouseZoom::place() {
    setTouch(touchA, curAX, curAY);
    setTouch(touchB, curBX, curBY);
    imapFlushTouchPoints();
}

void ImapRtMouseZoom::stop() {
    state = Idle;
    g_imap->mouseZoomActive = false;
    touchA.release();
    touchB.release();
    imapFlushTouchPoints();
}

void ImapRtMouseZoom::onMouseEvent(int kind, const ImapMouseEvent* event, int delta) {
    ImapGlobal& g = *g_imap;
    const ImapControlMouseZoom& c = *control;
    if (kind != kWheel || !g.mouseTouchEnabled || event == nullptr) return;
    const double a = wheelAmplitude(delta, c.amplitude);
    double s = a;
    if (state == Idle) {
        const double ux = c.x1 - c.x2, uy = c.y1 - c.y2;
        const double n = std::hypot(ux, uy);
        // Both fingers on one point give no direction: such a control pinches nothing.
        if (n == 0) return;
        if (delta > 0 && !(c.tweaks & 4)) s = a / 2;
        const double px = event->xPercent, py = event->yPercent;
        aX = std::clamp(px + ux / n * s, 5.0, 95.0);
        bX = std::clamp(px - ux / n * s, 5.0, 95.0);
        aY = std::clamp(py + uy / n * s, 5.0, 95.0);
        bY = std::clamp(py - uy / n * s, 5.0, 95.0);
    } else if (state == Zooming) {
        aX = curAX, aY = curAY, bX = curBX, bY = curBY;
    }
    double vx = aX - bX, vy = aY - bY;
    const double vn = std::hypot(vx, vy);
    if (vn == 0) {
        vx = c.x1 - c.x2, vy = c.y1 - c.y2;
    }
    const double vl = std::hypot(vx, vy);
    if (vl == 0) return;
    const double sign = delta > 0 ? 1.0 : -1.0;
    targetX = aX + sign * vx / vl * s / 2;
    targetY = aY + sign * vy / vl * s / 2;
    if (isBindingPressed(c.keyModifier) == g.zoomWheelInverted) {
        if (state == Zooming) stop();
        return;
    }
    if (state != Idle) return;
    curAX = aX, curAY = aY, curBX = bX, curBY = bY;
    if (c.exclusive) {
        beginWaitExclusive(this);
        state = WaitExclusive;
        return;
    }
    state = Zooming;
    place();
    g.mouseZoomActive = true;
}

void ImapRtMouseZoom::onTimerEvent(const int64_t&) {
    ImapGlobal& g = *g_imap;
    const ImapControlMouseZoom& c = *control;
    if (state == WaitExclusive) {
        if (!exclusiveDelayPassed(this, c.exclusiveDelay)) return;
        g.exclusiveOwners.clear();
        place();
        state = Zooming;
        g.mouseZoomActive = true;
        g.exclusiveOwners.insert(this);
        return;
    }
    if (state != Zooming) return;
    lastActiveNs = imapNowNs();
    const bool keep = isBindingPressed(c.keyModifier) || g.zoomWheelInverted;
    const double d = std::hypot(targetX - curAX, targetY - curAY);
    if (d < 0.01 || !keep) {
        stop();
        return;
    }
    const double sx = (targetX - curAX) / d * c.speed * kTickSeconds;
    const double sy = (targetY - curAY) / d * c.speed * kTickSeconds;
    const bool doneX = std::fabs(sx) > std::fabs(targetX - curAX) || std::fabs(curAX - curBX) < 5;
    const bool doneY = std::fabs(sy) > std::fabs(targetY - curAY) || std::fabs(curAY - curBY) < 5;
    if (doneX && doneY) {
        stop();
        return;
    }
    curAX += sx, curAY += sy;
    if (!(c.tweaks & 2)) curBX -= sx, curBY -= sy;
    place();
}

void ImapRtMouseZoom::abort() {
    touchA.release();
    touchB.release();
    state = Idle;
    g_imap->mouseZoomActive = false;
}

void imapRegisterPointerRtFactories() {
    imapSetRtFactory(ImapControlType::Scroll, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtScroll>(static_cast<ImapControlScroll&>(c));
    });
    imapSetRtFactory(ImapControlType::Zoom, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtZoom>(static_cast<ImapControlZoom&>(c));
    });
    imapSetRtFactory(ImapControlType::MouseZoom, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtMouseZoom>(static_cast<ImapControlMouseZoom&>(c));
    });
    imapSetRtFactory(ImapControlType::EdgeScroll, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtEdgeScroll>(static_cast<ImapControlEdgeScroll&>(c));
    });
    imapSetRtFactory(ImapControlType::SmartScroll, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtSmartScroll>(static_cast<ImapControlSmartScroll&>(c));
    });
    imapSetRtFactory(ImapControlType::GenericSwipe, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtGenericSwipe>(static_cast<ImapControlGenericSwipe&>(c));
    });
    imapSetRtFactory(ImapControlType::NativeCursor, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtNativeCursor>(static_cast<ImapControlNativeCursor&>(c));
    });
}
