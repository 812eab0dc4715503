// Reward claims: the sign-in's and the purchases' claims, the guest reward a
// signed-out purchase is shown, their completions on the GUI thread, and the
// action of an offer's button.
#include <QCoreApplication>
#include <QJSEngine>
#include <QUuid>
#include <QVariant>

#include <boost/json.hpp>

#include <algorithm>
#include <sstream>
#include <thread>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/PlrGui.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrLumioCurrency.h"
#include "plr/PlrWindow.h"
#include "plr/lumio/LumioCurrencyInt.h"
#include "plr/lumio/LumioInt.h"
#include "xpl/XguiThread.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
// This offer type takes the sign-in path: such a claim is not put on the pending list, waits for
// the e-mail, carries the pending purchases along and opens the sign-in dialog.
const char* const kLoginOffer = "PEBCOIN_LOGIN";

QString q(const std::string& s) { return QString::fromStdString(s); }

// The same object serves twice: as one element of "offers_to_claim" in a signed-in claim, and as
// the whole payload of a guest request.
boost::json::object claimObject(const PebcoinClaimRequest& c) {
    boost::json::object o;
    o["offer_type"] = c.offerType;
    o["lumio_order_id"] = c.orderId;
    o["transaction_amount"] = c.transactionAmount;
    o["iap_source"] = c.iapSource;
    o["extraData"] = c.extraData;
    o["app_package"] = c.appPackage;
    return o;
}

// The braced list is positional, and its order differs from the parameters': the amount comes in
// second and goes third, the order id comes in fifth and goes second. Five of the six values are
// strings, so a swap here would still compile.
PebcoinClaimRequest claimOf(const QString& offerType, double amount, const QString& appPkg, const QString& iapSource,
                            const QString& orderId, const QString& extraData) {
    return {offerType.toStdString(), orderId.toStdString(),   amount,
            appPkg.toStdString(),    iapSource.toStdString(), extraData.toStdString()};
}

// The installed user app, or false.
bool installedApp(const std::string& package, AppcAppInfo& app) {
    // No instance counts as "not installed", which sends the button's action to the store. `app`
    // is to be read after a true result, since that is when the lookup returned 0.
    AppcInstance* cache = appcGetInstance();
    return cache && cache->getUserApp(package, app) == 0;
}
}  // namespace

// Three ways lead from here: feature off, where a sign-in claim is answered as failed and a
// purchase is dropped; a purchase before the sign-in is completed, which is queued and shown a
// guest reward; and the rest, which go to claimWorker.
void LumioBackend::checkAndClaimPebcoinReward(const QString& offerType, double transactionAmount, const QString& appPkg,
                                              const QString& iapSource, const QString& orderId,
                                              const QString& extraData) {
    XLOGI(kLogModule, "checkAndClaimPebcoinReward");
    const PebcoinClaimRequest claim = claimOf(offerType, transactionAmount, appPkg, iapSource, orderId, extraData);
    if (!confGetBool("tvx.feature.pebcoin")) {
        // The sign-in window's "Continue" waits for this claim: it gets its answer all the same.
        if (claim.offerType == kLoginOffer) completeReward(false, claim, {}, false, new PebcoinRewardSuccessData());
        return;
    }
    if (!confGetInstanceBool("pebcoin_signin_completed") && claim.offerType != kLoginOffer) {
        {
            // The lock covers just the push, and the guest request starts after it is released.
            // Queued first, the purchase is on the list whatever becomes of the guest request: an
            // order "A1" bought now travels with the later sign-in claim.
            XplLock lock(claimsMutex_);
            pendingClaims_.push_back(claim);
        }
        checkPebcoinGuestReward(offerType, transactionAmount, appPkg, iapSource, orderId, extraData);
        return;
    }
    // claimWorker can block for two seconds on the e-mail, so it gets its own thread, and the
    // claim is copied because that thread outlives this call.
    std::thread([this, claim] { claimWorker(claim, false, nullptr); }).detach();
}

