#include "imap/ImapControlMOBASkill.h"

#include <boost/json/array.hpp>

namespace json = boost::json;

ImapControlMOBASkill::ImapControlMOBASkill()
    : keyActivate(imapUnboundKeys()), keyAutocastToggle(imapUnboundKeys()), keyCancel(imapUnboundKeys()) {}

ImapControlMOBASkill::ImapControlMOBASkill(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      originX(imapGetDouble(entry, "OriginX", 50.0)),
      originY(imapGetDouble(entry, "OriginY", 50.0)),
      cancelX(imapGetDouble(entry, "CancelX", -1)),
      cancelY(imapGetDouble(entry, "CancelY", -1)),
      yAxisRatio(imapGetDouble(entry, "YAxisRatio", 0)),
      xRadius(imapGetDouble(entry, "XRadius", 8.0)),
      deadZoneRadius(imapGetDouble(entry, "DeadZoneRadius", 0)),
      speed(imapGetDouble(entry, "Speed", 200.0)),
      cancelSpeed(imapGetDouble(entry, "CancelSpeed", 200.0)),
      minSwipeRadius(imapGetDouble(entry, "MinSwipeRadius", 0)),
      noCancelOnSwitch(imapGetInt32(entry, "NoCancelOnSwitch", 0)),
      noCancelTime(imapGetInt32(entry, "NoCancelTime", 0)),
      minSkillTime(imapGetInt32(entry, "MinSkillTime", 0)),
      minSkillHoldTime(imapGetInt32(entry, "MinSkillHoldTime", 0)),
      isCancelSkillEnabled(imapGetBool(entry, "IsCancelSkillEnabled", imapPointSet(cancelX, cancelY))),
      autoAttack(imapGetBool(entry, "AutoAttack", false)),
      stopMOBADpad(imapGetBool(entry, "StopMOBADpad", false)),
      advancedMode(imapGetBool(entry, "AdvancedMode", true)),
      autocastEnabled(imapGetBool(entry, "AutocastEnabled", true)),
      keyActivate(kmmReadKeyBindings(entry, "KeyActivate")),
      keyAutocastToggle(kmmReadKeyBindings(entry, "KeyAutocastToggle")),
      keyCancel(kmmReadKeyBindings(entry, "KeyCancel")),
      gamepadStick(imapGetString(entry, "GamepadStick", "")),
      selectedSkillType(imapGetString(entry, "SelectedSkillType", "")),
      originXExpr(imapGetString(entry, "OriginXExpr", "")),
      originYExpr(imapGetString(entry, "OriginYExpr", "")),
      cancelXExpr(imapGetString(entry, "CancelXExpr", "")),
      cancelYExpr(imapGetString(entry, "CancelYExpr", "")),
      cancelXOverlayOffset(imapGetString(entry, "CancelXOverlayOffset", "")),
      cancelYOverlayOffset(imapGetString(entry, "CancelYOverlayOffset", "")),
      cancelShowOnOverlayExpr(imapGetString(entry, "CancelShowOnOverlayExpr", "")),
      extraData(imapGetDoubleList(entry, "ExtraData", {})) {}

json::object ImapControlMOBASkill::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["OriginX"] = originX;
    out["OriginY"] = originY;
    out["CancelX"] = cancelX;
    out["CancelY"] = cancelY;
    out["YAxisRatio"] = yAxisRatio;
    out["XRadius"] = xRadius;
    out["DeadZoneRadius"] = deadZoneRadius;
    out["Speed"] = speed;
    out["CancelSpeed"] = cancelSpeed;
    out["MinSwipeRadius"] = minSwipeRadius;
    out["NoCancelOnSwitch"] = noCancelOnSwitch;
    out["NoCancelTime"] = noCancelTime;
    out["MinSkillTime"] = minSkillTime;
    out["MinSkillHoldTime"] = minSkillHoldTime;
    out["IsCancelSkillEnabled"] = isCancelSkillEnabled;
    out["AutoAttack"] = autoAttack;
    out["StopMOBADpad"] = stopMOBADpad;
    out["AutocastEnabled"] = autocastEnabled;  // before AdvancedMode, unlike the fields
    out["AdvancedMode"] = advancedMode;
    imapWriteKeyBinding(out, "KeyActivate", keyActivate);
    imapWriteKeyBinding(out, "KeyAutocastToggle", keyAutocastToggle);
    imapWriteKeyBinding(out, "KeyCancel", keyCancel);
    out["GamepadStick"] = gamepadStick;
    out["SelectedSkillType"] = selectedSkillType;
    out["OriginXExpr"] = originXExpr;
    out["OriginYExpr"] = originYExpr;
    out["CancelXExpr"] = cancelXExpr;
    out["CancelYExpr"] = cancelYExpr;
    out["CancelXOverlayOffset"] = cancelXOverlayOffset;
    out["CancelYOverlayOffset"] = cancelYOverlayOffset;
    out["CancelShowOnOverlayExpr"] = cancelShowOnOverlayExpr;
    json::array extra;
    extra.reserve(extraData.size());
    for (double v : extraData) extra.emplace_back(v);
    out["ExtraData"] = std::move(extra);
    return out;
}

std::unique_ptr<ImapRt> ImapControlMOBASkill::createRt() { return imapMakeRt(ImapControlType::MOBASkill, *this); }
