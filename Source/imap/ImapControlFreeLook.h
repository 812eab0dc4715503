// The FreeLook control: the camera look of a game, one touch dragged from a
// fixed point by the mouse (while a key is held) or by four keys.
#pragma once

#include "imap/ImapControl.h"

class ImapControlFreeLook : public ImapControl {
public:
    // A new control: V for the mouse look, the arrow keys for the key look.
    ImapControlFreeLook();
    explicit ImapControlFreeLook(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    ImapKeyBinding key;  // mouse mode: the look is on while held
    ImapKeyBinding keyUp;
    ImapKeyBinding keyDown;
    ImapKeyBinding keyLeft;
    ImapKeyBinding keyRight;
    double sensitivity = 1.0;
    double speed = 20.0;     // key mode; a file entry without it reads 100
    int32_t deviceType = 0;  // 0 keys, 1 mouse
    int32_t delay = 50;      // ms before a touch lifted at the screen's edge goes down again
    bool mouseAcceleration = false;
};
