// The serving end: one thread per endpoint, its local server and every accepted
// socket live on it, so the decode function runs there one packet at a time.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include "ipc/Ipc.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IPC;

bool kernelPeerUid(int fd, uint32_t* uid) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    *uid = cred.uid;
    return true;
}

std::atomic<IpcPeerUidFunction> g_peerUid{kernelPeerUid};

// A socket file that refuses connections has no server behind it.
bool isStaleSocket(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return false;
    sockaddr_un addr{};
    if (path.size() >= sizeof addr.sun_path) return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool refused = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno == ECONNREFUSED;
    close(fd);
    return refused;
}

}  // namespace

// The server's record of one accepted connection. The socket's handlers own it
// together, so it lives exactly as long as the socket.
struct IpcConnectionInfo {
    QLocalSocket* socket = nullptr;
    QByteArray buffer;
    uint32_t opcode = 0;
    uint32_t packetLen = 0;  // 0 while no header has been read
    uint32_t outLen = 0;
    const std::string* serverName = nullptr;

    IpcConnectionInfo(QLocalSocket* s, const std::string* name) : socket(s), serverName(name) {
        XLOGD(kLogModule, "%s called for serverName %s, packetLen = %u", "IpcConnectionInfo", name->c_str(), packetLen);
    }
};

class IpcServerThread : public QThread {
public:
    IpcServerThread(const std::string& name, IpcDecodeFunction decode, IpcReplyLenFunction replyLen)
        : name_(name), decode_(decode), replyLen_(replyLen) {
        setObjectName("IpcServerThread");
    }
    ~IpcServerThread() override {
        XLOGD(kLogModule, "IpcServerThread %s called for server: %s", "~IpcServerThread", name_.c_str());
    }
    std::future<void> listening() { return listening_.get_future(); }

protected:
    void run() override;

private:
    void handleNewConnection(QLocalServer* server);
    void readCommand(const std::shared_ptr<IpcConnectionInfo>& info);
    bool takeHeader(IpcConnectionInfo& info);
    void dropConnection(IpcConnectionInfo& info, const char* reason);

    std::string name_;
    IpcDecodeFunction decode_;
    IpcReplyLenFunction replyLen_;
    std::promise<void> listening_;
};

void IpcServerThread::run() {
    XLOGD(kLogModule, "IpcServerThread %s called for server: %s", "run", name_.c_str());
    std::string path;
    int rc = xplObjectPath(name_, ".sock", &path);
    // The folder is this user's alone (0700); the peer check below covers the rest.
    QLocalServer server;
    QObject::connect(
        &server, &QLocalServer::newConnection, &server, [this, &server] { handleNewConnection(&server); },
        Qt::DirectConnection);
    bool ok = rc == 0 && server.listen(QString::fromStdString(path));
    if (!ok && rc == 0 && server.serverError() == QAbstractSocket::AddressInUseError && isStaleSocket(path)) {
        XLOGW(kLogModule, "%s: removing the stale endpoint %s", "run", path.c_str());
        QLocalServer::removeServer(QString::fromStdString(path));
        ok = server.listen(QString::fromStdString(path));
    }
    if (!ok) {
        XLOGE(kLogModule, "IpcServer Failed to listen on %s, error: %d(%s)", name_.c_str(),
              rc == 0 ? int(server.serverError()) : rc,
              rc == 0 ? server.errorString().toUtf8().constData() : xerrToString(rc).c_str());
        XPL_FATAL_BREAK(kLogModule, "IpcServerThread::run");
    }
    chmod(path.c_str(), 0600);
    listening_.set_value();
    exec();
    // The accepted sockets are the server's children: they go with it.
    server.close();
}

void IpcServerThread::handleNewConnection(QLocalServer* server) {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        uint32_t uid = 0;
        IpcPeerUidFunction peerUid = g_peerUid.load();
        if (!peerUid(int(socket->socketDescriptor()), &uid) || uid != uint32_t(geteuid())) {
            XLOGE(kLogModule, "%s: refusing a peer of uid %u on server %s", "ipcHandleNewConnection", uid,
                  name_.c_str());
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto info = std::make_shared<IpcConnectionInfo>(socket, &name_);
        XLOGD(kLogModule, "%s: New connection received for server %s", "ipcHandleNewConnection", name_.c_str());
        QObject::connect(
            socket, &QLocalSocket::readyRead, socket, [this, info] { readCommand(info); }, Qt::DirectConnection);
        QObject::connect(
            socket, &QLocalSocket::disconnected, socket,
            [info] {
                XLOGD(kLogModule, "%s called for serverName %s info %p bytes %d state %d", "ipcDestroyConnection",
                      info->serverName->c_str(), static_cast<void*>(info.get()), int(info->socket->bytesAvailable()),
                      int(info->socket->state()));
                info->socket->deleteLater();
            },
            Qt::DirectConnection);
        QObject::connect(
            socket, &QLocalSocket::aboutToClose, socket,
            [info] {
                XLOGD(kLogModule, "%s:%d AboutToClose cleaning info %p", "ipcHandleNewConnection", __LINE__,
                      static_cast<void*>(info.get()));
                info->buffer.clear();
                info->packetLen = 0;
            },
            Qt::DirectConnection);
        // A small packet is usually there by now: take it without another turn of the loop.
        if (socket->bytesAvailable() > 0)
            readCommand(info);
        else
            socket->waitForReadyRead(0);
    }
}

