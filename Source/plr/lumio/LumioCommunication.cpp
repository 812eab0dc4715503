// The service client's requests: the authorised pattern with its refresh, the
// account operations and the service's web pages.
#include <QDesktopServices>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <boost/json.hpp>

#include <atomic>
#include <climits>
#include <stdexcept>
#include <thread>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrWindow.h"
#include "plr/lumio/LumioInt.h"
#include "ui/UiLinks.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
// The cloud client has no time-out of its own: a refresh the service never answers would keep
// every later request of its account waiting for it.
std::atomic<int> g_refreshBoundMs{20000};
}  // namespace

// One token refresh under way for one account. The id tells it from a later refresh of the same
// account. Each waiter is a pair: first is the retry to run on success, second the action on
// failure.
struct LumioCommunication::Refresh {
    uint64_t id = 0;
    std::vector<std::pair<LumioDoneCallback, LumioDoneCallback>> waiters;
};

// In milliseconds. It applies to refreshes started afterwards, because each reads the bound once
// when its request has been sent.
void LumioCommunication::setRefreshBound(int ms) { g_refreshBoundMs.store(ms); }

// Null before the client is made, so callers test the result. The acquire here pairs with the
// release in plrSetLumioCommunication: a thread that sees the pointer also sees the finished
// object behind it.
LumioCommunication* plrLumioCommunication() {
    if (!g_plr) return nullptr;
    return std::atomic_ref<LumioCommunication*>(g_plr->lumioCommunication).load(std::memory_order_acquire);
}

void plrSetLumioCommunication(LumioCommunication* client) {
    if (g_plr) std::atomic_ref<LumioCommunication*>(g_plr->lumioCommunication).store(client, std::memory_order_release);
}

// Throws on malformed JSON and on anything but an object, so call it inside lumioParsing.
boost::json::value lumioParseReply(const QByteArray& body) {
    boost::json::value v = boost::json::parse(std::string_view(body.constData(), size_t(body.size())));
    if (!v.is_object()) throw std::invalid_argument("not an object");
    return v;
}

// failureText is a format text with one place for the exception's message. A throw abandons the
// rest of work, which is why callers set their success flag as its last step and act on it
// afterwards.
void lumioParsing(const char* failureText, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, failureText, e.what());
    }
}

void lumioSendMomentsStats(const std::string& eventType, const std::string& arg1, const std::string& arg2) {
    // Read before the thread starts, so the event is counted for the package in front now and not
    // for one switched to a moment later.
    const std::string package = lumioForegroundPackage();
    std::thread([eventType, package, arg1, arg2] { cldSendMomentsStats(eventType, package, arg1, arg2); }).detach();
}

bool lumioGuestTokenInUrls() { return confGetBool("tvx.feature.lumio_guest_token_in_url"); }

LumioCommunication::LumioCommunication(QObject* parent, const std::string& clientId, const std::string& clientSecret,
                                       const std::string& ssoHost, const QString& loginUrl)
    : QObject(parent), clientId_(clientId), clientSecret_(clientSecret), ssoHost_(ssoHost), loginUrl_(loginUrl) {
    serverLifetime_ = new QTimer(this);
    serverLifetime_->setSingleShot(true);
    connect(serverLifetime_, &QTimer::timeout, this, [this] {
        XLOGI(kLogModule, "%s: no login within the time, the login server stops", "LumioCommunication");
        {
            // The lock covers the nonce alone and is released before closeServer runs.
            XplLock lock(loginMutex_);
            loginNonce_.clear();
        }
        closeServer();
    });
}

LumioCommunication::~LumioCommunication() {
    closeServer();
    // The sockets (children) go after the members: none may reach the connection table then.
    for (const auto& connection : connections_) connection.first->disconnect(this);
    connections_.clear();
}

// Wraps a request's reply handling. Success goes to onBody; a first 401 refreshes the token and
// then runs retry or failure; a second 401, or any other error such as a 500, goes straight to
// failure. The caller's retry must build its request with retried set, or the loop guard has no
// effect.
std::function<void(int, const QByteArray&)> LumioCommunication::authorisedReply(
    const std::string& accountType, bool retried, std::function<void()> retry, std::function<void()> failure,
    std::function<void(const QByteArray&)> onBody) {
    return [this, accountType, retried, retry = std::move(retry), failure = std::move(failure),
            onBody = std::move(onBody)](int error, const QByteArray& body) {
        if (error == 0) {
            onBody(body);
            return;
        }
        if (cldGetLastHttpStatusCode() == 401) {
            if (retried) {
                // A token fresh from the service refused again: no endless refresh loop.
                XLOGW(kLogModule, "%s: refused again after a token refresh", "LumioCommunication");
                failure();
                return;
            }
            refreshExpiredToken(accountType, retry, failure);
            return;
        }
        failure();
    };
}

