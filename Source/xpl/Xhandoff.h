// Qt's queued calls hand a function to another thread through Qt's own mutexes,
// built on futexes the thread sanitizer does not see: to it, everything the
// function carries was written by one thread and read by another with nothing
// in between. xplHandedOff(fn) wraps a function for QMetaObject::invokeMethod
// (or a connection whose function Qt may destroy on another thread) so that the
// sanitizer sees the hand-off Qt makes; elsewhere the wrapper is the function
// itself plus an empty member.
#pragma once

#include <type_traits>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define XPL_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define XPL_TSAN 1
#endif
#endif

#ifdef XPL_TSAN
#include <sanitizer/tsan_interface.h>
#endif

// Marks, at its own address, the order of a move (the sender's last write) before
// the call and the destruction on the receiving side, and of a call before a
// destruction on yet another thread (Qt may drop a connection's function where
// its sender lives).
class XplHandoffMark {
public:
    XplHandoffMark() { release(); }
    XplHandoffMark(const XplHandoffMark&) { release(); }
    XplHandoffMark(XplHandoffMark&&) noexcept { release(); }
    XplHandoffMark& operator=(const XplHandoffMark&) = delete;
    XplHandoffMark& operator=(XplHandoffMark&&) = delete;
    ~XplHandoffMark() { acquire(); }
    void acquire() const {
#ifdef XPL_TSAN
        __tsan_acquire(const_cast<XplHandoffMark*>(this));
#endif
    }

    void release() const {
#ifdef XPL_TSAN
        __tsan_release(const_cast<XplHandoffMark*>(this));
#endif
    }
};

template <typename F>
class XplHandoff {
public:
    explicit XplHandoff(F fn) : fn_(std::move(fn)) {}
    XplHandoff(const XplHandoff&) = default;
    XplHandoff(XplHandoff&&) = default;
    template <typename... Args>
    auto operator()(Args&&... args) -> decltype(std::declval<F&>()(std::forward<Args>(args)...)) {
        mark_.acquire();
        const Released released{mark_};
        return fn_(std::forward<Args>(args)...);
    }

private:
    struct Released {
        const XplHandoffMark& mark;
        ~Released() { mark.release(); }
    };

    F fn_;
    // Last: moved after the function, so its mark follows every write of the move.
    XplHandoffMark mark_;
};

template <typename F>
XplHandoff<std::decay_t<F>> xplHandedOff(F&& fn) {
    return XplHandoff<std::decay_t<F>>(std::forward<F>(fn));
}
