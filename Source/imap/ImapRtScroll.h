// Runtime objects that give touch-only games a wheel and a zoom: Scroll (a
// wheel notch becomes a one-finger vertical drag under the pointer), Zoom (two
// keys pinch two fingers) and MouseZoom (the wheel with a modifier pinches
// around the pointer).
#pragma once

#include <cstdint>

#include "imap/ImapControlScroll.h"
#include "imap/ImapRuntime.h"

class ImapRtScroll : public ImapRt {
public:
    enum State { Idle = 0, Swiping = 1, WaitExclusive = 2 };
    explicit ImapRtScroll(ImapControlScroll& control);
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    double endY = 0;
    double curX = 0;
    double curY = 0;
    ImapControlScroll* control;
    ImapTouch touch;
    int state = Idle;
};

class ImapRtZoom : public ImapRt {
public:
    enum State { Idle = 0, Zooming = 1, WaitExclusive = 2, ResetWait = 3 };
    explicit ImapRtZoom(ImapControlZoom& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }
    // The fingers' starting points: around the pointer (Tweaks bit 0, the
    // centre kept when keepCentre) or the control's own.
    void resetFingers(bool keepCentre);

    int state = Idle;
    ImapControlZoom* control;
    ImapTouch touchA;
    ImapTouch touchB;
    double aX = 0;
    double aY = 0;
    double bX = 0;
    double bY = 0;
    double centreX = 0;
    double centreY = 0;
    int64_t resetStartNs = 0;

private:
    void place();
    void lift();
};

class ImapRtMouseZoom : public ImapRt {
public:
    enum State { Idle = 0, Zooming = 1, WaitExclusive = 2 };
    explicit ImapRtMouseZoom(ImapControlMouseZoom& control);
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    int state = Idle;
    ImapControlMouseZoom* control;
    ImapTouch touchA;
    ImapTouch touchB;
    double aX = 0;
    double aY = 0;
    double bX = 0;
    double bY = 0;
    double curAX = 0;
    double curAY = 0;
    double curBX = 0;
    double curBY = 0;
    double targetY = 0;
    double targetX = 0;

private:
    void place();
    void stop();
};

// Registers the factories of the runtimes above and of ImapRtEdge.h.
void imapRegisterPointerRtFactories();
