/*
 * Reads and writes the click-to-walk control through one table of JSON keys and member pointers.
 * The entry constructor takes the shared keys through ImapControl and the rest through the table.
 * writeJson goes the same way back, shared part first, and createRt hands the model to the
 * runtime.
 */
#include "imap/ImapControlMOBADpad.h"

namespace json = boost::json;

ImapControlMOBADpad::ImapControlMOBADpad() : keyCancel(imapUnboundKeys()) {}

namespace {

// The fallback of IsCancelSkillEnabled is computed from cancelX and cancelY, so both must hold the
// entry's values by the time it runs; their rows stand above it. An entry with neither the point
// nor the flag gets -1 and -1, hence false, while a point at 80, 20 gives true.
std::span<const ImapMember<ImapControlMOBADpad>> mOBADpadMembers() {
    using C = ImapControlMOBADpad;
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("OriginX", &C::originX, 50.0),
        imapMember("OriginY", &C::originY, 50.0),
        imapMember("CancelX", &C::cancelX, -1),
        imapMember("CancelY", &C::cancelY, -1),
        imapMember("XRadius", &C::xRadius, 6.0),
        imapMember("DpadSpeed", &C::dpadSpeed, 120.0),
        imapMember("CharSpeed", &C::charSpeed, 10.0),
        imapFlag("IsCancelSkillEnabled", &C::isCancelSkillEnabled,
                 [](const C& c) { return imapPointSet(c.cancelX, c.cancelY); }),
        imapMember("KeyMove", &C::keyMove, "MouseRButton"),
        imapMember("KeyCancel", &C::keyCancel),
        imapMember("OriginXExpr", &C::originXExpr, ""),
        imapMember("OriginYExpr", &C::originYExpr, ""),
        imapMember("CancelXExpr", &C::cancelXExpr, ""),
        imapMember("CancelYExpr", &C::cancelYExpr, ""),
        imapMember("CancelXOverlayOffset", &C::cancelXOverlayOffset, ""),
        imapMember("CancelYOverlayOffset", &C::cancelYOverlayOffset, ""),
        imapMember("CancelShowOnOverlayExpr", &C::cancelShowOnOverlayExpr, ""),
    };
    return members;
}

}  // namespace

ImapControlMOBADpad::ImapControlMOBADpad(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlMOBADpad;
    imapReadMembers<C>(*this, entry, mOBADpadMembers());
}

void ImapControlMOBADpad::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(mOBADpadMembers(), how));
    imapWriteMembers<ImapControlMOBADpad>(out, *this, mOBADpadMembers(), how);
}

std::unique_ptr<ImapRt> ImapControlMOBADpad::createRt() { return imapMakeRt(ImapControlType::MOBADpad, *this); }
