// Runtime objects that turn held keys, the mouse or a stick into continuous
// motion: Dpad (a virtual joystick finger), FreeLook (a look finger driven by
// keys or, while its key is held, the mouse), Rotate (a finger turned around a
// centre) and Tilt (the device tilted, sent as accelerometer readings).
#pragma once

#include <cstdint>

#include "imap/ImapControlDpad.h"
#include "imap/ImapControlFreeLook.h"
#include "imap/ImapControlScroll.h"
#include "imap/ImapControlTilt.h"
#include "imap/ImapRuntime.h"

class ImapRtDpad : public ImapRt {
public:
    enum State { Idle = 0, RepressWait = 1, Activating = 2, Moving = 3, AtTarget = 4, WaitExclusive = 5 };
    explicit ImapRtDpad(ImapControlDpad& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onGamepadAnalogEvent(int pad, const UiGamepadAnalogState* record) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }
    // The activation step of a press or release: false when it ended the event.
    bool update(bool pressed);

    double originX = 0;
    double originY = 0;
    int state = Idle;
    ImapControlDpad* control;
    ImapTouch touch;
    double curX = 0;
    double curY = 0;
    double targetX = 0;
    double targetY = 0;
    double deadzoneX = 0;
    double deadzoneY = 0;
    int64_t releaseNs = 0;
    int64_t pressNs = 0;
    bool pendingRelease = false;
    int lastDirX = 0;
    int lastDirY = 0;
    int stick = 0;

private:
    double radius() const;
    void place(double px, double py);
    void release(int64_t now);
};

// The EnableCondition turned false: the pad's keys count as up and it lets go.
void imapDpadEnableCallback(ImapRt* runtime, bool enabled);

class ImapRtFreeLook : public ImapRt {
public:
    enum State { Idle = 0, Moving = 1, EdgeWait = 2, WaitExclusive = 3 };
    explicit ImapRtFreeLook(ImapControlFreeLook& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    ImapControlFreeLook* control;
    ImapTouch touch;
    double curX = 0;
    double curY = 0;
    int state = Idle;
    int32_t startPixelX = 0;
    int32_t startPixelY = 0;
    int32_t savedCursorX = 0;
    int32_t savedCursorY = 0;
    double accumX = 0;
    double accumY = 0;
    int64_t edgeStartNs = 0;
    uint32_t buttonUpFlags = 0;
    uint32_t buttonUpData = 0;
    double originX = 0;
    double originY = 0;

private:
    void keyboardKey();
    void mouseKeyDown(int key);
    void mouseKeyUp();
    void place(double px, double py);
    // The candidate, or off the screen: the finger lifted, then back on the
    // origin at once or after the delay (mouse mode carries the offset).
    void moveTo(double nx, double ny, int64_t now, bool carryOffset);
    void holdPointer();
};

class ImapRtRotate : public ImapRt {
public:
    enum State { Idle = 0, Activating = 1, Rotating = 2, WaitExclusive = 3 };
    explicit ImapRtRotate(ImapControlRotate& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    double centreX = 0;
    double centreY = 0;
    ImapControlRotate* control;
    ImapTouch touch;
    ImapTouch centreTouch;
    double curX = 0;
    double curY = 0;
    double angle = 0;
    double radiusPixels = 0;
    int state = Idle;
    int64_t pressNs = 0;
};

class ImapRtTilt : public ImapRt {
public:
    enum State { Idle = 0, Active = 1, WaitExclusive = 2, Resetting = 3 };
    explicit ImapRtTilt(ImapControlTilt& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void abort() override;
    ImapControl* getControl() override { return control; }
    void sendAccelerometer();

    ImapControlTilt* control;
    bool vertActive = false;
    bool horizActive = false;
    double angleX = 0;
    double angleY = 0;
    int state = Idle;
};

// fbWidth / fbHeight upright, its inverse on the side (1 for a zero size).
double imapScreenAspect();
void imapRegisterMoveRtFactories();
