#include "imap/ImapControlMOBADpad.h"

namespace json = boost::json;

ImapControlMOBADpad::ImapControlMOBADpad() : keyCancel(imapUnboundKeys()) {}

ImapControlMOBADpad::ImapControlMOBADpad(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlMOBADpad;
    imapReadMembers<C>(*this, entry,
                       {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("OriginX", &C::originX, 50.0),
                        imapMember("OriginY", &C::originY, 50.0), imapMember("CancelX", &C::cancelX, -1),
                        imapMember("CancelY", &C::cancelY, -1), imapMember("XRadius", &C::xRadius, 6.0),
                        imapMember("DpadSpeed", &C::dpadSpeed, 120.0), imapMember("CharSpeed", &C::charSpeed, 10.0)});
    // On by default once the cancel point just read is set.
    isCancelSkillEnabled = imapGetBool(entry, "IsCancelSkillEnabled", imapPointSet(cancelX, cancelY));
    imapReadMembers<C>(*this, entry,
                       {imapMember("KeyMove", &C::keyMove, "MouseRButton"), imapMember("KeyCancel", &C::keyCancel),
                        imapMember("OriginXExpr", &C::originXExpr, ""), imapMember("OriginYExpr", &C::originYExpr, ""),
                        imapMember("CancelXExpr", &C::cancelXExpr, ""), imapMember("CancelYExpr", &C::cancelYExpr, ""),
                        imapMember("CancelXOverlayOffset", &C::cancelXOverlayOffset, ""),
                        imapMember("CancelYOverlayOffset", &C::cancelYOverlayOffset, ""),
                        imapMember("CancelShowOnOverlayExpr", &C::cancelShowOnOverlayExpr, "")});
}

json::object ImapControlMOBADpad::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["OriginX"] = originX;
    out["OriginY"] = originY;
    out["CancelX"] = cancelX;
    out["CancelY"] = cancelY;
    out["XRadius"] = xRadius;
    out["DpadSpeed"] = dpadSpeed;
    out["CharSpeed"] = charSpeed;
    out["IsCancelSkillEnabled"] = isCancelSkillEnabled;
    out["KeyMove"] = keyMove;
    imapWriteKeyBinding(out, "KeyCancel", keyCancel);
    out["OriginXExpr"] = originXExpr;
    out["OriginYExpr"] = originYExpr;
    out["CancelXExpr"] = cancelXExpr;
    out["CancelYExpr"] = cancelYExpr;
    out["CancelXOverlayOffset"] = cancelXOverlayOffset;
    out["CancelYOverlayOffset"] = cancelYOverlayOffset;
    out["CancelShowOnOverlayExpr"] = cancelShowOnOverlayExpr;
    return out;
}

std::unique_ptr<ImapRt> ImapControlMOBADpad::createRt() { return imapMakeRt(ImapControlType::MOBADpad, *this); }
