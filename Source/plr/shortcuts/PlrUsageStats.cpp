// Usage statistics: active and inactive seconds per foreground app. A gap of 300
// seconds or more between inputs aimed at the guest is inactive; the thread moves
// a running gap into the counters at least every 300 seconds, so a report made
// during a long absence already counts it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrUsageStats.h"
#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

namespace {
// Splits the time an app spends in front into active and inactive seconds and sends both under an
// event name. App changes and inputs stamp one shared state, a detached thread runs tickLocked to
// credit long gaps, and sendLocked turns stamps and counters into a report. The first app change
// zeroes the counters and, unless disabled, starts the thread.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int64_t kSecond = 1'000'000'000;
constexpr int64_t kIdleThresholdSecs = 300;

int64_t steadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct PlrUsageStatsState {
    std::mutex mutex;
    std::condition_variable wake;
    std::string currentPackage;
    std::atomic<int64_t> lastInputTime{0};  // read without the lock by the input path's first test
    // Start of the inactive time not yet credited. It moves with each credit while lastInputTime
    // stays, so a long gap is credited in pieces and never twice.
    int64_t idleMark = 0;
    int64_t appStartTime = 0;
    int64_t lastReportTime = 0;
    // Two totals, because a periodic update clears only reportInactiveSecs; the app's own total
    // runs on to the next event of another kind.
    int64_t appInactiveSecs = 0;
    int64_t reportInactiveSecs = 0;
    int64_t updateInterval = 0;
    std::atomic<int64_t (*)()> clock{steadyNow};
    bool threadEnabled = true;
    bool threadStarted = false;
};

PlrUsageStatsState& state() {
    // Never freed: the detached thread may still use the mutex and the condition while the process
    // exits.
    static PlrUsageStatsState* s = new PlrUsageStatsState();
    return *s;
}

int64_t now() { return state().clock.load(std::memory_order_relaxed)(); }
int64_t secs(int64_t from, int64_t to) { return (to - from) / kSecond; }

// The caller holds the lock.
void sendLocked(PlrUsageStatsState& s, const std::string& event) {
    const int64_t t = now();
    int64_t elapsed = 0, inactive = 0;
    if (event == "periodic_update") {
        elapsed = secs(s.lastReportTime, t);
        inactive = s.reportInactiveSecs;
    } else {
        elapsed = secs(s.appStartTime, t);
        inactive = s.appInactiveSecs;
        s.appInactiveSecs = 0;
        s.appStartTime = t;
        // The app's counters have restarted by now, so time in an unreported app is dropped and
        // not carried into the next one.
        if (!plrUsageStatsIsReportedApp(s.currentPackage)) return;
    }
    s.reportInactiveSecs = 0;
    s.lastReportTime = t;
    // With 500 seconds elapsed and 300 inactive, 200 are active.
    const int64_t active = elapsed - inactive;
    if (active > 0 && confGetBool("tvx.feature.usage_stats")) {
        cldSendAppUsageStats(s.currentPackage, active, inactive, event);
        s.wake.notify_all();
    }
}

// The caller holds the lock.
int64_t tickLocked(PlrUsageStatsState& s) {
    const int64_t t = now();
    const int64_t gap = secs(s.idleMark, t);
    // With the last input at 0, the tick at 300 credits 300 and moves idleMark; an input at 450
    // then credits the other 150, 450 in all.
    if (secs(s.lastInputTime, t) >= kIdleThresholdSecs) {
        s.appInactiveSecs += gap;
        s.reportInactiveSecs += gap;
        s.idleMark = t;
    }
    int64_t idleWait = (kIdleThresholdSecs - gap) * kSecond;
    // A full gap leaves 0 to wait, which would make the thread spin.
    if (idleWait <= 0) idleWait = kIdleThresholdSecs * kSecond;
    int64_t periodicWait = 300 * kSecond;
    if (s.updateInterval != 0) {
        // Read before sendLocked moves it. With an interval of 60, the wait is 40 seconds when 20
        // have passed; at 60 the report goes out and a full 60 follows. An interval of 0 turns
        // periodic updates off.
        const int64_t last = s.lastReportTime;
        if (secs(last, t) >= s.updateInterval) sendLocked(s, "periodic_update");
        periodicWait = s.updateInterval * kSecond - (t - last);
        if (periodicWait <= 0) periodicWait = s.updateInterval * kSecond;
    }
    return std::min(idleWait, periodicWait);
}

void usageStatsThread() {
    PlrUsageStatsState& s = state();
    // Read before locking, so that inputs and app changes do not wait for the configuration.
    const int64_t interval = confGetI32("tvx.usage_stats_interval");
    std::unique_lock lock(s.mutex);
    s.updateInterval = interval;
    for (;;) {
        const int64_t wait = tickLocked(s);
        // Needs no predicate: an early or spurious wake only runs another tick, which works from
        // the clock.
        s.wake.wait_for(lock, std::chrono::nanoseconds(wait));
    }
}
}  // namespace

