// The two accounts' sign-in and sign-out: the browser sign-ins and their
// completions (each also signs in the other account when that one is out), the
// guest sign-in, the currency avatar refresh, the sign-out and the Android side.
#include <QCoreApplication>
#include <QString>

#include <boost/json.hpp>

#include <filesystem>
#include <system_error>
#include <thread>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrMedia.h"
#include "plr/lumio/LumioInt.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

bool guestSignedIn() { return confGetBool("tvx.guest_login_completed"); }

// Builds the two store entries of one account, refresh token first. The result is a plain list, so
// a sign-in can append the other account's pair and store all four in one call; a sign-out passes
// two empty strings to blank both.
std::vector<std::pair<std::string, std::string>> tokens(const std::string& accountType, const std::string& refresh,
                                                        const std::string& access) {
    return {{LumioTokenStore::refreshEntry(accountType), refresh}, {LumioTokenStore::accessEntry(accountType), access}};
}

// The instance's "lumio_email", written under the condition's mutex, then every waiter woken.
void setInstanceEmail(const std::string& email) {
    LumioEmailCondition& c = lumioEmailCondition();
    {
        // A waiter that tests the email under this mutex cannot miss a change between its test and
        // its wait. The lock ends before the wake-up, so a woken thread does not have to wait for
        // it. Clearing the email at sign-out comes through here too and wakes the same waiters.
        std::lock_guard lock(c.mutex);
        confSetInstanceString("lumio_email", email);
    }
    c.condition.notify_all();
}

// The currency account goes to the Android side too; the host-to-guest call waits for the guest.
void pushAccountToAndroid() {
    std::thread([] {
        // The token and the email are read when the thread runs, not when it is started, so both
        // must be stored before this function is called. The two user-info handlers call
        // setInstanceEmail first, and the tokens were stored before the user info was asked for.
        boost::json::object record;
        record["refreshToken"] = LumioTokenStore::get(LumioTokenStore::refreshEntry("pebcoin"));
        record["email"] = confGetInstanceString("lumio_email");
        gcallAddLumioAccountRpc(boost::json::serialize(record));
    }).detach();
}

void sendSigninCompleted(const std::string& userId) {
    // lumioSendMomentsStats reads the foreground package on its caller's thread before it starts
    // its own. This outer thread keeps that read, and the guest flag's, off the thread that
    // delivers the service's reply.
    std::thread([userId] {
        lumioSendMomentsStats("moments_signin_completed_popup", userId,
                              guestSignedIn() ? "linked_account" : "lumio_sign_in");
    }).detach();
}
}  // namespace

LumioEmailCondition& lumioEmailCondition() {
    // Built on first use, which C++ makes once even when several threads arrive together; the
    // writer and the waiters must share this one object.
    static LumioEmailCondition c;
    return c;
}

// Does nothing until the player backend exists. Callers run confCommit first, so that the other
// instances have the new values to read.
void lumioReloadConfInOtherInstances() {
    if (g_plr && g_plr->plrBackend) g_plr->plrBackend->reloadConfInAllInstances(false);
}

// ---- The service account ----

void LumioBackend::signinToLumio(bool showEnableMomentsDialog) {
    XLOGI(kLogModule, "%s", __func__);
    LumioCommunication* client = plrLumioCommunication();
    if (!client) return;
    // The local server must be up before the browser login starts, because the login comes back
    // through it. The callback holds a bare this, so the backend has to outlive a login under way.
    client->initLocalServer();
    client->performLogin("moments",
                         [this, showEnableMomentsDialog](const std::string& refresh, const std::string& token) {
                             serviceSigninCompleted(refresh, token, showEnableMomentsDialog);
                         });
    // Counts the click, not the result: it is sent as soon as the login has been started.
    lumioSendMomentsStats("moments_signin_popup_signin_clicked", "lumio_button", "");
}

