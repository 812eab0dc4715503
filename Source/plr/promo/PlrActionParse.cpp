// The click actions' two parsers: the desktop notifications' camelCase keys and the boot
// promotions' snake_case keys. A unit of its own, so that a test may bring its own parser.
#include <QUuid>

#include <boost/json.hpp>

#include <memory>

#include "PlrPromoJson.h"
#include "plr/PlrAction.h"
#include "xpl/Xpl.h"

namespace {
// Turns a click action's JSON into a newly allocated PlrAction that the caller owns, or null when
// the input gives no usable action. Both parsers read an action word, map it with
// plrActionTypeOfWord, build the matching subclass and stamp the source it came from. They fail in
// different ways: the notification parser lets Boost.JSON throw and catches at its end, while the
// promotion parser passes on the bool results of the plrpromo readers.
constexpr int kLogModule = XLOG_MODULE_PLR;

std::string newAttemptId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

// ---- The notifications' vocabulary (Boost.JSON, default options) ----

// A string member; a present member of another type throws.
bool optionalString(const boost::json::object& o, const char* key, std::string* out) {
    const boost::json::value* v = o.if_contains(key);
    // An absent member leaves `out` untouched, so a caller can preload a default. A JSON null
    // counts as present and throws below.
    if (!v) return false;
    *out = std::string(v->as_string());
    return true;
}

// "clickActionPackageName" when present, else "packageName" (then required when `required`).
std::string notificationPackage(const boost::json::object& o, bool required) {
    std::string package;
    // Presence decides, not content: an empty "clickActionPackageName" still wins over
    // "packageName".
    if (optionalString(o, "clickActionPackageName", &package)) return package;
    // at() throws on a missing key and as_string() on another type; both end in the parser's
    // catch.
    if (required) return std::string(o.at("packageName").as_string());
    optionalString(o, "packageName", &package);
    return package;
}

template <typename T>
std::unique_ptr<PlrAction> appAction(const boost::json::object& o) {
    auto action = std::make_unique<T>();
    action->packageName = notificationPackage(o, true);
    optionalString(o, "queryParams", &action->queryParams);
    return action;
}

template <typename T>
std::unique_ptr<PlrAction> urlAction(const boost::json::object& o) {
    auto action = std::make_unique<T>();
    // A missing value is no failure here: the action is still returned, with its url as
    // constructed.
    optionalString(o, "clickActionValue", &action->url);
    action->packageName = notificationPackage(o, false);
    return action;
}
}  // namespace

// ---- Parsers ----
PlrAction* plrNotificationActionParseFromJson(const std::string& notificationJson) {
    try {
        const boost::json::value root = boost::json::parse(notificationJson);
        const boost::json::object& o = root.as_object();
        // The default word: a notification without "clickGenericAction" is handled as an install.
        std::string word = "InstallPlay";
        optionalString(o, "clickGenericAction", &word);
        std::unique_ptr<PlrAction> action;
        switch (plrActionTypeOfWord(word)) {
            case PLR_ACTION_INSTALL_PLAY: action = appAction<PlrActionInstallPlay>(o); break;
            case PLR_ACTION_OPEN_GAME_CENTER:
                action = appAction<PlrActionOpenGameCenter>(o);
                action->attemptId = newAttemptId();
                break;
            case PLR_ACTION_OPEN_GUEST_URL: action = urlAction<PlrActionOpenGuestUrl>(o); break;
            case PLR_ACTION_USER_BROWSER: action = urlAction<PlrActionUserBrowser>(o); break;
            case PLR_ACTION_NONE: action = std::make_unique<PlrActionNone>(); break;
            default:
                XLOGW(kLogModule, "%s Invalid PlrAction type %s", "plrNotificationActionParseFromJson", word.c_str());
                return nullptr;
        }
        action->source = "desktop_notification";
        // Until this release the unique_ptr owns the action, so a throw in any case above frees
        // it.
        return action.release();
    } catch (const std::exception& e) {
        XLOGFW(kLogModule, "{}: no action in the notification: {}", __func__, e.what());
        return nullptr;
    }
}

PlrAction* plrPromotionActionParseFromJson(const QJsonObject& extraPayload) {
    using plrpromo::Need;
    static const char* const kFunction = "plrPromotionActionParseFromJson";
    std::string word;
    if (!plrpromo::readString(extraPayload, "click_generic_action", Need::Required, PLR_PROMO_WHERE(kFunction), &word))
        return nullptr;
    std::unique_ptr<PlrAction> action;
    // A generic lambda, because `made` must keep its concrete type until its members are filled;
    // `action` is only a base pointer. The action is stored even when the read fails, and the `ok`
    // test after the switch drops it.
    const auto app = [&](auto made) -> bool {
        const bool ok = plrpromo::readString(extraPayload, "click_action_packagename", Need::Required,
                                             PLR_PROMO_WHERE(kFunction), &made->packageName);
        action = std::move(made);
        return ok;
    };
    const auto link = [&](auto made) -> bool {
        // The value is read first and a failure there skips the package. Unlike the notifications'
        // urlAction, this one refuses a link without a value.
        const bool ok = plrpromo::readString(extraPayload, "click_action_value", Need::Required,
                                             PLR_PROMO_WHERE(kFunction), &made->url) &&
                        plrpromo::readString(extraPayload, "click_action_packagename", Need::Optional,
                                             PLR_PROMO_WHERE(kFunction), &made->packageName);
        action = std::move(made);
        return ok;
    };
    bool ok = true;
    switch (plrActionTypeOfWord(word)) {
        case PLR_ACTION_INSTALL_PLAY: ok = app(std::make_unique<PlrActionInstallPlay>()); break;
        case PLR_ACTION_OPEN_GAME_CENTER:
            ok = app(std::make_unique<PlrActionOpenGameCenter>());
            // Guarded by `ok`, so an action about to be dropped gets no id.
            if (ok) action->attemptId = newAttemptId();
            break;
        case PLR_ACTION_OPEN_GUEST_URL: ok = link(std::make_unique<PlrActionOpenGuestUrl>()); break;
        case PLR_ACTION_USER_BROWSER: ok = link(std::make_unique<PlrActionUserBrowser>()); break;
        case PLR_ACTION_NONE: action = std::make_unique<PlrActionNone>(); break;
        default: XLOGW(kLogModule, "%s Invalid PlrAction type %s", kFunction, word.c_str()); return nullptr;
    }
    if (!ok) return nullptr;
    action->source = "boot_promo";
    return action.release();
}
