// Runtime objects that turn keys into simple touch gestures: Tap (a finger
// held while the keys are), TapRepeat (repeated taps), Swipe (a finger dragged
// from one point to another) and Raw (a timed playback of touches and
// accelerometer readings, the built-in shake).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "imap/ImapControlTap.h"
#include "imap/ImapRuntime.h"

// A control that exists only at run time: its bindings and the base fields.
class ImapControlRaw : public ImapControl {
public:
    ImapControlRaw();
    std::unique_ptr<ImapRt> createRt() override;

    ImapKeyBinding key;
};

struct ImapRawEvent {
    std::string type;  // "Touch" or "Tilt"; others are skipped
    int32_t timeMs = 0;
    std::vector<std::array<float, 2>> points;
    double tiltX = 0;
    double tiltY = 0;
    double tiltZ = 0;
};

// Shared by Tap, TapRepeat and Swipe when their control is exclusive.
class ImapRtExclusive : public ImapRt {
protected:
    // The key-down that would start the gesture.
    void beginWaitExclusive();
    // A tick while waiting: once the other owner's delay has passed, places the
    // touch at the gesture's first point, flushes, becomes the one owner and
    // returns true.
    bool exclusiveStart(int32_t exclusiveDelayMs, ImapTouch& touch, double x, double y);
};

class ImapRtTap : public ImapRtExclusive {
public:
    enum State { Idle = 0, Pressed = 1, WaitExclusive = 2 };
    explicit ImapRtTap(ImapControlTap& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    double x = 0;
    double y = 0;
    int state = Idle;
    ImapControlTap* control;
    ImapTouch touch;
};

class ImapRtTapRepeat : public ImapRtExclusive {
public:
    enum State { Up = 0, Down = 1, WaitExclusive = 2 };
    explicit ImapRtTapRepeat(ImapControlTapRepeat& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    double x = 0;
    double y = 0;
    ImapControlTapRepeat* control;
    ImapTouch touch;
    int state = Up;
    int remaining = 0;
    int64_t lastToggleNs = 0;
};

class ImapRtSwipe : public ImapRtExclusive {
public:
    enum State { Idle = 0, Swiping = 1, SwipingToHold = 2, Holding = 3, WaitExclusive = 4 };
    explicit ImapRtSwipe(ImapControlSwipe& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    ImapControlSwipe* control;
    ImapTouch touch;
    double curX = 0;
    double curY = 0;
    int state = Idle;

private:
    void placeAt(double px, double py);
    void lift();
};

class ImapRtRaw : public ImapRt {
public:
    enum State { Idle = 0, Playing = 1 };
    explicit ImapRtRaw(ImapControlRaw& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    ImapControlRaw* control;
    int64_t startNs = 0;
    int state = Idle;
    std::vector<ImapRawEvent> events;
    size_t cursor = 0;
    std::array<ImapTouch, IMAP_TOUCH_SLOTS> touches;

private:
    void releaseAll();
};

void imapTapEnableCallback(ImapRt* runtime, bool enabled);
void imapSwipeEnableCallback(ImapRt* runtime, bool enabled);
