/*
 * Checks the order, timing and thread of one-shot timer callbacks. Callbacks append named events
 * to a Trace from the timer thread, while the test thread blocks in waitFor until enough have
 * arrived, then compares the list. Timers go through free functions with no timer object, so the
 * tests in one process use the same timer service.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "xpl/Xpl.h"

namespace {

using namespace std::chrono_literals;

// What the timer callbacks did, in order; shared with callbacks that may outlive a test.
struct Trace {
    // Guards events and threads, which grow together: threads[i] is the thread that recorded
    // events[i].
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

    std::function<void()> mark(const std::string& event) {
        // The event name is captured by value, so the caller's string may move or go away before
        // the timer fires.
        return [this, event] { add(event); };
    }
    void add(const std::string& event) {
        std::lock_guard<std::mutex> l(lock);
        events.push_back(event);
        threads.push_back(std::this_thread::get_id());
        changed.notify_all();
    }
    // The events once there are `count`, or what there was after a bounded wait.
    std::vector<std::string> waitFor(size_t count) {
        std::unique_lock<std::mutex> l(lock);
        // The outcome of the wait is ignored on purpose: after a timeout the shorter list fails
        // the caller's comparison and shows what is missing.
        changed.wait_for(l, 10s, [&] { return events.size() >= count; });
        return events;
    }
};

TEST(Xtimer, EqualDelaysRunInTheOrderAdded) {
    auto trace = std::make_shared<Trace>();
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) {
        expected.push_back(std::to_string(i));
        // Adding from one thread makes the due times equal or rising, so the order of adding is
        // the order expected.
        ASSERT_EQ(xtimerAdd(xtimeMsToUs(20), trace->mark(expected.back())), 0);
    }
    EXPECT_EQ(trace->waitFor(expected.size()), expected);
    for (std::thread::id id : trace->threads) EXPECT_EQ(id, trace->threads[0]) << "one timer thread";
    EXPECT_NE(trace->threads[0], std::this_thread::get_id());
}

TEST(Xtimer, ShortTimerAddedDuringALongWaitRunsFirstAndOnTime) {
    auto trace = std::make_shared<Trace>();
    ASSERT_EQ(xtimerAdd(xtimeSecToUs(3600), trace->mark("long")), 0);
    std::this_thread::sleep_for(5ms);  // the thread is now waiting for the long one
    // Taken before the timer is added, so the measured span cannot be shorter than the real delay.
    int64_t added = xtimeMonotonicUs();
    ASSERT_EQ(xtimerAdd(xtimeMsToUs(30),
                        [trace, added] {
                            // The verdict travels in the event name, so an early run fails the
                            // comparison below. Accepting 25 ms for a 30 ms delay leaves 5 ms of
                            // tolerance.
                            trace->add(xtimeMonotonicUs() - added >= xtimeMsToUs(25) ? "short" : "short, too early");
                        }),
              0);
    EXPECT_EQ(trace->waitFor(1), std::vector<std::string>{"short"});
    EXPECT_LT(xtimeMonotonicUs() - added, xtimeSecToUs(5)) << "not held back by the long timer";
}

TEST(Xtimer, CallbackMayAddATimerThatRunsRightAfterIt) {
    auto trace = std::make_shared<Trace>();
    ASSERT_EQ(xtimerAdd(0,
                        [trace] {
                            trace->add("first");
                            // Runs on the timer thread inside a callback, so adding a timer has to
                            // work while one is being run.
                            xtimerAdd(0, trace->mark("added by first"));
                        }),
              0);
    // The 200 ms leave time for both zero-delay callbacks to run first, even though this timer may
    // be added before the nested one.
    ASSERT_EQ(xtimerAdd(xtimeMsToUs(200), trace->mark("later")), 0);
    std::vector<std::string> expected{"first", "added by first", "later"};
    EXPECT_EQ(trace->waitFor(3), expected);
}

// The expected message names xtimerAdd, so an empty callback has to be refused when it is added,
// not when it falls due.
TEST(Xtimer, EmptyCallbackIsABrokenInvariant) {
    EXPECT_DEATH(
        {
            xlogSetFile("/dev/stderr");
            xtimerAdd(0, std::function<void()>());
        },
        "XTIMER +E: FATAL: DEBUG BREAK: .*Xtimer\\.cpp:[0-9]+ xtimerAdd\\(\\)");
}

}  // namespace
