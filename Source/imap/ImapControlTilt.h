// The Tilt control: four keys lean the emulated device toward a side, up to a
// largest angle; the runtime sends the resulting gravity to the accelerometer.
#pragma once

#include "imap/ImapControl.h"

class ImapControlTilt : public ImapControl {
public:
    // A new control on the arrow keys.
    ImapControlTilt();
    explicit ImapControlTilt(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    double radius = 10.0;    // shown by the editor only
    double maxAngle = 20.0;  // degrees; a file entry without it reads 45
    double speed = 90.0;     // degrees per second; a file entry without it reads 45
    bool autoReset = true;   // an axis with neither or both keys held levels at once
    ImapKeyBinding keyUp;
    ImapKeyBinding keyDown;
    ImapKeyBinding keyLeft;
    ImapKeyBinding keyRight;
};
