#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xmutex.h"
#include "xpl/Xobject.h"

// One lock file per name and process: its open file description carries the
// flock that excludes other processes, and the threads of this process queue
// on the node's own mutex before they touch it. flock, not POSIX record locks:
// those belong to the process and vanish when any descriptor of the file closes.
//
// The first bytes of the lock file are the owner record. Only the holder of
// the flock writes it: set when a thread takes the mutex, cleared before the
// flock is given back. Finding it set on taking the flock therefore means the
// previous holder's process ended while it owned the mutex.
struct XmutexOwnerRecord {
    std::atomic<uint32_t> mark;  // kOwnedMark while owned, written last
    int32_t pid;
    int32_t tid;
    uint32_t reserved;
};
static_assert(std::atomic<uint32_t>::is_always_lock_free);

struct XmutexNode {
    std::string name;  // as given to the first init
    dev_t dev = 0;
    ino_t ino = 0;
    int fd = -1;
    XmutexOwnerRecord* record = nullptr;
    int refs = 0;  // guarded by XmutexGlobal::lock

    // Guards the hand-over of ownership between threads of this process.
    std::mutex lock;
    std::condition_variable released;
    // Kernel id of the owning thread, 0 when none. Set and cleared only by the
    // owner under `lock`; read without it only to recognise a re-entrant take.
    std::atomic<int> ownerTid{0};
    // Depth of ownership: 0 while the owner still waits for the flock.
    std::atomic<int> count{0};
};

namespace {

constexpr int kLogModule = XLOG_MODULE_XMUTEX;
constexpr uint32_t kOwnedMark = 0x4f574e44;
// How often a thread waiting for another thread of this process checks that the owner still lives.
constexpr auto kOwnerCheck = std::chrono::milliseconds(100);

struct XmutexGlobal {
    std::mutex lock;
    std::map<std::pair<dev_t, ino_t>, XmutexNode*> nodes;
};

// Never freed: objects of other modules' records may be destroyed at exit after this unit's statics.
XmutexGlobal& xmutex() {
    static XmutexGlobal* g = new XmutexGlobal;
    return *g;
}

thread_local int t_tid = 0;
std::atomic<int> s_pid{0};

void forgetIdsInChild() {
    t_tid = 0;  // the child's one thread is the one that forked
    s_pid.store(0, std::memory_order_relaxed);
}

int selfTid() {
    if (t_tid == 0) {
        static std::once_flag atforkOnce;
        std::call_once(atforkOnce, [] { pthread_atfork(nullptr, nullptr, forgetIdsInChild); });
        t_tid = static_cast<int>(::syscall(SYS_gettid));
    }
    return t_tid;
}

int selfPid() {
    int pid = s_pid.load(std::memory_order_relaxed);
    if (pid == 0) {
        pid = static_cast<int>(::getpid());
        s_pid.store(pid, std::memory_order_relaxed);
    }
    return pid;
}

bool threadAlive(int tid) { return ::syscall(SYS_tgkill, selfPid(), tid, 0) == 0 || errno != ESRCH; }

int flockRetry(int fd, int operation) {
    int rc;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : xerrLast();
}

// The calling thread holds the flock: records itself as owner. True when the
// previous holder's record was still there.
bool claim(XmutexNode* n, int self, const char* function) {
    XmutexOwnerRecord* r = n->record;
    bool abandoned = r->mark.load(std::memory_order_acquire) == kOwnedMark;
    if (abandoned)
        XLOGW(kLogModule, "%s: mutex '%s' was abandoned by process %d (thread %d)", function, n->name.c_str(), r->pid,
              r->tid);
    r->pid = selfPid();
    r->tid = self;
    r->mark.store(kOwnedMark, std::memory_order_release);
    n->count.store(1, std::memory_order_relaxed);
    return abandoned;
}

// With `n->lock` held and another thread recorded as owner: when that thread
// has ended while owning the mutex, the caller takes it over (the flock stays
// with this process). True when it did.
bool takeFromEndedThread(XmutexNode* n, int self, const char* function) {
    int owner = n->ownerTid.load(std::memory_order_relaxed);
    if (n->count.load(std::memory_order_relaxed) == 0 || threadAlive(owner)) return false;
    XLOGW(kLogModule, "%s: mutex '%s' was abandoned by process %d (thread %d)", function, n->name.c_str(), selfPid(),
          owner);
    n->ownerTid.store(self, std::memory_order_relaxed);
    n->count.store(1, std::memory_order_relaxed);
    n->record->tid = self;
    return true;
}

// With `n->lock` held, by the owner: gives the flock back.
int giveBack(XmutexNode* n) {
    n->record->mark.store(0, std::memory_order_release);
    int rc = flockRetry(n->fd, LOCK_UN);
    n->ownerTid.store(0, std::memory_order_relaxed);
    n->count.store(0, std::memory_order_relaxed);
    return rc;
}

}  // namespace

