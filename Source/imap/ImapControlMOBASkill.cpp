#include "imap/ImapControlMOBASkill.h"

#include <boost/json/array.hpp>

namespace json = boost::json;

ImapControlMOBASkill::ImapControlMOBASkill()
    : keyActivate(imapUnboundKeys()), keyAutocastToggle(imapUnboundKeys()), keyCancel(imapUnboundKeys()) {}

ImapControlMOBASkill::ImapControlMOBASkill(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlMOBASkill;
    imapReadMembers<C>(
        *this, entry,
        {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("OriginX", &C::originX, 50.0),
         imapMember("OriginY", &C::originY, 50.0), imapMember("CancelX", &C::cancelX, -1),
         imapMember("CancelY", &C::cancelY, -1), imapMember("YAxisRatio", &C::yAxisRatio, 0),
         imapMember("XRadius", &C::xRadius, 8.0), imapMember("DeadZoneRadius", &C::deadZoneRadius, 0),
         imapMember("Speed", &C::speed, 200.0), imapMember("CancelSpeed", &C::cancelSpeed, 200.0),
         imapMember("MinSwipeRadius", &C::minSwipeRadius, 0), imapMember("NoCancelOnSwitch", &C::noCancelOnSwitch, 0),
         imapMember("NoCancelTime", &C::noCancelTime, 0), imapMember("MinSkillTime", &C::minSkillTime, 0),
         imapMember("MinSkillHoldTime", &C::minSkillHoldTime, 0)});
    // On by default once the cancel point just read is set.
    isCancelSkillEnabled = imapGetBool(entry, "IsCancelSkillEnabled", imapPointSet(cancelX, cancelY));
    imapReadMembers<C>(
        *this, entry,
        {imapMember("AutoAttack", &C::autoAttack, false), imapMember("StopMOBADpad", &C::stopMOBADpad, false),
         imapMember("AdvancedMode", &C::advancedMode, true), imapMember("AutocastEnabled", &C::autocastEnabled, true),
         imapMember("KeyActivate", &C::keyActivate), imapMember("KeyAutocastToggle", &C::keyAutocastToggle),
         imapMember("KeyCancel", &C::keyCancel), imapMember("GamepadStick", &C::gamepadStick, ""),
         imapMember("SelectedSkillType", &C::selectedSkillType, ""), imapMember("OriginXExpr", &C::originXExpr, ""),
         imapMember("OriginYExpr", &C::originYExpr, ""), imapMember("CancelXExpr", &C::cancelXExpr, ""),
         imapMember("CancelYExpr", &C::cancelYExpr, ""),
         imapMember("CancelXOverlayOffset", &C::cancelXOverlayOffset, ""),
         imapMember("CancelYOverlayOffset", &C::cancelYOverlayOffset, ""),
         imapMember("CancelShowOnOverlayExpr", &C::cancelShowOnOverlayExpr, "")});
    extraData = imapGetDoubleList(entry, "ExtraData", {});
}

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
