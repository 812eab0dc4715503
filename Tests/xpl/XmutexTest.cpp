/*
 * Exercises a mutex that is found by name and shared between processes: exclusion across processes
 * and threads, repeated takes by one thread, abandonment when an owner ends, and misuse. The
 * fixture derives the mutex name from the running test's name; a test opens objects on that name
 * and plays them against a LockHolder child process, which it drives by text commands and answers.
 * Futures with a time limit show whether a blocked thread got through or is still waiting. Several
 * tests then read the log back, so that what the mutex reports is checked as well as what it does.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <regex>
#include <thread>
#include <vector>

#include "LockHolder.h"
#include "TestSupport.h"
#include "xpl/Xpl.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
constexpr auto kBound = 10s;  // generous: a failure is a hang, not a slow pass

using tvxtest::LockHolder;

class XmutexTest : public testing::Test {
protected:
    void SetUp() override {
        // A death-test child re-runs the body in a new process: the log path travels by the environment.
        setenv("TVX_TEST_XMUTEX_LOG", dir_.file("xmutex.log").c_str(), 0);
        // Read back instead of taken from dir_: with overwriting off, a re-run child keeps the
        // path its parent set, so its log lines land in the file that the parent reads afterwards.
        log_ = std::getenv("TVX_TEST_XMUTEX_LOG");
        ASSERT_EQ(xlogLibInit(nullptr, log_), 0);
        // Naming the mutex after the test keeps tests from meeting on one mutex, and the _vrd
        // ending is what the log patterns below look for.
        name_ = std::string("Global\\tvx_") + testing::UnitTest::GetInstance()->current_test_info()->name() + "_vrd";
    }
    std::string logText() const { return tvxtest::readFile(log_); }

    tvxtest::TempDir dir_;
    std::string log_;
    std::string name_;
};

// Runs `body` on another thread and gives its result, or nullopt when it does not finish in time.
template <typename F>
auto onThread(F body) {
    // The detached thread holds its own shared_ptr to the task, so the task lives until the body
    // has run even when the caller gives up. The caller gets the future itself and sets the limit
    // with wait_for(); a plain get() waits without one. Unlike a future from std::async, this one
    // does not block when destroyed. Anything the body captures by reference must outlive the
    // thread.
    auto task = std::make_shared<std::packaged_task<decltype(body())()>>(body);
    auto result = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    return result;
}

TEST_F(XmutexTest, ExcludesAnotherProcessUntilItReleases) {
    XmutexNamed m;
    ASSERT_EQ(m.init(name_), 0);
    LockHolder child(name_, dir_.file("holder.log"));
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.ask("lock"), "locked 0");

    EXPECT_FALSE(m.try_lock());
    EXPECT_FALSE(onThread([&] { return m.try_lock(); }).get()) << "another thread of this process";

    // Two promises pace the holder thread: took tells that lock() returned and whether it found
    // the mutex abandoned, and letGo keeps the thread holding until the checks below are done. The
    // same thread must also unlock, since ownership belongs to a thread.
    std::promise<bool> took;
    std::promise<void> letGo;
    std::thread holder([&] {
        m.lock();
        took.set_value(m.wasAbandoned());
        letGo.get_future().wait();
        m.unlock();
    });
    auto tookIt = took.get_future();
    // A timeout is the passing result: the thread is still stuck behind the child. A slow thread
    // start can hide a fault here but cannot cause a false failure.
    EXPECT_EQ(tookIt.wait_for(50ms), std::future_status::timeout);
    ASSERT_EQ(child.ask("unlock"), "unlocked");
    ASSERT_EQ(tookIt.wait_for(kBound), std::future_status::ready);
    EXPECT_FALSE(tookIt.get()) << "a release is not an abandonment";

    // Now the holder thread owns it: the child waits in turn.
    EXPECT_EQ(child.ask("trylock"), "trylock 0 0");
    // send() does not wait for an answer, so the child can sit in its lock while this thread goes
    // on; reply() below collects the answer once the holder has let go.
    child.send("lock");
    EXPECT_FALSE(child.answersWithin(50ms)) << "the child's lock must wait";
    EXPECT_FALSE(m.try_lock()) << "owned by the thread that took it, not by this one";
    letGo.set_value();
    holder.join();
    EXPECT_EQ(child.reply(), "locked 0");
    ASSERT_EQ(child.ask("unlock"), "unlocked");
    EXPECT_TRUE(m.try_lock());
    m.unlock();
}

TEST_F(XmutexTest, DeadOwnerProcessLeavesItAbandoned) {
    XmutexNamed m;
    ASSERT_EQ(m.init(name_), 0);
    LockHolder child(name_, dir_.file("holder.log"));
    ASSERT_EQ(child.ask("lock"), "locked 0");
    ASSERT_FALSE(m.try_lock());

    // Whether the waiter is already blocked when the child is killed or arrives a moment later,
    // lock() must return with the mutex marked abandoned. The flag is read before unlock(), while
    // this thread still owns the mutex.
    auto waiter = onThread([&] {
        m.lock();
        bool abandoned = m.wasAbandoned();
        m.unlock();
        return abandoned;
    });
    child.killHard();
    ASSERT_EQ(waiter.wait_for(kBound), std::future_status::ready);
    EXPECT_TRUE(waiter.get());
    EXPECT_TRUE(std::regex_search(
        logText(), std::regex(R"(XMUTEX +W: lock: mutex '.*_vrd' was abandoned by process \d+ \(thread \d+\))")))
        << logText();

    // Released properly this time: the next take is an ordinary one.
    ASSERT_TRUE(m.try_lock());
    EXPECT_FALSE(m.wasAbandoned());
    m.unlock();

    LockHolder second(name_, dir_.file("holder2.log"));
    ASSERT_EQ(second.ask("lock"), "locked 0");
    // The test counts on the child being gone when killHard() returns, since try_lock() comes at
    // once and does not wait.
    second.killHard();
    ASSERT_TRUE(m.try_lock()) << "try_lock takes an abandoned mutex too";
    EXPECT_TRUE(m.wasAbandoned());
    m.unlock();
}

// The look that other players and the tools' probes use: it must see every
// live holder, see through an ended one, and never take the mutex, since a
// take would make the holder's own try_lock fail at that moment.
TEST_F(XmutexTest, HeldByAnyoneLooksWithoutTaking) {
    XmutexNamed m;
    EXPECT_TRUE(m.heldByAnyone()) << "a mutex that could not be opened may have a live holder";
    ASSERT_EQ(m.init(name_), 0);
    EXPECT_FALSE(m.heldByAnyone());

    ASSERT_TRUE(m.try_lock());
    EXPECT_TRUE(m.heldByAnyone()) << "owned by this thread";
    EXPECT_TRUE(onThread([&] { return m.heldByAnyone(); }).get()) << "owned by another thread of this process";
    m.unlock();

    LockHolder child(name_, dir_.file("holder.log"));
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.ask("lock"), "locked 0");
    EXPECT_TRUE(m.heldByAnyone()) << "owned by another process";
    ASSERT_EQ(child.ask("unlock"), "unlocked");
    EXPECT_FALSE(m.heldByAnyone());

    // While this process looks as fast as it can, every take of the other
    // process succeeds.
    std::atomic<bool> looking{true};
    std::thread looker([&] {
        while (looking.load()) (void)m.heldByAnyone();
    });
    // A refused trylock skips the unlock, because the child then owns nothing. Refusals are
    // counted and checked after the join; an ASSERT inside the loop would return with the looker
    // thread still joinable, which ends the whole program.
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        if (child.ask("trylock") != "trylock 1 0")
            ++refused;
        else if (child.ask("unlock") != "unlocked")
            ++refused;
    }
    looking = false;
    looker.join();
    EXPECT_EQ(refused, 0);

    // An owner that ended while holding it leaves it free to the look, and
    // still abandoned to the next taker.
    ASSERT_EQ(child.ask("lock"), "locked 0");
    EXPECT_TRUE(m.heldByAnyone());
    child.killHard();
    EXPECT_FALSE(m.heldByAnyone());
    ASSERT_TRUE(m.try_lock());
    EXPECT_TRUE(m.wasAbandoned());
    m.unlock();
}

// One thread takes the mutex three times through two objects on the same name. The count goes with
// the thread and the name, so either object may release any of the takes.
TEST_F(XmutexTest, OwnerThreadTakesItAgainAndReleasesAsOften) {
    XmutexNamed m, sameName;
    ASSERT_EQ(m.init(name_), 0);
    ASSERT_EQ(sameName.init(name_), 0);
    // Probes from a fresh thread and releases there at once when it got the mutex, so a probe
    // leaves nothing held behind.
    auto otherThreadTakes = [&] {
        return onThread([&] {
                   bool taken = sameName.try_lock();
                   if (taken) sameName.unlock();
                   return taken;
               })
            .get();
    };
    EXPECT_FALSE(m.ownedByCaller());
    ASSERT_TRUE(m.try_lock());
    // The caller already owns the mutex here; without a count of takes this call would block for
    // good.
    m.lock();
    ASSERT_TRUE(sameName.try_lock()) << "ownership belongs to the thread, whichever object";
    EXPECT_FALSE(m.wasAbandoned());
    // held is the number of takes not yet released. The rounds release through m at 3, sameName at
    // 2 and m at 1, and until that last release other threads and processes must still be refused.
    for (int held = 3; held > 0; --held) {
        EXPECT_TRUE(m.ownedByCaller() && sameName.ownedByCaller()) << held;
        EXPECT_FALSE(onThread([&] { return m.ownedByCaller(); }).get()) << "not by another thread";
        EXPECT_FALSE(otherThreadTakes()) << "still held " << held << " times";
        LockHolder child(name_, dir_.file("holder.log"));
        EXPECT_EQ(child.ask("trylock"), "trylock 0 0") << "held " << held;
        (held % 2 ? m : sameName).unlock();
    }
    EXPECT_FALSE(m.ownedByCaller());
    EXPECT_TRUE(otherThreadTakes());
}

TEST_F(XmutexTest, ThreadsOfOneProcessExcludeEachOther) {
    // The plain counter must end at 4 * 500 = 2000; two threads inside at once could lose an
    // increment and leave it lower. The atomics inside and overlaps show such a meeting directly.
    constexpr int kThreads = 4, kRounds = 500;
    int counter = 0;  // deliberately unguarded but by the named mutex
    std::atomic<int> inside{0}, overlaps{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            XmutexNamed m;  // one object per thread: they must still meet
            // A thread that cannot open the mutex leaves without its 500 rounds, so the final
            // count falls short and the test fails.
            if (m.init(name_) != 0) return;
            for (int i = 0; i < kRounds; ++i) {
                // Even threads block in lock() and odd ones spin on try_lock(), so both ways of
                // taking compete for the mutex.
                if (t % 2 == 0)
                    m.lock();
                else
                    while (!m.try_lock()) std::this_thread::yield();
                // fetch_add() gives the value before the addition: anything but 0 means that
                // another thread is between its take and its release.
                if (inside.fetch_add(1) != 0) overlaps.fetch_add(1);
                ++counter;
                inside.fetch_sub(1);
                m.unlock();
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(counter, kThreads * kRounds);
    EXPECT_EQ(overlaps.load(), 0);
}

// The kernel drops an ended thread a moment after join returns; wait for that.
void waitThreadGone(int tid) {
    // Linux lists the live threads of a process under /proc/self/task, so the thread is gone when
    // its entry is. After kBound the loop gives up and leaves the failure to the checks that
    // follow.
    std::string task = "/proc/self/task/" + std::to_string(tid);
    auto until = std::chrono::steady_clock::now() + kBound;
    while (access(task.c_str(), F_OK) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
}

TEST_F(XmutexTest, DeadOwnerThreadLeavesItAbandoned) {
    XmutexNamed m;
    ASSERT_EQ(m.init(name_), 0);
    int tid = 0;
    std::thread([&] {
        m.lock();
        tid = gettid();
    }).join();  // ends owning it
    waitThreadGone(tid);
    LockHolder child(name_, dir_.file("holder.log"));
    EXPECT_EQ(child.ask("trylock"), "trylock 0 0") << "the process still holds it for other processes";
    ASSERT_TRUE(m.try_lock());
    EXPECT_TRUE(m.wasAbandoned());
    m.unlock();

    // A thread already waiting notices too.
    std::promise<void> took, end;
    // This owner ends without unlock(). The promise end holds it back until the short timeout
    // below has shown the waiter to be blocked.
    std::thread owner([&] {
        m.lock();
        took.set_value();
        end.get_future().wait();
    });
    took.get_future().wait();
    auto waiter = onThread([&] {
        m.lock();
        bool abandoned = m.wasAbandoned();
        m.unlock();
        return abandoned;
    });
    EXPECT_EQ(waiter.wait_for(20ms), std::future_status::timeout);
    end.set_value();
    owner.join();
    ASSERT_EQ(waiter.wait_for(kBound), std::future_status::ready);
    EXPECT_TRUE(waiter.get());
    // The waiter's unlock() after an abandoned take must free the mutex for other processes as
    // well.
    EXPECT_EQ(child.ask("trylock"), "trylock 1 0");
}

// m is the only object on the name and goes out of scope while held, so closing it has to give the
// mutex up.
TEST_F(XmutexTest, LastObjectClosedReleasesWithoutAbandoning) {
    {
        XmutexNamed m;
        ASSERT_EQ(m.init(name_), 0);
        ASSERT_TRUE(m.try_lock());
    }
    LockHolder child(name_, dir_.file("holder.log"));
    EXPECT_EQ(child.ask("trylock"), "trylock 1 0");
}

TEST_F(XmutexTest, FailedInitLeavesNothingToTake) {
    tvxtest::writeFile(dir_.file("plain"), "x");
    std::string saved = std::getenv("TVX_OBJECT_DIR");
    // plain is a file, so no folder can be made below it and init() has nowhere to put its object.
    // TVX_OBJECT_DIR has to be set before this test, since its value goes straight into a
    // std::string above.
    setenv("TVX_OBJECT_DIR", dir_.file("plain/objects").c_str(), 1);
    XmutexNamed m;
    EXPECT_EQ(m.init(name_), -1);
    setenv("TVX_OBJECT_DIR", saved.c_str(), 1);
    EXPECT_FALSE(m.try_lock());
    std::string text = logText();
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(XMUTEX +E: Failed to create mutex '.*_vrd'\. Error = \d+)")))
        << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(XMUTEX +E: try_lock: Error in try_lock, GetLastError: 9)")))
        << text;
}

TEST_F(XmutexTest, UnlockByANonOwnerIsABrokenInvariant) {
    // The three bodies release a mutex that another thread holds, release one that nobody holds,
    // and lock one that was not opened. Each runs in a child process, so the break ends that child
    // and not the test program, while its log lines remain for the checks below.
    EXPECT_DEATH(
        {
            XmutexNamed m;
            m.init(name_);
            m.lock();
            std::thread([&] { m.unlock(); }).join();
        },
        "");
    EXPECT_DEATH(
        {
            XmutexNamed m;
            m.init(name_);
            m.unlock();
        },
        "");
    EXPECT_DEATH(
        {
            XmutexNamed m;
            m.lock();
        },
        "");
    std::string text = logText();
    // Both wrong releases log the same pair of lines, hence the expected count of 2. A dot does
    // not match a line break here, so the explicit \n ties the break to the error directly before
    // it.
    std::regex unlockBreak(
        R"(XMUTEX +E: unlock: Error in unlocking, GetLastError: 1\n.*XMUTEX +E: FATAL: DEBUG BREAK: .*XmutexPosix\.cpp:\d+ XmutexNamed::unlock\(\)\n)");
    auto found = std::sregex_iterator(text.begin(), text.end(), unlockBreak);
    EXPECT_EQ(std::distance(found, std::sregex_iterator()), 2) << text;
    EXPECT_TRUE(std::regex_search(
        text,
        std::regex(
            R"(XMUTEX +E: lock: Error in taking lock, GetLastError: 9\n.*FATAL: DEBUG BREAK: .* XmutexNamed::lock\(\))")))
        << text;
}

}  // namespace
