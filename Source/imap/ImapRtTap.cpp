#include "imap/ImapRtTap.h"

#include <cmath>
#include <mutex>

#include "imap/ImapRtMoba.h"
#include "imap/ImapRtMove.h"
#include "imap/ImapRtPan.h"
#include "imap/ImapRtScroll.h"
#include "imap/ImapRtState.h"
#include "imap/ImapScript.h"
#include "imap/ImapUtils.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;

bool concerns(const ImapKeyBinding& b, int key, int type) {
    return (b.size() > 0 && keyMatches(b[0], key, type)) || (b.size() > 1 && keyMatches(b[1], key, type));
}

template <typename Rt>
void setUpRuntime(Rt* rt, ImapControl& c, const ImapKeyBinding& key) {
    imapParsePositionExpr(c.xExpr, rt->xTerms);
    imapParsePositionExpr(c.yExpr, rt->yTerms);
    ImapUtils::registerKeys(rt, key);
}

void activatePan(bool activate) {
    if (ImapRtPan* pan = ImapUtils::findActivePan()) imapRtPanActivate(pan, activate);
}

}  // namespace

// --- Exclusive start

void ImapRtExclusive::beginWaitExclusive() {
    ImapUtils::abortOtherExclusive(this);
    lastActiveNs = imapNowNs();
}

bool ImapRtExclusive::exclusiveStart(int32_t exclusiveDelayMs, ImapTouch& touch, double x, double y) {
    const int64_t now = imapNowNs();
    lastActiveNs = now;
    if (now < ImapUtils::otherExclusiveActivity(this) + int64_t{exclusiveDelayMs} * 1'000'000) return false;
    g_imap->exclusiveOwners.clear();
    touch.set(static_cast<float>(x), static_cast<float>(y));
    imapFlushTouchPoints();
    g_imap->exclusiveOwners.insert(this);
    return true;
}

// --- Tap

ImapRtTap::ImapRtTap(ImapControlTap& c) : x(c.x), y(c.y), control(&c) {
    setUpRuntime(this, c, c.key);
    enableCallback = imapTapEnableCallback;
}

void ImapRtTap::onKeyEvent(int type, int key, uint16_t) {
    if (!concerns(control->key, key, type)) return;
    if (!isBindingPressed(control->key)) {
        touch.release();
        state = Idle;
        if (control->tweaks & 1) activatePan(true);
        return;
    }
    if (control->exclusive) {
        beginWaitExclusive();
        state = WaitExclusive;
        return;
    }
    if (control->tweaks & 1) activatePan(false);
    touch.set(static_cast<float>(x), static_cast<float>(y));
    imapFlushTouchPoints();
}

void ImapRtTap::onTimerEvent(const int64_t&) {
    if (state == WaitExclusive && exclusiveStart(control->exclusiveDelay, touch, x, y)) state = Pressed;
}

void ImapRtTap::onEnableChanged(bool enabled) {
    if (!enabled) abort();
}

void ImapRtTap::abort() {
    touch.release();
    state = Idle;
}

void imapTapEnableCallback(ImapRt* runtime, bool enabled) {
    auto* tap = static_cast<ImapRtTap*>(runtime);
    if (enabled || tap->state == ImapRtTap::Idle) return;
    imapForgetPressedKeys(tap->control->key);
    tap->abort();
}

// --- TapRepeat

ImapRtTapRepeat::ImapRtTapRepeat(ImapControlTapRepeat& c) : x(c.x), y(c.y), control(&c) {
    setUpRuntime(this, c, c.key);
}

void ImapRtTapRepeat::onKeyEvent(int type, int key, uint16_t) {
    if (!concerns(control->key, key, type)) return;
    if (isBindingPressed(control->key)) {
        if (state == Down) touch.release();
        remaining = control->repeatUntilKeyUp ? 1 : control->count - 1;
        if (control->exclusive) {
            beginWaitExclusive();
            state = WaitExclusive;
            return;
        }
        touch.set(static_cast<float>(x), static_cast<float>(y));
        state = Down;
    } else {
        state = Up;
        touch.release();
        if (control->repeatUntilKeyUp) remaining = 0;
    }
    lastToggleNs = imapNowNs();
}

void ImapRtTapRepeat::onTimerEvent(const int64_t& nowNs) {
    if (state == WaitExclusive) {
        if (!exclusiveStart(control->exclusiveDelay, touch, x, y)) return;
        state = Down;
        lastToggleNs = imapNowNs();
        return;
    }
    if (remaining == 0 && state != Down) return;
    if (nowNs < lastToggleNs + int64_t{control->delay} * 1'000'000) return;
    if (state == Down) {
        touch.release();
        state = Up;
    } else {
        touch.set(static_cast<float>(x), static_cast<float>(y));
        if (!control->repeatUntilKeyUp) --remaining;
        state = Down;
    }
    lastToggleNs = nowNs;
}

void ImapRtTapRepeat::onEnableChanged(bool enabled) {
    if (!enabled) abort();
}

void ImapRtTapRepeat::abort() {
    touch.release();
    state = Up;
    remaining = 0;
}

// --- Swipe

ImapRtSwipe::ImapRtSwipe(ImapControlSwipe& c) : x1(c.x1), y1(c.y1), x2(c.x2), y2(c.y2), control(&c) {
    setUpRuntime(this, c, c.key);
    enableCallback = imapSwipeEnableCallback;
}

void ImapRtSwipe::placeAt(double px, double py) {
    touch.set(static_cast<float>(px), static_cast<float>(py));
    imapFlushTouchPoints();
}

void ImapRtSwipe::lift() {
    touch.release();
    imapFlushTouchPoints();
}

