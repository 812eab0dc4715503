#include "imap/ImapControlDpad.h"

namespace json = boost::json;

ImapControlDpad::ImapControlDpad()
    : keyUp(imapMakeKeyBindings("W", "")),
      keyDown(imapMakeKeyBindings("S", "")),
      keyLeft(imapMakeKeyBindings("A", "")),
      keyRight(imapMakeKeyBindings("D", "")),
      keySpeedModifier1(imapUnboundKeys()),
      keySpeedModifier2(imapUnboundKeys()) {}

ImapControlDpad::ImapControlDpad(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      keyUp(kmmReadKeyBindings(entry, "KeyUp")),
      keyDown(kmmReadKeyBindings(entry, "KeyDown")),
      keyLeft(kmmReadKeyBindings(entry, "KeyLeft")),
      keyRight(kmmReadKeyBindings(entry, "KeyRight")),
      keySpeedModifier1(kmmReadKeyBindings(entry, "KeySpeedModifier1")),
      keySpeedModifier2(kmmReadKeyBindings(entry, "KeySpeedModifier2")),
      gamepadStick(imapGetString(entry, "GamepadStick", "")),
      xRadius(imapGetDouble(entry, "XRadius", 0)),
      xRadius1(imapGetDouble(entry, "XRadius1", 0)),
      xRadius2(imapGetDouble(entry, "XRadius2", 0)),
      deadzoneRadius(imapGetDouble(entry, "DeadzoneRadius", 0)),
      speed(imapGetDouble(entry, "Speed", 150.0)),
      activationSpeed(imapGetDouble(entry, "ActivationSpeed", 0)),
      activationTime(imapGetInt32(entry, "ActivationTime", 50)),
      dpadExpiryTime(imapGetInt32(entry, "DpadExpiryTime", 0)),
      analogType(0),
      dpadTitle(imapGetString(entry, "DpadTitle", "")) {}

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
