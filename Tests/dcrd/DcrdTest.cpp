// The presence: its activities, the switch on and off around the one-second
// callback thread, and failures of the client, against a recording client.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "TestSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "dcrd/Dcrd.h"
#include "dcrd/DcrdCore.h"
#include "xpl/Xpl.h"

using namespace std::chrono_literals;

namespace {

// Knows a single package. For any other it returns -1 and leaves `out` untouched, which is how the
// activity of an uncached game comes to have no label.
class FakeCache : public AppcInstance {
public:
    int getUserApp(const std::string& package, AppcAppInfo& out) override {
        if (package != "com.game.rpg") return -1;
        out.package = package;
        out.appLabel = label;
        return 0;
    }
    std::string label = "Dragon Saga";
};
FakeCache g_cache;

// What the client saw, shared by every core the factory made.
struct World {
    // Guards the fields below, which the test's thread and the presence's callback thread both
    // use, and also each core's pending_ list.
    std::mutex mutex;
    int created = 0;
    int alive = 0;
    int createResult = 0;  // not 0: creation fails with it
    int64_t appId = 0;
    std::vector<DcrdActivity> activities;
    int clears = 0;
    std::set<std::thread::id> pumpThreads;
    int pumps = 0;
    std::deque<int> updateResults;  // answered in turn, then 0
};
// Points at the current fixture's World. It must stay valid until the last core is gone, because
// even the core's destructor locks through it.
World* g_world = nullptr;

class FakeCore : public DcrdCore {
public:
    FakeCore() {
        std::lock_guard lock(g_world->mutex);
        ++g_world->created;
        ++g_world->alive;
    }
    ~FakeCore() override {
        std::lock_guard lock(g_world->mutex);
        --g_world->alive;
    }
    // Takes the queued completions under the lock but runs them without it: the mutex is not
    // recursive, so a completion that called back into this core would otherwise block itself.
    void runCallbacks() override {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(g_world->mutex);
            g_world->pumpThreads.insert(std::this_thread::get_id());
            due.swap(pending_);
        }
        for (auto& f : due) f();
        std::lock_guard lock(g_world->mutex);
        ++g_world->pumps;  // counted once its completions have run
    }
    // Records the activity at once but only queues the completion, so `done` runs on the thread
    // that calls runCallbacks. With updateResults {5, 0} the first update ends with 5 and the
    // second with 0, as do later ones once the list is empty.
    void updateActivity(const DcrdActivity& a, std::function<void(int)> done) override {
        std::lock_guard lock(g_world->mutex);
        g_world->activities.push_back(a);
        int result = 0;
        if (!g_world->updateResults.empty()) {
            result = g_world->updateResults.front();
            g_world->updateResults.pop_front();
        }
        pending_.push_back([done, result] { done(result); });
    }
    void clearActivity(std::function<void(int)> done) override {
        std::lock_guard lock(g_world->mutex);
        ++g_world->clears;
        pending_.push_back([done] { done(0); });
    }

private:
    std::vector<std::function<void()>> pending_;
};

