#include "imap/ImapControlScroll.h"

namespace json = boost::json;

// --- Scroll

ImapControlScroll::ImapControlScroll(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlScroll;
    imapReadMembers<C>(*this, entry,
                       {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("Speed", &C::speed, 100.0),
                        imapMember("Amplitude", &C::amplitude, 20.0), imapMember("Override", &C::override, true)});
}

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

ImapControlZoom::ImapControlZoom(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlZoom;
    imapReadMembers<C>(
        *this, entry,
        {imapMember("X1", &C::x1, 0), imapMember("Y1", &C::y1, 0), imapMember("X2", &C::x2, 0),
         imapMember("Y2", &C::y2, 0), imapMember("Speed", &C::speed, 1.0),
         imapMember("MinDistance", &C::minDistance, 5.0), imapMember("Mode", &C::mode, 0),
         imapMember("ResetDelay", &C::resetDelay, 75), imapMember("Override", &C::override, true),
         imapMember("KeyIn", &C::keyIn), imapMember("KeyOut", &C::keyOut), imapMember("KeyModifier", &C::keyModifier)});
}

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

ImapControlMouseZoom::ImapControlMouseZoom(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlMouseZoom;
    imapReadMembers<C>(*this, entry,
                       {imapMember("X1", &C::x1, 0), imapMember("Y1", &C::y1, 0), imapMember("X2", &C::x2, 0),
                        imapMember("Y2", &C::y2, 0), imapMember("Speed", &C::speed, 40.0),
                        imapMember("Amplitude", &C::amplitude, 25.0), imapMember("Override", &C::override, true),
                        imapMember("WheelSettings", &C::wheelSettings, 0), imapMember("KeyModifier", &C::keyModifier)});
}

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

ImapControlRotate::ImapControlRotate(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlRotate;
    imapReadMembers<C>(*this, entry,
                       {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("XRadius", &C::xRadius, 6.0),
                        imapMember("StartingAngle", &C::startingAngle, 90.0), imapMember("Speed", &C::speed, 60),
                        imapMember("ActivationTime", &C::activationTime, 100), imapMember("KeyClock", &C::keyClock),
                        imapMember("KeyAntiClock", &C::keyAntiClock)});
}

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

ImapControlEdgeScroll::ImapControlEdgeScroll(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlEdgeScroll;
    imapReadMembers<C>(
        *this, entry,
        {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("XVelocity", &C::xVelocity, 100.0),
         imapMember("YVelocity", &C::yVelocity, 100.0), imapMember("XActiveMargin", &C::xActiveMargin, 3.0),
         imapMember("YActiveMargin", &C::yActiveMargin, 3.0), imapMember("SpeedUpFactor", &C::speedUpFactor, 2.0),
         imapMember("ResetDelay", &C::resetDelay, 150), imapMember("SpeedUpWaitTime", &C::speedUpWaitTime, 200),
         imapMember("EdgeScrollEnabled", &C::edgeScrollEnabled, true)});
}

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
