// The game rules' calls that the player uses.
#pragma once

#include <map>
#include <string>
#include <vector>

// Whether some rule counts the instances that run `package`, so that its
// launch semaphore must be taken.
bool grmNeedsPackageSemaphore(std::string package);

// One button action: its type (15 ChangeAndroidImage, 16 UpgradeEngine, ...) and its values.
struct GrmAction {
    int actionType = 17;
    std::map<std::string, std::string> actionDictionary;
};
inline constexpr int GRM_ACTION_CHANGE_ANDROID_IMAGE = 15;
inline constexpr int GRM_ACTION_UPGRADE_ENGINE = 16;

struct GrmButton {
    std::string buttonColor;  // "Blue", "White", "Red"
    std::string buttonStringKey;
    std::vector<GrmAction> actions;
};

// The message window of the first rule set that matched a trigger.
struct GrmMessageWindow {
    // The matching rule uses the left operand "AppRunningCountAcrossInstances".
    bool countsRunningInstances = false;
    std::vector<GrmButton> buttons;
    std::string headerStringKey;
    std::string messageStringKey;
    std::string messageType;  // "Info", "Error" or another look
    std::string ruleId;
    bool dontShowOption = false;
};
// The message window of the first rule set of `package` that matches `trigger`, or null.
GrmMessageWindow* grmEvaluateRules(const std::string& package, const std::string& trigger);

// The text of a rule's string key in the configured locale, else in "en-US"; 0.
int grmGetTranslatedString(const std::string& key, std::string& out);
// Runs a pressed button's actions (GUI thread). With `checkBoxState` the rule is not shown
// again; `selectedOption` is "primary", "secondary" or ""; `messageType` is the popup type.
void grmPerformAction(const std::string& package, const std::vector<GrmAction*>& actions, bool checkBoxState,
                      const std::string& ruleId, const std::string& selectedOption, const std::string& messageType);