// The condition runs with the world's mutex held, so it must read the World it is given and not
// call last() or sent(), which lock the same mutex. The sleep is outside the lock to let the
// callback thread in, and one final check follows the deadline.
template <typename F>
bool waitFor(F condition, std::chrono::milliseconds limit = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        {
            std::lock_guard lock(g_world->mutex);
            if (condition(*g_world)) return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    std::lock_guard lock(g_world->mutex);
    return condition(*g_world);
}

// Uses the system clock, not the steady one, because the results are compared with an activity's
// startMs.
int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class Dcrd : public ::testing::Test {
protected:
    void SetUp() override {
        // A static initialiser runs once per process, so the fixtures share a single confInit on
        // an empty configuration.
        static const bool done = [] {
            const std::string conf = tvxtest::testRoot() + "/tarvix.conf";
            tvxtest::writeFile(conf, "");
            EXPECT_EQ(confInit(conf, false, false), 0);
            return true;
        }();
        (void)done;
        g_world = &world_;
        dcrdSetCoreFactory([](int64_t appId, int* result) -> std::unique_ptr<DcrdCore> {
            {
                std::lock_guard lock(g_world->mutex);
                // Noted before the result is looked at, so a failed creation leaves its id too.
                g_world->appId = appId;
                *result = g_world->createResult;
            }
            // Failure is reported in two ways at once: a result other than 0 and no core.
            if (*result != 0) return nullptr;
            return std::make_unique<FakeCore>();
        });
    }
    void TearDown() override {
        // The order matters: world_ belongs to this fixture, so the presence is switched off and
        // its core seen destroyed before the factory and g_world are reset.
        switchTo(false);
        EXPECT_TRUE(waitFor([](World& w) { return w.alive == 0; })) << "the presence never shut down";
        dcrdSetCoreFactory({});
        g_world = nullptr;
    }
    // Changing the setting does nothing by itself; dcrdInit reads it and turns the presence on or
    // off to match.
    static void switchTo(bool on) {
        confSetBool("tvx.enable_discord_integration", on);
        dcrdInit();
    }
    // Returns a copy taken under the lock, or a default activity when nothing has been sent.
    DcrdActivity last() {
        std::lock_guard lock(world_.mutex);
        return world_.activities.empty() ? DcrdActivity{} : world_.activities.back();
    }
    size_t sent() {
        std::lock_guard lock(world_.mutex);
        return world_.activities.size();
    }
    World world_;
};

TEST_F(Dcrd, ActivityForEachKindOfForegroundApp) {
    // The two times bracket the switch-on, so the start time taken during it must lie between
    // them.
    const int64_t before = nowMs();
    switchTo(true);
    const int64_t after = nowMs();
    // The expected start time is left at 0 and not compared; the loop checks the real one against
    // the bracket.
    struct Case {
        const char* package;
        DcrdActivity expected;
    } cases[] = {
        {"com.android.vending",
         {0, 0, "Google Play Store", "Searching", "kvrt-logo", "Tarvix 5", "com_android_vending", "Google Play"}},
        {"com.android.settings", {0, 0, "About to start a game", "In lobby", "kvrt-logo", "Tarvix 5", "", ""}},
        {"com.tarvix.plrbrowser", {0, 0, "About to start a game", "In lobby", "kvrt-logo", "Tarvix 5", "", ""}},
        {"com.quendle.launcher3", {0, 0, "About to start a game", "In lobby", "kvrt-logo", "Tarvix 5", "", ""}},
        {"org.tools.com.android.helper", {0, 0, "About to start a game", "In lobby", "kvrt-logo", "Tarvix 5", "", ""}},
        // The store's own package only by exact match; a longer one is the lobby.
        {"com.android.vending.billing", {0, 0, "About to start a game", "In lobby", "kvrt-logo", "Tarvix 5", "", ""}},
        {"com.game.rpg",
         {0, 0, "Dragon Saga", "Playing", "b839ea6791df39ad68e22a722502337f", "Dragon Saga", "kvrt-logo", "Tarvix 5"}},
        // Not in the app cache: no label, the key all the same.
        {"com.unknown.game", {0, 0, "", "Playing", "8bc3af23764980fca547526049a67a39", "", "kvrt-logo", "Tarvix 5"}},
    };
    int64_t start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        dcrdUpdateActivity(c.package);
        // No wait is needed: the update reaches the core within the call, and just its completion
        // is left to the callback thread.
        const DcrdActivity a = last();
        EXPECT_EQ(a.type, 0);
        EXPECT_EQ(a.details, c.expected.details);
        EXPECT_EQ(a.state, c.expected.state);
        EXPECT_EQ(a.largeImage, c.expected.largeImage);
        EXPECT_EQ(a.largeText, c.expected.largeText);
        EXPECT_EQ(a.smallImage, c.expected.smallImage);
        EXPECT_EQ(a.smallText, c.expected.smallText);
        // Every activity counts from the switch-on.
        EXPECT_GE(a.startMs, before);
        EXPECT_LE(a.startMs, after);
        // 0 means that no case has run yet; the first activity sets the value that the later ones
        // must repeat.
        if (start == 0) start = a.startMs;
        EXPECT_EQ(a.startMs, start);
    }
    EXPECT_EQ(sent(), std::size(cases));
    std::lock_guard lock(world_.mutex);
    // The changes of app all went through the same core.
    EXPECT_EQ(world_.created, 1);
    EXPECT_NE(world_.appId, 0);
}

