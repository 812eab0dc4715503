// The browser login: a loopback HTTP server that takes the login page's POST of
// an authorization code, and the code exchange. GUI thread, except the
// exchange's reply (cloud client's thread).
#include <QHostAddress>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <boost/json.hpp>

#include <stdexcept>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/lumio/LumioInt.h"
#include "ui/UiLinks.h"
#include "utl/UtlText.h"
#include "xpl/XguiThread.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace {
// Carries a browser login from opening the page to handing over the tokens. initLocalServer must
// come before performLogin, because the address sent to the page contains the bound port and a
// fresh nonce. The page's request then passes from onNewConnection through onConnectionData, which
// frames it, to handleRequest, which checks nonce and origin, spends the nonce and starts the code
// exchange. The nonce and the login callback are shared state under loginMutex_. Once an exchange
// has started the server is closed, while the accepted sockets live on to finish their replies.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kCallbackPath = "/moments/login_clbk";

int g_maxRequestBytes = 64 * 1024;
int g_idleMs = 30 * 1000;
int g_lifetimeMs = 10 * 60 * 1000;

// Compares the whole length whatever the contents, so the time tells nothing of the nonce.
bool sameSecret(const std::string& a, const std::string& b) {
    // The stored nonce is empty when no login is waiting, so two empty texts must not match: a
    // request without "n" would otherwise pass.
    if (a.empty() || a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Differing bits are gathered with OR, so one unequal byte anywhere leaves diff non-zero and
    // later equal bytes cannot clear it.
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Two 64-bit words from the system's random source are 16 bytes, written as 32 hex digits, which
// need no escaping in a query.
std::string newNonce() {
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words, 2);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex().toStdString();
}

// Gives the first header with that name, or empty when there is none. The name must be passed in
// lower case, as only the line's side is lowered. The split is at the first colon, so a value with
// a port keeps its own colons, and trimming drops the CR that splitting at LF leaves behind.
QByteArray headerValue(const QByteArray& headers, const QByteArray& name) {
    for (const QByteArray& line : headers.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name) return line.mid(colon + 1).trimmed();
    }
    return {};
}
}  // namespace

// What is kept for one accepted socket until it disconnects. The framer takes its size limit when
// this is created, so a changed limit reaches only later connections. The timer belongs to the
// socket and goes with it.
struct LumioCommunication::Connection {
    LumioRequestFramer framer{g_maxRequestBytes};
    QTimer* idle = nullptr;
    bool handled = false;
};

// The idle time takes effect at a timer's next start, and the lifetime when the next server is
// started; running timers are not changed.
void LumioCommunication::setServerLimits(int maxRequestBytes, int idleMs, int lifetimeMs) {
    g_maxRequestBytes = maxRequestBytes;
    g_idleMs = idleMs;
    g_lifetimeMs = lifetimeMs;
}

bool LumioCommunication::isServerListening() const { return localServer_ && localServer_->isListening(); }

// Scheme and host of the login page, with the port only if the URL spells one out: port 8443 in
// the URL ends the origin in ":8443". It is empty when the URL has no host, and then a callback
// that names any origin is refused.
QString LumioCommunication::loginOrigin() const {
    const QUrl url(loginUrl_);
    if (!url.isValid() || url.host().isEmpty()) return {};
    QString origin = url.scheme() + "://" + url.host();
    if (url.port() != -1) origin += ":" + QString::number(url.port());
    return origin;
}

// Reuses a server that is already listening, else binds a new one. On failure there is no server
// and loginPort_ keeps its value.
void LumioCommunication::initLocalServer() {
    XPL_ASSERT_GUI_THREAD();
    if (localServer_ && localServer_->isListening()) {
        loginPort_ = localServer_->serverPort();
    } else {
        // Removes a server that exists but no longer listens, so that its pointer is not
        // overwritten below.
        closeServer();
        // A child of the main window as the player's other windows; tests have none.
        QObject* parent = g_plr && g_plr->mainWindow ? static_cast<QObject*>(g_plr->mainWindow) : this;
        auto* server = new QTcpServer(parent);
        connect(server, &QTcpServer::newConnection, this, &LumioCommunication::onNewConnection);
        bool listening = false;
        // A taken port fails at once: the ten tries need no pause (nothing here may sleep on the GUI thread).
        for (int i = 0; i < 10 && loginPort_ + i <= 65535; ++i) {
            // Counts up from the last port used and stops at 65535: from 65530 there are six
            // tries, not ten.
            const int port = loginPort_ + i;
            if (server->listen(QHostAddress::LocalHost, quint16(port))) {
                XLOGFD(kLogModule, "Server started successfully on port {}", port);
                loginPort_ = port;
                listening = true;
                break;
            }
            XLOGFI(kLogModule, "Failed to start server on port {}", port);
        }
        if (!listening) {
            server->close();
            delete server;
            return;
        }
        localServer_ = server;
        // Started only for a new server; a call that finds one listening does not prolong its
        // time.
        serverLifetime_->start(g_lifetimeMs);
    }
    lumioSendMomentsStats("moments_local_server_inited", std::to_string(loginPort_), "");
}

