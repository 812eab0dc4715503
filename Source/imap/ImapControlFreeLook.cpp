/*
 * Builds a FreeLook control either with preset bindings or from a JSON entry, and writes it back.
 * One member table serves both directions: the entry constructor lets ImapControl read the shared
 * keys and then fills the fields through the table, and writeJson goes through the same table, so
 * a key's name and its fallback stand in one place.
 */
#include "imap/ImapControlFreeLook.h"

namespace json = boost::json;

ImapControlFreeLook::ImapControlFreeLook()
    : key(imapMakeKeyBindings("V", "")),
      keyUp(imapMakeKeyBindings("Up", "")),
      keyDown(imapMakeKeyBindings("Down", "")),
      keyLeft(imapMakeKeyBindings("Left", "")),
      keyRight(imapMakeKeyBindings("Right", "")) {}

namespace {

std::span<const ImapMember<ImapControlFreeLook>> freeLookMembers() {
    using C = ImapControlFreeLook;
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("Key", &C::key),
        imapMember("KeyUp", &C::keyUp),
        imapMember("KeyDown", &C::keyDown),
        imapMember("KeyLeft", &C::keyLeft),
        imapMember("KeyRight", &C::keyRight),
        imapMember("Sensitivity", &C::sensitivity, 1.0),
        imapMember("Speed", &C::speed, 100.0),
        imapMember("DeviceType", &C::deviceType, 0),
        imapMember("Delay", &C::delay, 50),
        imapMember("MouseAcceleration", &C::mouseAcceleration, false),
    };
    return members;
}

}  // namespace

// Doesn't run the default constructor, so V and the arrow keys aren't preset here; what the
// bindings hold comes from the table's Key rows.
ImapControlFreeLook::ImapControlFreeLook(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlFreeLook;
    imapReadMembers<C>(*this, entry, freeLookMembers());
}

void ImapControlFreeLook::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(freeLookMembers(), how));
    imapWriteMembers<ImapControlFreeLook>(out, *this, freeLookMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlFreeLook::createRt() { return imapMakeRt(ImapControlType::FreeLook, *this); }
