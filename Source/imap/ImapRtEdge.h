// Runtime objects of the pointer-driven controls: EdgeScroll (a drag away from
// the edge the pointer rests at), SmartScroll (named swipes picked by key or
// wheel), GenericSwipe (records aim calibration data) and NativeCursor (the
// guest gets the mouse as a mouse).
#pragma once

#include <cstdint>
#include <vector>

#include "imap/ImapControlScroll.h"
#include "imap/ImapControlState.h"
#include "imap/ImapControlTap.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapUtils.h"

class ImapRtEdgeScroll : public ImapRt {
public:
    enum State { Idle = 0, Scrolling = 1, Resetting = 2, Ready = 3, Ending = 4 };
    explicit ImapRtEdgeScroll(ImapControlEdgeScroll& control);
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    ImapControlEdgeScroll* control;
    ImapTouch touch;
    double curX = 0;
    double curY = 0;
    double homeX = 0;
    double homeY = 0;
    double mirrorX = 0;
    double mirrorY = 0;
    int state = Idle;
    int64_t edgeSinceNs = 0;
    bool atEdge = false;
    int endSteps = 200;
};

struct ImapSmartScrollRtSwipe {
    double speed = 0;
    float endX = 0;
    float endY = 0;
    float startX = 0;
    float startY = 0;
};

struct ImapSmartScrollCondition {
    ImapExprNode* tree = nullptr;
    bool enabled = true;
};

class ImapRtSmartScroll : public ImapRt {
public:
    explicit ImapRtSmartScroll(ImapControlSmartScroll& control);
    ~ImapRtSmartScroll() override;
    ImapRtSmartScroll(const ImapRtSmartScroll&) = delete;
    ImapRtSmartScroll& operator=(const ImapRtSmartScroll&) = delete;
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void abort() override;
    ImapControl* getControl() override { return control; }
    void activateSwipe(int index);
    // Moves the selection by delta swipes, wrapping around.
    void update(int delta);

    int swiping = 0;
    int current = 0;
    double curX = 0;
    double curY = 0;
    double speed = 0;
    double targetX = 0;
    double targetY = 0;
    ImapTouch touch;
    ImapControlSmartScroll* control;
    std::vector<ImapSmartScrollRtSwipe> swipes;
    std::vector<ImapSmartScrollCondition> swipeConditions;
};

// Every swipe's enabled flag from its condition over the image tags.
void imapSmartScrollStartCallback(ImapRt* runtime);

class ImapRtGenericSwipe : public ImapRt {
public:
    explicit ImapRtGenericSwipe(ImapControlGenericSwipe& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    ImapControl* getControl() override { return control; }

    bool active = false;
    double step = 0.5;
    double curX = 0;
    double curY = 0;
    double heroX = 0;
    double heroY = 0;
    int clicks = -1;
    ImapTouch touch;
    std::vector<ImapSkillEntry> records;
    ImapControlGenericSwipe* control;
};

// The skill-data line of the records: "ExtraData": [n,m,<four numbers each>]
// with one decimal, and a line end.
std::string imapGenericSwipeDataLine(const std::vector<ImapSkillEntry>& records);

class ImapRtNativeCursor : public ImapRt {
public:
    explicit ImapRtNativeCursor(ImapControlNativeCursor& control);
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    void onEnableChanged(bool enabled) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    int rateHz = 125;
    int64_t lastSentNs = 0;
    bool panBeforeAbort = false;
    ImapControlNativeCursor* control;
};

// The control's EnableCondition changed: native mouse follows it.
void imapNativeCursorEnableCallback(ImapRt* runtime, bool enabled);
