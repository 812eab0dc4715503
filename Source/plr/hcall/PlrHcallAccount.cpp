// The guest's accounts and purchases: Google sign-ins and account lists, the
// cloud-gaming accounts it holds, purchases and purchase pages. Account data
// and purchase data are private: logged only as "xxxxx".
#include <QDateTime>
#include <QUrl>

#include <boost/json.hpp>

#include <algorithm>
#include <mutex>
#include <sstream>
#include <vector>

#include "bridge/client/BridgeClient.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrHcallInt.h"
#include "xpl/Xpl.h"

namespace json = boost::json;

namespace {
// Turns guest reports about purchases and accounts into configuration writes, backend calls,
// bridge calls and calls back into the guest. The handlers don't call one another; they share
// g_plr and the configuration store. Purchase and Lumio account payloads arrive as JSON text, and
// a payload that fails to parse ends in a log line instead of an exception leaving the handler.
// The instance flag pebcoin_signin_completed works in opposite directions: an added account logs
// in only while it is unset, a removed one signs out only while it is set.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr char kMasked[] = "xxxxx";

// The explicit size keeps text after an embedded NUL, which a conversion from c_str() would cut
// off.
QString q(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

bool pebcoinEnabled() { return confGetBool("tvx.feature.pebcoin"); }

}  // namespace

// Works in two stages: the status part runs for every source, then the reward claim for every
// source but "gplay". A source other than "lumio" claims with amount 0.0, an empty order id and an
// empty extra object.
void plrOnIAPCompletedHcall(const std::string& source, const std::string& data) {
    if (xlogIsEnabled(kLogModule, XLOG_LEVEL_D))
        XLOGFD(kLogModule, "{} : source {}, data {}", __func__, source, kMasked);
    try {
        json::value report = json::parse(data);
        if (xjsonGetBool(report, "iap_status", true)) {
            int offset = g_plr->adsBackend ? g_plr->adsBackend->serverClockOffset.load() : 0;
            // Stores the time by the server's clock: host time 1000 with an offset of 30 gives
            // 970. Without an ads backend the offset is 0 and the host's time is stored as it is.
            confSetI64("tvx.iap_date", QDateTime::currentSecsSinceEpoch() - offset);
            confCommit();
            plrAdsOnIapCompleted(g_plr->adsBackend.get());
        }
        std::string package = plrForegroundPackage();
        json::object extra;
        std::string orderId;
        double amount = 0.0;
        if (source == "gplay") return;
        if (source == "lumio") {
            package = xjsonGetString(report, "package_name", package);
            // Has its own try so that a bad amount costs only the amount: "4.99" gives 4.99, while
            // text such as "free" makes std::stod throw and the claim goes on with 0.0. In the
            // outer catch the whole claim would be lost.
            try {
                amount = std::stod(xjsonGetString(report, "amount", "0.0"));
            } catch (const std::exception& e) {
                XLOGFE(kLogModule, "Failed to parse purchase amount, exc {}", e.what());
                amount = 0.0;
            }
            extra["currency"] = xjsonGetString(report, "currency", "");
            // Throws when the report is valid JSON but not an object; the outer catch then ends
            // the handler before the claim.
            const json::object& fields = report.as_object();
            if (fields.contains("is_pebcoin_order"))
                extra["is_pebcoin_order"] = xjsonGetBool(report, "is_pebcoin_order");
            if (fields.contains("payment_details")) {
                // The field is a string that itself holds JSON, hence the second parse. Malformed
                // inner text also lands in the outer catch and skips the claim.
                json::value payment = json::parse(xjsonGetString(report, "payment_details"));
                const json::object& details = payment.as_object();
                // Only four fields are copied, so nothing else from the payment data goes out with
                // the claim. Without a "data" member, extra gets no payment_details at all.
                if (const json::value* d = details.if_contains("data")) {
                    json::object summary;
                    summary["description"] = xjsonGetString(*d, "description", "");
                    summary["pebcoinPrice"] = xjsonGetString(*d, "pebcoinPrice", "0");
                    summary["price"] = xjsonGetString(*d, "price", "0.0");
                    summary["priceCurrencyCode"] = xjsonGetString(*d, "priceCurrencyCode", "");
                    extra["payment_details"] = std::move(summary);
                }
            }
            if (fields.contains("purchase_details")) {
                json::value purchase = json::parse(xjsonGetString(report, "purchase_details"));
                orderId = xjsonGetString(purchase.as_object(), "orderId", "");
            }
        }
        std::ostringstream extraText;
        xjsonWriteCompact(extra, extraText);
        // Comes last because it needs every value gathered above.
        if (g_plr->lumioBackend)
            g_plr->lumioBackend->checkAndClaimPebcoinReward("PEBCOIN_IAP", amount, q(package), q(source), q(orderId),
                                                            q(extraText.str()));
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{} : failed to parse data, exc {}", __func__, e.what());
    }
}

void plrOnPebcoinUpdatedHcall() {
    if (xlogIsEnabled(kLogModule, XLOG_LEVEL_I)) XLOGFI(kLogModule, "{}", __func__);
    if (g_plr->lumioBackend) g_plr->lumioBackend->getPebcoinBalance();
}

void plrOnGetAvailableLumioAccountsHcall(int flag, const std::string& accountsListJson) {
    // Only -1 asks for removals; with any other flag the list isn't even parsed.
    if (flag != -1) return;
    // Collected under the state mutex, sent after it: each removal waits for the
    // guest's reader, and the messaging device may need this mutex meanwhile.
    std::vector<std::string> removals;
    {
        XplLock lock(g_plr->stateMutex);
        try {
            json::value doc = json::parse(accountsListJson);
            const json::object& root = doc.as_object();
            const json::value& accounts = root.at("accounts");
            // Caught a few lines below, like the exception at() throws for a missing key: it is
            // logged and nothing is removed.
            if (!accounts.is_array()) throw std::invalid_argument("array required");
            for (const json::value& account : accounts.as_array()) {
                std::string name = xjsonGetString(account, "accountName", "");
                if (!name.empty()) removals.push_back(std::move(name));
            }
        } catch (const std::exception& e) {
            XLOGFE(kLogModule, "{} : failed to parse accounts list, exc {}", __func__, e.what());
        }
    }
    // As before, the accounts read before a malformed element are still removed.
    for (const std::string& name : removals) gcallRemoveLumioAccountRpc(name);
}

void plrOnLumioAccountAddedHcall(const std::string& accountInfo) {
    try {
        json::value doc = json::parse(accountInfo);
        const json::object& record = doc.as_object();
        if (xjsonGetString(record, "addAccountCaller") != "android") return;
        std::string token = xjsonGetString(record, "Token");
        xjsonGetString(record, "UserId");
        xjsonGetString(record, "email");
        // The flag keeps an instance that has already completed its sign-in from logging in again
        // with each further account.
        if (pebcoinEnabled() && !confGetInstanceBool("pebcoin_signin_completed") && g_plr->lumioBackend)
            g_plr->lumioBackend->pebcoinLoginCompleted(token, std::string(), true);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{} : failed to parse accounts info, exc {}", __func__, e.what());
    }
}

// Ignores which account was removed: the feature switch, the sign-in flag and the backend's
// presence decide.
void plrOnLumioAccountRemovedHcall(const std::string&) {
    if (pebcoinEnabled() && confGetInstanceBool("pebcoin_signin_completed") && g_plr->lumioBackend)
        g_plr->lumioBackend->signOutLumioAccount(QStringLiteral("pebcoin"), true);
}

void plrOnGoogleLoginCompletedHcall(const std::string& emailId) {
    std::vector<std::string> images = confGetList("tvx.installed_images");
    // Only the first installed image sets the account id shared by all instances: with the list A,
    // B, a sign-in in B leaves it unchanged and just sends the stats. The empty() test must come
    // first, as front() on an empty vector is undefined.
    if (!images.empty() && images.front() == g_plr->instanceName) {
        confSetString("tvx.tarvix_account_id", emailId);
        confCommit();
    }
    cldSendGoogleLoginCompletedStats(emailId);
}

// The bridge gets the action number as received; the instance's own list knows only 0 (append) and
// 1 (remove). Any other number writes the list back unchanged.
void plrGoogleAccountListUpdatedHcall(const std::string& emailId, int action) {
    bridgeOnAccountListUpdatedRpc(g_plr->bridgeClient, g_plr->instanceName.c_str(), emailId.c_str(), action);
    std::vector<std::string> logins = confGetInstanceList("google_account_logins");
    if (action == 0) {
        logins.push_back(emailId);
    } else if (action == 1) {
        // std::remove only moves the kept entries forward; erase then cuts the tail, so every copy
        // of the address goes.
        logins.erase(std::remove(logins.begin(), logins.end(), emailId), logins.end());
    }
    confSetInstanceList("google_account_logins", logins);
    confCommit();
}

// Store pages open in the player's own window, user pages through plrOpenGuestUrl. Other action
// types are ignored.
void plrHandleCustomIAPHcall(const std::string& actionType, const std::string& actionData) {
    if (actionType == "ApplicationBrowser") {
        plrHcallPostQml(nullptr, "fOpenTarvixStoreWindow", {QVariant(q(actionData))});
    } else if (actionType == "UserBrowser") {
        plrOpenGuestUrl(actionData, __func__);
    }
}
