#include "imap/ImapControlMOBADpad.h"

namespace json = boost::json;

ImapControlMOBADpad::ImapControlMOBADpad() : keyCancel(imapUnboundKeys()) {}

ImapControlMOBADpad::ImapControlMOBADpad(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      originX(imapGetDouble(entry, "OriginX", 50.0)),
      originY(imapGetDouble(entry, "OriginY", 50.0)),
      cancelX(imapGetDouble(entry, "CancelX", -1)),
      cancelY(imapGetDouble(entry, "CancelY", -1)),
      xRadius(imapGetDouble(entry, "XRadius", 6.0)),
      dpadSpeed(imapGetDouble(entry, "DpadSpeed", 120.0)),
      charSpeed(imapGetDouble(entry, "CharSpeed", 10.0)),
      isCancelSkillEnabled(imapGetBool(entry, "IsCancelSkillEnabled", imapPointSet(cancelX, cancelY))),
      keyMove(imapGetString(entry, "KeyMove", "MouseRButton")),
      keyCancel(kmmReadKeyBindings(entry, "KeyCancel")),
      originXExpr(imapGetString(entry, "OriginXExpr", "")),
      originYExpr(imapGetString(entry, "OriginYExpr", "")),
      cancelXExpr(imapGetString(entry, "CancelXExpr", "")),
      cancelYExpr(imapGetString(entry, "CancelYExpr", "")),
      cancelXOverlayOffset(imapGetString(entry, "CancelXOverlayOffset", "")),
      cancelYOverlayOffset(imapGetString(entry, "CancelYOverlayOffset", "")),
      cancelShowOnOverlayExpr(imapGetString(entry, "CancelShowOnOverlayExpr", "")) {}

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
