// A mutex that knows whether the calling thread holds it, so that a function
// documented as running with the lock held can assert it (XPL_ASSERT_HELD, on
// in debug builds). The owner is tracked in every build: the layout is the same
// whatever NDEBUG says, and the cost is one relaxed store per lock and unlock.
//
// The mutex is a capability of the thread-safety analysis (XthreadSafety.h):
// take it through XplLock, so that the compiler sees the fields it guards held.
#pragma once

#include <atomic>
#include <cassert>
#include <mutex>
#include <thread>

#include "xpl/XthreadSafety.h"

template <class M>
class XPL_CAPABILITY("mutex") XplHeldMutex {
public:
    void lock() XPL_ACQUIRE() {
        m_.lock();
        enter();
    }
    bool try_lock() XPL_TRY_ACQUIRE(true) {
        if (!m_.try_lock()) return false;
        enter();
        return true;
    }
    void unlock() XPL_RELEASE() {
        // Only the owner changes the depth, so it needs no ordering of its own.
        if (--depth_ == 0) owner_.store(std::thread::id(), std::memory_order_relaxed);
        m_.unlock();
    }
    bool heldByThisThread() const { return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }
    // Tells the analysis the caller holds the mutex (a callback run under a lock
    // its caller took); asserts it in debug builds.
    void assertHeld() const XPL_ASSERT_CAPABILITY(this) { assert(heldByThisThread()); }

private:
    void enter() {
        owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
        ++depth_;
    }

    M m_;
    std::atomic<std::thread::id> owner_{};
    int depth_ = 0;  // above 1 only for a recursive mutex
};

using XplMutex = XplHeldMutex<std::mutex>;
using XplRecursiveMutex = XplHeldMutex<std::recursive_mutex>;

// Holds a mutex for its scope, as std::unique_lock does (unlock and lock again
// inside it; condition_variable_any waits on it), but seen by the analysis.
template <class Mutex>
class XPL_SCOPED_CAPABILITY XplLock {
public:
    explicit XplLock(Mutex& m) XPL_ACQUIRE(m) : m_(m) { m_.lock(); }
    ~XplLock() XPL_RELEASE() {
        if (held_) m_.unlock();
    }
    XplLock(const XplLock&) = delete;
    XplLock& operator=(const XplLock&) = delete;

    void lock() XPL_ACQUIRE() {
        m_.lock();
        held_ = true;
    }
    void unlock() XPL_RELEASE() {
        held_ = false;
        m_.unlock();
    }

private:
    Mutex& m_;
    bool held_ = true;
};

#define XPL_ASSERT_HELD(m) assert((m).heldByThisThread())