// `retried` and `once` belong together: the first pass has false and null and creates the bounded
// answer itself, the resend has true and that same object. Both sends thus share one bound and one
// completion.
void LumioBackend::claimWorker(const PebcoinClaimRequest& claim, bool retried, std::shared_ptr<LumioOnce> once) {
    const bool login = claim.offerType == kLoginOffer;
    if (retried && !confGetBool("tvx.feature.pebcoin")) {
        // Switched off during the refresh: the resend does not go, the claim ends failed.
        completeReward(false, claim, {}, false, new PebcoinRewardSuccessData(), once);
        return;
    }
    if (login) {
        // The sign-in fetches the account's e-mail alongside: the claim waits for it, briefly.
        LumioEmailCondition& c = lumioEmailCondition();
        // An e-mail that is already stored ends the wait at once, as the predicate is tested
        // before sleeping. The result of the wait is not looked at: after two seconds the claim
        // goes out with whatever "lumio_email" holds, even nothing.
        std::unique_lock lock(c.mutex);
        c.condition.wait_until(lock, std::chrono::steady_clock::now() + std::chrono::seconds(2),
                               [] { return !confGetInstanceString("lumio_email").empty(); });
    }
    const int64_t age = lumioPlayerInstallAge();
    boost::json::object payload;
    // Read on each pass rather than handed in, so that the resend after a refresh carries the
    // token stored by then.
    payload["access_token"] = LumioTokenStore::get(LumioTokenStore::accessEntry("pebcoin"));
    payload["lumio_email"] = confGetInstanceString("lumio_email");
    boost::json::array offers;
    offers.push_back(claimObject(claim));
    // Remembers which purchases travelled with this sign-in, for completeReward to remove. With
    // "A1" and "A2" pending, three offers go out and two ids are kept: the sign-in's own order id
    // is not among them. For a purchase's own claim the list stays empty.
    std::vector<std::string> sentOrderIds;
    if (login) {
        for (const PebcoinClaimRequest& pending : pendingPebcoinClaims()) {
            offers.push_back(claimObject(pending));
            sentOrderIds.push_back(pending.orderId);
        }
    }
    payload["offers_to_claim"] = std::move(offers);
    // A refusal by the cloud check and a payload that could not be built both come out as an empty
    // string, so the one test below handles both.
    const std::string data =
        lumioCurrencyCloudAllowed("checkAndClaimPebcoinReward") ? lumioCurrencyPayload(payload) : std::string();
    if (data.empty()) {
        // Nothing can go out: the claim ends as failed rather than leaving its window waiting.
        completeReward(false, claim, sentOrderIds, false, new PebcoinRewardSuccessData(), once);
        return;
    }
    // Made only once there is something to send, which is why the failures above can complete with
    // a null `once` on the first pass. A resend keeps the one it was given; a new one would let
    // the same claim be completed twice.
    if (!once)
        once = lumioBoundedAnswer(
            "checkAndClaimPebcoinReward", [this, claim, sentOrderIds](const std::shared_ptr<LumioOnce>& bounded) {
                completeReward(false, claim, sentOrderIds, false, new PebcoinRewardSuccessData(), bounded);
            });
    XLOGD(kLogModule, "checkAndClaimPebcoinReward encrypted data sent..");
    const int sent = cldClaimPebcoinRewards(
        data, age, [this, claim, sentOrderIds, retried, once](int error, const QByteArray& body) {
            // Taken inside the callback, before the thread starts: the call names no request, so a
            // later read could return the status of another one.
            const int status = cldGetLastHttpStatusCode();
            // Parsing, and a refresh if it comes to that, run on a thread of their own and do not
            // hold up the cloud client's callback.
            std::thread([this, claim, sentOrderIds, error, status, body, retried, once] {
                handleRewardReply(false, claim, sentOrderIds, error, status, body, retried, once);
            }).detach();
        });
    // Not sent (the cloud client does not run): no reply will come to complete it.
    if (sent != 0) completeReward(false, claim, sentOrderIds, false, new PebcoinRewardSuccessData(), once);
}

// The first attempt of a guest request. It does not queue the claim; checkAndClaimPebcoinReward
// has done so before calling it.
void LumioBackend::checkPebcoinGuestReward(const QString& offerType, double transactionAmount, const QString& appPkg,
                                           const QString& iapSource, const QString& orderId, const QString& extraData) {
    requestGuestReward(claimOf(offerType, transactionAmount, appPkg, iapSource, orderId, extraData), false, nullptr);
}

// Unlike claimWorker it puts neither token nor e-mail in the payload, and it carries a single
// claim: the pending list is not read here.
void LumioBackend::requestGuestReward(const PebcoinClaimRequest& claim, bool retried, std::shared_ptr<LumioOnce> once) {
    XLOGI(kLogModule, "checkPebcoinGuestReward");
    if (!lumioCurrencyCloudAllowed("checkPebcoinGuestReward")) return;
    const int64_t age = lumioPlayerInstallAge();
    const std::string data = lumioCurrencyPayload(claimObject(claim));
    if (data.empty()) return;
    // As in claimWorker, the resend goes on with the first request's `once`, so the bound and the
    // reply compete for one completion.
    if (!once)
        once = lumioBoundedAnswer("checkPebcoinGuestReward", [this, claim](const std::shared_ptr<LumioOnce>& bounded) {
            completeReward(true, claim, {}, false, new PebcoinRewardSuccessData(), bounded);
        });
    XLOGD(kLogModule, "checkPebcoinGuestReward encrypted data sent..");
    cldGetPebcoinGuestRewardData(data, age, [this, claim, retried, once](int error, const QByteArray& body) {
        // Read before the thread starts, for the same reason as in claimWorker.
        const int status = cldGetLastHttpStatusCode();
        std::thread([this, claim, error, status, body, retried, once] {
            handleRewardReply(true, claim, {}, error, status, body, retried, once);
        }).detach();
    });
}

