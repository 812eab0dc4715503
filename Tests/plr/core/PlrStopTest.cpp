// Stopping the player: the request on any thread, the stop step by the state
// the player had, and the power-off watchdog.
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <future>
#include <thread>

#include "CoreTestSupport.h"
#include "PlrGuardedState.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrCore.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrStop.h"

namespace coretest {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// Each case starts with the test thread holding both named mutexes, so ownedByCaller() later shows
// whether the stop step, pumped on this same thread, gave them back. Some cases call SetUp() again
// by hand: a player that is already Stopping ignores another stop, so a second run needs a fresh
// state.
class PlrStopTest : public PlrFixture {
protected:
    void SetUp() override {
        PlrFixture::SetUp();
        ASSERT_EQ(g_plr->takeoverMutex.init("plr_Nougat32_takeover"), 0);
        ASSERT_EQ(g_plr->dontHandoverMutex.init("plr_Nougat32_dontHandover"), 0);
        g_plr->takeoverMutex.lock();
        g_plr->dontHandoverMutex.lock();
        // With no window and no interstitial ad, the hide and close calls stay out of the recorded
        // list, which the first case compares line by line.
        g_plr->mainWindow = nullptr;
        plrSetInterstitialAds(nullptr);
        {
            XplLock lock(g_plr->shutdownListMutex);
            g_plr->shutdownList.clear();
        }
        plrSetPowerOffWatchdogDelay(kWatchdog);
    }
    void TearDown() override {
        // The stop step may be queued still; a case that has none gives the mutexes back here.
        pump(10ms);
        while (g_plr->takeoverMutex.ownedByCaller()) g_plr->takeoverMutex.unlock();
        while (g_plr->dontHandoverMutex.ownedByCaller()) g_plr->dontHandoverMutex.unlock();
        plrSetPowerOffWatchdogDelay(20s);
        PlrFixture::TearDown();
    }
    // Forces the state directly, without the transitions that lead to it, and hands over the fake
    // machine before asking for the stop, so that the stop finds something to count on.
    void stopIn(PlrState state) {
        plrtest::setState(state);
        g_plr->machine = &machine_;
        plrStopPlayer(false, "test", false);
    }
    // The stop step has run once its first line is there.
    bool stopStepRan() {
        // The step runs from this thread's event loop, so waiting has to pump it; a plain sleep
        // would never let it start. False after 2 seconds.
        return tvxtest::pumpUntil([this] { return logged("Released takeover lock before stopping"); }, 2s);
    }
    // Short enough to wait out: cases pump for three times this, 300 ms, to see that the watchdog
    // fired or stayed quiet.
    static constexpr auto kWatchdog = 100ms;
    FakeMachine machine_;
};

// What the stop step does, by the state the player had when it was asked to stop.
TEST_F(PlrStopTest, TheStopStepFollowsThePreviousState) {
    const std::vector<std::string> uiPieces = {"plrSaveGeometry", "plrClearDesktopNotifications", "audPlaybackStop",
                                               "plrOnboardingCloseWindow"};
    struct Case {
        PlrState previous;
        bool playtime;  // "app_playtime" before the UI pieces
        bool uiClosed;
        int immediateStops;  // machine stops before the watchdog's time
        bool watchdog;
    } cases[] = {
        // No guest is connected here: the shutdown request cannot be sent, so
        // Android's states stop the machine at once too.
        {Initializing, false, false, 0, false},
        {StartingKernel, false, true, 1, true},
        {StartingAndroid, false, true, 1, true},
        {Ready, true, true, 1, true},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(plrStateToString(c.previous));
        // The first round uses the SetUp() that gtest ran. Every round ends with its own
        // TearDown(), and gtest adds one more after the last, so TearDown() has to bear being run
        // twice in a row.
        if (!first) SetUp();
        first = false;
        stopIn(c.previous);
        EXPECT_EQ(plrGetState(), Stopping);
        ASSERT_TRUE(stopStepRan());
        EXPECT_FALSE(g_plr->takeoverMutex.ownedByCaller()) << "another player may take over now";
        EXPECT_FALSE(g_plr->dontHandoverMutex.ownedByCaller());

        // The trailing number is the time played in milliseconds, 0 here because this case sets no
        // play start time.
        std::vector<std::string> expected = {"cldSendAndroidAdsStats loft_player_close 0", "plrCloseOnScreenKeyboard"};
        if (c.playtime) expected.push_back("plrUsageStatsSend app_playtime");
        if (c.uiClosed) expected.insert(expected.end(), uiPieces.begin(), uiPieces.end());
        // Order matters and extra calls fail. Ready gives 2 + 1 + 4 = 7 lines, StartingKernel 2 +
        // 4 = 6, Initializing just the first 2.
        EXPECT_THAT(calls().calls(), ElementsAreArray(expected));
        EXPECT_EQ(machine_.stops, c.immediateStops) << "StartingKernel stops the machine at once";
        EXPECT_EQ(logged("The guest cannot be asked to shut down. Powering down..."),
                  c.previous == StartingAndroid || c.previous == Ready);

        // The guest is not answering: the watchdog powers the machine off.
        pump(kWatchdog * 3);
        // The text says 20 seconds whatever delay was set; here it comes after 100 ms.
        EXPECT_EQ(logged("VM did not power down in 20 seconds. Forcing power down..."), c.watchdog);
        // The watchdog's stop comes on top of the immediate one: Ready ends at 1 + 1 = 2,
        // Initializing at 0.
        EXPECT_EQ(machine_.stops, c.immediateStops + (c.watchdog ? 1 : 0));
        // machine_ belongs to the fixture object and lives through all rounds, so its count has to
        // be cleared by hand.
        machine_.stops = 0;
        TearDown();
    }
}

TEST_F(PlrStopTest, OnlyTheFirstOfManyRequestsStops) {
    // stopIn() is not used, as it would make a request of its own before the threads do.
    g_plr->machine = &machine_;
    plrtest::setState(StartingAndroid);
    std::promise<void> go;
    // Each thread waits on its own copy of the shared future, so all three are let go together and
    // their requests can overlap.
    std::shared_future<void> start = go.get_future().share();
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([start] {
            start.wait();
            plrStopPlayer(false, "", false);
        });
    go.set_value();
    for (std::thread& t : threads) t.join();
    plrStopPlayer(false, "again", false);  // a second request in a row
    ASSERT_TRUE(stopStepRan());
    // Gives a wrongly queued second step the chance to run; without this the counts of 1 could
    // pass too early.
    pump();
    EXPECT_EQ(loggedCount("Player state: StartingAndroid -> Player state: Stopping"), 1u);
    EXPECT_EQ(loggedCount("Releasing takeover lock before stopping"), 1u);
    EXPECT_EQ(calls().count("cldSendAndroidAdsStats loft_player_close 0"), 1u);
    EXPECT_EQ(calls().count("audPlaybackStop"), 1u);
}

TEST_F(PlrStopTest, AVisiblePlayerIgnoresAStopForHiddenOnes) {
    tvxtest::writeFile(tvxtest::testRoot() + "/tarvix.conf", "");
    ASSERT_EQ(confInit(tvxtest::testRoot() + "/tarvix.conf", false, false), 0);
    // Leaves an unsaved change behind, whose fate tells an ignored stop from an accepted one.
    confSetString("tvx.locale", "de-DE");
    plrStopPlayer(true, "", true);
    pump();
    EXPECT_EQ(plrGetState(), Initializing);
    EXPECT_TRUE(confIsModified()) << "the pending change stays";
    EXPECT_THAT(calls().calls(), IsEmpty());

    g_plr->isHidden = true;
    g_plr->ecoMode = true;
    plrtest::setState(StartingAndroid);
    plrStopPlayer(true, "Close_by_MIM", true);
    // Nothing has been pumped since the request, so the discarded change, the eco mode call and
    // the log line below come from plrStopPlayer() itself and not from the queued step.
    EXPECT_FALSE(confIsModified()) << "discarded";
    EXPECT_EQ(calls().calls().at(0), "plrSetEcoMode 0");
    EXPECT_TRUE(logged("plrStopPlayer: reason Close_by_MIM, Player state: StartingAndroid -> Player state: Stopping"));
    ASSERT_TRUE(stopStepRan());
    EXPECT_EQ(calls().count("plrSaveGeometry"), 0u) << "hidden: no geometry";
}

TEST_F(PlrStopTest, TimePlayedAndTheLocksAndPiecesOnlyWhenHeld) {
    PlrBackend backend;
    backend.setPlayStartTime(QDateTime::currentDateTime().addMSecs(-1500));
    g_plr->plrBackend = &backend;
    XmutexNamed ads, chat;
    ASSERT_EQ(ads.init("plrDisplayAds"), 0);
    ASSERT_EQ(chat.init("plrPopupChatWindow"), 0);
    g_plr->displayAdsLock = std::unique_lock<XmutexNamed>(ads, std::try_to_lock);
    // Tied to the mutex but not owning it. Unlocking such a lock throws std::system_error, so the
    // stop step has to ask owns_lock() first.
    g_plr->chatWindowLock = std::unique_lock<XmutexNamed>(chat, std::defer_lock);  // not taken
    ASSERT_TRUE(g_plr->displayAdsLock.owns_lock());
    static char adsToken;  // only tested for presence
    // The deleter does nothing because the pointer leads to a static char, not to an object that
    // could be deleted.
    plrSetInterstitialAds(
        std::shared_ptr<InterstitialAds>(reinterpret_cast<InterstitialAds*>(&adsToken), [](InterstitialAds*) {}));
    QObject window;
    g_plr->mainWindow = reinterpret_cast<QQuickWindow*>(&window);  // only tested for presence

    stopIn(Ready);
    ASSERT_TRUE(stopStepRan());
    std::string played = calls().calls().at(0);
    ASSERT_EQ(played.rfind("cldSendAndroidAdsStats loft_player_close ", 0), 0u);
    // The number after the last space is compared with "at least", as time goes on between setting
    // the start and the stop.
    EXPECT_GE(std::stoll(played.substr(played.rfind(' ') + 1)), 1500);
    EXPECT_FALSE(g_plr->displayAdsLock.owns_lock());
    EXPECT_FALSE(ads.ownedByCaller());
    EXPECT_EQ(calls().count("plrInterstitialAdCloseUi"), 1u);
    EXPECT_EQ(calls().count("plrHidePlayer 1"), 1u);
    // These globals point at locals of this case. They are cleared here because TearDown() runs
    // after the locals are gone, and the two locks must let go of their mutexes before those are
    // destroyed.
    g_plr->plrBackend = nullptr;
    plrSetInterstitialAds(nullptr);
    g_plr->mainWindow = nullptr;
    g_plr->displayAdsLock = {};
    g_plr->chatWindowLock = {};
}

TEST_F(PlrStopTest, AStopAnswersTheCoreThreadsQuestion) {
    std::future<int> asked = plrGuiAnswerReset();
    g_plr->vmLoopAwaitingAnswer = true;
    stopIn(Ready);
    // Asked without pumping or waiting: the request itself gives the answer. The assertion also
    // keeps get() below from blocking for good.
    ASSERT_EQ(asked.wait_for(0s), std::future_status::ready);
    EXPECT_EQ(asked.get(), -1);
    ASSERT_TRUE(stopStepRan());
    EXPECT_TRUE(logged("VMMGR event loop not running. Returning..."));
    pump(kWatchdog * 3);
    EXPECT_EQ(machine_.stops, 0) << "no watchdog: the core thread stops the machine itself";
}

TEST_F(PlrStopTest, AFailedCoreThreadIsQuitByTheStopStep) {
    g_plr->coreSvcErr = -1;
    stopIn(Initializing);
    EXPECT_TRUE(quitsWithin(2s));

    // Without the error the stop step leaves the quit to the core thread.
    SetUp();
    stopIn(Initializing);
    EXPECT_FALSE(quitsWithin(300ms));
}

TEST_F(PlrStopTest, TheWatchdogLeavesAReleasedMachineAndSurvivesARefusal) {
    stopIn(StartingAndroid);
    // Nothing has been pumped yet, so the machine is gone before the stop step too. That is why
    // the count below stays 0, where StartingAndroid would otherwise stop the machine once at
    // once.
    dropMachine();  // what the core thread's exit step does, before the watchdog's time
    ASSERT_TRUE(stopStepRan());
    std::this_thread::sleep_for(kWatchdog * 3);
    EXPECT_EQ(machine_.stops, 0);
    EXPECT_FALSE(logged("VM did not power down in 20 seconds"));

    SetUp();
    machine_.stopThrows = true;
    stopIn(StartingKernel);
    ASSERT_TRUE(stopStepRan());
    // Two attempts, the immediate one of StartingKernel and the watchdog's: a refused stop is
    // counted too, and the first refusal must not keep the watchdog from trying.
    ASSERT_TRUE(tvxtest::pumpUntil([this] { return machine_.stops == 2; }, 2s));
    pump();
    EXPECT_TRUE(logged("Forced power down: the machine refused: VmmgrMachineStopFailed"));
    EXPECT_TRUE(logged("stop: the machine refused: VmmgrMachineStopFailed"));
}

TEST_F(PlrStopTest, ARestartIsRecordedEvenWhenTheStopCameEarlier) {
    plrRestartPlayer();
    EXPECT_TRUE(g_plr->restartRequested);
    EXPECT_EQ(plrGetState(), Stopping);
    // Cleared so that the second call has to set it again, although the player is Stopping by then
    // and no new stop begins.
    g_plr->restartRequested = false;
    plrRestartPlayer();
    EXPECT_TRUE(g_plr->restartRequested) << "set before the state is looked at";
}

}  // namespace
}  // namespace coretest