bool plrUsageStatsIsReportedApp(const std::string& package) {
    if (package.rfind("com.tarvix", 0) == 0 || package.rfind("com.android", 0) == 0) return true;
    if (package == "com.location.provider" || package == "com.quendle.launcher3") return true;
    if (g_plr && package == g_plr->browserPackage) return true;
    AppcAppInfo info;
    AppcInstance* cache = appcGetInstance();
    return cache && !package.empty() && cache->getUserApp(package, info) == 0;
}

void plrUsageStatsOnAppChanged(const std::string& package) {
    PlrUsageStatsState& s = state();
    std::lock_guard lock(s.mutex);
    const int64_t t = now();
    s.lastInputTime = t;
    s.idleMark = t;
    if (!s.currentPackage.empty()) {
        // Sent before currentPackage is replaced, so the time is booked to the app being left.
        sendLocked(s, "app_playtime");
    } else {
        s.appInactiveSecs = 0;
        s.reportInactiveSecs = 0;
        s.lastReportTime = t;
        s.appStartTime = t;
        if (s.threadEnabled && !s.threadStarted) {
            s.threadStarted = true;
            std::thread(usageStatsThread).detach();
        }
    }
    s.currentPackage = package;
}

void plrUsageStatsOnInput() {
    PlrUsageStatsState& s = state();
    const int64_t t = now();
    // Inputs within a second of the stored one return without the lock, so lastInputTime may lag
    // by up to a second.
    if (t - s.lastInputTime.load(std::memory_order_relaxed) < kSecond) return;
    std::lock_guard lock(s.mutex);
    if (secs(s.lastInputTime, t) >= kIdleThresholdSecs) {
        const int64_t gap = secs(s.idleMark, t);
        s.appInactiveSecs += gap;
        s.reportInactiveSecs += gap;
    }
    s.lastInputTime = t;
    s.idleMark = t;
    // Lets the thread work out its wait again from the new idleMark.
    s.wake.notify_all();
}

void plrUsageStatsReport(const std::string& event) {
    PlrUsageStatsState& s = state();
    std::lock_guard lock(s.mutex);
    sendLocked(s, event);
}

void setUpdateInterval(int seconds) {
    PlrUsageStatsState& s = state();
    std::lock_guard lock(s.mutex);
    s.updateInterval = seconds;
    // The new interval counts from now, not from the last report.
    s.lastReportTime = now();
    XLOGFI(kLogModule, "{} : sUpdateInterval : {}", "setUpdateInterval", seconds);
    s.wake.notify_all();
}

int64_t plrUsageStatsTick() {
    PlrUsageStatsState& s = state();
    std::lock_guard lock(s.mutex);
    return tickLocked(s);
}

// The clock must return nanoseconds; null restores steadyNow. Stamps already stored keep the
// former clock's values.
void plrUsageStatsSetClock(int64_t (*clock)()) { state().clock = clock ? clock : steadyNow; }

// Read only when the first app appears, so disabling does not stop a running thread.
void plrUsageStatsSetThreadEnabled(bool enabled) {
    PlrUsageStatsState& s = state();
    std::lock_guard lock(s.mutex);
    s.threadEnabled = enabled;
}

// Leaves the clock and both thread flags alone, so a running thread carries on and no second one
// is started.
void plrUsageStatsReset() {
    PlrUsageStatsState& s = state();
    std::lock_guard lock(s.mutex);
    s.currentPackage.clear();
    s.lastInputTime = 0;
    s.idleMark = s.appStartTime = s.lastReportTime = 0;
    s.appInactiveSecs = s.reportInactiveSecs = s.updateInterval = 0;
}