// Ends a service sign-in in two stages: flags and tokens are stored here at once, while name,
// email and avatar follow in serviceUserInfo when the service answers. The dialogs and the gallery
// do not wait for that second stage.
void LumioBackend::serviceSigninCompleted(const std::string& refreshToken, const std::string& token,
                                          bool showEnableMoments) {
    LumioCommunication* client = plrLumioCommunication();
    if (!client) return;
    auto entries = tokens("moments", refreshToken, token);
    confSetBool("tvx.lumio_signin_completed", true);
    // The currency account joins in on the same tokens only where its feature is on and this
    // instance has not signed it in already; an account already in keeps its own tokens. When it
    // joins, entries grows from two to four and both accounts hold the same refresh token, which
    // signOutOnGui later looks for.
    const bool alsoCurrency = confGetBool("tvx.feature.pebcoin") && !confGetInstanceBool("pebcoin_signin_completed");
    if (alsoCurrency) {
        const auto currency = tokens("pebcoin", refreshToken, token);
        entries.insert(entries.end(), currency.begin(), currency.end());
        // Must be set before the balance is asked for: setPebcoinBalance turns any balance into 0
        // while this flag is false.
        confSetInstanceBool("pebcoin_signin_completed", true);
    }
    // Stored before getUserInfo, which takes its access token from the store and not from an
    // argument.
    LumioTokenStore::set(entries);
    confCommit();
    lumioReloadConfInOtherInstances();
    // A failed request is only logged and its callback is not run. The account then stays signed
    // in with the earlier name, email and id still in the settings.
    client->getUserInfo("moments", [this, alsoCurrency](const std::string& name, const std::string& email,
                                                        const std::string& userId, const std::string& avatar) {
        serviceUserInfo(name, email, userId, avatar, alsoCurrency);
    });
    plrLumioGallerySetSignedIn(true);
    plrLumioGalleryGetChannelHandle(false, false);
    if (alsoCurrency) {
        getPebcoinBalance();
        plrPostToGui([this] { removePebcoinLoginOffer(); });
    }
    lumioInvokeQml(nullptr, "fShowSigninSuccessfulDialog", {showEnableMoments});
    // With a guest login completed before, this sign-in counts as linking an account, and the
    // statistic carries the place it was started from.
    if (guestSignedIn())
        lumioSendMomentsStats("moments_link_account_successful", pLinkAccountSource().toStdString(), "");
}

// Writes the service account's details to the shared settings and, when the currency account came
// in with it, the same details to this instance's own entries.
void LumioBackend::serviceUserInfo(const std::string& name, const std::string& email, const std::string& userId,
                                   const std::string& avatarUrl, bool alsoCurrency) {
    XLOGI(kLogModule, "getUserInfo response received - moments");
    confSetString("tvx.lumio_username", name);
    confSetString("tvx.lumio_email", email);
    confSetString("tvx.lumio_userId", userId);
    if (alsoCurrency) {
        confSetInstanceString("lumio_username", name);
        confSetInstanceString("lumio_userId", userId);
        confSetInstanceString("lumio_userAvatarUrl", avatarUrl);
        // Set after the name, id and avatar, so that a waiter woken by it finds those already
        // written. pushAccountToAndroid further down reads this email back.
        setInstanceEmail(email);
        emit linkAccountAvatarUrlChanged(QString::fromStdString(avatarUrl));
        pushAccountToAndroid();
    }
    // One commit covers both groups of settings, and the reload comes after it so that other
    // instances do not read the old values.
    confCommit();
    lumioReloadConfInOtherInstances();
    sendSigninCompleted(userId);
}

// ---- The currency account ----

void LumioBackend::signinToPebCoin() {
    XLOGI(kLogModule, "%s", __func__);
    LumioCommunication* client = plrLumioCommunication();
    if (!client) return;
    client->initLocalServer();
    // The false marks a login started on the host, so currencyUserInfo will hand the account on to
    // the Android side.
    client->performLogin("pebcoin", [this](const std::string& refresh, const std::string& token) {
        pebcoinLoginCompleted(refresh, token, false);
    });
    lumioSendMomentsStats("moments_signin_popup_signin_clicked", "pebcoin_button", "");
}

