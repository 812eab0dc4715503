// The serving end: one thread per endpoint. Its local server only accepts;
// each accepted descriptor is read at once with plain non-blocking reads, so a
// sender that writes its packet and closes costs no socket object and no turn
// of the event loop. A connection gets a notifier only when it has to wait for
// more bytes (or for room to write a reply). The decode function runs on this
// thread, one packet at a time.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalServer>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ipc/Ipc.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IPC;
// Reads per turn of the event loop on one connection, so that a peer that
// streams without pause cannot starve the other connections.
constexpr int kReadsPerTurn = 16;
// Connections accepted per turn of the event loop, so that a crowd of senders
// cannot starve the connections that wait for more bytes.
constexpr int kAcceptsPerTurn = 16;
// Read notifiers kept for later connections.
constexpr size_t kSpareNotifiers = 16;
// The socket states the log lines show, in the numbering they have always used.
constexpr int kStateUnconnected = 0;

bool kernelPeerUid(int fd, uint32_t* uid) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    *uid = cred.uid;
    return true;
}

std::atomic<IpcPeerUidFunction> g_peerUid{kernelPeerUid};

// The sending process of the packet being decoded on this server thread.
thread_local uint32_t t_senderPid = 0;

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

struct IpcConnectionInfo;

// A read notifier that serves one connection after another: making and
// registering a new one for each connection that has to wait costs more than
// the wait.
class IpcReadNotifier : public QSocketNotifier {
public:
    explicit IpcReadNotifier(QObject* parent) : QSocketNotifier(QSocketNotifier::Read, parent) {}
    IpcConnectionInfo* info = nullptr;  // null while spare
};

// The server's record of one accepted connection, owned by the server thread
// from the accept to the close.
struct IpcConnectionInfo {
    int fd = -1;
    // Header and the part of the packet received so far; empty between packets.
    std::vector<uint8_t> buffer;
    uint32_t opcode = 0;
    uint32_t packetLen = 0;  // 0 while no header has been read
    uint32_t outLen = 0;
    const std::string* serverName = nullptr;
    // While a reply waits for room: its bytes not yet written, and what came
    // after its packet (handled once the reply is out, so replies keep order).
    std::vector<uint8_t> out;
    std::vector<uint8_t> held;
    IpcReadNotifier* readable = nullptr;  // taken on the first wait for bytes
    QSocketNotifier* writable = nullptr;  // made on the first wait for room
    bool reading = false;                 // a read of this connection is under way
    uint32_t peerPid = 0;                 // the sending process, as the kernel names it; 0 unknown

    IpcConnectionInfo(int f, const std::string* name) : fd(f), serverName(name) {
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
    // After wait(): QThread::wait tells of the end through Qt's own futex, which orders nothing
    // for the thread sanitizer; this load pairs with the store at the end of run().
    void joined() const { (void)ended_.load(std::memory_order_acquire); }

    void handleNewConnection(int fd);

protected:
    void run() override;

private:
    void serve();
    void readCommand(IpcConnectionInfo& info);
    bool take(IpcConnectionInfo& info, const uint8_t* p, size_t n);
    bool startPacket(IpcConnectionInfo& info, const uint8_t* header, size_t available);
    bool deliver(IpcConnectionInfo& info, const uint8_t* packet);
    bool writeOut(IpcConnectionInfo& info);
    void onWritable(IpcConnectionInfo& info);
    void waitForBytes(IpcConnectionInfo& info);
    void dropConnection(IpcConnectionInfo& info, const char* reason);
    void destroyConnection(IpcConnectionInfo& info);

    std::string name_;
    IpcDecodeFunction decode_;
    IpcReplyLenFunction replyLen_;
    std::promise<void> listening_;
    QObject* notifierParent_ = nullptr;
    std::unordered_map<IpcConnectionInfo*, std::unique_ptr<IpcConnectionInfo>> connections_;
    std::vector<IpcReadNotifier*> spareNotifiers_;
    uint32_t euid_ = uint32_t(geteuid());
    std::vector<uint8_t> chunk_;  // what one read takes, reused
    std::atomic<bool> ended_{false};
};

namespace {

// Hands every accepted descriptor to the server thread instead of wrapping it in a socket.
class IpcLocalServer : public QLocalServer {
public:
    explicit IpcLocalServer(IpcServerThread* owner) : owner_(owner) {}

protected:
    // Connections that queued meanwhile are taken in the same turn: a turn of
    // the event loop costs more than the look at the backlog.
    void incomingConnection(quintptr accepted) override {
        owner_->handleNewConnection(int(accepted));
        int listener = int(socketDescriptor());
        for (int n = 1; n < kAcceptsPerTurn && listener >= 0; ++n) {
            pollfd p{listener, POLLIN, 0};
            if (poll(&p, 1, 0) <= 0 || (p.revents & POLLIN) == 0) return;
            int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) return;  // the server's own accept reports what is wrong
            owner_->handleNewConnection(fd);
        }
    }

private:
    IpcServerThread* owner_;
};

}  // namespace

