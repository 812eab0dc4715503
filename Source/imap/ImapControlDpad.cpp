#include "imap/ImapControlDpad.h"

namespace json = boost::json;

ImapControlDpad::ImapControlDpad()
    : keyUp(imapMakeKeyBindings("W", "")),
      keyDown(imapMakeKeyBindings("S", "")),
      keyLeft(imapMakeKeyBindings("A", "")),
      keyRight(imapMakeKeyBindings("D", "")),
      keySpeedModifier1(imapUnboundKeys()),
      keySpeedModifier2(imapUnboundKeys()) {}

ImapControlDpad::ImapControlDpad(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlDpad;
    imapReadMembers<C>(
        *this, entry,
        {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("KeyUp", &C::keyUp),
         imapMember("KeyDown", &C::keyDown), imapMember("KeyLeft", &C::keyLeft), imapMember("KeyRight", &C::keyRight),
         imapMember("KeySpeedModifier1", &C::keySpeedModifier1), imapMember("KeySpeedModifier2", &C::keySpeedModifier2),
         imapMember("GamepadStick", &C::gamepadStick, ""), imapMember("XRadius", &C::xRadius, 0),
         imapMember("XRadius1", &C::xRadius1, 0), imapMember("XRadius2", &C::xRadius2, 0),
         imapMember("DeadzoneRadius", &C::deadzoneRadius, 0), imapMember("Speed", &C::speed, 150.0),
         imapMember("ActivationSpeed", &C::activationSpeed, 0), imapMember("ActivationTime", &C::activationTime, 50),
         imapMember("DpadExpiryTime", &C::dpadExpiryTime, 0), imapMember("DpadTitle", &C::dpadTitle, "")});
    analogType = 0;  // never read
}

json::object ImapControlDpad::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    imapWriteKeyBinding(out, "KeyUp", keyUp);
    imapWriteKeyBinding(out, "KeyDown", keyDown);
    imapWriteKeyBinding(out, "KeyLeft", keyLeft);
    imapWriteKeyBinding(out, "KeyRight", keyRight);
    imapWriteKeyBinding(out, "KeySpeedModifier1", keySpeedModifier1);
    imapWriteKeyBinding(out, "KeySpeedModifier2", keySpeedModifier2);
    out["GamepadStick"] = gamepadStick;
    out["XRadius"] = xRadius;
    out["XRadius1"] = xRadius1;
    out["XRadius2"] = xRadius2;
    out["DeadzoneRadius"] = deadzoneRadius;
    out["Speed"] = speed;
    out["ActivationSpeed"] = activationSpeed;
    out["ActivationTime"] = activationTime;
    out["DpadExpiryTime"] = dpadExpiryTime;
    out["AnalogType"] = analogType;
    out["DpadTitle"] = dpadTitle;
    return out;
}

std::unique_ptr<ImapRt> ImapControlDpad::createRt() { return imapMakeRt(ImapControlType::Dpad, *this); }
