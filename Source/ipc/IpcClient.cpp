// The calling end: every operation runs on the process's one client thread
// while the caller waits, and there connects, writes, reads and closes with
// plain socket calls on a non-blocking descriptor.
//
// The hand-off is a queue of calls that live on their callers' stacks, and a
// futex word each way. Both ends spin for a short, bounded while before they
// sleep (only where the process may run on more than one processor), because
// a call is over in microseconds and a wake-up through the kernel costs about
// as much as the call itself.
#include <fcntl.h>
#include <linux/futex.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>
#include <vector>

#include "ipc/Ipc.h"
#include "xpl/Xpl.h"
#include "xpl/Xspin.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IPC;
constexpr int64_t kSlowCallNs = 10'000'000;
// The socket states the log lines show, in the numbering they have always used.
constexpr int kStateUnconnected = 0;
constexpr int kStateConnected = 3;
// How long the caller spins for its call to finish, and the client thread for
// the next call, before sleeping: about one call, and one round trip of a
// caller that sends packet after packet.
constexpr auto kCallerSpin = std::chrono::microseconds(50);
constexpr auto kIdleSpin = std::chrono::microseconds(50);
// Pauses between two looks at the clock, and looks between two yields of the
// processor (so a spinner never holds a processor another thread of the
// transport needs for long).
constexpr int kPausesPerLook = 16;
constexpr int kLooksPerYield = 4;

void futexWait(std::atomic<uint32_t>* word, uint32_t expected) {
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(word), FUTEX_WAIT_PRIVATE, expected, nullptr, nullptr, 0);
}

void futexWakeAll(std::atomic<uint32_t>* word) {
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(word), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

// Spinning only pays where the caller, the client thread and the server the
// call wakes can each have a processor; with fewer, a spinner holds back the
// very thread it waits for.
bool maySpin() {
    static const bool multi = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        return sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) >= 3;
    }();
    return multi;
}

// Spins until `done` holds or `limit` has passed; true when it held.
template <typename Done>
bool spinUntil(std::chrono::microseconds limit, Done done) {
    if (!maySpin()) return done();
    auto end = std::chrono::steady_clock::now() + limit;
    for (int look = 1;; ++look) {
        for (int n = 0; n < kPausesPerLook; ++n) {
            if (done()) return true;
            xplCpuPause();
        }
        if (std::chrono::steady_clock::now() >= end) return done();
        if (look % kLooksPerYield == 0) sched_yield();
    }
}

// One call handed to the client thread; it lives on the caller's stack until
// its state is done, and the client thread touches it no more after that.
struct ClientCall {
    enum : uint32_t { kQueued, kCallerSleeps, kDone };
    int (*run)(void*);
    void* arg;
    int rc = -1;
    ClientCall* next = nullptr;
    std::atomic<uint32_t> state{kQueued};
};

class IpcClientThread : public QThread {
public:
    IpcClientThread() {
        setObjectName("IpcClientThread");
        XLOGD(kLogModule, "%s: creating ipcClientThread, thread = %p", "IpcClientThread",
              static_cast<void*>(QThread::currentThread()));
    }

    // Runs `call` here, in the order calls arrive, and returns once it has run.
    void call(ClientCall* c) {
        {
            std::lock_guard lock(mutex_);
            (tail_ != nullptr ? tail_->next : head_) = c;
            tail_ = c;
        }
        posted_.fetch_add(1);
        if (sleeping_.load()) futexWakeAll(&posted_);
        if (spinUntil(kCallerSpin, [c] { return c->state.load(std::memory_order_acquire) == ClientCall::kDone; }))
            return;
        uint32_t queued = ClientCall::kQueued;
        if (!c->state.compare_exchange_strong(queued, ClientCall::kCallerSleeps)) return;  // done meanwhile
        while (c->state.load(std::memory_order_acquire) != ClientCall::kDone)
            futexWait(&c->state, ClientCall::kCallerSleeps);
    }

protected:
    // The thread's loop serves the queue alone: no socket or other object of
    // the transport lives on it, so it has no Qt events to wait for.
    void run() override {
        XLOGD(kLogModule, "%s: IpcClientThread run method called", "run");
        for (;;) {
            uint32_t seen = posted_.load();
            ClientCall* c = take();
            if (c == nullptr) {
                waitForCall(seen);
                continue;
            }
            c->rc = c->run(c->arg);
            if (c->state.exchange(ClientCall::kDone, std::memory_order_acq_rel) == ClientCall::kCallerSleeps)
                futexWakeAll(&c->state);
        }
    }

private:
    ClientCall* take() {
        std::lock_guard lock(mutex_);
        ClientCall* c = head_;
        if (c != nullptr) {
            head_ = c->next;
            if (head_ == nullptr) tail_ = nullptr;
        }
        return c;
    }

    void waitForCall(uint32_t seen) {
        if (spinUntil(kIdleSpin, [this, seen] { return posted_.load(std::memory_order_relaxed) != seen; })) return;
        sleeping_.store(true);
        // A call queued after `seen` was read changed the word: the wait returns at once.
        if (posted_.load() == seen) futexWait(&posted_, seen);
        sleeping_.store(false);
    }

    std::mutex mutex_;
    ClientCall* head_ = nullptr;
    ClientCall* tail_ = nullptr;
    std::atomic<uint32_t> posted_{0};  // bumped by every call queued; the thread sleeps on it
    std::atomic<bool> sleeping_{false};
};

// Live until the process ends; never stopped, never freed.
IpcClientThread* g_clientThread = nullptr;
std::once_flag g_clientThreadOnce;

void startClientThread() {
    std::call_once(g_clientThreadOnce, [] {
        g_clientThread = new IpcClientThread;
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
int onClientThread(bool initialised, const char* operation, const std::string& server, Step& step) {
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
    ClientCall c{[](void* s) { return (*static_cast<Step*>(s))(); }, &step};
    g_clientThread->call(&c);
    return c.rc;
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
        // The reply is often there already: poll only when it is not.
        ssize_t n = recv(fd_, reply.data() + got, reply.size() - got, 0);
        if (n > 0) {
            got += size_t(n);
            continue;
        }
        if (n == 0) break;  // the server closed before the whole reply
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) break;
        pollfd p{fd_, POLLIN, 0};
        int ready = poll(&p, 1, msLeft(end));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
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
    auto step = [&] { return send(data, len, disconnectAfter); };
    return onClientThread(initialised_, __func__, serverName_, step);
}

int IpcClient::ipcReadFromServer(void* out, int outLen) {
    auto step = [&] { return read(out, outLen); };
    return onClientThread(initialised_, __func__, serverName_, step);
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