// Runs once when the access token is known and twice when only a refresh token was handed over.
// The first of the two passes stores the refresh token and gets an access token for it; the second
// does the real sign-in. doneFromAndroid goes through both passes unchanged.
void LumioBackend::pebcoinLoginCompleted(const std::string& refreshToken, const std::string& token,
                                         bool doneFromAndroid) {
    XLOGI(kLogModule, "%s", __func__);
    LumioCommunication* client = plrLumioCommunication();
    if (!client) return;
    if (token.empty()) {
        // Handed over with its refresh token alone: an access token first, then the second pass.
        LumioTokenStore::set({{LumioTokenStore::refreshEntry("pebcoin"), refreshToken}});
        confCommit();
        // The refresh reads its token from the store, which is why the refresh token was stored
        // first. The signed-in flag is not set yet, so a failure here does not mark the account as
        // signed in.
        client->refreshExpiredToken(
            "pebcoin",
            [this, refreshToken, doneFromAndroid] {
                // The refresh reports success without passing the token, so it is read back from
                // the store.
                const std::string fresh = LumioTokenStore::get(LumioTokenStore::accessEntry("pebcoin"));
                // An empty token must stop here: passed on, it would enter the branch above again
                // and start another refresh.
                if (fresh.empty()) {
                    XLOGE(kLogModule, "Failed to fetch access token");
                    return;
                }
                pebcoinLoginCompleted(refreshToken, fresh, doneFromAndroid);
            },
            [] { XLOGE(kLogModule, "Failed to fetch access token"); });
        return;
    }
    auto entries = tokens("pebcoin", refreshToken, token);
    confSetInstanceBool("pebcoin_signin_completed", true);
    // The mirror of serviceSigninCompleted: a service account that is out is signed in with the
    // same tokens, one that is in is left alone.
    const bool alsoService = !confGetBool("tvx.lumio_signin_completed");
    if (alsoService) {
        const auto service = tokens("moments", refreshToken, token);
        entries.insert(entries.end(), service.begin(), service.end());
        confSetBool("tvx.lumio_signin_completed", true);
    }
    LumioTokenStore::set(entries);
    confCommit();
    // Entries of this instance alone concern no other instance, so a reload is asked for only when
    // the service account's shared settings changed as well.
    if (alsoService) lumioReloadConfInOtherInstances();
    client->getUserInfo("pebcoin",
                        [this, doneFromAndroid, alsoService](const std::string& name, const std::string& email,
                                                             const std::string& userId, const std::string& avatar) {
                            currencyUserInfo(name, email, userId, avatar, doneFromAndroid, alsoService);
                        });
    getPebcoinBalance();
    plrPostToGui([this] { removePebcoinLoginOffer(); });
    if (alsoService) {
        plrLumioGallerySetSignedIn(true);
        plrLumioGalleryGetChannelHandle(false, false);
    }
    lumioInvokeQml(nullptr, "fShowPebcoinSigninSuccessfulDialog");
    if (guestSignedIn())
        lumioSendMomentsStats("moments_link_account_successful", pLinkAccountSource().toStdString(), "");
}

// The counterpart of serviceUserInfo with the roles swapped: the instance's entries are written
// every time, the shared ones only when the service account was signed in along with the currency.
void LumioBackend::currencyUserInfo(const std::string& name, const std::string& email, const std::string& userId,
                                    const std::string& avatarUrl, bool doneFromAndroid, bool alsoService) {
    XLOGI(kLogModule, "getUserInfo response received - pebcoin");
    confSetInstanceString("lumio_username", name);
    confSetInstanceString("lumio_userId", userId);
    confSetInstanceString("lumio_userAvatarUrl", avatarUrl);
    setInstanceEmail(email);
    emit linkAccountAvatarUrlChanged(QString::fromStdString(avatarUrl));
    if (alsoService) {
        confSetString("tvx.lumio_username", name);
        confSetString("tvx.lumio_email", email);
        confSetString("tvx.lumio_userId", userId);
    }
    confCommit();
    if (alsoService) lumioReloadConfInOtherInstances();
    // A login that came from the Android side is not sent back to it.
    if (!doneFromAndroid) pushAccountToAndroid();
    sendSigninCompleted(userId);
}

// Refreshes the avatar alone. The name, email and id in the same reply are ignored and keep their
// sign-in values, so no waiter on the email is woken.
void LumioBackend::updatePebcoinUserInfo() {
    if (!confGetBool("tvx.feature.pebcoin") || !confGetInstanceBool("pebcoin_signin_completed")) return;
    LumioCommunication* client = plrLumioCommunication();
    if (!client) return;
    client->getUserInfo("pebcoin",
                        [this](const std::string&, const std::string&, const std::string&, const std::string& avatar) {
                            XLOGI(kLogModule, "updateUserInfo response received - pebcoin");
                            confSetInstanceString("lumio_userAvatarUrl", avatar);
                            emit linkAccountAvatarUrlChanged(QString::fromStdString(avatar));
                            confCommit();
                        });
}

// ---- Guest ----

