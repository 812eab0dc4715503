// The calling end: every operation runs on the process's one client thread as
// a blocking queued call, and there connects, writes, reads and closes with
// plain socket calls on a non-blocking descriptor.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

#include "ipc/Ipc.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IPC;
constexpr int64_t kSlowCallNs = 10'000'000;
// The socket states the log lines show, in the numbering they have always used.
constexpr int kStateUnconnected = 0;
constexpr int kStateConnected = 3;

class IpcClientThread : public QThread {
public:
    IpcClientThread() {
        setObjectName("IpcClientThread");
        XLOGD(kLogModule, "%s: creating ipcClientThread, thread = %p", "IpcClientThread",
              static_cast<void*>(QThread::currentThread()));
    }

protected:
    void run() override {
        XLOGD(kLogModule, "%s: IpcClientThread run method called", "run");
        exec();
    }
};

// Live until the process ends; never stopped, never freed. The context object
// lives on the thread, so calls queued to it run there.
IpcClientThread* g_clientThread = nullptr;
QObject* g_clientContext = nullptr;
std::once_flag g_clientThreadOnce;

void startClientThread() {
    std::call_once(g_clientThreadOnce, [] {
        g_clientThread = new IpcClientThread;
        g_clientContext = new QObject;
        g_clientContext->moveToThread(g_clientThread);
        g_clientThread->start();
    });
}

int msLeft(std::chrono::steady_clock::time_point end) {
    auto d = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    return d.count() > 0 ? int(d.count()) : 0;
}

std::string socketError(int err) { return xstrFormat("%d(%s)", err, std::strerror(err)); }

// Runs `step` on the client thread, the caller waiting; -1 where it cannot run.
template <typename Step>
int onClientThread(bool initialised, const char* operation, const std::string& server, Step step) {
    if (!initialised) {
        XLOGE(kLogModule, "%s: client for server %s was not initialised", operation, server.c_str());
        return -1;
    }
    if (QCoreApplication::instance() == nullptr) {
        XLOGE(kLogModule, "%s: no application object, server %s", operation, server.c_str());
        return -1;
    }
    if (QThread::currentThread() == g_clientThread) {
        XLOGE(kLogModule, "%s: called on the client thread itself, server %s", operation, server.c_str());
        return -1;
    }
    int rc = -1;
    QMetaObject::invokeMethod(
        g_clientContext, [&rc, &step] { rc = step(); }, Qt::BlockingQueuedConnection);
    return rc;
}

// True when the server has closed a connection kept open from an earlier send.
bool closedByPeer(int fd) {
    pollfd p{fd, POLLRDHUP, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

}  // namespace

IpcClient::~IpcClient() {
    XLOGD(kLogModule, "%s called for server: %s", "~IpcClient", serverName_.c_str());
    // No call is pending (the caller's rule), so nothing else touches the descriptor.
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    serverName_.clear();
}

int IpcClient::ipcClientInit(const std::string& serverName) {
    XLOGD(kLogModule, "%s called for server: %s", __func__, serverName.c_str());
    std::string path;
    int rc = xplObjectPath(serverName, ".sock", &path);
    if (rc != 0) {
        XLOGE(kLogModule, "%s: no endpoint path for server %s: %s", __func__, serverName.c_str(),
              xerrToString(rc).c_str());
        return -1;
    }
    serverName_ = serverName;
    serverPath_ = path;
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    startClientThread();
    initialised_ = true;
    return 0;
}

// Opens the connection: 0, or -1 after logging. The descriptor does not block;
// only a full backlog is waited for, within the time-out.
int IpcClient::connect() {
    const char* fn = "ipcSendToServer";
    const char* name = serverName_.c_str();
    XLOGD(kLogModule, "%s: connecting to server: %s", fn, name);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (serverPath_.size() >= sizeof addr.sun_path) {
        XLOGD(kLogModule, "%s: Socket in unconnected state, server: %s, socket error: %s", fn, name,
              socketError(ENAMETOOLONG).c_str());
        return -1;
    }
    std::memcpy(addr.sun_path, serverPath_.c_str(), serverPath_.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        XLOGD(kLogModule, "%s: Socket in unconnected state, server: %s, socket error: %s", fn, name,
              socketError(errno).c_str());
        return -1;
    }
    bool waited = false;
    for (;;) {
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            if (waited) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fd_ = fd;
            return 0;
        }
        int err = errno;
        if (err == EINTR) continue;
        if (err == EAGAIN && !waited) {
            // The server's backlog is full: let the kernel wait for room, up to the time-out.
            waited = true;
            timeval timeout{IPC_TIMEOUT_MS / 1000, (IPC_TIMEOUT_MS % 1000) * 1000};
            setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            continue;
        }
        close(fd);
        if (err == EAGAIN) {
            XLOGW(kLogModule, "%s: cannot connect to server: %s, socket error: %s", fn, name, socketError(err).c_str());
        } else {
            XLOGD(kLogModule, "%s: Socket in unconnected state, server: %s, socket error: %s", fn, name,
                  socketError(err).c_str());
        }
        return -1;
    }
}

