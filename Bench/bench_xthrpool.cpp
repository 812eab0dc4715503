// The latency from adding a task to a pool of one idle worker to the task's
// start, beside its floor: a bare condition-variable hand-off to a waiting thread.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "xpl/Xpl.h"

namespace {

// Times how soon a sleeping worker begins a task, handed over by a bare condition variable or
// through XthrPool. In both cases the caller takes t0, the worker stores its own start time in
// started, and awaitStart collects it. Only that difference is reported as manual time, so the
// pause before each hand-off does not count. finish leaves the medians in these globals for main,
// where -1 means no measurement.
std::atomic<double> g_floorMedianUs{-1}, g_poolMedianUs{-1};

// The steady clock never steps back, so stamps taken on two threads can be subtracted.
int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Spins until the task has started and returns its start; the worker is then
// back in its wait before the next hand-off.
int64_t awaitStart(std::atomic<int64_t>& started) {
    // Zero means no stamp yet, so the exchange both takes the value and clears the slot for the
    // next iteration.
    int64_t t;
    while ((t = started.exchange(0, std::memory_order_acquire)) == 0) std::this_thread::yield();
    return t;
}

// Reorders the caller's vector. An even count gives the upper middle: 1000, 2000, 3000 and 4000 ns
// select index 2, so 3.0 us. No samples give -1.
double medianUs(std::vector<int64_t>& ns) {
    if (ns.empty()) return -1;
    std::nth_element(ns.begin(), ns.begin() + ns.size() / 2, ns.end());
    return ns[ns.size() / 2] / 1000.0;
}

// The library may call a benchmark several times while it settles the iteration count; the last
// call's median is the one kept.
void finish(benchmark::State& state, std::vector<int64_t>& latencies, std::atomic<double>& median) {
    double m = medianUs(latencies);
    state.counters["median_us"] = m;
    median.store(m);
}

void BM_CondVarHandoff(benchmark::State& state) {
    std::mutex lock;
    std::condition_variable cv;
    bool go = false, quit = false;
    std::atomic<int64_t> started{0};
    std::thread worker([&] {
        std::unique_lock<std::mutex> l(lock);
        for (;;) {
            cv.wait(l, [&] { return go || quit; });
            if (quit) return;
            // Cleared under the lock, so one hand-off yields one stamp and a spurious wake-up
            // yields none.
            go = false;
            started.store(nowNs(), std::memory_order_release);
        }
    });
    std::vector<int64_t> latencies;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));  // let the worker fall asleep
        int64_t t0 = nowNs();
        {
            std::lock_guard<std::mutex> l(lock);
            go = true;
            cv.notify_one();
        }
        int64_t d = awaitStart(started) - t0;
        latencies.push_back(d);
        // Manual time is in seconds: 2500 ns becomes 2.5e-6.
        state.SetIterationTime(static_cast<double>(d) / 1e9);
    }
    {
        // The last start has already been awaited, so quit cannot cut off a pending hand-off.
        std::lock_guard<std::mutex> l(lock);
        quit = true;
        cv.notify_one();
    }
    worker.join();
    finish(state, latencies, g_floorMedianUs);
}

void BM_PoolAddToStart(benchmark::State& state) {
    XthrPool pool;
    xthrPoolInit(&pool, 1);
    std::atomic<int64_t> started{0};
    std::vector<int64_t> latencies;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        int64_t t0 = nowNs();
        // The task refers to the local started, which is sound because awaitStart waits for its
        // store in the same iteration.
        xthrPoolAddTask(&pool, [&started] { started.store(nowNs(), std::memory_order_release); });
        int64_t d = awaitStart(started) - t0;
        latencies.push_back(d);
        state.SetIterationTime(static_cast<double>(d) / 1e9);
    }
    xthrPoolDeinit(&pool);
    finish(state, latencies, g_poolMedianUs);
}

BENCHMARK(BM_CondVarHandoff)->UseManualTime();
BENCHMARK(BM_PoolAddToStart)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_PoolAddToStart/manual_time", "BM_CondVarHandoff/manual_time", 0);
    double pool = g_poolMedianUs.load(), floor = g_floorMedianUs.load();
    // Skips the line if either benchmark did not run, for instance when filtered out, and keeps
    // the division away from zero.
    if (pool >= 0 && floor > 0)
        std::printf("pool add->start median = %.2f us (target <= 20 us) %s; floor median = %.2f us, ratio %.2f\n", pool,
                    pool <= 20 ? "ok" : "OVER", floor, pool / floor);
    return 0;
}