void LumioCommunication::closeServer() {
    if (serverLifetime_) serverLifetime_->stop();
    if (!localServer_) return;
    QTcpServer* server = localServer_;
    // Cleared before the deletion, so that from here on isServerListening and onNewConnection find
    // no server.
    localServer_ = nullptr;
    server->close();
    delete server;
}

// Each call replaces the nonce and the callback, so a page opened by an earlier call can no longer
// log in. Without a login URL it returns early, and the callback is not called.
void LumioCommunication::performLogin(const std::string& accountType, LumioLoginCallback loginCallback) {
    XPL_ASSERT_GUI_THREAD();
    if (loginUrl_.isEmpty()) {
        XLOGE(kLogModule, "Login url is not set, returning..");
        return;
    }
    const std::string nonce = newNonce();
    {
        XplLock lock(loginMutex_);
        loginNonce_ = nonce;
        loginCallback_ = std::move(loginCallback);
    }
    const std::string state = xstrFmt(
        "login_clbk|http://localhost:{}/moments/login_clbk?n={}||guid|{}||version_machine_id|{}||machine_id|{}||"
        "player_version|{}||app_package|{}||oem|{}||instance|{}||cloud_host|{}",
        loginPort_, nonce, confGetString("tvx.guid"), confGetString("tvx.version_machine_id"),
        confGetString("tvx.machine_id"), TVX_PRODUCT_VERSION, lumioForegroundPackage(), "vrd", confGetCurrentInstance(),
        confGetString("tvx.tarvix_cloud_url"));
    // The state contains "|", "=", "?" and a whole URL, so it is encoded as one value; otherwise
    // it would break up the login URL's own query.
    std::string url = loginUrl_.toStdString() + "&state=" + utlUrlEncode(state);
    if (accountType == "moments" && confGetBool("tvx.guest_login_completed") && lumioGuestTokenInUrls())
        url += "&guestSid=" + LumioTokenStore::get("tvx.refresh_token");
    uiOpenUrl(QUrl(QString::fromStdString(url)));
    lumioInvokeQml(nullptr, "fShowCheckBrowserDialog", {QString::fromStdString(accountType)});
}

void LumioCommunication::onNewConnection() {
    XPL_ASSERT_GUI_THREAD();
    if (!localServer_) return;
    // One newConnection signal may stand for several waiting sockets, so all are taken.
    while (QTcpSocket* socket = localServer_->nextPendingConnection()) {
        // Owned here, so that closing the server after a login leaves the reply's socket alive.
        socket->setParent(this);
        currentConnection_ = socket;
        auto connection = std::make_shared<Connection>();
        // As a child of the socket, the timer cannot fire for a socket that is gone.
        connection->idle = new QTimer(socket);
        connection->idle->setSingleShot(true);
        connect(connection->idle, &QTimer::timeout, socket, [socket] {
            XLOGW(kLogModule, "%s: an idle login connection is closed", "LumioCommunication");
            socket->abort();
        });
        connection->idle->start(g_idleMs);
        connections_[socket] = connection;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onConnectionData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            connections_.erase(socket);
            // Deleted later, because this runs inside the socket's own signal.
            socket->deleteLater();
        });
        // Bytes that came before readyRead was connected may bring no further signal, so they are
        // read by hand.
        if (socket->bytesAvailable() > 0) {
            XLOGFI(kLogModule, "Calling readyRead directly if data is available: {}, {}", socket->bytesAvailable(),
                   socket->atEnd());
            onConnectionData(socket);
        }
    }
}