int IpcClient::send(const void* data, int len, bool disconnectAfter) {
    const char* fn = "ipcSendToServer";
    const char* name = serverName_.c_str();
    auto start = std::chrono::steady_clock::now();
    if (len <= 0) {
        XLOGW(kLogModule, "%s called with invalid data size %d for server %s", fn, len, name);
        return -1;
    }
    int rc = -1;
    XLOGD(kLogModule, "%s: check if we are already connected to server: %s", fn, name);
    if (fd_ >= 0 && closedByPeer(fd_)) {
        XLOGD(kLogModule, "%s: the server closed the open connection, server: %s", fn, name);
        close(fd_);
        fd_ = -1;
    }
    if (fd_ >= 0 || connect() == 0) {
        XLOGD(kLogModule, "%s: successfully connected to server: %s, send data of size %d", fn, name, len);
        const char* bytes = static_cast<const char*>(data);
        int written = 0;
        while (written < len) {
            XLOGD(kLogModule, "%s: writing data of size %d to server %s", fn, len - written, name);
            ssize_t n = ::send(fd_, bytes + written, size_t(len - written), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // The server is not reading: wait for room, each write up to the time-out.
                pollfd p{fd_, POLLOUT, 0};
                int ready;
                do {
                    ready = poll(&p, 1, IPC_TIMEOUT_MS);
                } while (ready < 0 && errno == EINTR);
                if (ready > 0) continue;
                XLOGW(kLogModule, "%s: ERROR: writing data of size %d to server %s failed, state: %d", fn,
                      len - written, name, kStateConnected);
                break;
            }
            if (n < 0) {
                XLOGW(kLogModule, "%s: ERROR: writing data of size %d to server %s failed", fn, len - written, name);
                break;
            }
            written += int(n);
            if (written == len) {
                rc = 0;
                XLOGD(kLogModule, "%s: total data of size %d written successfully for server %s", fn, len, name);
            }
        }
        // A packet cut short must not run into the next one on a reused connection.
        if (rc != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    if (disconnectAfter) ipcDisconnectFromServer();
    int64_t took =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    if (took > kSlowCallNs)
        XLOGW(kLogModule, "%s: function took %llu nsecs, err = %d, data size = %d, server = %s", fn,
              static_cast<unsigned long long>(took), rc, len, name);
    return rc;
}

int IpcClient::read(void* out, int outLen) {
    const char* fn = "ipcReadFromServer";
    const char* name = serverName_.c_str();
    if (outLen <= 0) {
        XLOGE(kLogModule, "%s called with invalid out data size %d for server %s", fn, outLen, name);
        return -1;
    }
    if (fd_ < 0) {
        XLOGE(kLogModule, "%s: Unconnected state : %s", fn, name);
        return -1;
    }
    XLOGD(kLogModule, "%s: check if we are already connected to server: %s", fn, name);
    std::vector<uint8_t> reply(static_cast<size_t>(outLen));
    size_t got = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(IPC_TIMEOUT_MS);
    while (got < reply.size()) {
        pollfd p{fd_, POLLIN, 0};
        int ready = poll(&p, 1, msLeft(end));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        ssize_t n = recv(fd_, reply.data() + got, reply.size() - got, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) break;  // the server closed before the whole reply
        got += size_t(n);
    }
    if (got < reply.size()) {
        // A late reply must not be taken for the answer to a later call.
        XLOGE(kLogModule, "%s: Unable to read from server: %s", fn, name);
        close(fd_);
        fd_ = -1;
        return -1;
    }
    std::memcpy(out, reply.data(), reply.size());
    ipcDisconnectFromServer();
    return 0;
}

int IpcClient::ipcSendToServer(const void* data, int len, bool disconnectAfter) {
    return onClientThread(initialised_, __func__, serverName_, [&] { return send(data, len, disconnectAfter); });
}

int IpcClient::ipcReadFromServer(void* out, int outLen) {
    return onClientThread(initialised_, __func__, serverName_, [&] { return read(out, outLen); });
}

int IpcClient::ipcDisconnectFromServer() {
    if (fd_ < 0) return 0;
    const char* name = serverName_.c_str();
    XLOGD(kLogModule, "%s called for server: %s", __func__, name);
    XLOGD(kLogModule, "Before disconnectFromServer serverName: %s toWrite: %d state: %d", name, 0, kStateConnected);
    // Every byte written is with the server already: closing loses none of them.
    close(fd_);
    fd_ = -1;
    XLOGD(kLogModule, "After disconnectFromServer serverName: %s toWrite: %d state: %d", name, 0, kStateUnconnected);
    return 0;
}
