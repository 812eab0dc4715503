/*
 * Reads and writes five separate gesture controls, each by the same pattern. A table pairs JSON
 * keys with members, the entry constructor fills the fields from it after ImapControl has read the
 * shared keys, and writeJson sends the shared part and then the table's rows to the output. The
 * controls share no state with each other. They differ in their presets, their fallbacks and
 * whether a position is required.
 */
#include "imap/ImapControlScroll.h"

namespace json = boost::json;

// --- Scroll

namespace {

// The entry constructor and writeJson both take their keys from here, so renaming one changes
// reading and writing together, and files with the old name lose that value on reading.
std::span<const ImapMember<ImapControlScroll>> scrollMembers() {
    using C = ImapControlScroll;
    // The fallbacks equal the initialisers in the class, so an entry with only X and Y gets the
    // speed, amplitude and override of a new control.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("Speed", &C::speed, 100.0),
        imapMember("Amplitude", &C::amplitude, 20.0),
        imapMember("Override", &C::override, true),
    };
    return members;
}

}  // namespace

// The base constructor finishes before this body starts, so the shared keys are read before the
// fields of this type.
ImapControlScroll::ImapControlScroll(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlScroll;
    imapReadMembers<C>(*this, entry, scrollMembers());
}

// The same how goes to the key count and to the write, so both work from the same settings.
void ImapControlScroll::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(scrollMembers(), how));
    imapWriteMembers<ImapControlScroll>(out, *this, scrollMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlScroll::createRt() { return imapMakeRt(ImapControlType::Scroll, *this); }

// --- Zoom

ImapControlZoom::ImapControlZoom()
    : keyIn(imapMakeKeyBindings("OemPlus", "")),
      keyOut(imapMakeKeyBindings("OemMinus", "")),
      keyModifier(imapUnboundKeys()) {}

namespace {

std::span<const ImapMember<ImapControlZoom>> zoomMembers() {
    using C = ImapControlZoom;
    // No row is required here, unlike X and Y in Scroll. The two fingers get 0 as fallback, while
    // a new control holds -1, so the two cases stay distinct.
    static const ImapMember<C> members[] = {
        imapMember("X1", &C::x1, 0),
        imapMember("Y1", &C::y1, 0),
        imapMember("X2", &C::x2, 0),
        imapMember("Y2", &C::y2, 0),
        imapMember("Speed", &C::speed, 1.0),
        imapMember("MinDistance", &C::minDistance, 5.0),
        imapMember("Mode", &C::mode, 0),
        imapMember("ResetDelay", &C::resetDelay, 75),
        imapMember("Override", &C::override, true),
        imapMember("KeyIn", &C::keyIn),
        imapMember("KeyOut", &C::keyOut),
        imapMember("KeyModifier", &C::keyModifier),
    };
    return members;
}

}  // namespace

// The -1 coordinates from the class don't survive the read: an entry with only X1 at 30 ends with
// x1 30 and the other three at 0. OemPlus and OemMinus belong to the default constructor and
// aren't preset here.
ImapControlZoom::ImapControlZoom(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlZoom;
    imapReadMembers<C>(*this, entry, zoomMembers());
}

void ImapControlZoom::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(zoomMembers(), how));
    imapWriteMembers<ImapControlZoom>(out, *this, zoomMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlZoom::createRt() { return imapMakeRt(ImapControlType::Zoom, *this); }

// --- MouseZoom

ImapControlMouseZoom::ImapControlMouseZoom() : keyModifier(imapMakeKeyBindings("Ctrl", "")) {}

namespace {

// Kept apart from Zoom's table although many names agree, because the fallbacks don't: Speed is 40
// here and 1 there.
std::span<const ImapMember<ImapControlMouseZoom>> mouseZoomMembers() {
    using C = ImapControlMouseZoom;
    static const ImapMember<C> members[] = {
        imapMember("X1", &C::x1, 0),
        imapMember("Y1", &C::y1, 0),
        imapMember("X2", &C::x2, 0),
        imapMember("Y2", &C::y2, 0),
        imapMember("Speed", &C::speed, 40.0),
        imapMember("Amplitude", &C::amplitude, 25.0),
        imapMember("Override", &C::override, true),
        imapMember("WheelSettings", &C::wheelSettings, 0),
        imapMember("KeyModifier", &C::keyModifier),
    };
    return members;
}

}  // namespace

// Ctrl is the preset of a new control only and isn't applied on this path.
ImapControlMouseZoom::ImapControlMouseZoom(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlMouseZoom;
    imapReadMembers<C>(*this, entry, mouseZoomMembers());
}

void ImapControlMouseZoom::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(mouseZoomMembers(), how));
    imapWriteMembers<ImapControlMouseZoom>(out, *this, mouseZoomMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlMouseZoom::createRt() { return imapMakeRt(ImapControlType::MouseZoom, *this); }

// --- Rotate

ImapControlRotate::ImapControlRotate()
    : keyClock(imapMakeKeyBindings("X", "")), keyAntiClock(imapMakeKeyBindings("Z", "")) {
    // tweaks belongs to ImapControl, so it can't stand in the initialiser list above and is
    // assigned after the base is built.
    tweaks = 1;
}

namespace {

std::span<const ImapMember<ImapControlRotate>> rotateMembers() {
    using C = ImapControlRotate;
    // Speed and ActivationTime point at int32_t members, while the radius and the angle are
    // doubles, so a fraction has no place in the first two.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("XRadius", &C::xRadius, 6.0),
        imapMember("StartingAngle", &C::startingAngle, 90.0),
        imapMember("Speed", &C::speed, 60),
        imapMember("ActivationTime", &C::activationTime, 100),
        imapMember("KeyClock", &C::keyClock),
        imapMember("KeyAntiClock", &C::keyAntiClock),
    };
    return members;
}

}  // namespace