void LumioBackend::handleGuestLogin() {
    XLOGI(kLogModule, "%s", __func__);
    LumioCommunication* client = plrLumioCommunication();
    if (!client) {
        // No service address came with the boot-time data: moments cannot start here.
        XLOGW(kLogModule, "%s: no cloud-gaming service: moments cannot start", __func__);
        lumioInvokeQml(
            nullptr, "fShowToast",
            {QCoreApplication::translate("LumioBackend", "Moments need the Lumio cloud, which cannot be reached now")});
        return;
    }
    // The callback runs only after the guest's tokens have been stored. On a refused or unreadable
    // answer the error is logged and neither recording nor a dialog starts.
    client->getGuestAccountAuth([this] {
        plrLumioGalleryGetChannelHandle(false, true);
        // Three outcomes: 1 starts the recording mode, 0 shows the low-space dialog, and any other
        // value does nothing more here.
        const int enough = lumioEnoughSpaceForRecording("handleGuestLogin");
        if (enough == 1)
            plrPostToGui([this] { startMomentMode(false); });
        else if (enough == 0)
            lumioInvokeQml(nullptr, "fShowLowDiskSpaceDialog", {true});
    });
}

// ---- Sign-out ----

void LumioBackend::signOutLumioAccount(const QString& accountType, bool doneFromAndroid) {
    // Can be called from a reply's thread, as refreshExpiredToken does. The sign-out is only
    // queued, so the account may still be signed in when this returns.
    const std::string type = accountType.toStdString();
    plrPostToGui([this, type, doneFromAndroid] { signOutOnGui(type, doneFromAndroid); });
}

// Revokes the account's token at the service, clears its local entries and then checks whether the
// other account was living on the same token. The order matters, because each step reads values
// that a later one blanks.
void LumioBackend::signOutOnGui(const std::string& accountType, bool doneFromAndroid) {
    XPL_ASSERT_GUI_THREAD();
    XLOGFI(kLogModule, "signOutLumioAccount, accountType: {}", accountType);
    // Kept for the comparison below, since the store is cleared before it. If one login gave both
    // accounts token R, signing out either finds R in the other's entry too; a separate login left
    // a different token there, and that account stays. The test for empty keeps two blank entries
    // from counting as a match.
    const std::string revoked = LumioTokenStore::get(LumioTokenStore::refreshEntry(accountType));
    // Comes before the clearing, as accountSignout reads the refresh token from the store itself.
    // It also runs when the flags below say the account is out.
    if (LumioCommunication* client = plrLumioCommunication()) client->accountSignout(accountType);
    if (accountType == "pebcoin") {
        if (!confGetInstanceBool("pebcoin_signin_completed")) return;
        // Copied before setInstanceEmail blanks it: the guest is told by this address which
        // account to remove.
        const std::string email = confGetInstanceString("lumio_email");
        confSetInstanceBool("pebcoin_signin_completed", false);
        LumioTokenStore::set(tokens("pebcoin", "", ""));
        confSetInstanceString("lumio_username", "");
        setInstanceEmail("");
        confSetInstanceString("lumio_userId", "");
        confSetInstanceString("lumio_userAvatarUrl", "");
        emit linkAccountAvatarUrlChanged(QString());
        confCommit();
        // The flag is already false, so the balance shows 0.
        setPebcoinBalance(0);
        if (!doneFromAndroid) std::thread([email] { gcallRemoveLumioAccountRpc(email); }).detach();
        // Signed in by the currency's sign-in, the service account holds the refresh token just
        // revoked: it cannot stay signed in on it, and the token leaves the store with it.
        if (!revoked.empty() && LumioTokenStore::get(LumioTokenStore::refreshEntry("moments")) == revoked) {
            XLOGI(kLogModule, "%s: the service account shared the revoked token and signs out with it",
                  "signOutLumioAccount");
            // A full gallery sign-out is for an account or guest that is in; otherwise leftover
            // tokens are all there is to blank.
            if (confGetBool("tvx.lumio_signin_completed") || guestSignedIn())
                plrLumioGallerySignOut();
            else
                LumioTokenStore::set(tokens("moments", "", ""));
        }
    } else {
        // A guest's account goes the same way as a signed-in one (its tokens are the service account's).
        if (!confGetBool("tvx.lumio_signin_completed") && !guestSignedIn()) return;
        // Signed in by the service's sign-in, this instance's currency account holds the refresh token
        // just revoked: its entries go with it. Another instance's currency signed in on its own.
        if (!revoked.empty() && LumioTokenStore::get(LumioTokenStore::refreshEntry("pebcoin")) == revoked) {
            XLOGI(kLogModule, "%s: the currency account shared the revoked token and loses it", "signOutLumioAccount");
            LumioTokenStore::set(tokens("pebcoin", "", ""));
        }
        plrLumioGallerySignOut();
    }
    // Reached only by a sign-out that was carried out; the early returns for an account already
    // out skip it.
    lumioSendMomentsStats("moments_signout_clicked", "", "");
}
