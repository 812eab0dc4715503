#include "imap/ImapControlFreeLook.h"

namespace json = boost::json;

ImapControlFreeLook::ImapControlFreeLook()
    : key(imapMakeKeyBindings("V", "")),
      keyUp(imapMakeKeyBindings("Up", "")),
      keyDown(imapMakeKeyBindings("Down", "")),
      keyLeft(imapMakeKeyBindings("Left", "")),
      keyRight(imapMakeKeyBindings("Right", "")) {}

ImapControlFreeLook::ImapControlFreeLook(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      key(kmmReadKeyBindings(entry, "Key")),
      keyUp(kmmReadKeyBindings(entry, "KeyUp")),
      keyDown(kmmReadKeyBindings(entry, "KeyDown")),
      keyLeft(kmmReadKeyBindings(entry, "KeyLeft")),
      keyRight(kmmReadKeyBindings(entry, "KeyRight")),
      sensitivity(imapGetDouble(entry, "Sensitivity", 1.0)),
      speed(imapGetDouble(entry, "Speed", 100.0)),
      deviceType(imapGetInt32(entry, "DeviceType", 0)),
      delay(imapGetInt32(entry, "Delay", 50)),
      mouseAcceleration(imapGetBool(entry, "MouseAcceleration", false)) {}

json::object ImapControlFreeLook::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    imapWriteKeyBinding(out, "Key", key);
    imapWriteKeyBinding(out, "KeyUp", keyUp);
    imapWriteKeyBinding(out, "KeyDown", keyDown);
    imapWriteKeyBinding(out, "KeyLeft", keyLeft);
    imapWriteKeyBinding(out, "KeyRight", keyRight);
    out["Sensitivity"] = sensitivity;
    out["Speed"] = speed;
    out["DeviceType"] = deviceType;
    out["Delay"] = delay;
    out["MouseAcceleration"] = mouseAcceleration;
    return out;
}

std::unique_ptr<ImapRt> ImapControlFreeLook::createRt() { return imapMakeRt(ImapControlType::FreeLook, *this); }
