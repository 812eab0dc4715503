// The Dpad control: four direction keys, or a gamepad stick, hold one touch
// near a centre point and push it in the pressed direction.
#pragma once

#include <string>

#include "imap/ImapControl.h"

class ImapControlDpad : public ImapControl {
public:
    // A new pad on W, S, A and D.
    ImapControlDpad();
    explicit ImapControlDpad(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    ImapKeyBinding keyUp;
    ImapKeyBinding keyDown;
    ImapKeyBinding keyLeft;
    ImapKeyBinding keyRight;
    ImapKeyBinding keySpeedModifier1;  // while held, xRadius1 replaces xRadius
    ImapKeyBinding keySpeedModifier2;  // while held and modifier 1 is not, xRadius2
    std::string gamepadStick;          // "LeftStick" ... with an optional ".<pad>", or empty
    double xRadius = 8.0;              // a file entry without it reads 0
    double xRadius1 = 0;
    double xRadius2 = 0;
    double deadzoneRadius = 0;
    double speed = 150.0;
    double activationSpeed = 0;
    int32_t activationTime = 50;  // ms; 0: no activation phase
    int32_t dpadExpiryTime = 0;   // least ms the touch stays down
    int32_t analogType = 0;       // never read; always written as 0
    std::string dpadTitle;
};
