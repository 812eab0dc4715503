/*
 * Maps one aimed skill button between its JSON entry and its fields. A table covers the keys of
 * the type except the list ExtraData, which the entry constructor reads and writeJson writes by
 * hand once the table has run. writeJson also passes its own key order, which differs from the
 * table's. createRt gives the runtime the same object that writeJson reads.
 */
#include "imap/ImapControlMOBASkill.h"

#include <boost/json/array.hpp>

namespace json = boost::json;

ImapControlMOBASkill::ImapControlMOBASkill()
    : keyActivate(imapUnboundKeys()), keyAutocastToggle(imapUnboundKeys()), keyCancel(imapUnboundKeys()) {}

namespace {

// A key added here belongs in the order list in writeJson too; both hold the same 33 names.
std::span<const ImapMember<ImapControlMOBASkill>> mOBASkillMembers() {
    using C = ImapControlMOBASkill;
    // Static, because the returned span only points at the array and would dangle if the array
    // died with the call; it is built once, on the first call. The integer fallbacks of double
    // members, such as -1 for CancelX, end up as doubles.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("OriginX", &C::originX, 50.0),
        imapMember("OriginY", &C::originY, 50.0),
        imapMember("CancelX", &C::cancelX, -1),
        imapMember("CancelY", &C::cancelY, -1),
        imapMember("YAxisRatio", &C::yAxisRatio, 0),
        imapMember("XRadius", &C::xRadius, 8.0),
        imapMember("DeadZoneRadius", &C::deadZoneRadius, 0),
        imapMember("Speed", &C::speed, 200.0),
        imapMember("CancelSpeed", &C::cancelSpeed, 200.0),
        imapMember("MinSwipeRadius", &C::minSwipeRadius, 0),
        imapMember("NoCancelOnSwitch", &C::noCancelOnSwitch, 0),
        imapMember("NoCancelTime", &C::noCancelTime, 0),
        imapMember("MinSkillTime", &C::minSkillTime, 0),
        imapMember("MinSkillHoldTime", &C::minSkillHoldTime, 0),
        imapFlag("IsCancelSkillEnabled", &C::isCancelSkillEnabled,
                 [](const C& c) { return imapPointSet(c.cancelX, c.cancelY); }),
        imapMember("AutoAttack", &C::autoAttack, false),
        imapMember("StopMOBADpad", &C::stopMOBADpad, false),
        imapMember("AdvancedMode", &C::advancedMode, true),
        imapMember("AutocastEnabled", &C::autocastEnabled, true),
        imapMember("KeyActivate", &C::keyActivate),
        imapMember("KeyAutocastToggle", &C::keyAutocastToggle),
        imapMember("KeyCancel", &C::keyCancel),
        imapMember("GamepadStick", &C::gamepadStick, ""),
        imapMember("SelectedSkillType", &C::selectedSkillType, ""),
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

ImapControlMOBASkill::ImapControlMOBASkill(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlMOBASkill;
    imapReadMembers<C>(*this, entry, mOBASkillMembers());
    // The table has no row for a list. With {} as the fallback, an entry without ExtraData gives
    // an empty list, which writeJson then writes as an empty array.
    extraData = imapGetDoubleList(entry, "ExtraData", {});
}

void ImapControlMOBASkill::writeJson(json::object& out, const ImapEntryWrite& how) const {
    // The added 1 stands for ExtraData, which the table doesn't count and which is written below
    // whatever how holds.
    writeShared(out, how, imapMemberKeys(mOBASkillMembers(), how) + 1);
    // This list puts AutocastEnabled before AdvancedMode, the reverse of the table; the other
    // names follow the table's order.
    imapWriteMembers<ImapControlMOBASkill>(out, *this, mOBASkillMembers(), how,
                                           {"X",
                                            "Y",
                                            "OriginX",
                                            "OriginY",
                                            "CancelX",
                                            "CancelY",
                                            "YAxisRatio",
                                            "XRadius",
                                            "DeadZoneRadius",
                                            "Speed",
                                            "CancelSpeed",
                                            "MinSwipeRadius",
                                            "NoCancelOnSwitch",
                                            "NoCancelTime",
                                            "MinSkillTime",
                                            "MinSkillHoldTime",
                                            "IsCancelSkillEnabled",
                                            "AutoAttack",
                                            "StopMOBADpad",
                                            "AutocastEnabled",
                                            "AdvancedMode",
                                            "KeyActivate",
                                            "KeyAutocastToggle",
                                            "KeyCancel",
                                            "GamepadStick",
                                            "SelectedSkillType",
                                            "OriginXExpr",
                                            "OriginYExpr",
                                            "CancelXExpr",
                                            "CancelYExpr",
                                            "CancelXOverlayOffset",
                                            "CancelYOverlayOffset",
                                            "CancelShowOnOverlayExpr"});
    // Uses the storage of out so that the move below can take over the buffer; Boost.JSON copies
    // the elements instead when the two storages differ.
    json::array extra(out.storage());
    extra.reserve(extraData.size());
    for (double v : extraData) extra.emplace_back(v);
    // Set after the table's keys, so it lands last: a Boost.JSON object keeps the order of
    // insertion.
    out["ExtraData"] = std::move(extra);
}

// Not const, as the runtime changes the model: after one autocast-toggle press, writeJson sees the
// flipped autocastEnabled and not the value that was read.
std::unique_ptr<ImapRt> ImapControlMOBASkill::createRt() { return imapMakeRt(ImapControlType::MOBASkill, *this); }
