// The click actions: their copies, their JSON form and what each one does.
#include <QUrl>

#include <boost/json.hpp>

#include <iterator>
#include <sstream>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "gcall/Gcall.h"
#include "plr/PlrAction.h"
#include "plr/PlrWindow.h"
#include "ui/UiLinks.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace {
// Carries out click actions on promotional content and writes them as JSON. Each class has its
// type number, which is an index into one word table, and hands pointers to its fields to a shared
// writer, so the JSON form is decided in one place. Performing an action either starts an
// installed app, opens a store page for a missing one, or passes on a web address. A cache lookup
// makes the choice between app and store, with one fixed package exempt from it.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kQuestPackage = "com.tarvix.quest";
constexpr const char* kQuestActivity = "com.tarvix.quest.QuestActivity";

// The order is the contract: a type number is a position here, so "InstallPlay" is 0 and "None" is
// 4. Moving a word without changing the type values would write the wrong word to JSON.
constexpr const char* kWords[] = {"InstallPlay", "OpenGameCenter", "OpenGuestUrl", "UserBrowser", "None"};

QString text(const std::string& s) { return QString::fromStdString(s); }

// A null pointer leaves its key out, whereas an empty string is still written. The type is used as
// an index without a test, so it must lie within kWords.
void writeCommon(QJsonObject& out, int type, PlrAction::JsonFields fields) {
    out.insert(QStringLiteral("click_generic_action"), QLatin1String(kWords[type]));
    if (fields.value) out.insert(QStringLiteral("click_action_value"), text(*fields.value));
    if (fields.package) out.insert(QStringLiteral("click_action_packagename"), text(*fields.package));
}

// The app's launch activity when it is installed (the quest app's own activity, installed
// or not); false when the store page is the way.
bool launchActivity(const std::string& package, std::string* activity) {
    // Answered before the cache is asked, so this package takes the launch route even with no
    // cache at hand.
    if (package == kQuestPackage) {
        *activity = kQuestActivity;
        return true;
    }
    AppcAppInfo app;
    AppcInstance* cache = appcGetInstance();
    if (!cache || cache->getUserApp(package, app) != 0) return false;
    *activity = app.activity;
    return true;
}

// T is the concrete class, as each clone passes its own *this, so the copy keeps the derived
// fields. The caller owns the new object.
template <typename T>
PlrAction* copyOf(const T& action) {
    return new T(action);
}

}  // namespace

// A number outside the table gives an empty word, not null.
const char* plrActionTypeWord(int type) { return type >= 0 && type < int(std::size(kWords)) ? kWords[type] : ""; }

// The match is exact, including case. An unknown word gives -1, which differs from "None" at 4.
int plrActionTypeOfWord(const std::string& word) {
    for (int i = 0; i < int(std::size(kWords)); ++i)
        if (word == kWords[i]) return i;
    return -1;
}

// ---- Copies and JSON form ----
PlrAction* PlrActionInstallPlay::clone() const { return copyOf(*this); }
PlrAction* PlrActionOpenGameCenter::clone() const { return copyOf(*this); }
PlrAction* PlrActionOpenGuestUrl::clone() const { return copyOf(*this); }
PlrAction* PlrActionUserBrowser::clone() const { return copyOf(*this); }
PlrAction* PlrActionNone::clone() const { return copyOf(*this); }

// The first pointer is the value, the second the package. Both point into the action itself, so
// they are good only while it lives.
PlrAction::JsonFields PlrActionInstallPlay::jsonFields() const { return {nullptr, &packageName}; }
PlrAction::JsonFields PlrActionOpenGameCenter::jsonFields() const { return {nullptr, &packageName}; }
PlrAction::JsonFields PlrActionOpenGuestUrl::jsonFields() const { return {&url, &packageName}; }
PlrAction::JsonFields PlrActionUserBrowser::jsonFields() const { return {&url, &packageName}; }
PlrAction::JsonFields PlrActionNone::jsonFields() const { return {nullptr, nullptr}; }

void PlrActionInstallPlay::toJson(QJsonObject& out) const { writeCommon(out, type(), jsonFields()); }
void PlrActionOpenGameCenter::toJson(QJsonObject& out) const { writeCommon(out, type(), jsonFields()); }
void PlrActionOpenGuestUrl::toJson(QJsonObject& out) const { writeCommon(out, type(), jsonFields()); }
void PlrActionUserBrowser::toJson(QJsonObject& out) const { writeCommon(out, type(), jsonFields()); }
void PlrActionNone::toJson(QJsonObject& out) const { writeCommon(out, type(), jsonFields()); }

// ---- What each does ----
void PlrActionInstallPlay::perform() {
    std::string activity;
    // queryParams reach only an installed app; the store route gets an empty JSON object as its
    // extras.
    if (launchActivity(packageName, &activity))
        gcallLaunchActivityRpc(packageName, activity, queryParams);
    else
        plrLaunchAppStore("com.android.vending", packageName, "{}", source, false);
}

// An installed app is launched and the method ends there, so the install-start statistic is sent
// only when the store is about to open. The statistic and the store's extras share attemptId,
// which ties the two together.
void PlrActionOpenGameCenter::perform() {
    std::string activity;
    if (launchActivity(packageName, &activity)) {
        gcallLaunchActivityRpc(packageName, activity, queryParams);
        return;
    }
    boost::json::object extras;
    extras["app_name"] = "";
    extras["is_auto_install"] = true;
    extras["attempt_id"] = attemptId;
    std::ostringstream json;
    xjsonWritePretty(extras, json);
    cldSendAppInstallStatsV2("apk_install_start", packageName, 0, "", "", source, "", attemptId, "success", "0",
                             "install", "");
    plrLaunchAppStore("com.tarvix.gamecenter", packageName, json.str(), source, false);
}

void PlrActionOpenGuestUrl::perform() { gcallLaunchUrlRpc(url); }

void PlrActionUserBrowser::perform() {
    // The address comes from the cloud or a notification: only an absolute web address
    // reaches the host's browser (another scheme could start a program or open a file).
    const QUrl parsed(text(url), QUrl::StrictMode);
    // Strict parsing makes a malformed address invalid instead of repairing it. A bare host name
    // without a scheme counts as relative and is refused, as is an address with no host. What is
    // opened below is the parsed address that was tested, not the raw text.
    if (!parsed.isValid() || parsed.isRelative() || parsed.host().isEmpty() || !uiIsWebLink(parsed)) {
        XLOGFW(kLogModule, "{}: not an absolute web address, not opened: {}", __func__, url);
        return;
    }
    uiOpenUrl(parsed);
}
