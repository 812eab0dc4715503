// Camera and view gestures: Scroll (the mouse wheel), Zoom (a pinch on keys),
// MouseZoom (a pinch on the wheel with a modifier), Rotate (a touch turned
// around a circle by two keys) and EdgeScroll (scrolling while the pointer is
// at the screen's edge).
#pragma once

#include "imap/ImapControl.h"

class ImapControlScroll : public ImapControl {
public:
    ImapControlScroll() = default;
    explicit ImapControlScroll(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    double speed = 100.0;
    double amplitude = 20.0;
    bool override = true;  // the runtime then adds no built-in Scroll
};

class ImapControlZoom : public ImapControl {
public:
    // A new control on OemPlus and OemMinus, its fingers unset.
    ImapControlZoom();
    explicit ImapControlZoom(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x1 = -1.0;  // a file entry without the four reads 0
    double y1 = -1.0;
    double x2 = -1.0;
    double y2 = -1.0;
    double speed = 1.0;
    double minDistance = 5.0;
    int32_t mode = 0;
    int32_t resetDelay = 75;  // ms
    bool override = true;     // the runtime then adds no built-in Zoom
    ImapKeyBinding keyIn;
    ImapKeyBinding keyOut;
    ImapKeyBinding keyModifier;
};

class ImapControlMouseZoom : public ImapControl {
public:
    // A new control on Ctrl, its fingers unset.
    ImapControlMouseZoom();
    explicit ImapControlMouseZoom(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x1 = -1.0;  // a file entry without the four reads 0
    double y1 = -1.0;
    double x2 = -1.0;
    double y2 = -1.0;
    double speed = 40.0;
    double amplitude = 25.0;
    bool override = true;  // the runtime then adds no built-in MouseZoom
    int32_t wheelSettings = 0;
    ImapKeyBinding keyModifier;
};

class ImapControlRotate : public ImapControl {
public:
    // A new control on X and Z, with "Tweaks" 1 (no touch held at the centre).
    ImapControlRotate();
    explicit ImapControlRotate(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    double xRadius = 6.0;
    double startingAngle = 90.0;   // degrees
    int32_t speed = 60;            // an integer here, unlike the other types
    int32_t activationTime = 100;  // ms
    ImapKeyBinding keyClock;
    ImapKeyBinding keyAntiClock;
};

class ImapControlEdgeScroll : public ImapControl {
public:
    ImapControlEdgeScroll() = default;
    explicit ImapControlEdgeScroll(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    double xVelocity = 100.0;
    double yVelocity = 100.0;
    double xActiveMargin = 3.0;
    double yActiveMargin = 3.0;
    double speedUpFactor = 2.0;
    int32_t resetDelay = 150;       // ms
    int32_t speedUpWaitTime = 200;  // ms at the edge before the speed-up
    bool edgeScrollEnabled = true;
};