void LumioCommunication::onReadyRead() {
    if (currentConnection_) onConnectionData(currentConnection_);
}

// Collects bytes until the framer has a whole request, then passes it on once. Calls for a socket
// that has left connections_ do nothing.
void LumioCommunication::onConnectionData(QTcpSocket* socket) {
    XPL_ASSERT_GUI_THREAD();
    auto it = connections_.find(socket);
    if (it == connections_.end()) return;
    Connection& c = *it->second;
    if (c.handled) {
        socket->readAll();  // one request per connection: the reply closes it
        return;
    }
    const QByteArray bytes = socket->readAll();
    // The idle time counts from the last bytes taken in. The timer is not stopped once the request
    // is complete, so it also bounds a reply that never drains.
    c.idle->start(g_idleMs);
    const LumioRequestFramer::Status status = c.framer.feed(bytes.constData(), bytes.size());
    if (status == LumioRequestFramer::TooLarge) {
        XLOGW(kLogModule, "%s: a login request over %d bytes is refused", "LumioCommunication", g_maxRequestBytes);
        // Both changes come before abort, which can emit disconnected at once; that handler erases
        // the entry, and c may not be used after it.
        c.handled = true;
        c.framer.reset();
        socket->abort();
        return;
    }
    if (status == LumioRequestFramer::More) return;
    c.handled = true;
    // A copy, since request() refers to the framer's buffer and the reset below empties it.
    const QByteArray request = c.framer.request();
    c.framer.reset();
    QPointer<QTcpSocket> target(socket);
    // Queued so that the request is handled after the socket's signal has returned. The socket may
    // be deleted in between, which the QPointer shows as null.
    QMetaObject::invokeMethod(
        this,
        [this, target, request] {
            if (target) handleRequest(target, request);
        },
        Qt::QueuedConnection);
}

// Answers both the preflight and the post. Content-Length must follow the text: "POST data
// received!" is 19 bytes.
QByteArray LumioCommunication::corsReply() const {
    return "HTTP/1.1 200 OK\r\nAccess-Control-Allow-Origin:" + loginOrigin().toUtf8() +
           "\r\nAccess-Control-Allow-Methods:'POST,GET,OPTIONS'\r\n"
           "Access-Control-Allow-Headers:Content-Type,Authorization\r\nContent-Length: 19\r\n\r\nPOST data received!";
}

QByteArray LumioCommunication::fallbackReply() const {
    return "HTTP/1.1 200 Found\r\nAccess-Control-Allow-Origin:" + loginOrigin().toUtf8() +
           "\r\nContent-Length: 4\r\n\r\nOkay";
}