XmutexNamed::~XmutexNamed() { release(); }

void XmutexNamed::release() {
    if (node_ == nullptr) return;
    XmutexGlobal& g = xmutex();
    std::lock_guard<std::mutex> l(g.lock);
    XmutexNode* n = node_;
    node_ = nullptr;
    if (--n->refs > 0) return;
    g.nodes.erase({n->dev, n->ino});
    if (n->ownerTid.load(std::memory_order_relaxed) != 0) {
        XLOGD(kLogModule, "%s: mutex '%s' closed while owned: released", __func__, n->name.c_str());
        giveBack(n);
    }
    ::munmap(n->record, sizeof(XmutexOwnerRecord));
    ::close(n->fd);
    delete n;
}

int XmutexNamed::init(const std::string& name) {
    release();
    std::string path;
    int rc = xplObjectPath(name, ".lock", &path);
    int fd = -1;
    if (rc == 0) {
        do {
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) rc = xerrLast();
    }
    struct stat st;
    if (rc == 0 && ::fstat(fd, &st) != 0) rc = xerrLast();
    if (rc != 0) {
        if (fd >= 0) ::close(fd);
        XLOGE(kLogModule, "Failed to create mutex '%s'. Error = %d", name.c_str(), rc);
        return -1;
    }

    XmutexGlobal& g = xmutex();
    std::lock_guard<std::mutex> l(g.lock);
    auto it = g.nodes.find({st.st_dev, st.st_ino});
    if (it != g.nodes.end()) {
        ::close(fd);  // a flock lives on its own description: closing this one drops nothing
        ++it->second->refs;
        node_ = it->second;
        return 0;
    }
    // Only ever grown, so a record another process is writing is never cut.
    if (st.st_size < static_cast<off_t>(sizeof(XmutexOwnerRecord)) && ::ftruncate(fd, sizeof(XmutexOwnerRecord)) != 0)
        rc = xerrLast();
    void* map = MAP_FAILED;
    if (rc == 0) {
        map = ::mmap(nullptr, sizeof(XmutexOwnerRecord), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (map == MAP_FAILED) rc = xerrLast();
    }
    if (rc != 0) {
        ::close(fd);
        XLOGE(kLogModule, "Failed to create mutex '%s'. Error = %d", name.c_str(), rc);
        return -1;
    }
    auto* n = new XmutexNode;
    n->name = name;
    n->dev = st.st_dev;
    n->ino = st.st_ino;
    n->fd = fd;
    n->record = static_cast<XmutexOwnerRecord*>(map);
    n->refs = 1;
    g.nodes.emplace(std::make_pair(st.st_dev, st.st_ino), n);
    node_ = n;
    return 0;
}

void XmutexNamed::lock() {
    XmutexNode* n = node_;
    if (n == nullptr) {
        XLOGE(kLogModule, "%s: Error in taking lock, GetLastError: %u", __func__, static_cast<unsigned>(XERR_BADF));
        XPL_FATAL_BREAK(kLogModule, "XmutexNamed::lock");
    }
    int self = selfTid();
    if (n->ownerTid.load(std::memory_order_relaxed) == self) {
        n->count.fetch_add(1, std::memory_order_relaxed);
        abandoned_.store(false, std::memory_order_relaxed);
        return;
    }
    std::unique_lock<std::mutex> l(n->lock);
    while (n->ownerTid.load(std::memory_order_relaxed) != 0) {
        if (takeFromEndedThread(n, self, __func__)) {
            abandoned_.store(true, std::memory_order_relaxed);
            return;
        }
        n->released.wait_for(l, kOwnerCheck);
    }
    // Ours within the process from here; the other threads wait on `released`
    // while this one waits for the other processes.
    n->ownerTid.store(self, std::memory_order_relaxed);
    l.unlock();
    int rc = flockRetry(n->fd, LOCK_EX);
    if (rc != 0) {
        l.lock();
        n->ownerTid.store(0, std::memory_order_relaxed);
        l.unlock();
        n->released.notify_one();
        XLOGE(kLogModule, "%s: Error in taking lock, GetLastError: %u", __func__, static_cast<unsigned>(rc));
        XPL_FATAL_BREAK(kLogModule, "XmutexNamed::lock");
    }
    abandoned_.store(claim(n, self, __func__), std::memory_order_relaxed);
}

bool XmutexNamed::try_lock() {
    XmutexNode* n = node_;
    if (n == nullptr) {
        XLOGE(kLogModule, "%s: Error in try_lock, GetLastError: %u", __func__, static_cast<unsigned>(XERR_BADF));
        return false;
    }
    int self = selfTid();
    if (n->ownerTid.load(std::memory_order_relaxed) == self) {
        n->count.fetch_add(1, std::memory_order_relaxed);
        abandoned_.store(false, std::memory_order_relaxed);
        return true;
    }
    std::lock_guard<std::mutex> l(n->lock);
    if (n->ownerTid.load(std::memory_order_relaxed) != 0) {
        if (!takeFromEndedThread(n, self, __func__)) return false;
        abandoned_.store(true, std::memory_order_relaxed);
        return true;
    }
    int rc = flockRetry(n->fd, LOCK_EX | LOCK_NB);
    if (rc == XERR_AGAIN) return false;  // EWOULDBLOCK: another process owns it
    if (rc != 0) {
        XLOGE(kLogModule, "%s: Error in try_lock, GetLastError: %u", __func__, static_cast<unsigned>(rc));
        return false;
    }
    n->ownerTid.store(self, std::memory_order_relaxed);
    abandoned_.store(claim(n, self, __func__), std::memory_order_relaxed);
    return true;
}

bool XmutexNamed::ownedByCaller() const {
    const XmutexNode* n = node_;
    return n != nullptr && n->ownerTid.load(std::memory_order_relaxed) == selfTid() &&
           n->count.load(std::memory_order_relaxed) > 0;
}

bool XmutexNamed::heldByAnyone() const {
    const XmutexNode* n = node_;
    if (n == nullptr) return true;
    if (n->ownerTid.load(std::memory_order_relaxed) != 0) return true;
    // The record is set only under the flock and cleared before it is given
    // back: set with a live writer means held. A record left set by an ended
    // process is an abandoned mutex, free for the next taker.
    const XmutexOwnerRecord* r = n->record;
    if (r->mark.load(std::memory_order_acquire) != kOwnedMark) return false;
    const int pid = __atomic_load_n(&r->pid, __ATOMIC_RELAXED);
    // No thread of this process owns it (above): a record naming this process is
    // an earlier process's that had the same id.
    if (pid == selfPid()) return false;
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

void XmutexNamed::unlock() {
    XmutexNode* n = node_;
    unsigned code = static_cast<unsigned>(XERR_PERM);
    if (n == nullptr) code = static_cast<unsigned>(XERR_BADF);
    if (n != nullptr && n->ownerTid.load(std::memory_order_relaxed) == selfTid() &&
        n->count.load(std::memory_order_relaxed) > 0) {
        if (n->count.fetch_sub(1, std::memory_order_relaxed) > 1) return;
        int rc;
        {
            std::lock_guard<std::mutex> l(n->lock);
            rc = giveBack(n);
        }
        n->released.notify_one();
        if (rc == 0) return;
        code = static_cast<unsigned>(rc);
    }
    XLOGE(kLogModule, "%s: Error in unlocking, GetLastError: %u", __func__, code);
    XPL_FATAL_BREAK(kLogModule, "XmutexNamed::unlock");
}
