// Click actions of notifications, promotions and ads: what a click on a boot promotion's
// button or a desktop notification does. Two JSON vocabularies build them (the
// notifications' camelCase keys, the promotions' snake_case keys); toJson writes the
// snake_case form back, which the promotion file and the click statistics carry.
// plr_promo defines them; the window reaches the parser through this header.
#pragma once

#include <QJsonObject>

#include <string>

// The type codes, and the words that name them in both vocabularies (compared exactly).
enum PlrActionType : int {
    PLR_ACTION_INSTALL_PLAY = 0,      // "InstallPlay"
    PLR_ACTION_OPEN_GAME_CENTER = 1,  // "OpenGameCenter"
    PLR_ACTION_OPEN_GUEST_URL = 2,    // "OpenGuestUrl"
    PLR_ACTION_USER_BROWSER = 3,      // "UserBrowser"
    PLR_ACTION_NONE = 4,              // "None"
};

// One action. No lock of its own: whoever holds it guards it. Owned by the caller of a
// parser or of clone, deleted through the virtual destructor.
struct PlrAction {
    virtual ~PlrAction() = default;
    // A new heap object of the same class with every field copied.
    virtual PlrAction* clone() const = 0;
    // Carries the action out: an app launch or its store page, a link in the guest or the
    // host browser, or nothing. Reports nothing; the guest calls are not waited for.
    virtual void perform() = 0;
    // Writes the action's snake_case keys into `out`, leaving its other keys alone.
    virtual void toJson(QJsonObject& out) const = 0;
    // What toJson writes beside the type's word: "click_action_value" and "click_action_packagename",
    // each null where the action has none.
    struct JsonFields {
        const std::string* value;
        const std::string* package;
    };
    virtual JsonFields jsonFields() const = 0;
    virtual int type() const = 0;

    // A new version-4 UUID for OpenGameCenter actions (install statistics), else empty.
    std::string attemptId;
    // "desktop_notification" or "boot_promo": passed on to the store launch and the statistics.
    std::string source;
};

struct PlrActionInstallPlay : PlrAction {
    PlrAction* clone() const override;
    void perform() override;
    void toJson(QJsonObject& out) const override;
    JsonFields jsonFields() const override;
    int type() const override { return PLR_ACTION_INSTALL_PLAY; }
    std::string packageName;
    std::string queryParams;  // data handed to the guest activity launch
};

struct PlrActionOpenGameCenter : PlrAction {
    PlrAction* clone() const override;
    void perform() override;
    void toJson(QJsonObject& out) const override;
    JsonFields jsonFields() const override;
    int type() const override { return PLR_ACTION_OPEN_GAME_CENTER; }
    std::string packageName;
    std::string queryParams;
};

struct PlrActionOpenGuestUrl : PlrAction {
    PlrAction* clone() const override;
    void perform() override;
    void toJson(QJsonObject& out) const override;
    JsonFields jsonFields() const override;
    int type() const override { return PLR_ACTION_OPEN_GUEST_URL; }
    std::string url;
    std::string packageName;  // the app the link is about: kept and written back only
};

struct PlrActionUserBrowser : PlrAction {
    PlrAction* clone() const override;
    void perform() override;
    void toJson(QJsonObject& out) const override;
    JsonFields jsonFields() const override;
    int type() const override { return PLR_ACTION_USER_BROWSER; }
    std::string url;
    std::string packageName;
};

struct PlrActionNone : PlrAction {
    PlrAction* clone() const override;
    void perform() override {}
    void toJson(QJsonObject& out) const override;
    JsonFields jsonFields() const override;
    int type() const override { return PLR_ACTION_NONE; }
};

// The word of a type code ("" for none of them), and the code of a word (-1 for none).
const char* plrActionTypeWord(int type);
int plrActionTypeOfWord(const std::string& word);

// The action of a desktop notification from its JSON text ("clickGenericAction" with
// "clickActionPackageName" / "packageName", "clickActionValue", "queryParams"); null when
// none results (not JSON, not an object, a wrong type, a required package missing, an
// unknown word). The caller owns it.
PlrAction* plrNotificationActionParseFromJson(const std::string& notificationJson);
// The action of one boot-promotion image from its "extra_payload" object; null (logged)
// when none results. The caller owns it.
PlrAction* plrPromotionActionParseFromJson(const QJsonObject& extraPayload);