// Runs at most one tracked refresh per account. The first caller sends the request and later ones
// only join its waiters. The refresh ends by reply, failed send or time-out, and whichever comes
// first takes the waiters through takeWaiters.
void LumioCommunication::refreshExpiredToken(const std::string& accountType, LumioDoneCallback onRefreshed,
                                             LumioDoneCallback onFailure) {
    const std::string key = LumioTokenStore::refreshEntry(accountType);
    uint64_t id = 0;
    {
        // If three requests get a 401 together, the first creates the entry and the other two
        // leave after adding themselves: one token request is sent and three retries follow. The
        // lock ends before sending, since takeWaiters needs the same mutex.
        XplLock lock(refreshMutex_);
        auto& running = refreshes_[key];
        if (running) {
            running->waiters.emplace_back(std::move(onRefreshed), std::move(onFailure));
            return;
        }
        running = std::make_shared<Refresh>();
        running->id = id = ++refreshCount_;
        running->waiters.emplace_back(std::move(onRefreshed), std::move(onFailure));
    }
    XLOGFI(kLogModule, "Lumio token expired, fetching again from refresh token, accountType: {}", accountType);
    const std::string refreshToken = LumioTokenStore::get(key);
    const int sent = cldGetLumioToken(
        ssoHost_, refreshToken, clientId_, clientSecret_, false,
        [this, accountType, key, id](int error, const QByteArray& body) {
            if (error != 0) {
                const int status = cldGetLastHttpStatusCode();
                // Only these two statuses sign the account out. After a lost connection or a 500
                // the refresh token stays in the store, and the next 401 can try it again.
                if (status == 400 || status == 401) {
                    // The service refused the refresh token itself: the account is gone.
                    XLOGI(kLogModule, "Error in refresh token, signing out..");
                    // This only queues the sign-out to the GUI thread, so the waiters below fail
                    // without waiting for it.
                    if (g_plr && g_plr->lumioBackend)
                        g_plr->lumioBackend->signOutLumioAccount(QString::fromStdString(accountType), false);
                } else {
                    XLOGW(kLogModule, "%s: the token refresh failed (status %d): the account stays signed in",
                          "refreshExpiredToken", status);
                }
                runWaiters(takeWaiters(key, id), false);
                return;
            }
            bool refreshed = false;
            lumioParsing("Failed to parse lumio token without refresh token. exc {}", [&] {
                const boost::json::value v = lumioParseReply(body);
                if (!xjsonGetBool(v, "success")) return;
                const std::string token = xjsonGetString(v, "token");
                // Counts as refreshed only if the store took the token, because the retries read
                // it from there.
                refreshed = LumioTokenStore::set({{LumioTokenStore::accessEntry(accountType), token}}) == 0;
            });
            // A "success" of false, an unreadable answer or a token that could not be stored gives
            // no token: the waiting requests fail now rather than wait for good.
            if (!refreshed) XLOGW(kLogModule, "%s: no new token: the waiting requests fail", "refreshExpiredToken");
            runWaiters(takeWaiters(key, id), refreshed);
        });
    if (sent != 0) {
        XLOGW(kLogModule, "%s: the token request was not sent: the waiting requests fail", "refreshExpiredToken");
        // Should the callback have run as well, the list is already taken and this call finds
        // nothing to do.
        runWaiters(takeWaiters(key, id), false);
        return;
    }
    // Bounded on the GUI thread, whose timer goes with this object; a late answer still stores its
    // token, but its waiters have already failed and a newer refresh is not its to end.
    const int bound = g_refreshBoundMs.load();
    // Queued because this function can run on a reply's thread, while the timer needs this
    // object's own thread and its event loop.
    QMetaObject::invokeMethod(
        this,
        [this, key, id, bound] {
            QTimer::singleShot(bound, this, [this, key, id] {
                auto waiters = takeWaiters(key, id);
                // Empty means that the refresh has already ended, so there is nothing left to
                // fail.
                if (waiters.empty()) return;
                XLOGW(kLogModule, "%s: the token refresh got no answer in time: the waiting requests fail",
                      "refreshExpiredToken");
                // Off the GUI thread, as the waiters' actions run for every other end of a refresh.
                std::thread([waiters = std::move(waiters)]() mutable {
                    runWaiters(std::move(waiters), false);
                }).detach();
            });
        },
        Qt::QueuedConnection);
}