// A malformed request line ends the connection without an answer, another path or method gets the
// fallback reply, and the callback path is checked before anything is done. The header end can be
// relied on, because the framer completes no request without it.
void LumioCommunication::handleRequest(QTcpSocket* socket, const QByteArray& request) {
    XPL_ASSERT_GUI_THREAD();
    const int lineEnd = request.indexOf("\r\n");
    const QByteArray firstLine = lineEnd < 0 ? request : request.left(lineEnd);
    const QList<QByteArray> parts = firstLine.split(' ');
    const QByteArray target = parts.size() >= 2 ? parts[1] : QByteArray();
    const int queryStart = target.indexOf('?');
    const QByteArray path = queryStart < 0 ? target : target.left(queryStart);
    // The request line without its query: the nonce stays out of the log, as the body's code does.
    XLOGFI(kLogModule, "Received request: {}", (parts.value(0) + " " + path).toStdString());
    if (parts.size() < 2 || parts[0].isEmpty()) {
        socket->abort();
        return;
    }
    const QByteArray method = parts[0];
    bool exchangeStarted = false;
    if (path == kCallbackPath && (method == "OPTIONS" || method == "POST")) {
        const QByteArray headers = request.left(request.indexOf("\r\n\r\n"));
        const QUrlQuery query(QString::fromLatin1(queryStart < 0 ? QByteArray() : target.mid(queryStart + 1)));
        const std::string nonce = query.queryItemValue(QStringLiteral("n")).toStdString();
        // A request without an Origin header is judged by its nonce alone.
        const QByteArray origin = headerValue(headers, "origin");
        std::string expected;
        {
            XplLock lock(loginMutex_);
            expected = loginNonce_;
        }
        // Only the page of the login this player opened may post, and only once: a page of another
        // origin, or a post without this login's nonce, is refused before its body is read.
        if (!sameSecret(nonce, expected) || (!origin.isEmpty() && origin != loginOrigin().toUtf8())) {
            XLOGW(kLogModule, "%s: a login callback without this login's nonce or origin is refused",
                  "LumioCommunication");
            reply(socket, "HTTP/1.1 403 Forbidden\r\nContent-Length: 9\r\n\r\nForbidden");
            return;
        }
        if (method == "POST") {
            // A body that is not JSON throws before the nonce is spent: it is logged, the server
            // stays open and the page can post again.
            lumioParsing("Failed to parse login callback. exc {}", [&] {
                const QByteArray body = request.mid(request.indexOf("\r\n\r\n") + 4);
                const boost::json::value v =
                    boost::json::parse(std::string_view(body.constData(), size_t(body.size())));
                lumioSendMomentsStats("moments_callback_received", "", "");
                const std::string code = xjsonGetString(v, "code");
                LumioLoginCallback callback;
                {
                    XplLock lock(loginMutex_);
                    // Checked again under the same lock that clears it, so one nonce can start
                    // only one exchange.
                    if (!sameSecret(nonce, loginNonce_)) throw std::runtime_error("the login was already answered");
                    loginNonce_.clear();
                    // Copied, so a later performLogin cannot change whom this exchange answers.
                    callback = loginCallback_;
                }
                exchangeStarted = true;
                // The reply arrives on the cloud client's thread, so the lambda captures only the
                // callback and not this object. If the exchange fails the callback is not called,
                // and a new login is needed since the nonce is spent.
                cldGetLumioToken(
                    ssoHost_, code, clientId_, clientSecret_, true, [callback](int error, const QByteArray& reply) {
                        if (error != 0) return;
                        lumioParsing("Failed to parse lumio token. exc {}", [&] {
                            const boost::json::value t = lumioParseReply(reply);
                            const bool success = xjsonGetBool(t, "success", false);
                            lumioSendMomentsStats("moments_token_generated", success ? "true" : "false", "");
                            if (!success) return;
                            const std::string token = xjsonGetString(t, "token", "");
                            const std::string refreshToken = xjsonGetString(t, "refresh_token", "");
                            if (!callback) throw std::runtime_error("no login callback");
                            // The refresh token goes first, then the access token.
                            callback(refreshToken, token);
                        });
                    });
            });
        }
        // Sent without waiting for the exchange, so it tells the page only that the post arrived.
        // A preflight gets it too and leaves the nonce for the post that follows.
        reply(socket, corsReply());
    } else {
        reply(socket, fallbackReply());
    }
    // Comes after the reply has been handed to the socket, which no longer belongs to the server.
    if (exchangeStarted && isServerListening()) closeServer();
}

// Writes without waiting: the socket sends what is left from the event loop and closes after it.
void LumioCommunication::reply(QTcpSocket* socket, const QByteArray& bytes) {
    const qint64 written = socket->write(bytes);
    if (written < 0) {
        XLOGFE(kLogModule, "ERROR: writing data of size {} to the callback server failed!", bytes.size());
        socket->abort();
        return;
    }
    // Shared by both handlers below, so that one reply is logged once, as sent or as failed.
    auto reported = std::make_shared<bool>(false);
    auto done = [socket, reported] {
        // bytesWritten may report only a part; success is when nothing is left in the buffer.
        if (*reported || socket->bytesToWrite() > 0) return;
        *reported = true;
        XLOGI(kLogModule, "SUCCESS: data written successfully on the callback server");
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, done);
    connect(socket, &QAbstractSocket::errorOccurred, socket, [socket, reported](QAbstractSocket::SocketError error) {
        // The browser closing its end is not logged as a failed write.
        if (*reported || error == QAbstractSocket::RemoteHostClosedError) return;
        *reported = true;
        XLOGFE(kLogModule,
               "ERROR: writing data of size {} to the callback server failed, state: {}, Error: {}, Error String: {}",
               socket->bytesToWrite(), int(socket->state()), int(error), socket->errorString().toStdString());
    });
    // Qt closes the socket only after the pending bytes are written; the disconnected handler then
    // drops the connection's entry and deletes the socket.
    socket->disconnectFromHost();
}
