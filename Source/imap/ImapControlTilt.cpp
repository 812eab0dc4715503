/*
 * Reads, writes and starts the tilt control, with one table serving both JSON directions and a
 * default constructor that binds the four arrow keys.
 */
#include "imap/ImapControlTilt.h"

namespace json = boost::json;

ImapControlTilt::ImapControlTilt()
    : keyUp(imapMakeKeyBindings("Up", "")),
      keyDown(imapMakeKeyBindings("Down", "")),
      keyLeft(imapMakeKeyBindings("Left", "")),
      keyRight(imapMakeKeyBindings("Right", "")) {}

namespace {

std::span<const ImapMember<ImapControlTilt>> tiltMembers() {
    using C = ImapControlTilt;
    // The defaults here count only for file entries. A new control takes its 20 degrees and 90
    // degrees per second from the class, so editing one side does not change the other. The centre
    // is required even though the four bindings may be missing.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("Radius", &C::radius, 10.0),
        imapMember("MaxAngle", &C::maxAngle, 45.0),
        imapMember("Speed", &C::speed, 45.0),
        imapMember("AutoReset", &C::autoReset, true),
        imapMember("KeyUp", &C::keyUp),
        imapMember("KeyDown", &C::keyDown),
        imapMember("KeyLeft", &C::keyLeft),
        imapMember("KeyRight", &C::keyRight),
    };
    return members;
}

}  // namespace

ImapControlTilt::ImapControlTilt(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlTilt;
    imapReadMembers<C>(*this, entry, tiltMembers());
}

void ImapControlTilt::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(tiltMembers(), how));
    imapWriteMembers<ImapControlTilt>(out, *this, tiltMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlTilt::createRt() { return imapMakeRt(ImapControlType::Tilt, *this); }
