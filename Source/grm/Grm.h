// The game rules: per-app rule sets from the cloud, evaluated when an app is
// launched or its store page opens; a matching rule set's message window is
// what the player shows.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class QJsonDocument;

// Stores the instance name and starts the fetch of the rule files (GUI thread,
// once per process); 0.
int grmInit(const std::string& instanceName);

// Whether some rule counts the instances that run `package` and was evaluated
// in this process, so that its launch semaphore must be taken.
bool grmNeedsPackageSemaphore(std::string package);

// The action codes of "actionType" (names compared without regard to case).
enum GrmActionType : int {
    GRM_ACTION_UPDATE_RAM = 0,
    GRM_ACTION_USER_BROWSER = 1,
    GRM_ACTION_DOWNLOAD_FILE_AND_EXECUTE = 2,
    GRM_ACTION_GL_MODE = 3,
    GRM_ACTION_MEM_ALLOCATOR = 4,
    GRM_ACTION_DEVICE_PROFILE = 5,
    GRM_ACTION_DPI = 6,
    GRM_ACTION_CPU_CORES = 7,
    GRM_ACTION_RESOLUTION = 8,
    GRM_ACTION_RESTART_TARVIX = 9,
    GRM_ACTION_RESTART_MACHINE = 10,
    GRM_ACTION_FPS = 11,
    GRM_ACTION_EDIT_CONF = 12,
    GRM_ACTION_CLEAR_APP_DATA = 13,
    GRM_ACTION_CONTINUE_ANYWAY = 14,
    GRM_ACTION_CHANGE_ANDROID_IMAGE = 15,
    GRM_ACTION_UPGRADE_ENGINE = 16,
    GRM_ACTION_NONE = 17,  // any other name, "NoAction" included
};
int grmGetActionType(const std::string& name);

// One button action: its type and its values ("actionValue", ...).
struct GrmAction {
    int actionType = GRM_ACTION_NONE;
    std::map<std::string, std::string> actionDictionary;
};

struct GrmButton {
    std::string buttonColor;  // "Blue", "White", "Red"
    std::string buttonStringKey;
    std::vector<GrmAction> actions;
};

// The message window of a rule set.
struct GrmMessageWindow {
    // The rule that matched counts the instances that run the app.
    bool instanceCountRuleMatched = false;
    std::vector<GrmButton> buttons;
    std::string headerStringKey;
    std::string messageStringKey;
    std::string messageType;  // "Info", "Error" or another look
    std::string ruleId;
    bool dontShowOption = false;
};
// The message window of the first rule set of `package` that answers `trigger`
// ("0" launch, "1" store page) and matches, or null. Read-only and shared: it
// lives on with the caller past a later rule update, and nothing writes it.
std::shared_ptr<const GrmMessageWindow> grmEvaluateRules(const std::string& package, const std::string& trigger);

// Parses both documents into new rule data and installs it in place of the
// current one; 0, or the failing parser's nonzero result (nothing changes).
int grmUpdate(const QJsonDocument* translations, const QJsonDocument* requirements);

// The text of a string key in the locale of "tvx.locale", else in "en-US"
// (empty when neither has it); 0.
int grmGetTranslatedString(const std::string& key, std::string& out);
// Runs a pressed button's actions (GUI thread). With `checkBoxState` the rule is not shown
// again; `selectedOption` is "primary", "secondary" or ""; `messageType` is the popup type.
void grmPerformAction(const std::string& package, const std::vector<GrmAction*>& actions, bool checkBoxState,
                      const std::string& ruleId, const std::string& selectedOption, const std::string& messageType);
