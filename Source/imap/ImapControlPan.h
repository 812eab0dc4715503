// The Pan control: the mouse look of a shooting game. The mouse or a stick
// drags a touch from a start point, a click shoots at a second point, a key
// looks around from a third, and the overlay can draw a crosshair. A point is
// unset while a coordinate holds -1.
#pragma once

#include <string>

#include "imap/ImapControl.h"

class ImapControlPan : public ImapControl {
public:
    // A new control: F1 starts and stops, Alt suspends.
    ImapControlPan();
    explicit ImapControlPan(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    ImapKeyBinding keyStartStop;
    ImapKeyBinding keySuspend;
    ImapKeyBinding keyLookAround;
    // The values of a new control; a file entry without these keys reads -1,
    // and 14, 250, 250, 1000, 1000, 10 and 40 for the drag box below.
    double sensitivity = 1.0;
    double sensitivityRatioY = 1.0;
    double lButtonX = -1;
    double lButtonY = -1;
    double tapX = -1;  // negative: falls back to x; written only when both are above 0
    double tapY = -1;
    double lookAroundX = -1;
    double lookAroundY = -1;
    bool mouseAcceleration = false;
    bool isLookAroundEnabled = false;    // read default: a look-around point is set
    bool isShootOnClickEnabled = false;  // read default: a shoot point is set
    std::string gamepadStick;
    double gamepadSensitivity = 1.0;
    double deadzoneRadius = 0;
    double left = 0;  // guest pixels the touch may travel before it is put back
    double right = 0;
    double top = 0;
    double bottom = 0;
    double speed = 0;
    int32_t activationTimeMs = 0;
    std::string keyAction = "MouseLButton";  // shown by the editor; not a binding
    int32_t waitAfterShootTime = -1;         // -1: unset, not written
    int32_t waitAfterResetTime = -1;         // -1: unset, not written
    double crosshairX = 50.05;
    double crosshairY = 50.05;
    bool isCrosshairEnabled = false;
    bool crosshairShown = true;  // runtime state, never in the file
    std::string crosshairType = "Cross";
    double crosshairSize = 1.0;
    double crosshairOpacity = 100.0;
    std::string crosshairColor = "#FFFFFF";
    std::string crosshairImage;
    std::string crosshairShowOnOverlayExpr;
    std::string lButtonXExpr;
    std::string lButtonYExpr;
    std::string lButtonXOverlayOffset;
    std::string lButtonYOverlayOffset;
    std::string lookAroundXExpr;
    std::string lookAroundYExpr;
    std::string lookAroundXOverlayOffset;
    std::string lookAroundYOverlayOffset;
    std::string lookAroundShowOnOverlayExpr;
    std::string lButtonShowOnOverlayExpr;
};
