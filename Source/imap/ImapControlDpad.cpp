/*
 * Moves a four-direction pad control between its fields and its JSON entry, using one table of
 * rows for both directions. Reading lets the base class take the shared settings first, then fills
 * the pad's fields in row order; writing keeps the same sequence. The runtime object comes from
 * whatever factory is registered for the Dpad type.
 */
#include "imap/ImapControlDpad.h"

namespace json = boost::json;

ImapControlDpad::ImapControlDpad()
    : keyUp(imapMakeKeyBindings("W", "")),
      keyDown(imapMakeKeyBindings("S", "")),
      keyLeft(imapMakeKeyBindings("A", "")),
      keyRight(imapMakeKeyBindings("D", "")),
      keySpeedModifier1(imapUnboundKeys()),
      keySpeedModifier2(imapUnboundKeys()) {}

namespace {

std::span<const ImapMember<ImapControlDpad>> dpadMembers() {
    using C = ImapControlDpad;
    // Static because the returned span points into it; it is built once, on the first call. A new
    // row is both read and written without further code.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("KeyUp", &C::keyUp),
        imapMember("KeyDown", &C::keyDown),
        imapMember("KeyLeft", &C::keyLeft),
        imapMember("KeyRight", &C::keyRight),
        imapMember("KeySpeedModifier1", &C::keySpeedModifier1),
        imapMember("KeySpeedModifier2", &C::keySpeedModifier2),
        imapMember("GamepadStick", &C::gamepadStick, ""),
        imapMember("XRadius", &C::xRadius, 0),
        imapMember("XRadius1", &C::xRadius1, 0),
        imapMember("XRadius2", &C::xRadius2, 0),
        imapMember("DeadzoneRadius", &C::deadzoneRadius, 0),
        imapMember("Speed", &C::speed, 150.0),
        imapMember("ActivationSpeed", &C::activationSpeed, 0),
        imapMember("ActivationTime", &C::activationTime, 50),
        imapMember("DpadExpiryTime", &C::dpadExpiryTime, 0),
        imapWritten("AnalogType", &C::analogType),
        imapMember("DpadTitle", &C::dpadTitle, ""),
    };
    return members;
}

}  // namespace

ImapControlDpad::ImapControlDpad(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlDpad;
    // An entry without X or Y throws here, after the shared settings have been read.
    imapReadMembers<C>(*this, entry, dpadMembers());
    analogType = 0;  // never read
}

void ImapControlDpad::writeJson(json::object& out, const ImapEntryWrite& how) const {
    // The 19 rows make 25 keys, as each of the 6 bindings also writes its alternate; the shared
    // members bring the reserved room to 35.
    writeShared(out, how, imapMemberKeys(dpadMembers(), how));
    imapWriteMembers<ImapControlDpad>(out, *this, dpadMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlDpad::createRt() { return imapMakeRt(ImapControlType::Dpad, *this); }
