/*
 * Checks that a thread pool drains its queue on shutdown, keeps order with one worker, uses its
 * workers in parallel, and dies on misuse. Tasks capture locals by reference, so xthrPoolDeinit
 * has to return before those locals go out of scope; it is also what makes their results ready to
 * check.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "xpl/Xpl.h"

namespace {

using namespace std::chrono_literals;

TEST(XthrPool, DeinitRunsTheQueuedTasksThenReturns) {
    XthrPool pool;
    ASSERT_EQ(xthrPoolInit(&pool, 1), 0);
    std::promise<void> gate;
    // Tasks are stored as std::function, which needs a copyable callable; a plain std::future can
    // only be moved.
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> ran{0};
    // Occupies the only worker until the gate opens, so the five tasks added next are still queued
    // when shutdown begins.
    ASSERT_EQ(xthrPoolAddTask(&pool, [opened] { opened.wait(); }), 0);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(xthrPoolAddTask(&pool, [&ran] { ran.fetch_add(1); }), 0);

    auto deinit = std::async(std::launch::async, [&] { xthrPoolDeinit(&pool); });
    EXPECT_EQ(deinit.wait_for(20ms), std::future_status::timeout) << "returned while tasks were queued";
    gate.set_value();
    ASSERT_EQ(deinit.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(ran.load(), 5);
    // The pool's own mutex is held while its counters and queue are read.
    std::lock_guard<std::mutex> l(pool.mutex);
    EXPECT_EQ(pool.running, 0);
    EXPECT_TRUE(pool.tasks.empty());
}

TEST(XthrPool, OneWorkerRunsTasksInOrderOneAtATime) {
    XthrPool pool;
    ASSERT_EQ(xthrPoolInit(&pool, 1), 0);
    std::vector<int> order;  // touched only by the tasks: one worker needs no lock
    std::atomic<int> inside{0}, overlaps{0};
    for (int i = 0; i < 200; ++i)
        xthrPoolAddTask(&pool, [&, i] {
            // fetch_add returns the earlier value, so anything but 0 means another task was inside
            // at that moment.
            if (inside.fetch_add(1) != 0) overlaps.fetch_add(1);
            order.push_back(i);
            inside.fetch_sub(1);
        });
    xthrPoolDeinit(&pool);
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
    EXPECT_EQ(overlaps.load(), 0);
}

TEST(XthrPool, EveryWorkerTakesTasks) {
    constexpr int kWorkers = 3;
    XthrPool pool;
    ASSERT_EQ(xthrPoolInit(&pool, kWorkers), 0);
    // Each task waits until all of them run at once: only kWorkers threads can do that.
    std::mutex lock;
    std::condition_variable allIn;
    int in = 0;
    std::atomic<int> met{0};
    for (int i = 0; i < kWorkers; ++i)
        xthrPoolAddTask(&pool, [&] {
            std::unique_lock<std::mutex> l(lock);
            ++in;
            allIn.notify_all();
            // Waiting releases the lock, which lets the other tasks enter and count themselves.
            // The time limit turns a pool with too few running workers into a failed count instead
            // of a hang.
            if (allIn.wait_for(l, 10s, [&] { return in == kWorkers; })) met.fetch_add(1);
        });
    xthrPoolDeinit(&pool);
    EXPECT_EQ(met.load(), kWorkers);
    // The thread count still holds its value after shutdown.
    EXPECT_EQ(pool.threadCount, kWorkers);
}

// EXPECT_DEATH runs its block in a child process and matches what that writes to stderr, hence the
// log is sent there first.
TEST(XthrPool, AddingToAStoppedPoolIsABrokenInvariant) {
    EXPECT_DEATH(
        {
            xlogSetFile("/dev/stderr");
            XthrPool pool;
            xthrPoolInit(&pool, 1);
            xthrPoolDeinit(&pool);
            xthrPoolAddTask(&pool, [] {});
        },
        "XTHR +E: FATAL: DEBUG BREAK: .*XthrPool\\.cpp:[0-9]+ xthrPoolAddTask\\(\\)");
    // The pool is still running here, so it is the empty function alone that ends the process.
    EXPECT_DEATH(
        {
            xlogSetFile("/dev/stderr");
            XthrPool pool;
            xthrPoolInit(&pool, 1);
            xthrPoolAddTask(&pool, std::function<void()>());
        },
        "XTHR +E: FATAL: DEBUG BREAK: .* xthrPoolAddTask\\(\\)");
}

}  // namespace
