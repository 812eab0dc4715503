#include "xpl/Xtimer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "xpl/Xlog.h"
#include "xpl/Xtime.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_XTIMER;

struct XtimerGlobal {
    std::condition_variable added;
    std::mutex lock;  // guards everything here; never held while a callback runs
    bool started = false;
    // By due time on the monotonic clock (a wall-clock or daylight-saving change must not
    // move a pending timer), then by order of adding.
    std::multimap<int64_t, std::function<void()>> pending;
};

// Never freed: the detached thread uses it until the process ends.
XtimerGlobal& xtimer() {
    static XtimerGlobal* g = new XtimerGlobal;
    return *g;
}

[[noreturn]] void xtimerThread() {
    XtimerGlobal& g = xtimer();
    std::unique_lock<std::mutex> l(g.lock);
    for (;;) {
        if (g.pending.empty()) {
            g.added.wait(l);
            continue;
        }
        auto first = g.pending.begin();
        int64_t ahead = first->first - xtimeMonotonicUs();
        if (ahead > 0) {
            // A timer added meanwhile wakes this wait, so an earlier one is seen at once.
            g.added.wait_for(l, std::chrono::microseconds(ahead));
            continue;
        }
        {
            std::function<void()> callback = std::move(first->second);
            g.pending.erase(first);
            l.unlock();
            callback();
        }
        l.lock();
    }
}

}  // namespace

int xtimerAdd(int64_t delayUs, std::function<void()> callback) {
    if (!callback) XPL_FATAL_BREAK(kLogModule, "xtimerAdd");
    XtimerGlobal& g = xtimer();
    std::lock_guard<std::mutex> l(g.lock);
    if (!g.started) {
        std::thread(xtimerThread).detach();
        g.started = true;
    }
    // A multimap inserts an equal key after the ones already there.
    g.pending.emplace(xtimeMonotonicUs() + delayUs, std::move(callback));
    g.added.notify_one();
    return 0;
}