void IpcServerThread::run() {
    serve();
    ended_.store(true, std::memory_order_release);
}

void IpcServerThread::serve() {
    XLOGD(kLogModule, "IpcServerThread %s called for server: %s", "run", name_.c_str());
    std::string path;
    int rc = xplObjectPath(name_, ".sock", &path);
    chunk_.resize(IPC_MAX_PACKET_LEN);
    // The folder is this user's alone (0700); the peer check below covers the rest.
    IpcLocalServer server(this);
    notifierParent_ = &server;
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
    // Closing the endpoint closes every connection still open.
    while (!connections_.empty()) destroyConnection(*connections_.begin()->second);
    server.close();
}

void IpcServerThread::handleNewConnection(int fd) {
    uint32_t uid = 0;
    IpcPeerUidFunction peerUid = g_peerUid.load();
    if (!peerUid(fd, &uid) || uid != euid_) {
        XLOGE(kLogModule, "%s: refusing a peer of uid %u on server %s", "ipcHandleNewConnection", uid, name_.c_str());
        close(fd);
        return;
    }
    auto owned = std::make_unique<IpcConnectionInfo>(fd, &name_);
    IpcConnectionInfo& info = *owned;
    ucred cred{};
    socklen_t credLen = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &credLen) == 0) info.peerPid = uint32_t(cred.pid);
    connections_.emplace(&info, std::move(owned));
    XLOGD(kLogModule, "%s: New connection received for server %s", "ipcHandleNewConnection", name_.c_str());
    // A small packet is usually there already, often with the sender's close behind it.
    readCommand(info);
}

void IpcServerThread::dropConnection(IpcConnectionInfo& info, const char* reason) {
    XLOGE(kLogModule, "%s for serverName %s, %s: opcode = 0x%x, packetLen = %u, outLen = %u; closing the connection",
          "ipcReadCommand", info.serverName->c_str(), reason, info.opcode, info.packetLen, info.outLen);
    destroyConnection(info);
}

// Frees the record; nothing may use `info` afterwards.
void IpcServerThread::destroyConnection(IpcConnectionInfo& info) {
    XLOGD(kLogModule, "%s called for serverName %s info %p bytes %d state %d", "ipcDestroyConnection",
          info.serverName->c_str(), static_cast<void*>(&info), int(info.buffer.size() + info.held.size()),
          kStateUnconnected);
    // The notifiers may be the senders of the signal being handled: one that
    // is not kept for the next connection goes on the next turn.
    if (IpcReadNotifier* n = info.readable) {
        n->setEnabled(false);
        n->info = nullptr;
        if (spareNotifiers_.size() < kSpareNotifiers)
            spareNotifiers_.push_back(n);
        else
            n->deleteLater();
    }
    if (info.writable != nullptr) {
        info.writable->setEnabled(false);
        info.writable->disconnect();
        info.writable->deleteLater();
    }
    close(info.fd);
    XLOGD(kLogModule, "%s:%d AboutToClose cleaning info %p", "ipcHandleNewConnection", __LINE__,
          static_cast<void*>(&info));
    connections_.erase(&info);
}

