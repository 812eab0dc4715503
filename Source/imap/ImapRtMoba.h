// Runtime objects of arena games: MOBADpad walks the character to a
// right-clicked spot by dragging the movement joystick for the walk's time;
// MOBASkill presses a skill button and drags it toward the pointer (or a
// stick's direction), casts on release or drags it to the cancel area.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "imap/ImapControlMOBADpad.h"
#include "imap/ImapControlMOBASkill.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapSpline.h"
#include "imap/ImapUtils.h"

class ImapRtMOBADpad : public ImapRt {
public:
    enum State { Idle = 0, Walking = 1, Holding = 2, WaitExclusive = 3 };
    explicit ImapRtMOBADpad(ImapControlMOBADpad& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void abort() override;
    ImapControl* getControl() override { return control; }
    // The target on the joystick's circle for a pointer at (px, py) percent.
    void updateTarget(double px, double py);
    // A right click at (px, py) percent: new target and walk time.
    void rButtonDown(double px, double py);

    double x = 0;
    double y = 0;
    double originX = 0;
    double originY = 0;
    bool stop = false;
    std::vector<ImapExprTerm> originXTerms;
    std::vector<ImapExprTerm> originYTerms;
    ImapControlMOBADpad* control;
    ImapTouch touch;
    double curX = 0;
    double curY = 0;
    int state = Idle;
    double targetX = 0;
    double targetY = 0;
    int64_t expiryNs = 0;
    int64_t pressNs = 0;
    bool deferredRelease = false;
    double pressX = 0;
    double pressY = 0;
    int shortClickMs = 200;

private:
    void place(double px, double py);
    void release();
};

class ImapRtMOBASkill : public ImapRt {
public:
    enum State {
        Idle = 0,
        Moving = 1,
        Aiming = 2,
        ReleasePending = 3,
        Cancelling = 4,
        WaitExclusive = 5,
        StickAiming = 6
    };
    explicit ImapRtMOBASkill(ImapControlMOBASkill& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    void onGamepadAnalogEvent(int pad, const UiGamepadAnalogState* record) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    void activate();
    void startSkill();
    void releaseSkill();
    void cancelStep();
    // The aim point in percent for a pointer at window pixel (pixelX, pixelY).
    void getSkillCoords(int pixelX, int pixelY, bool useDeadZone, double& outX, double& outY);
    // Builds the aiming data from a skill-data list; false when the list's
    // layout is not n, m and n·m records of four numbers (nothing is built).
    bool loadSkillData(const std::vector<double>& values);
    bool readBicubicData(const std::vector<double>& values);
    // The held touch moved onto the aim point of the last pointer position.
    void reaim();
    void recomputeCastMode();

    double x = 0;
    double y = 0;
    double originX = 0;
    double originY = 0;
    double cancelX = -1;
    double cancelY = -1;
    ImapControlMOBASkill* control;
    ImapTouch touch;
    double curX = 0;
    double curY = 0;
    double cancelPosX = 0;
    double cancelPosY = 0;
    int state = Idle;
    double targetX = 0;
    double targetY = 0;
    int castMode = 0;
    int64_t pressNs = 0;
    ImapRtMOBASkill* pendingSkill = nullptr;
    bool inDeadZone = false;
    bool gamepadKey = false;
    int stick = 0;
    ImapBicubicTable bicubicTable;
    ImapBicubic bicubic;
    std::vector<double> rowKeys;
    std::vector<double> columnKeys;
    int moveDelayMs = 20;
    double gridColumns = 0;
    double gridStepX = 0;
    double gridStepY = 0;
    std::vector<ImapSkillEntry> entries;
    std::unique_ptr<ImapKdTree> kdTree;
    std::vector<ImapExprTerm> cancelXTerms;
    std::vector<ImapExprTerm> cancelYTerms;
    std::vector<ImapExprTerm> originXTerms;
    std::vector<ImapExprTerm> originYTerms;

private:
    void place(double px, double py);
    bool leftHeld() const;
    bool aimsAtPointer() const;
    void stickTarget(float ax, float ay);
};

// The active skill (or none); the mouse touch is enabled exactly while there is none.
void imapSetActiveSkill(ImapRtMOBASkill* skill);
// The EnableCondition turned false: a skill in progress is lifted.
void imapMobaSkillEnableCallback(ImapRt* runtime, bool enabled);
// Index of the entry whose pointer offset is nearest to (px, py); -1 for an empty tree.
int imapKdNearest(const ImapKdTree* tree, const std::vector<ImapSkillEntry>& entries, double px, double py);
// Positions and combination partners after a condition or tag change.
void imapMobaUpdatePositions(ImapRt* rt);
void imapRegisterMobaRtFactories();
