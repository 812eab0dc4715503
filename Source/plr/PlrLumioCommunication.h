// The cloud-gaming service client (g_plr->lumioCommunication): the service's
// client identity and base URLs, the account tokens in their per-user store,
// every account, wallet and video request with its 401 refresh, and the
// browser login through a loopback callback server. One object per process,
// made on the GUI thread from the boot-time data; null until then.
//
// Requests may be made from any thread: each reads the token store, queues its
// request on the cloud client and returns. Results come on the cloud client's
// thread (a retry after a refresh from a detached thread). The login server
// and its sockets belong to the GUI thread.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <boost/json/fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "xpl/XheldMutex.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

// (refresh token, token) of a finished browser login.
using LumioLoginCallback = std::function<void(const std::string& refreshToken, const std::string& token)>;
using LumioDoneCallback = std::function<void()>;
// (name, e-mail, user id, avatar URL).
using LumioUserInfoCallback = std::function<void(const std::string& name, const std::string& email,
                                                 const std::string& userId, const std::string& avatarUrl)>;
using LumioBalanceCallback = std::function<void(int balance)>;
using LumioHandleCallback = std::function<void(const std::string& channelHandle)>;
using LumioUploadUrlCallback = std::function<void(const std::string& uploadUrl, const std::string& videoId)>;
// The "videos" member (null when absent; valid only during the call) and the next cursor.
using LumioVideoListCallback = std::function<void(const boost::json::value* videos, const std::string& cursor)>;
using LumioStateCallback = std::function<void(const std::string& state)>;

// The account tokens, kept out of the configuration file and the logs: one JSON
// file per user ($XDG_CONFIG_HOME/tvx/lumio-tokens.json, folder 0700, file 0600),
// written under an flock of "<file>.lock" by a crash-safe replace, read through
// a cache that a stat() of the file keeps current across processes. A file that
// is not the user's own, or that others may read, is ignored (read as empty,
// never written over).
class LumioTokenStore {
public:
    // Entries: "tvx.token" / "tvx.refresh_token" (service account and guest) and
    // "tvx.instance.<instance>.token" / ".refresh_token" (an instance's currency account).
    static std::string accessEntry(const std::string& accountType);
    static std::string refreshEntry(const std::string& accountType);
    // A missing entry (or an unusable store) reads as "".
    static std::string get(const std::string& entry);
    // Sets each entry (an empty value removes it) in one replace; 0, or an errno value (logged).
    static int set(const std::vector<std::pair<std::string, std::string>>& entries);
    static std::string path();
    // Tests: forget the cached copy (the next read re-reads the file).
    static void resetCache();
};

class LumioCommunication : public QObject {
public:
    LumioCommunication(QObject* parent, const std::string& clientId, const std::string& clientSecret,
                       const std::string& ssoHost, const QString& loginUrl);
    ~LumioCommunication() override;

    // ---- Account and wallet ----
    void getGuestAccountAuth(LumioDoneCallback onDone);
    // One refresh per account type at a time: a request made while one runs waits for its answer.
    // Exactly one of the two runs: on-refreshed once a new token is stored, on-failure for every
    // other outcome (refused, lost, unanswered in time, "success" false, unreadable, not stored).
    void refreshExpiredToken(const std::string& accountType, LumioDoneCallback onRefreshed,
                             LumioDoneCallback onFailure);
    void accountSignout(const std::string& accountType);
    void getUserInfo(const std::string& accountType, LumioUserInfoCallback callback);
    void getPebcoinBalance(LumioBalanceCallback callback);

    // ---- Browser login (GUI thread) ----
    void initLocalServer();
    void performLogin(const std::string& accountType, LumioLoginCallback loginCallback);
    void onNewConnection();
    void onReadyRead();

    // ---- Video portal and web pages ----
    virtual void getMomentUploadUrl(const std::string& appPackage, const std::string& appName,
                                    const std::string& videoPath, bool isMoment, bool flag,
                                    LumioUploadUrlCallback onCreated, LumioDoneCallback onFailed);
    virtual void getChannelHandle(LumioHandleCallback onHandle, LumioDoneCallback onFailed);
    virtual void getVideoList(const std::string& cursor, LumioVideoListCallback onList);
    virtual void getVideoInfo(const std::string& videoId, LumioStateCallback onState);
    virtual void updateVideo(const std::string& videoId, const std::string& state, const std::string& title,
                             LumioDoneCallback onDone);
    virtual void openChannel(const std::string& channelHandle, bool signedIn);
    virtual void playMomentsVideo(const std::string& videoId, bool signedIn);
    void openPebcoinAccountPage();

