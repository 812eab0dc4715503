// The player's stop as the device's waits see it. A unit of its own: the
// player's state sets it, and tests that fake the device's entry points link
// the state without the device.
#include <condition_variable>
#include <mutex>

#include "hst/Hst.h"
#include "hst/HstInt.h"

namespace {

struct HstStop {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    uint64_t rendererStarts = 0;
};

HstStop& stopState() {
    static HstStop* s = new HstStop;
    return *s;
}

}  // namespace

void hstSetStopping(bool stopping) {
    HstStop& s = stopState();
    {
        std::lock_guard lock(s.mutex);
        s.stopping = stopping;
    }
    s.changed.notify_all();
}

void hstRendererStarted() {
    HstStop& s = stopState();
    {
        std::lock_guard lock(s.mutex);
        ++s.rendererStarts;
    }
    s.changed.notify_all();
}

uint64_t hstRendererStarts() {
    HstStop& s = stopState();
    std::lock_guard lock(s.mutex);
    return s.rendererStarts;
}

bool hstSleepUntilRendererStart(std::chrono::milliseconds wait, uint64_t seen, const std::atomic<bool>& released,
                                bool* stopping) {
    HstStop& s = stopState();
    std::unique_lock lock(s.mutex);
    s.changed.wait_for(lock, wait, [&] { return s.stopping || released.load() || s.rendererStarts != seen; });
    *stopping = s.stopping;
    return s.stopping || released.load();
}

void hstWakeSleepers() {
    HstStop& s = stopState();
    {
        // Taken once, so that a sleeper between its check and its wait sees the change.
        std::lock_guard lock(s.mutex);
    }
    s.changed.notify_all();
}
