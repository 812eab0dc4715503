// The MOBADpad control: click-to-walk for a game with an on-screen joystick. A
// right click holds the joystick touch and pushes it from the character toward
// the clicked spot for as long as the walk takes; a cancel key stops it.
#pragma once

#include <string>

#include "imap/ImapControl.h"

class ImapControlMOBADpad : public ImapControl {
public:
    // A new control, its character point unset.
    ImapControlMOBADpad();
    explicit ImapControlMOBADpad(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    double originX = -1;  // the character; a file entry without it reads 50
    double originY = -1;
    double cancelX = -1;
    double cancelY = -1;
    double xRadius = 6.0;
    double dpadSpeed = 120.0;
    double charSpeed = 10.0;
    bool isCancelSkillEnabled = false;     // read default: a cancel point is set
    std::string keyMove = "MouseRButton";  // shown by the editor; not a binding
    ImapKeyBinding keyCancel;
    std::string originXExpr;
    std::string originYExpr;
    std::string cancelXExpr;
    std::string cancelYExpr;
    std::string cancelXOverlayOffset;
    std::string cancelYOverlayOffset;
    std::string cancelShowOnOverlayExpr;
};