void IpcServerThread::dropConnection(IpcConnectionInfo& info, const char* reason) {
    XLOGE(kLogModule, "%s for serverName %s, %s: opcode = 0x%x, packetLen = %u, outLen = %u; closing the connection",
          "ipcReadCommand", info.serverName->c_str(), reason, info.opcode, info.packetLen, info.outLen);
    info.packetLen = 0;
    info.buffer.clear();
    info.socket->abort();
}

// Reads and checks the header of the next packet; false when the connection was dropped.
bool IpcServerThread::takeHeader(IpcConnectionInfo& info) {
    XLOGD(kLogModule, "%s for serverName %s, bytesAvailable = %d", "ipcReadCommand", info.serverName->c_str(),
          int(info.socket->bytesAvailable()));
    uint8_t raw[IPC_HEADER_LEN];
    if (info.socket->read(reinterpret_cast<char*>(raw), IPC_HEADER_LEN) != IPC_HEADER_LEN) {
        dropConnection(info, "header read failed");
        return false;
    }
    IpcPacketHeader h = ipcGetHeader(raw);
    info.opcode = h.opcode;
    info.packetLen = h.packetLen;
    info.outLen = h.outLen;
    XLOGD(kLogModule, "%s for serverName %s, packetLen = %u, buffer.size = %d, opcode = 0x%x, outLen = %d",
          "ipcReadCommand", info.serverName->c_str(), h.packetLen, int(IPC_HEADER_LEN), h.opcode, int(h.outLen));
    if (h.packetLen < IPC_HEADER_LEN) {
        XLOGE(kLogModule, "%s for serverName %s, bytesToRead %d is negative, packetLen = %u, buffer size = %d",
              "ipcReadCommand", info.serverName->c_str(), int(int64_t(h.packetLen) - IPC_HEADER_LEN), h.packetLen,
              int(IPC_HEADER_LEN));
        dropConnection(info, "packet length below the header");
        return false;
    }
    if (h.packetLen > IPC_MAX_PACKET_LEN) {
        dropConnection(info, "packet length over the limit");
        return false;
    }
    if (h.outLen != 0 && (replyLen_ == nullptr || h.outLen != replyLen_(h.opcode))) {
        dropConnection(info, "reply length not allowed for the opcode");
        return false;
    }
    info.buffer.reserve(int(h.packetLen));
    info.buffer.append(reinterpret_cast<const char*>(raw), IPC_HEADER_LEN);
    return true;
}

void IpcServerThread::readCommand(const std::shared_ptr<IpcConnectionInfo>& shared) {
    IpcConnectionInfo& info = *shared;
    const char* name = info.serverName->c_str();
    XLOGD(kLogModule, "%s called for info %p", "ipcReadCommand", static_cast<void*>(&info));
    XLOGD(kLogModule, "%s called for serverName %s", "ipcReadCommand", name);
    std::vector<uint8_t> reply;
    while (info.socket->bytesAvailable() > 0) {
        if (info.packetLen == 0) {
            if (info.socket->bytesAvailable() < qint64(IPC_HEADER_LEN)) return;  // the rest comes later
            if (!takeHeader(info)) return;
        }
        int missing = int(info.packetLen) - int(info.buffer.size());
        XLOGD(kLogModule, "%s for serverName %s, bytesToRead = %d", "ipcReadCommand", name, missing);
        if (missing > 0) {
            qsizetype had = info.buffer.size();
            info.buffer.resize(had + missing);
            qint64 got = info.socket->read(info.buffer.data() + had, missing);
            if (got < 0) {
                dropConnection(info, "read failed");
                return;
            }
            info.buffer.resize(had + qsizetype(got));
        }
        if (uint32_t(info.buffer.size()) != info.packetLen) {
            XLOGD(kLogModule, "%s for serverName %s, bufferReadSize = %d, packetLen = %u", "ipcReadCommand", name,
                  int(info.buffer.size()), info.packetLen);
            continue;
        }
        XLOGD(kLogModule, "%s for serverName %s, calling decodeFunction", "ipcReadCommand", name);
        const uint8_t* packet = reinterpret_cast<const uint8_t*>(info.buffer.constData());
        if (info.outLen > 0) {
            reply.assign(info.outLen, 0);
            decode_(info.socket, packet, info.packetLen, reply.data(), info.outLen);
            info.socket->write(reinterpret_cast<const char*>(reply.data()), qint64(reply.size()));
        } else {
            decode_(info.socket, packet, info.packetLen, nullptr, 0);
        }
        info.packetLen = 0;
        info.outLen = 0;
        info.buffer.clear();
    }
}

int ipcServerInit(IpcServerThread** server, const std::string& name, IpcDecodeFunction decode,
                  IpcReplyLenFunction replyLen) {
    XLOGD(kLogModule, "%s: called with name = %s", __func__, name.c_str());
    auto* thread = new IpcServerThread(name, decode, replyLen);
    std::future<void> up = thread->listening();
    *server = thread;
    thread->start();
    up.wait();
    return 0;
}

int ipcServerFini(IpcServerThread* server) {
    XLOGD(kLogModule, "%s called", __func__);
    if (server == nullptr) return 0;
    server->quit();
    server->wait();
    delete server;
    return 0;
}

void ipcSetPeerUidFunction(IpcPeerUidFunction fn) { g_peerUid.store(fn != nullptr ? fn : kernelPeerUid); }