void IpcServerThread::waitForBytes(IpcConnectionInfo& info) {
    if (info.readable == nullptr) {
        IpcReadNotifier* n;
        if (!spareNotifiers_.empty()) {
            n = spareNotifiers_.back();
            spareNotifiers_.pop_back();
        } else {
            n = new IpcReadNotifier(notifierParent_);
            QObject::connect(n, &QSocketNotifier::activated, n, [this, n] {
                if (n->info != nullptr) readCommand(*n->info);
            });
        }
        n->setSocket(info.fd);
        n->info = &info;
        info.readable = n;
    }
    info.readable->setEnabled(true);
}

void IpcServerThread::readCommand(IpcConnectionInfo& info) {
    XLOGD(kLogModule, "%s called for info %p", "ipcReadCommand", static_cast<void*>(&info));
    XLOGD(kLogModule, "%s called for serverName %s", "ipcReadCommand", info.serverName->c_str());
    // A decode function that turns the event loop must not see its own packet's bytes replaced.
    if (info.reading) {
        if (info.readable != nullptr) info.readable->setEnabled(false);
        return;
    }
    std::vector<uint8_t> own;
    std::vector<uint8_t>* chunk = &chunk_;
    if (chunk_.empty()) {  // another connection's read is under way
        own.resize(IPC_MAX_PACKET_LEN);
        chunk = &own;
    }
    std::vector<uint8_t> taken;
    taken.swap(*chunk);
    info.reading = true;
    bool open = true;
    for (int turn = 0; turn < kReadsPerTurn && open; ++turn) {
        if (!info.out.empty()) break;  // the writable notifier resumes
        ssize_t got = recv(info.fd, taken.data(), taken.size(), MSG_DONTWAIT);
        if (got > 0) {
            open = take(info, taken.data(), size_t(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        info.reading = false;
        if (got == 0 || errno == ECONNRESET) {
            destroyConnection(info);  // the peer closed; a packet cut short goes with it
        } else {
            dropConnection(info, "read failed");
        }
        open = false;
    }
    taken.swap(*chunk);
    if (!open) return;
    info.reading = false;
    if (!info.out.empty()) {
        if (info.readable != nullptr) info.readable->setEnabled(false);
    } else {
        // Drained, or the turns are used up and the notifier brings us back for the rest.
        waitForBytes(info);
    }
}

// Reads and checks the header of the next packet; false when the connection was dropped.
bool IpcServerThread::startPacket(IpcConnectionInfo& info, const uint8_t* raw, size_t available) {
    XLOGD(kLogModule, "%s for serverName %s, bytesAvailable = %d", "ipcReadCommand", info.serverName->c_str(),
          int(available));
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
    XLOGD(kLogModule, "%s for serverName %s, bytesToRead = %d", "ipcReadCommand", info.serverName->c_str(),
          int(h.packetLen - IPC_HEADER_LEN));
    return true;
}

// Frames `n` bytes that came on the connection: whole packets are decoded in
// place, a partial one is kept in the record's buffer. False when the
// connection was dropped.
bool IpcServerThread::take(IpcConnectionInfo& info, const uint8_t* p, size_t n) {
    const char* name = info.serverName->c_str();
    while (n > 0) {
        if (!info.out.empty()) {
            info.held.insert(info.held.end(), p, p + n);
            return true;
        }
        const uint8_t* packet = nullptr;
        if (info.buffer.empty()) {
            if (n < IPC_HEADER_LEN) {
                info.buffer.assign(p, p + n);
                return true;
            }
            if (!startPacket(info, p, n)) return false;
            if (n < info.packetLen) {
                info.buffer.reserve(info.packetLen);
                info.buffer.assign(p, p + n);
                XLOGD(kLogModule, "%s for serverName %s, bufferReadSize = %d, packetLen = %u", "ipcReadCommand", name,
                      int(n), info.packetLen);
                return true;
            }
            packet = p;
        } else {
            if (info.packetLen == 0) {
                size_t k = std::min(size_t(IPC_HEADER_LEN) - info.buffer.size(), n);
                info.buffer.insert(info.buffer.end(), p, p + k);
                p += k;
                n -= k;
                if (info.buffer.size() < IPC_HEADER_LEN) return true;
                if (!startPacket(info, info.buffer.data(), IPC_HEADER_LEN + n)) return false;
                info.buffer.reserve(info.packetLen);
            }
            size_t k = std::min(size_t(info.packetLen) - info.buffer.size(), n);
            info.buffer.insert(info.buffer.end(), p, p + k);
            p += k;
            n -= k;
            if (info.buffer.size() < info.packetLen) {
                XLOGD(kLogModule, "%s for serverName %s, bufferReadSize = %d, packetLen = %u", "ipcReadCommand", name,
                      int(info.buffer.size()), info.packetLen);
                return true;
            }
            packet = info.buffer.data();
        }
        const bool inPlace = packet == p;
        const size_t len = info.packetLen;
        if (!deliver(info, packet)) return false;
        if (inPlace) {
            p += len;
            n -= len;
        }
    }
    return true;
}

// Decodes the whole packet and answers it when it asked for a reply; false
// when the connection was closed.
bool IpcServerThread::deliver(IpcConnectionInfo& info, const uint8_t* packet) {
    XLOGD(kLogModule, "%s for serverName %s, calling decodeFunction", "ipcReadCommand", info.serverName->c_str());
    uint32_t outLen = info.outLen;
    t_senderPid = info.peerPid;
    if (outLen > 0) {
        std::vector<uint8_t> reply(outLen, 0);
        decode_(&info, packet, info.packetLen, reply.data(), outLen);
        info.out = std::move(reply);
    } else {
        decode_(&info, packet, info.packetLen, nullptr, 0);
    }
    t_senderPid = 0;
    info.packetLen = 0;
    info.outLen = 0;
    info.buffer.clear();
    return outLen == 0 || writeOut(info);
}

// Writes what the socket takes of the waiting reply; the rest waits for room.
// False when the connection was closed.
bool IpcServerThread::writeOut(IpcConnectionInfo& info) {
    size_t done = 0;
    while (done < info.out.size()) {
        ssize_t n = send(info.fd, info.out.data() + done, info.out.size() - done, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            done += size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        XLOGD(kLogModule, "%s for serverName %s, the peer is gone before its reply: %s", "ipcReadCommand",
              info.serverName->c_str(), std::strerror(errno));
        destroyConnection(info);
        return false;
    }
    info.out.erase(info.out.begin(), info.out.begin() + ptrdiff_t(done));
    if (info.out.empty()) return true;
    if (info.writable == nullptr) {
        info.writable = new QSocketNotifier(info.fd, QSocketNotifier::Write, notifierParent_);
        IpcConnectionInfo* p = &info;
        QObject::connect(info.writable, &QSocketNotifier::activated, info.writable, [this, p] { onWritable(*p); });
    }
    info.writable->setEnabled(true);
    return true;
}

void IpcServerThread::onWritable(IpcConnectionInfo& info) {
    if (!writeOut(info) || !info.out.empty()) return;
    info.writable->setEnabled(false);
    // What came after the answered packet is handled now, then reading goes on.
    std::vector<uint8_t> held;
    held.swap(info.held);
    info.reading = true;
    bool open = take(info, held.data(), held.size());
    if (!open) return;
    info.reading = false;
    if (info.out.empty()) readCommand(info);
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
    server->joined();
    delete server;
    return 0;
}

uint32_t ipcCurrentSenderPid() { return t_senderPid; }

void ipcSetPeerUidFunction(IpcPeerUidFunction fn) { g_peerUid.store(fn != nullptr ? fn : kernelPeerUid); }
