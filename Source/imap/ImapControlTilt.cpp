#include "imap/ImapControlTilt.h"

namespace json = boost::json;

ImapControlTilt::ImapControlTilt()
    : keyUp(imapMakeKeyBindings("Up", "")),
      keyDown(imapMakeKeyBindings("Down", "")),
      keyLeft(imapMakeKeyBindings("Left", "")),
      keyRight(imapMakeKeyBindings("Right", "")) {}

ImapControlTilt::ImapControlTilt(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      radius(imapGetDouble(entry, "Radius", 10.0)),
      maxAngle(imapGetDouble(entry, "MaxAngle", 45.0)),
      speed(imapGetDouble(entry, "Speed", 45.0)),
      autoReset(imapGetBool(entry, "AutoReset", true)),
      keyUp(kmmReadKeyBindings(entry, "KeyUp")),
      keyDown(kmmReadKeyBindings(entry, "KeyDown")),
      keyLeft(kmmReadKeyBindings(entry, "KeyLeft")),
      keyRight(kmmReadKeyBindings(entry, "KeyRight")) {}

json::object ImapControlTilt::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["Radius"] = radius;
    out["MaxAngle"] = maxAngle;
    out["Speed"] = speed;
    out["AutoReset"] = autoReset;
    imapWriteKeyBinding(out, "KeyUp", keyUp);
    imapWriteKeyBinding(out, "KeyDown", keyDown);
    imapWriteKeyBinding(out, "KeyLeft", keyLeft);
    imapWriteKeyBinding(out, "KeyRight", keyRight);
    return out;
}

std::unique_ptr<ImapRt> ImapControlTilt::createRt() { return imapMakeRt(ImapControlType::Tilt, *this); }