    // ---- For the backend and tests ----
    int loginPort() const { return loginPort_; }
    // Tests: where the next server's ten tries begin (8080 at construction).
    void setLoginPort(int port) { loginPort_ = port; }
    bool isServerListening() const;
    const std::string& ssoHost() const { return ssoHost_; }
    // The origin (scheme://host[:port]) of the login page, the only one allowed to post the code.
    QString loginOrigin() const;

    // Tests: the bounds of the login server (defaults 64 KiB, 30 s idle, 10 min listening).
    static void setServerLimits(int maxRequestBytes, int idleMs, int lifetimeMs);
    // Tests: how long a token refresh may go unanswered before its waiters fail (default 20 s).
    static void setRefreshBound(int ms);

private:
    struct Connection;
    struct Refresh;

    void getUserInfoImpl(const std::string& accountType, LumioUserInfoCallback callback, bool retried);
    void getPebcoinBalanceImpl(LumioBalanceCallback callback, bool retried);
    // The video portal's calls; `retried` is set on the one resend after a token refresh.
    void channelHandle(LumioHandleCallback onHandle, LumioDoneCallback onFailed, bool retried);
    void momentUploadUrl(const std::string& appPackage, const std::string& appName, const std::string& videoPath,
                         bool isMoment, LumioUploadUrlCallback onCreated, LumioDoneCallback onFailed, bool retried);
    void videoInfo(const std::string& videoId, LumioStateCallback onState, bool retried);
    void videoList(const std::string& cursor, LumioVideoListCallback onList, bool retried);
    void updateVideoImpl(const std::string& videoId, const std::string& state, const std::string& title,
                         LumioDoneCallback onDone, bool retried);
    // The reply handler of an authorised request: 0 -> onBody; 401 -> one refresh, then `retry`
    // (a retried request answered 401 fails); anything else -> failure.
    std::function<void(int, const QByteArray&)> authorisedReply(const std::string& accountType, bool retried,
                                                                std::function<void()> retry,
                                                                std::function<void()> failure,
                                                                std::function<void(const QByteArray&)> onBody);
    using RefreshWaiters = std::vector<std::pair<LumioDoneCallback, LumioDoneCallback>>;
    // The waiters of refresh `id` of the entry, which then ends; none when it has ended already.
    RefreshWaiters takeWaiters(const std::string& refreshEntry, uint64_t id);
    // Refreshed: every waiter's retry runs; otherwise every waiter's failure action does.
    static void runWaiters(RefreshWaiters waiters, bool refreshed);

    void onConnectionData(QTcpSocket* socket);
    void handleRequest(QTcpSocket* socket, const QByteArray& request);
    void reply(QTcpSocket* socket, const QByteArray& bytes);
    void closeServer();
    QByteArray corsReply() const;
    QByteArray fallbackReply() const;

    std::string clientId_;
    std::string clientSecret_;
    std::string ssoHost_;
    QString loginUrl_;
    int loginPort_ = 8080;

    QPointer<QTcpServer> localServer_;
    QPointer<QTcpSocket> currentConnection_;
    QTimer* serverLifetime_ = nullptr;
    std::map<QTcpSocket*, std::shared_ptr<Connection>> connections_;

    // The pending login: its nonce (in the callback address) and callback; one callback per login.
    XplMutex loginMutex_;
    std::string loginNonce_ XPL_GUARDED_BY(loginMutex_);
    LumioLoginCallback loginCallback_ XPL_GUARDED_BY(loginMutex_);

    XplMutex refreshMutex_;
    std::map<std::string, std::shared_ptr<Refresh>> refreshes_ XPL_GUARDED_BY(refreshMutex_);
    uint64_t refreshCount_ XPL_GUARDED_BY(refreshMutex_) = 0;
};

// The one client, or null (read with acquire: it is made on the GUI thread and read on any).
LumioCommunication* plrLumioCommunication();
void plrSetLumioCommunication(LumioCommunication* client);
