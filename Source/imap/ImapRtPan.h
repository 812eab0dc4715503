// Runtime objects of the mouse-look controls: Pan (relative mouse motion or a
// stick drags one finger from a reset point, lifting and re-landing it there
// whenever it would leave its area, so the guest sees an endless camera drag;
// the left button shoots, a key looks around) and LockCursor (a key toggles
// the native mouse pan, the start condition locks the host cursor).
#pragma once

#include <cstdint>
#include <vector>

#include "imap/ImapControlPan.h"
#include "imap/ImapControlState.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapSpline.h"

class ImapRtPan : public ImapRt {
public:
    // Values fixed: the logs print them as numbers.
    enum State {
        Inactive = 0,
        Active = 1,
        LookAroundPressed = 2,
        LookAround = 3,
        LookAroundReleased = 4,
        Suspended = 5,
        PausedByTap = 6,
        ShootCentred = 7,
        InactiveWait = 8,
        ActiveWait = 9,
        Lifted = 10,
        WaitExclusive = 11,
        Nudge = 12,
        WaitAfterShoot = 13,
        WaitAfterReset = 14,
    };
    explicit ImapRtPan(ImapControlPan& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    void onGamepadAnalogEvent(int pad, const UiGamepadAnalogState* record) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    // Every entry into a panning state (Active, LookAround, ShootCentred,
    // Nudge): the finger on the new reset point, raw mouse on, cursor held.
    void start(int newState);
    // Every exit from one: raw mouse off, the finger lifted; Inactive and
    // Suspended give the cursor back.
    void stop(int newState);
    // kind 3 move, 4 / 5 left button down / up; sensitivity S.
    void handleMove(int kind, const ImapMouseEvent* event, double sensitivity);
    // A Tap with Tweaks 0x1 holds the screen (false, its key went down) or lets go (true).
    void acitvate(bool released);

    ImapControlPan* control;
    ImapTouch shootTouch;
    double curX = 0;
    double curY = 0;
    double centreX = 0;
    double centreY = 0;
    int32_t centrePixelX = 0;
    int32_t centrePixelY = 0;
    int32_t savedCursorX = 0;
    int32_t savedCursorY = 0;
    double accumX = 0;  // percent, or raw units (pixels x sensitivity) in curve mode
    double accumY = 0;
    int64_t lastResetNs = 0;
    int64_t lookReleaseNs = 0;
    int64_t lastMoveNs = 0;
    int64_t lookPressNs = 0;
    int32_t driftScreenX = 0;
    int32_t driftScreenY = 0;
    int stick = 0;
    int64_t driftCheckNs = 0;
    double prevRawX = 0;
    double prevRawY = 0;
    int64_t nudgeStartNs = 0;
    int64_t shootWaitStartNs = 0;
    int64_t tapWaitStartNs = 0;
    ImapSpline curve;
    int tapHolds = 0;
    double x = 0;
    double y = 0;
    double lButtonX = 0;
    double lButtonY = 0;
    double tapX = 0;
    double tapY = 0;
    double lookAroundX = 0;
    double lookAroundY = 0;
    bool holdMode = false;
    ImapTouch touch;
    int64_t waitStartNs = 0;
    bool prevStarted = false;
    uint32_t buttonUpFlags = 0;
    uint32_t buttonUpData = 0;
    int state = Inactive;
    std::vector<ImapExprTerm> lButtonXTerms;
    std::vector<ImapExprTerm> lButtonYTerms;
    std::vector<ImapExprTerm> lookAroundXTerms;
    std::vector<ImapExprTerm> lookAroundYTerms;
    // A recentre's lift the guest had no buffer for: the finger stays up until
    // the table with it has gone out, so the re-land is never seen as a drag.
    bool liftUnsent = false;

private:
    bool curveMode() const;
    void candidate(double rawX, double offY, double& nx, double& ny) const;
    void place(double px, double py, bool snap);
    void moveTo(double px, double py, double rawX, double offY, int64_t now);
    // Sends a kept lift; true once the guest has it.
    bool liftDelivered();
};

class ImapRtLockCursor : public ImapRt {
public:
    explicit ImapRtLockCursor(ImapControlLockCursor& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }
    void lockCursor();
    void unlockCursor();

    bool nativePanOn = false;
    ImapControlLockCursor* control;
};

// The start callbacks: a detection result started or stopped the control.
void imapPanImgDetect(ImapRt* runtime);
void imapLockCursorStartCallback(ImapRt* runtime);
// The built-in sensitivity table of the curve mode: inputs (pixels x
// sensitivity) and outputs (pixels), 81 each.
const std::vector<double>& imapPanCurveInputs();
const std::vector<double>& imapPanCurveOutputs();
void imapRegisterLookRtFactories();
