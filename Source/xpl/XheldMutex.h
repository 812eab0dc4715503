// A mutex that knows whether the calling thread holds it, so that a function
// documented as running with the lock held can assert it (XPL_ASSERT_HELD, on
// in debug builds). The owner is tracked in every build: the layout is the same
// whatever NDEBUG says, and the cost is one relaxed store per lock and unlock.
#pragma once

#include <atomic>
#include <cassert>
#include <mutex>
#include <thread>

template <class M>
class XplHeldMutex {
public:
    void lock() {
        m_.lock();
        enter();
    }
    bool try_lock() {
        if (!m_.try_lock()) return false;
        enter();
        return true;
    }
    void unlock() {
        // Only the owner changes the depth, so it needs no ordering of its own.
        if (--depth_ == 0) owner_.store(std::thread::id(), std::memory_order_relaxed);
        m_.unlock();
    }
    bool heldByThisThread() const { return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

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

#define XPL_ASSERT_HELD(m) assert((m).heldByThisThread())
