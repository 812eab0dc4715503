// The MOBASkill control: one skill button of a game with aimed skills. A key
// presses the button and drags its touch from the character toward the
// pointer, a cancel key drags it to a cancel point, another key switches
// automatic casting. The skill numbers come from the file's skill table entry
// named by selectedSkillType, or from extraData when that name is empty.
#pragma once

#include <string>
#include <vector>

#include "imap/ImapControl.h"

class ImapControlMOBASkill : public ImapControl {
public:
    ImapControlMOBASkill();
    explicit ImapControlMOBASkill(const boost::json::value& entry);
    void writeJson(boost::json::object& out, const ImapEntryWrite& how) const override;
    std::unique_ptr<ImapRt> createRt() override;

    double x = 0;
    double y = 0;
    double originX = 50.0;  // the character
    double originY = 50.0;
    double cancelX = -1;
    double cancelY = -1;
    double yAxisRatio = 0;
    double xRadius = 8.0;
    double deadZoneRadius = 0;  // "DeadZoneRadius", with a capital Z
    double speed = 200.0;
    double cancelSpeed = 200.0;
    double minSwipeRadius = 0;
    int32_t noCancelOnSwitch = 0;
    int32_t noCancelTime = 0;
    int32_t minSkillTime = 0;
    int32_t minSkillHoldTime = 0;
    bool isCancelSkillEnabled = false;  // read default: a cancel point is set
    bool autoAttack = false;
    bool stopMOBADpad = false;
    bool advancedMode = true;
    bool autocastEnabled = true;  // the runtime flips it on each autocast-toggle press
    ImapKeyBinding keyActivate;
    ImapKeyBinding keyAutocastToggle;
    ImapKeyBinding keyCancel;
    std::string gamepadStick;
    std::string selectedSkillType;
    std::string originXExpr;
    std::string originYExpr;
    std::string cancelXExpr;
    std::string cancelYExpr;
    std::string cancelXOverlayOffset;
    std::string cancelYOverlayOffset;
    std::string cancelShowOnOverlayExpr;
    std::vector<double> extraData;
};