// Both kinds of reply end here, and `guest` picks the resend, the log texts and the dialog. The
// claim is either completed at the bottom or left to the refresh callbacks, not both.
void LumioBackend::handleRewardReply(bool guest, const PebcoinClaimRequest& claim,
                                     const std::vector<std::string>& sentOrderIds, int error, int status,
                                     const QByteArray& body, bool retried, const std::shared_ptr<LumioOnce>& once) {
    XLOGI(kLogModule, "%s",
          guest ? "checkPebcoinGuestReward thread executed" : "checkAndClaimPebcoinReward thread executed");
    // This only looks and claims nothing. The bound may still pass while the reply is parsed; then
    // take() in completeReward fails and the late result is dropped.
    if (once->taken()) {
        // Its window already has its failure: no refresh, resend or second answer for it.
        XLOGW(kLogModule, "%s: an answer after the request's bound is ignored", "handleRewardReply");
        return;
    }
    // Owned by this method until completeReward takes it over; the branch that leaves the ending
    // to the refresh has to delete it.
    auto* result = new PebcoinRewardSuccessData();
    bool success = false;
    if (error != 0) {
        // Passing true tells the next failure that the refresh has been used. The sent order ids
        // are not captured, as claimWorker gathers them afresh from the pending list.
        auto retry = [this, guest, claim, once] {
            if (once->taken()) return;  // ended at its bound meanwhile
            if (guest)
                requestGuestReward(claim, true, once);
            else
                claimWorker(claim, true, once);
        };
        // Refreshed, the claim is sent once more and that reply completes it: nothing is shown
        // before. Any other end of the refresh completes it as failed.
        auto refreshFailed = [this, guest, claim, sentOrderIds, once] {
            // Needs a result of its own: the one above is deleted before this runs or is no longer
            // this callback's to use.
            completeReward(guest, claim, sentOrderIds, false, new PebcoinRewardSuccessData(), once);
        };
        // True means that one of the two callbacks will end the claim, so nothing may be completed
        // here. False falls through to the completion below with `success` still false.
        if (lumioCurrencyRequestFailed(status, retried,
                                       guest ? "Failed to guest pebcoin reward" : "Failed to claim pebcoin reward",
                                       retry, refreshFailed, "Failed to claim pebcoin reward")) {
            delete result;
            return;
        }
    } else {
        XLOGFD(kLogModule, guest ? "guest pebcoin reward response - {}" : "claim pebcoin reward response - {}",
               body.toStdString());
        try {
            const boost::json::value reply = lumioParseReply(body);
            // The cloud's protocol: a reply without "success" is a success (one of another kind is unreadable).
            success = xjsonGetBool(reply, "success", true);
            const boost::json::value* data = reply.as_object().if_contains("data");
            if (success && data && data->is_object()) {
                result->setTitle(lumioJsonText(*data, "success_title"));
                result->setDescription(lumioJsonText(*data, "success_description"));
                const boost::json::value* won = data->as_object().if_contains("pebcoin_amount_won");
                // An absent amount counts as 0, but one that is not an integer fails the whole
                // reply: 500 is taken, while 500.0 or "500" throws and ends in the handler below.
                if (won && !won->is_int64() && !won->is_uint64()) throw std::invalid_argument("pebcoin_amount_won");
                result->setPebcoinWon(won ? lumioSaturatedInt(*won, 0) : 0);
                if (const boost::json::value* rewards = data->as_object().if_contains("rewards_won"))
                    result->setRewards(*rewards, this);
            }
        } catch (const std::exception& e) {
            // Needed because `success` may already be true when a later field throws; otherwise a
            // half-read reward would be shown as won.
            success = false;
            XLOGFE(kLogModule,
                   guest ? "Failed to parse guest pebcoin reward data. exc {}"
                         : "Failed to parse claim pebcoin reward data. exc {}",
                   e.what());
        }
    }
    completeReward(guest, claim, sentOrderIds, success, result, once);
}

