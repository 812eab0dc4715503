/*
 * Checks how the player splits the time spent in an app into active and inactive seconds, and when
 * it reports them. Time comes from a fake clock that moves only when a test calls at(), and the
 * reporting thread is switched off, so a test calls plrUsageStatsTick itself wherever a pass of
 * that thread is due. App changes, input and ticks feed the counters, and each report arrives as a
 * "usage(package, active, inactive, event)" record in the fakes.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PlrWindowFixture.h"
#include "ShortcutsFakes.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrUsageStats.h"
#include "plr/PlrWindow.h"

namespace {
// The clock counts in billionths of a second, while reports are in whole seconds.
constexpr int64_t kSec = 1'000'000'000;
int64_t g_now = 0;
int64_t fakeNow() { return g_now; }

class UsageStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        plrtest::startWindow();
        // With the thread running, passes could come between the steps of a test and change the
        // counts.
        plrUsageStatsSetThreadEnabled(false);
        plrUsageStatsSetClock(fakeNow);
        plrUsageStatsReset();
        // Comes after the start and the reset, so that nothing they may have recorded counts as a
        // report of the test.
        scfake::clear();
        g_now = 1000 * kSec;
    }
    void TearDown() override {
        // Keeps configuration changes, such as the usage_stats switch below, from reaching the
        // next test.
        confDiscard();
        plrUsageStatsSetClock(nullptr);
    }
    // Seconds are relative to a base of 1000, so at(0) is a clock value of 1000 seconds and not
    // zero.
    static void at(double secs) { g_now = 1000 * kSec + static_cast<int64_t>(secs * kSec); }
    static std::vector<std::string> reports() { return scfake::calls(); }
};

TEST_F(UsageStatsTest, AppChangesReportThePreviousApp) {
    at(0);
    plrUsageStatsOnAppChanged("com.tarvix.launcher");
    // The first app has no predecessor, so there is nothing to report yet.
    EXPECT_TRUE(reports().empty());
    at(100);
    plrUsageStatsOnAppChanged("com.android.settings");
    // From 100 to 130.9 is 30.9 seconds, reported as 30: the fraction is cut off, not rounded.
    at(130.9);
    plrUsageStatsSend("app_playtime");  // the stop path
    EXPECT_EQ(reports(), (std::vector<std::string>{"usage(com.tarvix.launcher, 100, 0, app_playtime)",
                                                   "usage(com.android.settings, 30, 0, app_playtime)"}));
}

TEST_F(UsageStatsTest, GapsOfThreeHundredSecondsAreInactive) {
    struct Case {
        double secondInput;
        const char* report;
    };
    // The limit itself counts as inactive: a gap of 299.9 seconds is active, one of 300 is not. In
    // the last case the gap of 350.5 is cut to 350, and active is 50 although only 49.5 seconds
    // remain. The figures fit active being the whole span less the inactive seconds, 400 - 350.
    const Case cases[] = {
        {299.9, "usage(com.tarvix.launcher, 400, 0, app_playtime)"},
        {300, "usage(com.tarvix.launcher, 100, 300, app_playtime)"},
        {350.5, "usage(com.tarvix.launcher, 50, 350, app_playtime)"},
    };
    for (const Case& c : cases) {
        // Run again by hand so that each case starts with empty counters and no records, which the
        // fixture alone would do only once per test.
        SetUp();
        at(0);
        plrUsageStatsOnAppChanged("com.tarvix.launcher");
        at(c.secondInput);
        plrUsageStatsOnInput();
        at(400);
        plrUsageStatsOnAppChanged("com.other");
        EXPECT_EQ(reports(), std::vector<std::string>{c.report}) << c.secondInput;
    }
}

TEST_F(UsageStatsTest, ABurstWithinOneSecondCountsOnce) {
    at(0);
    plrUsageStatsOnAppChanged("com.tarvix.launcher");
    at(0.5);
    plrUsageStatsOnInput();  // within the second: not counted, the gap still starts at 0
    // Measured from 0 the gap is 300.2 seconds and so inactive. Had the input at 0.5 counted, the
    // gap would be 299.7 and the report would read 310 active, 0 inactive.
    at(300.2);
    plrUsageStatsOnInput();
    at(310);
    plrUsageStatsOnAppChanged("com.other");
    EXPECT_EQ(reports(), std::vector<std::string>{"usage(com.tarvix.launcher, 10, 300, app_playtime)"});
}

// Away for 1,210 seconds: the thread's passes at 300, 600, 900 and 1,200 seconds
// count 300 inactive seconds each; the app change itself is activity.
TEST_F(UsageStatsTest, ALongAbsenceCountsAtEachPassOfTheThread) {
    at(0);
    plrUsageStatsOnAppChanged("com.tarvix.launcher");
    // The return value is the time until the next pass is due, in clock units.
    EXPECT_EQ(plrUsageStatsTick(), 300 * kSec);
    for (int pass = 1; pass <= 4; ++pass) {
        at(300.0 * pass);
        EXPECT_EQ(plrUsageStatsTick(), 300 * kSec) << pass;
    }
    at(1210);
    // The last pass was at 1200, so these 10 seconds are below the limit and count as active: 1210
    // - 1200 = 10.
    plrUsageStatsOnAppChanged("com.other");
    EXPECT_EQ(reports(), std::vector<std::string>{"usage(com.tarvix.launcher, 10, 1200, app_playtime)"});
}

TEST_F(UsageStatsTest, PeriodicReportsFollowTheInterval) {
    tvxtest::LogCapture log;
    at(0);
    plrUsageStatsOnAppChanged("com.tarvix.launcher");
    EXPECT_EQ(plrUsageStatsTick(), 300 * kSec);  // interval 0: no periodic report
    at(10);
    // The periodic span starts here, at 10, and not at the app change, so the first report is due
    // at 70.
    setUpdateInterval(60);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "setUpdateInterval : sUpdateInterval : 60"));
    at(69);
    // One second is left of the 60, so the wait shrinks from the usual 300 seconds to 1.
    EXPECT_EQ(plrUsageStatsTick(), 1 * kSec);
    EXPECT_TRUE(reports().empty());
    at(70);
    EXPECT_EQ(plrUsageStatsTick(), 60 * kSec);
    at(100);
    // Reports the full 100 seconds since 0: the periodic report at 70 did not shorten the app's
    // own span. The next periodic report is now due at 160, which is why the tick at 150 returns
    // 10 seconds.
    plrUsageStatsOnAppChanged("com.android.chrome");  // restarts the periodic span too
    at(150);
    EXPECT_EQ(plrUsageStatsTick(), 10 * kSec);
    at(160);
    plrUsageStatsTick();
    // An interval of 0 stops the periodic reports, so the tick at 400 adds nothing.
    setUpdateInterval(0);
    at(400);
    plrUsageStatsTick();
    EXPECT_EQ(reports(), (std::vector<std::string>{"usage(com.tarvix.launcher, 60, 0, periodic_update)",
                                                   "usage(com.tarvix.launcher, 100, 0, app_playtime)",
                                                   "usage(com.android.chrome, 60, 0, periodic_update)"}));
}

TEST_F(UsageStatsTest, WhatIsNotSent) {
    scfake::FakeCache cache;
    // An empty record is enough: being among the user apps makes the package reported.
    cache.userApps["com.game"] = {};
    scfake::g_cache = &cache;
    for (const char* reported : {"com.game", "com.tarvix.plrbrowser", "com.quendle.launcher3", "com.location.provider",
                                 "com.android.vending", "com.tarvixstore"})
        EXPECT_TRUE(plrUsageStatsIsReportedApp(reported)) << reported;
    // The match is not loose: com.quendle.launcher is dropped although com.quendle.launcher3 is
    // reported, and org.tarvix does not pass for com.tarvix.
    for (const char* dropped : {"com.google.android.gms", "com.quendle.launcher", "", "org.tarvix"})
        EXPECT_FALSE(plrUsageStatsIsReportedApp(dropped)) << dropped;
    at(0);
    plrUsageStatsOnAppChanged("com.google.android.gms");
    at(50);
    setUpdateInterval(100);
    at(80);
    plrUsageStatsOnAppChanged("com.game");  // no playtime of the system app; the periodic span goes on
    at(150);
    // The span that began at 50 reaches its 100 seconds here. All of it goes to com.game, the app
    // now in front, including the 30 seconds before the change at 80.
    plrUsageStatsTick();
    ASSERT_EQ(confSetBool("tvx.feature.usage_stats", false), 0);
    at(200);
    // The playtime of com.game would be due here, but with the feature off it is not sent, and
    // switching it on again does not bring it back.
    plrUsageStatsOnAppChanged("com.tarvix.launcher");
    ASSERT_EQ(confSetBool("tvx.feature.usage_stats", true), 0);
    at(200.5);
    // Only half a second has passed since the change, which makes zero whole seconds, so no report
    // goes out.
    plrUsageStatsSend("app_playtime");  // nothing active since the last span
    scfake::g_cache = nullptr;
    EXPECT_EQ(reports(), std::vector<std::string>{"usage(com.game, 100, 0, periodic_update)"});
}
}  // namespace