// The 1 that a new control puts in tweaks isn't applied here; the value is whatever
// ImapControl(entry) leaves.
ImapControlRotate::ImapControlRotate(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlRotate;
    imapReadMembers<C>(*this, entry, rotateMembers());
}

void ImapControlRotate::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(rotateMembers(), how));
    imapWriteMembers<ImapControlRotate>(out, *this, rotateMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlRotate::createRt() { return imapMakeRt(ImapControlType::Rotate, *this); }

// --- EdgeScroll

namespace {

std::span<const ImapMember<ImapControlEdgeScroll>> edgeScrollMembers() {
    using C = ImapControlEdgeScroll;
    // Fallbacks and class initialisers agree in this table and must be changed together, or a new
    // control and an entry without the key would start to behave differently. ResetDelay is 150
    // here but 75 in Zoom.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("XVelocity", &C::xVelocity, 100.0),
        imapMember("YVelocity", &C::yVelocity, 100.0),
        imapMember("XActiveMargin", &C::xActiveMargin, 3.0),
        imapMember("YActiveMargin", &C::yActiveMargin, 3.0),
        imapMember("SpeedUpFactor", &C::speedUpFactor, 2.0),
        imapMember("ResetDelay", &C::resetDelay, 150),
        imapMember("SpeedUpWaitTime", &C::speedUpWaitTime, 200),
        imapMember("EdgeScrollEnabled", &C::edgeScrollEnabled, true),
    };
    return members;
}

}  // namespace

ImapControlEdgeScroll::ImapControlEdgeScroll(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlEdgeScroll;
    imapReadMembers<C>(*this, entry, edgeScrollMembers());
}

// Passes no key order of its own, unlike Pan and MOBASkill, so the table's order is the only one
// given.
void ImapControlEdgeScroll::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(edgeScrollMembers(), how));
    imapWriteMembers<ImapControlEdgeScroll>(out, *this, edgeScrollMembers(), how);
}

// The ImapControlType value has to match the class of the object passed beside it, so a block
// copied for another control needs both changed.
std::unique_ptr<ImapRt> ImapControlEdgeScroll::createRt() { return imapMakeRt(ImapControlType::EdgeScroll, *this); }