// The common end of a claim, for replies, expired bounds and requests that could not go out. It
// owns `result` from the call on and frees it on each path. A null `once` means that no bound was
// started, so there is no rival to check against.
void LumioBackend::completeReward(bool guest, const PebcoinClaimRequest& claim,
                                  const std::vector<std::string>& sentOrderIds, bool success,
                                  PebcoinRewardSuccessData* result, const std::shared_ptr<LumioOnce>& once) {
    // The first caller wins: if the bound takes it and shows a failure, a reply arriving a moment
    // later gets false here and its result is discarded unseen.
    if (once && !once->take()) {
        delete result;
        return;
    }
    // Qt lets an object be pushed to another thread only from the one it lives in, so this is done
    // here and not in the posted function.
    if (QCoreApplication* app = QCoreApplication::instance()) result->moveToThread(app->thread());
    const bool posted = plrPostToGui([this, guest, claim, sentOrderIds, success, result] {
        XPL_ASSERT_GUI_THREAD();
        // QML keeps its own copy while it shows it; the engine frees it afterwards.
        auto* copy = new PebcoinRewardSuccessData(*result);
        QJSEngine::setObjectOwnership(copy, QJSEngine::JavaScriptOwnership);
        const QVariant data = QVariant::fromValue<QObject*>(copy);
        const QString outcome = success ? QStringLiteral("true") : QStringLiteral("false");
        if (guest) {
            // The same dialog as for a claimed purchase; only the statistics event tells them
            // apart. A guest success leaves the pending list alone, since the purchase is still to
            // be claimed at sign-in.
            lumioInvokeQml(nullptr, "fShowPebcoinIapRewardDialog", {success, data});
            sendPebcoinStats(QStringLiteral("pebcoin_guest_reward"), q(claim.offerType), q(claim.appPackage), outcome,
                             QString());
        } else {
            // The third argument tells the dialog whether pending purchases went along with the
            // sign-in, whether or not the claim succeeded.
            if (claim.offerType == kLoginOffer)
                lumioInvokeQml(nullptr, "fShowPebcoinSigninRewardDialog", {success, data, !sentOrderIds.empty()});
            else
                lumioInvokeQml(nullptr, "fShowPebcoinIapRewardDialog", {success, data});
            sendPebcoinStats(QStringLiteral("pebcoin_claim_reward_completed"), q(claim.offerType), q(claim.appPackage),
                             outcome, QString::number(copy->pPebcoinWon()));
            // Only purchases the cloud confirmed leave the list; the others go with the next claim.
            if (success && !sentOrderIds.empty()) {
                XplLock lock(claimsMutex_);
                // Removal goes by order id instead of clearing the list, as purchases can be
                // queued while the request is under way: with "A1" and "A2" sent and "A3" added
                // since, "A3" stays.
                std::erase_if(pendingClaims_, [&](const PebcoinClaimRequest& p) {
                    return std::find(sentOrderIds.begin(), sentOrderIds.end(), p.orderId) != sentOrderIds.end();
                });
            }
        }
        delete result;
    });
    // The posted function will not run in this case, so the result it would have freed is freed
    // here.
    if (!posted) delete result;
}

// The sign-in offer is decided by its type alone, whatever the action. For other offers an action
// that is neither of the two names below does nothing.
void LumioBackend::handleRewardActionClicked(const QString& offerType, const QString& actionType,
                                             const QString& pkgName) {
    XLOGFI(kLogModule, "{} - offerType: {}, actionType: {}, pkgName: {}", "handleRewardActionClicked",
           offerType.toStdString(), actionType.toStdString(), pkgName.toStdString());
    if (offerType == QLatin1String(kLoginOffer)) {
        // Set before the sign-in starts, so that the source is already in place when it runs.
        setPLinkAccountSource(QStringLiteral("pebcoin_offer_banner"));
        signinToPebCoin();
        return;
    }
    const std::string package = pkgName.toStdString();
    AppcAppInfo app;
    if (actionType == QLatin1String("InstallPlay")) {
        // `app.activity` is read only in the branch where the lookup succeeded; an app not found
        // goes to its store page.
        if (installedApp(package, app))
            gcallLaunchActivityRpc(package, app.activity, "");
        else
            plrLaunchAppStore("com.android.vending", package, "", "PlayStorePebcoinOfferBanner", false);
    } else if (actionType == QLatin1String("InstallCDN")) {
        // One id for the tracking call, the extras given to the store and the install statistics,
        // so that the three can be matched to the same click.
        const std::string attemptId = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        // Sent before the installed check, so a click is tracked even when it merely launches the
        // app.
        gcallAffiliateTrackingForPackageRpc(package, "GameCenterPebcoinOfferBanner", attemptId);
        if (installedApp(package, app)) {
            gcallLaunchActivityRpc(package, app.activity, "");
            return;
        }
        boost::json::object extras;
        extras["app_name"] = "";
        extras["is_auto_install"] = true;
        extras["attempt_id"] = attemptId;
        std::ostringstream text;
        xjsonWritePretty(extras, text);
        // Reached only when the app is not installed, so a plain launch is not counted as an
        // install start.
        cldSendAppInstallStatsV2("apk_install_start", package, 0, "", "", "pebcoin_offer_banner", "", attemptId,
                                 "success", "0", "install", "");
        plrLaunchAppStore("com.tarvix.gamecenter", package, text.str(), "GameCenterPebcoinOfferBanner", false);
    }
}