void ImapRtSwipe::onKeyEvent(int type, int key, uint16_t) {
    if (!concerns(control->key, key, type) || !bindingUsesKey(control->key, key)) return;
    const bool held = isBindingPressed(control->key);
    const State touching = control->hold ? SwipingToHold : Swiping;
    switch (state) {
        case Idle:
            if (!held) return;
            curX = x1, curY = y1;
            if (control->exclusive) {
                beginWaitExclusive();
                state = WaitExclusive;
                return;
            }
            state = touching;
            placeAt(curX, curY);
            return;
        case Swiping:
        case SwipingToHold:
            if (held) {
                lift();
                curX = x1, curY = y1;
                placeAt(curX, curY);
            } else if (control->keyUpStop) {
                lift();
                state = Idle;
            } else if (state == SwipingToHold) {
                state = Swiping;
            }
            return;
        case Holding:
            if (!held) {
                lift();
                state = Idle;
            }
            return;
        default: return;
    }
}

void ImapRtSwipe::onTimerEvent(const int64_t&) {
    if (state == WaitExclusive) {
        if (exclusiveStart(control->exclusiveDelay, touch, curX, curY)) state = control->hold ? SwipingToHold : Swiping;
        return;
    }
    if (state != Swiping && state != SwipingToHold) return;
    double dx, dy, d;
    ImapUtils::stepTowards(x2, y2, curX, curY, control->speed, IMAP_TICK_MS, dx, dy, d);
    lastActiveNs = imapNowNs();
    if (d < 0.01) {
        state = Idle;
        lift();
        return;
    }
    if (std::fabs(dx) <= std::fabs(x2 - curX) && std::fabs(dy) <= std::fabs(y2 - curY)) {
        curX += dx, curY += dy;
        placeAt(curX, curY);
        return;
    }
    if (state == SwipingToHold) {
        state = Holding;
        return;
    }
    placeAt(x2, y2);
    lift();
    state = Idle;
}

void ImapRtSwipe::onEnableChanged(bool enabled) {
    if (!enabled) abort();
}

void ImapRtSwipe::abort() {
    touch.release();
    state = Idle;
}

void imapSwipeEnableCallback(ImapRt* runtime, bool enabled) {
    if (enabled) return;
    auto* swipe = static_cast<ImapRtSwipe*>(runtime);
    ImapControlSwipe* c = swipe->control;
    const bool keyUpStop = c->keyUpStop;
    c->keyUpStop = true;
    const ImapKeyBinding keys = c->key;
    for (const ImapKeyCombo& combo : keys) {
        for (UiKeyCode k : combo) {
            g_imap->pressedKeys.erase(k);
            swipe->onKeyEvent(2, k, 0);
        }
    }
    c->keyUpStop = keyUpStop;
}

// --- Raw

ImapRtRaw::ImapRtRaw(ImapControlRaw& c) : control(&c) { setUpRuntime(this, c, c.key); }

void ImapRtRaw::releaseAll() {
    for (ImapTouch& t : touches) t.release();
}

void ImapRtRaw::onKeyEvent(int, int key, uint16_t) {
    if (!bindingUsesKey(control->key, key)) return;
    const bool held = isBindingPressed(control->key);
    XLOGFI(kLogModule, "Got Raw with Key {}, pressed {}", imapKeyBindingText(control->key, 0), held ? 1 : 0);
    if (!held) return;
    startNs = imapNowNs();
    cursor = 0;
    state = events.empty() ? Idle : Playing;
}

void ImapRtRaw::onTimerEvent(const int64_t&) {
    if (state != Playing) return;
    const int64_t elapsed = imapNowNs() - startNs;
    while (cursor < events.size() && int64_t{events[cursor].timeMs} * 1'000'000 <= elapsed) {
        const ImapRawEvent& e = events[cursor++];
        if (e.type == "Touch") {
            releaseAll();
            // Points beyond the 16 handles have no finger.
            for (size_t i = 0; i < e.points.size() && i < touches.size(); ++i) {
                touches[i].set(e.points[i][0], e.points[i][1]);
                XLOGFD(kLogModule, "Allocated TP[{}] at {}, {}\n", i, e.points[i][0], e.points[i][1]);
            }
            imapFlushTouchPoints();
        } else if (e.type == "Tilt") {
            imapSendAccelerometer(static_cast<float>(e.tiltX), static_cast<float>(e.tiltY),
                                  static_cast<float>(e.tiltZ));
        }
    }
    if (cursor >= events.size()) state = Idle;
}

void ImapRtRaw::abort() {
    state = Idle;
    releaseAll();
}

// --- Factories

void imapRegisterRtFactories() {
    imapRegisterKeyRtFactories();
    imapRegisterPointerRtFactories();
    imapRegisterLookRtFactories();
    imapRegisterMoveRtFactories();
    imapRegisterMobaRtFactories();
    imapRegisterScriptRtFactory();
    {
        imapSetRtFactory(ImapControlType::Tap, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
            return std::make_unique<ImapRtTap>(static_cast<ImapControlTap&>(c));
        });
        imapSetRtFactory(ImapControlType::TapRepeat, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
            return std::make_unique<ImapRtTapRepeat>(static_cast<ImapControlTapRepeat&>(c));
        });
        imapSetRtFactory(ImapControlType::Swipe, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
            return std::make_unique<ImapRtSwipe>(static_cast<ImapControlSwipe&>(c));
        });
        imapSetRtFactory(ImapControlType::Raw, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
            return std::make_unique<ImapRtRaw>(static_cast<ImapControlRaw&>(c));
        });
    }
}
