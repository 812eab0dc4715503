/*
 * Sends packets to one peer through a bounded queue drained by a detached thread. post() adds a
 * packet and wakes the thread, which takes packets off in order and runs them outside the lock.
 * The queue and client live in a block shared by the object and its thread, so the thread can
 * finish after the object is gone. A process-wide count of unsent packets lets tests wait for all
 * queues to drain.
 */
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "ipc/Ipc.h"
#include "mns/MnsSync.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_MNS;

// Packets queued or being sent by any peer, for the tests' wait.
struct Pending {
    std::mutex mutex;
    std::condition_variable idle;
    size_t count = 0;
};

Pending& pending() {
    static Pending* p = new Pending;  // the senders may outlive static destruction
    return *p;
}

void donePending(size_t n) {
    if (n == 0) return;
    Pending& p = pending();
    std::lock_guard lock(p.mutex);
    p.count -= n;
    if (p.count == 0) p.idle.notify_all();
}

}  // namespace

struct MnsSyncPeer::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Send> queue;
    bool closed = false;
    bool overflowLogged = false;
    std::unique_ptr<IpcClient> client;
};

MnsSyncPeer::MnsSyncPeer(std::unique_ptr<IpcClient> client)
    : shared_(std::make_shared<Shared>()), serverName_(client ? client->serverName() : std::string()) {
    shared_->client = std::move(client);
    std::thread([shared = shared_] {
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->wake.wait(lock, [&] { return shared->closed || !shared->queue.empty(); });
            // The wait ends with an empty queue only after closing, so packets left at closing are
            // sent first.
            if (shared->queue.empty()) break;  // closed and sent
            Send send = std::move(shared->queue.front());
            shared->queue.pop_front();
            // Unlocked while sending, so post() does not wait for a slow peer.
            lock.unlock();
            if (shared->client) send(shared->client.get());
            donePending(1);
            lock.lock();
        }
        shared->client.reset();
    }).detach();
}

std::unique_ptr<MnsSyncPeer> MnsSyncPeer::forInstance(const std::string& instance) {
    auto client = std::make_unique<IpcClient>();
    client->ipcClientInit(utlGetObjectName("plr_" + instance));
    return std::make_unique<MnsSyncPeer>(std::move(client));
}

MnsSyncPeer::~MnsSyncPeer() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->closed = true;
    }
    shared_->wake.notify_one();
}

bool MnsSyncPeer::post(Send send) {
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->queue.size() >= kMaxQueued) {
            if (!shared_->overflowLogged)
                XLOGE(kLogModule, "%s: %s reads nothing; its events are dropped", "mnsSyncPost", serverName_.c_str());
            // One log entry per run of drops; the next accepted packet rearms it.
            shared_->overflowLogged = true;
            return false;
        }
        shared_->overflowLogged = false;
        shared_->queue.push_back(std::move(send));
        Pending& p = pending();
        // Counted before the queue's mutex is released: otherwise the thread could send the packet
        // and call donePending first, wrapping the unsigned count below zero.
        std::lock_guard count(p.mutex);
        ++p.count;
    }
    shared_->wake.notify_one();
    return true;
}

bool mnsSyncWaitIdleForTest(int timeoutMs) {
    Pending& p = pending();
    std::unique_lock lock(p.mutex);
    return p.idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return p.count == 0; });
}