TEST_F(Dcrd, LongTextsAreCutAtACharacterBoundary) {
    switchTo(true);
    for (const size_t ascii : {125u, 126u}) {
        SCOPED_TRACE(ascii);
        // Two-byte characters after the letters: with 126 letters the 127-byte
        // cut would split one, so it stops before it.
        g_cache.label = std::string(ascii, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9";
        dcrdUpdateActivity("com.game.rpg");
        // 125 letters and one two-byte character make exactly 127 bytes and are kept. With 126
        // letters that character would end at byte 128, so just the letters remain.
        const std::string expected = ascii == 125 ? std::string(125, 'a') + "\xC3\xA9" : std::string(126, 'a');
        EXPECT_EQ(last().details, expected);
        EXPECT_EQ(last().largeText, expected);
    }
    // The cache is global and outlives this test, so the other tests need the usual label back.
    g_cache.label = "Dragon Saga";
}

TEST_F(Dcrd, WhileOffNothingIsSentOrLogged) {
    tvxtest::LogCapture log;
    // Tried twice: before the presence was ever on, and after an explicit switch-off. Neither may
    // call the factory, log or send.
    dcrdUpdateActivity("com.game.rpg");
    switchTo(false);
    dcrdUpdateActivity("com.game.rpg");
    EXPECT_EQ(sent(), 0u);
    EXPECT_TRUE(log.lines(XLOG_MODULE_PLR).empty());
    std::lock_guard lock(world_.mutex);
    EXPECT_EQ(world_.created, 0);
}

TEST_F(Dcrd, SwitchingOffClearsTheActivityAndEndsWithinASecond) {
    tvxtest::LogCapture log;
    switchTo(true);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Initializing dcrd.."));
    dcrdUpdateActivity("com.game.rpg");
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Update activity for package com.game.rpg"));
    // A finished pump shows that the callback thread is running before the switch-off is timed.
    ASSERT_TRUE(waitFor([](World& w) { return w.pumps >= 1; }));
    const auto off = std::chrono::steady_clock::now();
    switchTo(false);
    // The core is destroyed when the thread wakes and finds the presence off, not inside switchTo.
    ASSERT_TRUE(waitFor([](World& w) { return w.alive == 0; }, 3000ms));
    EXPECT_LT(std::chrono::steady_clock::now() - off, 2500ms);  // one sleep of the thread, with room for a busy machine
    {
        std::lock_guard lock(world_.mutex);
        EXPECT_EQ(world_.clears, 1);
    }
    dcrdUpdateActivity("com.game.rpg");
    // Still the one activity from before the switch-off.
    EXPECT_EQ(sent(), 1u);
    // The next switch-on makes a new core with a new start time.
    std::this_thread::sleep_for(5ms);
    switchTo(true);
    dcrdUpdateActivity("com.game.rpg");
    std::lock_guard lock(world_.mutex);
    EXPECT_EQ(world_.created, 2);
    ASSERT_EQ(world_.activities.size(), 2u);
    EXPECT_GT(world_.activities[1].startMs, world_.activities[0].startMs);
}

TEST_F(Dcrd, OffAndOnWithinASecondKeepsOneCoreAndOneThread) {
    switchTo(true);
    dcrdUpdateActivity("com.game.rpg");
    ASSERT_TRUE(waitFor([](World& w) { return w.pumps >= 1; }));
    // Start times are in milliseconds; the pause makes sure that the second switch-on gets a later
    // one.
    std::this_thread::sleep_for(5ms);
    // Both switches fall between two checks of the callback thread, so it never sees the presence
    // off: nothing is cleared and the core stays.
    switchTo(false);
    switchTo(true);
    dcrdUpdateActivity("com.game.rpg");
    // Past the thread's next check: it found the presence on again and kept going.
    ASSERT_TRUE(waitFor([](World& w) { return w.pumps >= 3; }, 4000ms));
    std::lock_guard lock(world_.mutex);
    EXPECT_EQ(world_.created, 1);
    EXPECT_EQ(world_.alive, 1);
    EXPECT_EQ(world_.clears, 0);
    // A second thread would have left its own id here.
    EXPECT_EQ(world_.pumpThreads.size(), 1u);
    ASSERT_EQ(world_.activities.size(), 2u);
    EXPECT_GT(world_.activities[1].startMs, world_.activities[0].startMs) << "a switch-on starts the clock anew";
}

TEST_F(Dcrd, InitWhileOnKeepsTheRunningPresence) {
    tvxtest::LogCapture log;
    switchTo(true);
    dcrdUpdateActivity("com.game.rpg");
    dcrdInit();  // the guest finished booting while the presence was on
    dcrdUpdateActivity("com.game.rpg");
    // Gives a second callback thread, had the repeated init started one, time to show up in
    // pumpThreads.
    ASSERT_TRUE(waitFor([](World& w) { return w.pumps >= 2; }, 3000ms));
    int initLines = 0;
    for (const std::string& line : log.texts(XLOG_MODULE_PLR)) initLines += line == "Initializing dcrd..";
    EXPECT_EQ(initLines, 1);
    std::lock_guard lock(world_.mutex);
    EXPECT_EQ(world_.created, 1);
    EXPECT_EQ(world_.pumpThreads.size(), 1u);
    ASSERT_EQ(world_.activities.size(), 2u);
    // Unlike an off and on, a repeated init keeps the start time.
    EXPECT_EQ(world_.activities[1].startMs, world_.activities[0].startMs);
}

TEST_F(Dcrd, AFailedCreateLeavesThePresenceOff) {
    {
        std::lock_guard lock(world_.mutex);
        world_.createResult = 4;
    }
    tvxtest::LogCapture log;
    switchTo(true);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Failed to instantiate Discord!"));
    // Drops the failure message, so the check below covers the update alone: with no core it must
    // stay silent.
    log.clear();
    dcrdUpdateActivity("com.game.rpg");
    EXPECT_EQ(sent(), 0u);
    EXPECT_TRUE(log.lines(XLOG_MODULE_PLR).empty());
    // The next init tries again.
    {
        std::lock_guard lock(world_.mutex);
        world_.createResult = 0;
    }
    // The setting is still on after the failure, so calling init again is enough to retry.
    dcrdInit();
    dcrdUpdateActivity("com.game.rpg");
    EXPECT_EQ(sent(), 1u);
}

TEST_F(Dcrd, TheProductsClientIsNotAvailableHere) {
    // Without a factory the presence falls back on its own way of making a core, which fails here.
    // This has to come before the switch-on.
    dcrdSetCoreFactory({});
    tvxtest::LogCapture log;
    switchTo(true);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Failed to instantiate Discord!"));
    log.clear();
    dcrdUpdateActivity("com.game.rpg");
    EXPECT_TRUE(log.lines(XLOG_MODULE_PLR).empty());
}

TEST_F(Dcrd, AFailedUpdateIsLoggedOnTheCallbackThread) {
    {
        std::lock_guard lock(world_.mutex);
        world_.updateResults = {5, 0};
    }
    tvxtest::LogCapture log;
    switchTo(true);
    dcrdUpdateActivity("com.game.rpg");
    dcrdUpdateActivity("com.android.vending");
    // The first pump may run before the updates are queued; the second then takes both. A pump is
    // counted after its completions, so the warning has been logged by now.
    ASSERT_TRUE(waitFor([](World& w) { return w.pumps >= 2; }, 3000ms));
    int warnings = 0;
    for (const tvxtest::LoggedLine& l : log.lines(XLOG_MODULE_PLR))
        if (l.text == "activity update failed") {
            EXPECT_EQ(l.level, XLOG_LEVEL_W);
            ++warnings;
        }
    // Just the update that ended with 5 warns; the one that ended with 0 logs no failure.
    EXPECT_EQ(warnings, 1);
}

}  // namespace

// Defined outside the anonymous namespace so that the linker resolves the presence's lookup of app
// labels to the fake cache.
AppcInstance* appcGetInstance() { return &g_cache; }