// Hands the waiters to one ending of the refresh and removes the entry, so the next 401 starts a
// new one. The caller runs them after the lock is released, as a retry may come back to
// refreshExpiredToken.
std::vector<std::pair<LumioDoneCallback, LumioDoneCallback>> LumioCommunication::takeWaiters(const std::string& key,
                                                                                             uint64_t id) {
    XplLock lock(refreshMutex_);
    auto it = refreshes_.find(key);
    // If refresh 7 timed out and refresh 8 is running, a late answer to 7 finds id 8 here, gets an
    // empty list and leaves the waiters of 8 in place.
    if (it == refreshes_.end() || it->second->id != id) return {};
    auto waiters = std::move(it->second->waiters);
    refreshes_.erase(it);
    return waiters;
}

// Retries run side by side, each on its own thread. Failure actions run one after another on the
// calling thread, so a slow one holds up those behind it. An empty callback is skipped.
void LumioCommunication::runWaiters(std::vector<std::pair<LumioDoneCallback, LumioDoneCallback>> waiters,
                                    bool refreshed) {
    // Each waiter ends exactly once: its retry, or its failure.
    for (auto& waiter : waiters) {
        if (refreshed) {
            // The new token is stored: each retry queues its request again from a thread of its own.
            if (waiter.first) std::thread(std::move(waiter.first)).detach();
        } else if (waiter.second) {
            waiter.second();
        }
    }
}

void LumioCommunication::accountSignout(const std::string& accountType) {
    // Read before this returns, so the caller may blank the store straight afterwards. The local
    // sign-out does not wait for the service's answer.
    const std::string refreshToken = LumioTokenStore::get(LumioTokenStore::refreshEntry(accountType));
    cldRevokeLumioToken(ssoHost_, refreshToken, [](int error, const QByteArray&) {
        if (error == 0) XLOGI(kLogModule, "Lumio account successfully signed out");
    });
}

// Takes no account token and has no retry. onDone runs only when the reply was read through and
// the guest's settings were committed; every failure ends in the log alone.
void LumioCommunication::getGuestAccountAuth(LumioDoneCallback onDone) {
    cldGetGuestAuth(ssoHost_, [onDone = std::move(onDone)](int error, const QByteArray& body) {
        if (error != 0) {
            XLOGE(kLogModule, "Failed to get guest account authentication");
            return;
        }
        bool done = false;
        lumioParsing("Failed to parse guest account authentication. exc {}", [&] {
            const boost::json::value v = lumioParseReply(body);
            if (!xjsonGetBool(v, "success", false)) return;
            const std::string refreshToken = xjsonGetString(v, "refreshToken", "");
            const std::string accessToken = xjsonGetString(v, "accessToken", "");
            // The guest's tokens are kept under these fixed entry names, not ones built from an
            // account type.
            LumioTokenStore::set({{"tvx.refresh_token", refreshToken}, {"tvx.token", accessToken}});
            confSetBool("tvx.guest_login_completed", true);
            confCommit();
            lumioReloadConfInOtherInstances();
            done = true;
        });
        // Called outside lumioParsing, so an exception from onDone is not reported as a parse
        // failure.
        if (done && onDone) onDone();
    });
}

// The first attempt; only the retry built in the Impl method passes true.
void LumioCommunication::getUserInfo(const std::string& accountType, LumioUserInfoCallback callback) {
    getUserInfoImpl(accountType, std::move(callback), false);
}

