#include "imap/ImapControlScroll.h"

namespace json = boost::json;

// --- Scroll

ImapControlScroll::ImapControlScroll(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      speed(imapGetDouble(entry, "Speed", 100.0)),
      amplitude(imapGetDouble(entry, "Amplitude", 20.0)),
      override(imapGetBool(entry, "Override", true)) {}

json::object ImapControlScroll::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["Speed"] = speed;
    out["Amplitude"] = amplitude;
    out["Override"] = override;
    return out;
}

std::unique_ptr<ImapRt> ImapControlScroll::createRt() { return imapMakeRt(ImapControlType::Scroll, *this); }

// --- Zoom

ImapControlZoom::ImapControlZoom()
    : keyIn(imapMakeKeyBindings("OemPlus", "")),
      keyOut(imapMakeKeyBindings("OemMinus", "")),
      keyModifier(imapUnboundKeys()) {}

ImapControlZoom::ImapControlZoom(const json::value& entry)
    : ImapControl(entry),
      x1(imapGetDouble(entry, "X1", 0)),
      y1(imapGetDouble(entry, "Y1", 0)),
      x2(imapGetDouble(entry, "X2", 0)),
      y2(imapGetDouble(entry, "Y2", 0)),
      speed(imapGetDouble(entry, "Speed", 1.0)),
      minDistance(imapGetDouble(entry, "MinDistance", 5.0)),
      mode(imapGetInt32(entry, "Mode", 0)),
      resetDelay(imapGetInt32(entry, "ResetDelay", 75)),
      override(imapGetBool(entry, "Override", true)),
      keyIn(kmmReadKeyBindings(entry, "KeyIn")),
      keyOut(kmmReadKeyBindings(entry, "KeyOut")),
      keyModifier(kmmReadKeyBindings(entry, "KeyModifier")) {}

json::object ImapControlZoom::toJson() const {
    json::object out = ImapControl::toJson();
    out["X1"] = x1;
    out["Y1"] = y1;
    out["X2"] = x2;
    out["Y2"] = y2;
    out["Speed"] = speed;
    out["MinDistance"] = minDistance;
    out["Mode"] = mode;
    out["ResetDelay"] = resetDelay;
    out["Override"] = override;
    imapWriteKeyBinding(out, "KeyIn", keyIn);
    imapWriteKeyBinding(out, "KeyOut", keyOut);
    imapWriteKeyBinding(out, "KeyModifier", keyModifier);
    return out;
}

std::unique_ptr<ImapRt> ImapControlZoom::createRt() { return imapMakeRt(ImapControlType::Zoom, *this); }

// --- MouseZoom

ImapControlMouseZoom::ImapControlMouseZoom() : keyModifier(imapMakeKeyBindings("Ctrl", "")) {}

ImapControlMouseZoom::ImapControlMouseZoom(const json::value& entry)
    : ImapControl(entry),
      x1(imapGetDouble(entry, "X1", 0)),
      y1(imapGetDouble(entry, "Y1", 0)),
      x2(imapGetDouble(entry, "X2", 0)),
      y2(imapGetDouble(entry, "Y2", 0)),
      speed(imapGetDouble(entry, "Speed", 40.0)),
      amplitude(imapGetDouble(entry, "Amplitude", 25.0)),
      override(imapGetBool(entry, "Override", true)),
      wheelSettings(imapGetInt32(entry, "WheelSettings", 0)),
      keyModifier(kmmReadKeyBindings(entry, "KeyModifier")) {}

json::object ImapControlMouseZoom::toJson() const {
    json::object out = ImapControl::toJson();
    out["X1"] = x1;
    out["Y1"] = y1;
    out["X2"] = x2;
    out["Y2"] = y2;
    out["Speed"] = speed;
    out["Amplitude"] = amplitude;
    out["Override"] = override;
    out["WheelSettings"] = wheelSettings;
    imapWriteKeyBinding(out, "KeyModifier", keyModifier);
    return out;
}

std::unique_ptr<ImapRt> ImapControlMouseZoom::createRt() { return imapMakeRt(ImapControlType::MouseZoom, *this); }

// --- Rotate

ImapControlRotate::ImapControlRotate()
    : keyClock(imapMakeKeyBindings("X", "")), keyAntiClock(imapMakeKeyBindings("Z", "")) {
    tweaks = 1;
}

ImapControlRotate::ImapControlRotate(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      xRadius(imapGetDouble(entry, "XRadius", 6.0)),
      startingAngle(imapGetDouble(entry, "StartingAngle", 90.0)),
      speed(imapGetInt32(entry, "Speed", 60)),
      activationTime(imapGetInt32(entry, "ActivationTime", 100)),
      keyClock(kmmReadKeyBindings(entry, "KeyClock")),
      keyAntiClock(kmmReadKeyBindings(entry, "KeyAntiClock")) {}

json::object ImapControlRotate::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["XRadius"] = xRadius;
    out["StartingAngle"] = startingAngle;
    out["Speed"] = speed;
    out["ActivationTime"] = activationTime;
    imapWriteKeyBinding(out, "KeyClock", keyClock);
    imapWriteKeyBinding(out, "KeyAntiClock", keyAntiClock);
    return out;
}

std::unique_ptr<ImapRt> ImapControlRotate::createRt() { return imapMakeRt(ImapControlType::Rotate, *this); }

// --- EdgeScroll

ImapControlEdgeScroll::ImapControlEdgeScroll(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      xVelocity(imapGetDouble(entry, "XVelocity", 100.0)),
      yVelocity(imapGetDouble(entry, "YVelocity", 100.0)),
      xActiveMargin(imapGetDouble(entry, "XActiveMargin", 3.0)),
      yActiveMargin(imapGetDouble(entry, "YActiveMargin", 3.0)),
      speedUpFactor(imapGetDouble(entry, "SpeedUpFactor", 2.0)),
      resetDelay(imapGetInt32(entry, "ResetDelay", 150)),
      speedUpWaitTime(imapGetInt32(entry, "SpeedUpWaitTime", 200)),
      edgeScrollEnabled(imapGetBool(entry, "EdgeScrollEnabled", true)) {}

json::object ImapControlEdgeScroll::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["XVelocity"] = xVelocity;
    out["YVelocity"] = yVelocity;
    out["XActiveMargin"] = xActiveMargin;
    out["YActiveMargin"] = yActiveMargin;
    out["SpeedUpFactor"] = speedUpFactor;
    out["ResetDelay"] = resetDelay;
    out["SpeedUpWaitTime"] = speedUpWaitTime;
    out["EdgeScrollEnabled"] = edgeScrollEnabled;
    return out;
}

std::unique_ptr<ImapRt> ImapControlEdgeScroll::createRt() { return imapMakeRt(ImapControlType::EdgeScroll, *this); }