void LumioCommunication::getUserInfoImpl(const std::string& accountType, LumioUserInfoCallback callback, bool retried) {
    // Read anew on each attempt, which is how the retry picks up the token that the refresh has
    // just stored.
    const std::string token = LumioTokenStore::get(LumioTokenStore::accessEntry(accountType));
    auto retry = [this, accountType, callback] { getUserInfoImpl(accountType, callback, true); };
    // The callback is not told of a failure: callers hear from this request only when it succeeds.
    auto failure = [] { XLOGE(kLogModule, "Failed to get user info"); };
    cldGetLumioUserInfo(ssoHost_, token,
                        authorisedReply(accountType, retried, retry, failure, [callback](const QByteArray& body) {
                            std::string name, email, userId, avatar;
                            bool found = false;
                            lumioParsing("Failed to parse GetLumioUserInfo. exc {}", [&] {
                                const boost::json::value v = lumioParseReply(body);
                                if (!xjsonGetBool(v, "success", false)) return;
                                const boost::json::value* data = v.as_object().if_contains("userData");
                                // A reply without userData gives no callback, while a field
                                // missing inside it arrives as an empty string.
                                if (!data) return;
                                userId = xjsonGetString(*data, "userId", "");
                                avatar = xjsonGetString(*data, "avatar", "");
                                email = xjsonGetString(*data, "email", "");
                                name = xjsonGetString(*data, "name", "");
                                found = true;
                            });
                            if (found && callback) callback(name, email, userId, avatar);
                        }));
}

void LumioCommunication::getPebcoinBalance(LumioBalanceCallback callback) {
    getPebcoinBalanceImpl(std::move(callback), false);
}

// Follows getUserInfoImpl: the token comes from the store on each attempt, and the callback runs
// on success alone.
void LumioCommunication::getPebcoinBalanceImpl(LumioBalanceCallback callback, bool retried) {
    const std::string token = LumioTokenStore::get(LumioTokenStore::accessEntry("pebcoin"));
    auto retry = [this, callback] { getPebcoinBalanceImpl(callback, true); };
    auto failure = [] { XLOGE(kLogModule, "Failed to get pebcoin balance"); };
    cldGetPebcoinBalance(ssoHost_, token,
                         authorisedReply("pebcoin", retried, retry, failure, [callback](const QByteArray& body) {
                             XLOGFD(kLogModule, "pebcoin balance.. {}", body.toStdString());
                             int balance = 0;
                             bool found = false;
                             lumioParsing("Failed to parse GetPebcoinBalance. exc {}", [&] {
                                 const boost::json::value v = lumioParseReply(body);
                                 if (!xjsonGetBool(v, "success", false)) return;
                                 // Read as 64 bits so that the clamp sees the true value: a total
                                 // of 3000000000 is reported as 2147483647.
                                 const int64_t total = xjsonGetInt64(v, "totalBalance", 0);
                                 // Past 32 bits the balance shows its bound, not a wrapped number.
                                 balance = int(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
                                 found = true;
                             });
                             if (found && callback) callback(balance);
                         }));
}

// ---- Web pages ----

namespace {
// A handle or id from the service as one path segment: "/", "?" or "#" in it cannot leave it.
QString segment(const std::string& value) {
    // The second argument lists characters to leave as they are, so "@name" stays readable while
    // "a/b?c" becomes "a%2Fb%3Fc".
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(value), "@:!$&'()*+,;="));
}
}  // namespace

// A guest's pages carry no token: an address with a refresh token in it ends up in the browser's
// history and in the servers' logs.
void LumioCommunication::openChannel(const std::string& channelHandle, bool) {
    XLOGI(kLogModule, "Opening channel for moments videos");
    // The handle alone goes through segment; the host and the query are joined on unchanged.
    uiOpenUrl(QUrl(QString::fromStdString(ssoHost_ + "/videos/") + segment(channelHandle) + "?allow_edit=true"));
    lumioSendMomentsStats("moments_portal_opened", "", channelHandle);
}

void LumioCommunication::playMomentsVideo(const std::string& videoId, bool) {
    XLOGI(kLogModule, "Playing moments video");
    uiOpenUrl(QUrl(QString::fromStdString(ssoHost_ + "/videos/watch/") + segment(videoId) + "?allow_edit=true"));
    lumioSendMomentsStats("moments_play_on_cloud_clicked", "", videoId);
}

void LumioCommunication::openPebcoinAccountPage() {
    const std::string stagingSso = confGetString("tvx.lumio_staging_sso_host");
    const std::string stagingWeb = confGetString("tvx.lumio_staging_web_host");
    // The web host replaces the sign-in host only when the client is using the staging one and
    // both settings are filled. With either setting empty, or another host in use, the page opens
    // on ssoHost_.
    const std::string base =
        !stagingSso.empty() && ssoHost_ == stagingSso && !stagingWeb.empty() ? stagingWeb : ssoHost_;
    uiOpenUrl(QUrl(QString::fromStdString(base + "/myaccount/pebcoin")));
}
