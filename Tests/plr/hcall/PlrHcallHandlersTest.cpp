// The foreground-app, app-lifecycle, property and device-state handlers,
// called as the guest-call worker calls them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>

#include "HcallFakes.h"
#include "HcallFixture.h"
#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "gmsg/HcallCalls.h"
#include "guest/Guest.h"
#include "plr/PlrCmdLine.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrLaunch.h"
#include "plr/window/PlrUi.h"
#include "utl/Utl.h"
#include "win/WinWindowState.h"
#include "xpl/Xpl.h"

using namespace hcalltest;
using plrfake::calls;
using testing::ElementsAre;

namespace {

using PlrHcallHandlersTest = HcallFixture;

// The home screen's package. The tests use it as the app whose display completes the boot and
// leads to the home-screen steps.
constexpr char kLauncher[] = "com.tarvix.launcher";

// The boot completes on the guest-call worker; the guest view is shown on the
// GUI thread, which also shows it at the first frame.
TEST_F(PlrHcallHandlersTest, BootCompletionShowsTheGuestViewOnTheGuiThread) {
    plrShowGuestView();  // the first frame came (there is no input window here)
    // The boot is completed by an app that is displayed in this state, so the test sets it
    // directly instead of reading the properties first.
    plrSetState(StartingAndroid);
    guestCall(HCALL_OnActivityDisplayed, {gmsgStr(kLauncher), gmsgStr("Home"), gmsgStr("android")});
    EXPECT_EQ(plrGetState(), Ready);
    EXPECT_TRUE(has(calls(), "plrActivateInputWindow()"));
}

// Calls the handler directly, first for a system package and then for the launcher, and checks
// which steps each one causes and in which order.
TEST_F(PlrHcallHandlersTest, FirstAppAfterStartingAndroidCompletesBootThenRunsThePerAppSteps) {
    plrSetState(StartingAndroid);
    // The future is fetched before the boot completes, and only here, since a promise gives out
    // its future once and throws on a second request.
    std::future<int> ready = g_plr->readyPromise.get_future();
    plrfake::clearCalls();

    // A system package becomes the foreground app but completes nothing.
    plrOnActivityDisplayedHcall("com.android.systemui", "Main", "");
    EXPECT_EQ(plrGetState(), StartingAndroid);
    EXPECT_EQ(plrForegroundPackage(), "com.android.systemui");
    auto first = calls();
    // The statistic about the first app goes out even for a system package, and before anything
    // else. It is therefore used up when the launcher comes.
    EXPECT_EQ(first.front(), "cldSendEngineBootStats(\"first_app_displayed\", \"com.android.systemui\", \"success\")");
    EXPECT_FALSE(has(first, "effectInit()"));
    EXPECT_FALSE(has(first, "effectOnActivityDisplayed(\"com.android.systemui\", false)"));
    plrfake::clearCalls();

    plrOnActivityDisplayedHcall(kLauncher, "Home", "android");
    EXPECT_EQ(plrGetState(), Ready);
    // A wait of zero seconds shows that the promise was fulfilled before the handler returned. As
    // a fatal check it also keeps get() below from blocking for ever.
    ASSERT_EQ(ready.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(ready.get(), 1);
    EXPECT_FALSE(g_plr->isFreshStart);

    auto c = calls();
    // The first-app statistic is sent once per process.
    EXPECT_FALSE(has(c, "cldSendEngineBootStats(\"first_app_displayed\", \"com.tarvix.launcher\", \"success\")"));
    // Boot completion in its order, then the per-app steps.
    std::vector<std::string> order = {
        "plrUsageStatsOnAppChanged(\"com.tarvix.launcher\")",
        "plrActivateInputWindow()",
        "main.fUiHideBootProgressBar(false)",
        "plrSyncClipboardToGuest()",
        "effectInit()",
        "ImapSetGamepadMode(0)",
        "plrForceRelayout()",
        "cldSendEngineBootStats(\"init\", \"vdi\", \"success\")",
        "plrPromotionsSendBootPromoImpressionStats()",
        "plrBootPromotionsFree()",
        "mnsPlayStartupMacro()",
        "plrSyncGamepadState()",
        "dcrdInit()",
        "topbar.fToggleTopbarIconAfterBoot(false, false)",
        "plrCheckChargerWarning()",
        "setBootCompleteTime()",
        "plrGetAppImagePreferenceFromCloud()",
        "effectOnActivityDisplayed(\"com.tarvix.launcher\", false)",
        "gfilterOnActivityDisplayed(\"com.tarvix.launcher\")",
        "tmapOnActivityDisplayed(\"com.tarvix.launcher\", false)",
        "mnsStopMacroOnHomeScreen()",
        "dcrdUpdateActivity(\"com.tarvix.launcher\")",
        "qstUpdateTimeForPackage(\"com.tarvix.launcher\")",
        "plrBannerAdsOnAppChanged(\"com.tarvix.launcher\")",
        "main.fShowSignInScrollBtn(false)",
        "main.fShowTroubleSigningInBtn(false)",
        "plrChatUpdateGameInfo(\"com.tarvix.launcher\")",
        "lsgSwitchStreamingPackage(\"com.tarvix.launcher\")",
        "plrSendAppClickStats(\"com.tarvix.launcher\", \"\", false)",
        "main.fShowInterstitialAdsInfo(false)",
    };
    // The lines must appear in this order, but other calls may lie between them. std::max keeps
    // the furthest position found, so one misplaced line does not lower the bar for those after
    // it: with positions 4, 2 and 7 the second fails, and the third is still compared with 4.
    int last = -1;
    for (const std::string& line : order) {
        int at = indexOf(c, line);
        EXPECT_GT(at, last) << line;
        last = std::max(last, at);
    }
    // "first_boot" is cleared by the first change in Ready, so no promotions ran.
    EXPECT_FALSE(has(c, "plrHandleAppLaunchPromotions(\"com.tarvix.launcher\")"));
    // The stored flag is cleared although the promotions were skipped, so a later app change is no
    // longer treated as part of the first boot.
    EXPECT_FALSE(confGetInstanceBool("first_boot"));
    // The guest's clock is synchronised at boot, and every handled change is announced.
    EXPECT_THAT(guestCalls(2), ElementsAre("1022()", "1041(1, com.tarvix.launcher, )"));
}

// What the boot completion does with the player hidden or shown, raw mode and
// its warning, the configured gamepad mode and the instance's data disk.
TEST_F(PlrHcallHandlersTest, BootCompletionFollowsVisibilityRawModeGamepadAndDisk) {
    // The first four fields set up the boot, the last two are expected from it. A null diskFile
    // means the instance has no data disk file, and the statistic then says "vdi".
    struct BootCase {
        bool hidden;
        bool rawMode;
        int gamepadSetting;
        const char* diskFile;
        int gamepadMode;
        const char* diskKind;
    };
    // The gamepad settings 1 and 0 become the mode as they are. Setting 2 gives mode 0 here; the
    // app configuration test further down shows how the number of gamepads decides it.
    const BootCase cases[] = {
        {true, true, 2, nullptr, 0, "vdi"},
        {false, true, 1, "Data.vhd", 1, "vhd"},
        {false, false, 0, "Data.vhdx", 0, "vhdx"},
    };
    const std::filesystem::path folder = utlDataDir() / "Engine" / "A";
    int n = 0;
    for (const BootCase& k : cases) {
        SCOPED_TRACE(n);
        // The instance folder is built anew in each round. Otherwise the disk file of an earlier
        // case would still be there and could decide the reported kind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (k.diskFile) tvxtest::writeFile((folder / k.diskFile).string(), "disk");
        // All rounds share one player state, so the fields that a boot changes are put back first.
        // isMuted is true while savedMute is false: if savedMute is true afterwards, it was really
        // copied.
        g_plr->isHidden = k.hidden;
        g_plr->bootDataFlag = true;
        g_plr->isMuted = true;
        g_plr->savedMute = false;
        g_plr->restoreMuteOnShow = false;
        g_plr->homeOnboardingAllowed = true;
        confSetBool("tvx.status.raw_mode", k.rawMode);
        confSetBool("tvx.show_raw_mode_warning", true);
        confSetI32("tvx.enable_native_gamepad", k.gamepadSetting);
        plrSetState(StartingAndroid);
        plrfake::clearCalls();
        log_->clear();

        // Each round displays another package, "com.game0", "com.game1" and so on. The same
        // package again would count as no change, and the boot steps would not run.
        plrOnActivityDisplayedHcall("com.game" + std::to_string(n++), "Main", "");
        auto c = calls();
        EXPECT_TRUE(has(c, "ImapSetGamepadMode(" + std::to_string(k.gamepadMode) + ")")) << testing::PrintToString(c);
        EXPECT_TRUE(has(c, std::string("cldSendEngineBootStats(\"init\", \"") + k.diskKind + "\", \"success\")"));
        EXPECT_TRUE(has(c, k.hidden ? "main.fUiHideBootProgressBar(false)" : "main.fUiHideBootProgressBar(true)"));
        EXPECT_EQ(has(c, "main.fUpdateForRawMode()"), k.rawMode);
        // The window is adapted to raw mode whether it is visible or not, but the warning needs
        // somebody to see it. A visible warning also withdraws the permission for the home
        // onboarding.
        const bool warned = k.rawMode && !k.hidden;
        EXPECT_EQ(has(c, "main.fShowRawModeWarning(true)"), warned);
        if (warned) {
            EXPECT_FALSE(g_plr->homeOnboardingAllowed);
        }
        // A hidden player keeps the guest's mute state to restore and mutes the guest.
        EXPECT_EQ(has(c, "plrSetMuted(true)"), k.hidden);
        EXPECT_EQ(g_plr->savedMute, k.hidden);
        EXPECT_EQ(g_plr->restoreMuteOnShow, k.hidden);
        // The other instances learn the tracker's ready state.
        EXPECT_TRUE(log_->contains(XLOG_MODULE_CSM, "csmBroadcastState: state = 2"));
    }
    std::filesystem::remove_all(folder);
}

TEST_F(PlrHcallHandlersTest, SameAppOrTheAdsAppChangesNothing) {
    plrSetState(Ready);
    // Sets the starting point, and its calls are then cleared. The two changes that follow are
    // another activity of the same package and the package of the ads app. Neither may cause a
    // call or replace the foreground package.
    plrOnActivityDisplayedHcall("com.game", "A", "");
    plrfake::clearCalls();
    plrOnActivityDisplayedHcall("com.game", "B", "com.game");
    plrOnActivityDisplayedHcall("com.quendle.razuvuveroz", "Ad", "com.game");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(plrForegroundPackage(), "com.game");
}

TEST_F(PlrHcallHandlersTest, WarmupStartStopsAtReadyAndSkipsBootAndPerAppSteps) {
    g_plr->isWarmup = true;
    plrSetState(StartingAndroid);
    {
        XplLock lock(g_plr->cmdLaunchPackagesMutex);
        // Records that "com.game" is being started from a desktop shortcut. The click statistic
        // takes its source and its flag from this entry.
        g_plr->cmdLaunchPackages["com.game"] = {"desktop_shortcut", true};
    }
    plrfake::clearCalls();
    plrOnActivityDisplayedHcall("com.game", "Main", "");
    // The boot does reach its end, but a warmup player moves straight on to Stopping, so the
    // effects are not set up for a window that will not be used.
    EXPECT_EQ(plrGetState(), Stopping);
    auto c = calls();
    EXPECT_FALSE(has(c, "effectInit()"));
    EXPECT_FALSE(has(c, "effectOnActivityDisplayed(\"com.game\", false)"));
    EXPECT_TRUE(has(c, "plrSendAppClickStats(\"com.game\", \"desktop_shortcut\", true)"));
    EXPECT_TRUE(has(c, "main.fShowInterstitialAdsInfo(false)"));
    // The entry is used once: after the statistic it is gone, so a later display of the app is not
    // counted as a shortcut start again.
    EXPECT_TRUE(plrtest::cmdLaunchPackages().empty());
}

TEST_F(PlrHcallHandlersTest, PerAppDecisions) {
    plrSetState(Ready);
    // With "first_boot" already false, the launch promotions are allowed for this app, unlike in
    // the boot test above.
    confSetInstanceBool("first_boot", false);
    g_panKeyText = "Ctrl";
    g_fullScreenSetting = true;
    g_plr->isFullscreen = false;
    plrOnActivityDisplayedHcall("com.pan.game", "Main", "com.tarvix.launcher");
    auto c = calls();
    EXPECT_TRUE(has(c, "main.fUiShowPanControlTooltip(\"Ctrl\")")) << testing::PrintToString(c);
    EXPECT_TRUE(has(c, "checkSplitAdAndSetFullScreen(true)"));
    EXPECT_FALSE(has(c, "mnsStopMacroOnHomeScreen()"));  // not a home screen
    // The promotions do not run inside the handler but come later through the event loop, so the
    // test has to pump events until they are recorded.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return has(calls(), "plrHandleAppLaunchPromotions(\"com.pan.game\")"); }));

    // The tooltip is considered once per package; an activity the app started
    // itself leaves the window as it is.
    plrOnActivityDisplayedHcall("com.pan.other", "Main", "");
    // The visit to "com.pan.other" was needed because the same package twice in a row is ignored.
    // Its calls are dropped here, so that the checks below see only the return to "com.pan.game".
    plrfake::clearCalls();
    // The third argument names the package that started the activity. Here it is the app itself,
    // whereas the first display came from the launcher and switched to full screen.
    plrOnActivityDisplayedHcall("com.pan.game", "Second", "com.pan.game");
    c = calls();
    EXPECT_FALSE(has(c, "main.fUiShowPanControlTooltip(\"Ctrl\")"));
    EXPECT_FALSE(has(c, "checkSplitAdAndSetFullScreen(true)"));
}

TEST_F(PlrHcallHandlersTest, AutomaticChatNeedsTheFeatureTheTriggerAndNoAccount) {
    plrSetState(Ready);
    confSetBool("tvx.feature.ai_chat", true);
    confSetListString("tvx.feature.popout_ai_chat", "bots_only");  // a substring match counts
    // The button for sign-in trouble is due as well. Its absence below then shows that the
    // attempted chat took its place, not that there was no reason for it.
    g_troubleSigningIn = true;
    plrOnActivityDisplayedHcall("com.game", "Main", "");
    auto c = calls();
    // Without the chat mutex the pop-up does not open, and the trouble button is not posted either.
    EXPECT_FALSE(has(c, "main.fShowTroubleSigningInBtn(true)"));
    EXPECT_FALSE(has(c, "plrChatWindowShow(\"automatic\")"));
}

TEST_F(PlrHcallHandlersTest, QuestStatisticFollowsWhereTheQuestWasOpened) {
    plrSetState(Ready);
    // The flag marks one opening from the top bar and is cleared by it. The second visit to the
    // quest app therefore counts as opened from the home screen. "com.game" lies between them,
    // because displaying the same package again would be ignored.
    g_plr->questFromTopbar = true;
    plrOnActivityDisplayedHcall("com.tarvix.quest", "Main", "");
    plrOnActivityDisplayedHcall("com.game", "Main", "");
    plrOnActivityDisplayedHcall("com.tarvix.quest", "Main", "");
    std::vector<std::string> quest;
    // Displaying an app records many calls, so only the lines of this statistic are kept and
    // compared in order.
    for (const std::string& line : calls())
        if (line.rfind("cldSendQuestButtonClickedStats", 0) == 0) quest.push_back(line);
    EXPECT_THAT(quest, ElementsAre("cldSendQuestButtonClickedStats(\"tv5_quest_topbar_icon_clicked\")",
                                   "cldSendQuestButtonClickedStats(\"tv5_quest_home_app_icon_clicked\")"));
    EXPECT_FALSE(g_plr->questFromTopbar);
}

TEST_F(PlrHcallHandlersTest, ProgrammaticAdCountsAndShowsTheOverlay) {
    plrRemoveBootScreenOnAdShownHcall(true);
    plrRemoveBootScreenOnAdShownHcall(true);
    // Each call adds one, so two ads give 2. The day is stored as text, with day, month and
    // four-digit year separated by slashes.
    EXPECT_EQ(confGetI32("tvx.programmatic_android_ads_count"), 2);
    EXPECT_EQ(confGetString("tvx.programmatic_android_ads_show_date"),
              QDate::currentDate().toString("dd/MM/yyyy").toStdString());
    EXPECT_THAT(calls(), ElementsAre("main.fShowInterstitialAdsInfo(true)", "main.fShowInterstitialAdsInfo(true)"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "plrRemoveBootScreenOnAdShownHcall..true"));
}

TEST_F(PlrHcallHandlersTest, GetPropsFitsExactlyOrAsksForMore) {
    int32_t needed = 0;
    // A one-byte buffer with a marker in it. The call has to report the needed size and leave the
    // marker alone, so that a caller can ask for the size first.
    uint8_t probe[1] = {0x7f};
    // The size goes out as the raw bytes of a 32-bit integer, hence the cast. The result 27 means
    // that the buffer is too small.
    EXPECT_EQ(plrGetPropsHcall(probe, 1, reinterpret_cast<uint8_t*>(&needed)), 27);
    EXPECT_EQ(probe[0], 0x7f);
    // A refused request does not move the boot on; only a delivered property text leads to
    // StartingAndroid.
    EXPECT_EQ(plrGetState(), StartingKernel);
    ASSERT_GT(needed, 1);

    // Filled with a value other than zero, so the zero checked at the end of the text must have
    // been written by the handler.
    std::vector<uint8_t> buffer(size_t(needed), 0xee);
    int32_t length = 0;
    // One byte short is still too small, and exactly the reported size is enough. The size
    // therefore includes the terminating zero, which lies at index needed - 1.
    EXPECT_EQ(plrGetPropsHcall(buffer.data(), needed - 1, reinterpret_cast<uint8_t*>(&length)), 27);
    EXPECT_EQ(length, needed);
    EXPECT_EQ(plrGetPropsHcall(buffer.data(), needed, reinterpret_cast<uint8_t*>(&length)), 0);
    EXPECT_EQ(length, needed);
    EXPECT_EQ(buffer[size_t(needed) - 1], 0);
    std::string text(reinterpret_cast<const char*>(buffer.data()));
    EXPECT_NE(text.find("tvx.oem=vrd\n"), std::string::npos);
    EXPECT_NE(text.find("tvx.instance=A\n"), std::string::npos);
    EXPECT_EQ(plrGetState(), StartingAndroid);

    // Again from Ready; never out of Stopping.
    plrSetState(Ready);
    EXPECT_EQ(plrGetPropsHcall(buffer.data(), needed, reinterpret_cast<uint8_t*>(&length)), 0);
    EXPECT_EQ(plrGetState(), StartingAndroid);
    // Once the player is stopping, the guest still gets its properties, but the request must not
    // bring the state back to a starting one.
    plrSetState(Stopping);
    EXPECT_EQ(plrGetPropsHcall(buffer.data(), needed, reinterpret_cast<uint8_t*>(&length)), 0);
    EXPECT_EQ(plrGetState(), Stopping);
}

TEST_F(PlrHcallHandlersTest, OversizedPropertyIsReportedByKeyAndSizeNotByValue) {
    // A length of 92 is over what a property may hold. The repeated letter makes the value easy to
    // search for in the text and in the log.
    std::string secret(92, 's');
    confSetInstanceString("ads_app_package", secret);
    ASSERT_EQ(confCommit(), 0);
    // The buffer is large enough for the whole text, so the result 0 shows that one oversized
    // property is left out without spoiling the call for the rest.
    std::vector<uint8_t> buffer(64 * 1024);
    int32_t length = 0;
    EXPECT_EQ(plrGetPropsHcall(buffer.data(), int(buffer.size()), reinterpret_cast<uint8_t*>(&length)), 0);
    std::string text(reinterpret_cast<const char*>(buffer.data()));
    EXPECT_EQ(text.find(secret), std::string::npos);
    EXPECT_TRUE(has(calls(), "cldSendMiscStats(\"\", \"conf_stats\", \"tvx.instance.A.ads_app_package\", \"92\")"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Invalid conf entry. Key = tvx.instance.A.ads_app_package"));
    EXPECT_FALSE(log_->contains(XLOG_MODULE_PLR, secret));
}

// The first four fields describe the situation: whether a rule applies to the app, whether that
// rule counts instances, whether the start comes from the recent apps, and whether the app needs
// the launch semaphore. The last two are the expected answer and whether the rule's dialog
// appears.
struct LaunchCase {
    bool rule;
    bool counts;
    bool fromRecents;
    bool needsSemaphore;
    bool allowed;
    bool dialog;
};

TEST_F(PlrHcallHandlersTest, LaunchCheckTable) {
    const LaunchCase cases[] = {
        {false, false, false, false, true, false}, {false, false, true, true, true, false},
        {true, false, true, false, true, false},  // from recents and the rule does not count instances
        {true, false, false, false, false, true},  {true, true, true, false, false, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const LaunchCase& k = cases[i];
        // The rule lives only for this round, and g_rule points to it while the handler runs. The
        // pointer is cleared after the loop, so that no later test reads an object that is gone.
        GrmMessageWindow rule{k.counts};
        g_rule = k.rule ? &rule : nullptr;
        g_needsSemaphore = k.needsSemaphore;
        plrfake::clearCalls();
        // Without a rule the app may start. With one it is refused and the dialog shown, unless
        // the start comes from the recent apps and the rule does not count instances. The last row
        // has both the recent apps and a counting rule, and is refused.
        EXPECT_EQ(plrIsAppLaunchAllowedHcall("com.game", k.fromRecents), k.allowed) << i;
        EXPECT_EQ(has(calls(), "plrShowGrmDialog(\"com.game\")"), k.dialog) << i;
        EXPECT_TRUE(has(calls(), "grmEvaluateRules(\"com.game\", \"0\")")) << i;
        // The package and the flag of the latest check are remembered whatever the answer was.
        EXPECT_EQ(g_plr->launchCheckPackage, "com.game") << i;
        EXPECT_EQ(g_plr->launchCheckFlag, k.fromRecents) << i;
    }
    g_rule = nullptr;
}

// Three threads run 200 checks each and overwrite the same remembered package. Which one comes
// last is open, but the result has to be one whole name and not a mixture of two.
TEST_F(PlrHcallHandlersTest, LaunchCheckFromThreeThreadsAtOnce) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) plrIsAppLaunchAllowedHcall("com.game" + std::to_string(t), t == 1);
        });
    for (std::thread& t : threads) t.join();
    // Read without a lock, which is possible because join() has ended all the writers.
    std::string last = g_plr->launchCheckPackage;
    EXPECT_TRUE(last == "com.game0" || last == "com.game1" || last == "com.game2") << last;
}

// The guest's launch check runs inside the request callback, with the messaging
// device held: an exhausted launch semaphore still answers the guest, and the
// app is then stopped in the guest.
TEST_F(PlrHcallHandlersTest, GuestLaunchCheckWithNoCountLeftAnswersAndThenStopsTheApp) {
    const std::string name = plrPackageSemaphoreName("com.full");
    // A named semaphore outlives the process that made it, so one left by an interrupted run is
    // removed first. Otherwise open_or_create would take it over with whatever count it had.
    PlrNamedSemaphore::remove(name);
    PlrNamedSemaphore(boost::interprocess::open_or_create, name, 1);  // its maker's lock ends with it
    PlrNamedSemaphore semaphore(boost::interprocess::open_only, name);
    // Takes the count from 1 to 0, so the handler finds nothing left when it tries for itself.
    ASSERT_TRUE(semaphore.tryWait());  // another player holds the only count
    g_needsSemaphore = true;

    // The call runs on another thread with a time limit, so a handler that waits while it holds
    // the messaging device is reported as a failure.
    auto answered = std::async(std::launch::async, [this] {
        // 99 is a value the service has to overwrite, so a status of 0 cannot be a leftover. A
        // call that fails on the way gives -1 and is not confused with an answer.
        uint32_t status = 99;
        const GmsgArg args[] = {gmsgStr("com.full"), gmsgBool(false)};
        int rc = hcal_.call(HCALL_IsAppLaunchAllowed, args, &status);
        return rc == 0 && status == 0 ? hcal_.result(HCALL_IsAppLaunchAllowed, args) : -1;
    });
    ASSERT_EQ(answered.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the device is stuck";
    // The guest is told that the launch is allowed, although no count was free. The refusal
    // follows as message 1033, which names the app to stop.
    EXPECT_EQ(answered.get(), 1);
    EXPECT_FALSE(g_plr->semaphoreHeld);
    EXPECT_THAT(guestCalls(1), ElementsAre("1033(com.full)"));

    g_needsSemaphore = false;
    // Gives back the count taken above and then removes the name, so that nothing of this test
    // stays in the system.
    semaphore.post();
    PlrNamedSemaphore::remove(name);
}

TEST_F(PlrHcallHandlersTest, InstallAndUninstallReachTheCacheBridgeAndStatistics) {
    plrOnAppInstalledHcall("com.game", "Main", "Game", 7, "1.0", "icon.png", "store", false, false, "att1");
    EXPECT_THAT(
        calls(),
        ElementsAre("addPackage(\"com.game\", \"Main\", \"Game\", 7, \"1.0\", \"icon.png\", false, false)",
                    "cldSendAppInstallStats(\"Game\", \"com.game\", 7, \"store\", false, \"att1\")",
                    "kmmFetchCfgForPackage(\"com.game\", true, 0)", "plrOnboardingOnAppInstalled(\"com.game\")"));
    // The install statistic was sent with a callback for the cloud's answer. The test keeps that
    // callback and feeds it the answers below one by one.
    ASSERT_TRUE(g_installReply);

    struct ReplyCase {
        const char* body;
        bool stored;
        const char* logged;
    };
    // The category is stored whenever it can be read, even if success is false; that case only
    // logs an error as well. A missing category, a success value that is text instead of true or
    // false, and a body that is no JSON store nothing, and each leaves its own message in the log.
    const ReplyCase replies[] = {
        {R"({"success":true,"category":"action"})", true, "Category for package: com.game category:action"},
        {R"({"success":false,"category":"action"})", true,
         "Error in receiving app install response for package: com.game"},
        {R"({"success":true})", false, "Error while parsing cldSendAppInstallStats result for package: com.game"},
        {R"({"success":"yes","category":"action"})", false, "Invalid type"},
        {"not json", false, "failed to parse cldSendAppInstallStats data"},
    };
    for (const ReplyCase& r : replies) {
        plrfake::clearCalls();
        log_->clear();
        g_installReply(0, QByteArray(r.body));
        EXPECT_EQ(has(calls(), "setCategory(\"com.game\", \"action\")"), r.stored) << r.body;
        EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, r.logged)) << r.body;
    }
    // The stand-in cloud's reply (Tests/fakecloud), as the running player gets it after each install.
    plrfake::clearCalls();
    log_->clear();
    g_installReply(0, QByteArray::fromStdString(tvxtest::readFile(TVX_FAKECLOUD_DIR "/app_stats.json")));
    EXPECT_TRUE(has(calls(), "setCategory(\"com.game\", \"Casual\")"));
    EXPECT_FALSE(log_->contains(XLOG_MODULE_PLR, "cldSendAppInstallStats"));

    // The app list's result is the cache's.
    EXPECT_EQ(plrSyncInstalledAppsHcall(R"({"filename":"apps.json"})"), 0);
    // Without an app cache the call has to return -1 rather than use a null pointer. The fixture's
    // cache is put back right after, because the uninstall below goes through it.
    plrfake::g_appCache = nullptr;
    EXPECT_EQ(plrSyncInstalledAppsHcall(R"({"filename":"apps.json"})"), -1);
    plrfake::g_appCache = &apps_;

    plrfake::clearCalls();
    // The package is in no list, so the statistic goes out with an empty name and version -1. The
    // removal and the clean-up of shortcuts happen all the same.
    plrOnAppUninstalledHcall("com.unknown");
    EXPECT_THAT(calls(),
                ElementsAre("removePackage(\"com.unknown\")", "cldSendAppUninstallStats(\"\", \"com.unknown\", -1)",
                            "plrRemoveDesktopShortcuts(\"com.unknown\")"));
}

TEST_F(PlrHcallHandlersTest, ImeAndTextEditMode) {
    plrOnImeChangedHcall("com.android.inputmethod.latin/.LatinIME");
    EXPECT_TRUE(g_plr->guestImeIsLatin);
    // One letter short of the Latin keyboard's package, so it must not be taken for it.
    plrOnImeChangedHcall("com.android.inputmethod.lati");
    EXPECT_FALSE(g_plr->guestImeIsLatin);

    struct EditCase {
        bool tablet;
        bool latin;
        bool arg;
        std::vector<std::string> expected;
    };
    // Text edit mode is on only when the guest is editing and its keyboard is the Latin one.
    // Editing with another keyboard turns key mapping off instead, and the end of editing turns it
    // on again. In tablet mode the on-screen keyboard is opened or closed before all that. The
    // whole list is compared, so an extra call fails too.
    const EditCase cases[] = {
        {false, true, true, {"imapSetTextEditMode(true)", "kmmOverlayShow(false)"}},
        {false, false, true, {"imapSetTextEditMode(false)", "imapSetKeyMappingState(false)", "kmmOverlayShow(false)"}},
        {false, true, false, {"imapSetTextEditMode(false)", "imapSetKeyMappingState(true)", "kmmOverlayShow(true)"}},
        {true,
         false,
         true,
         {"plrOpenOnScreenKeyboard()", "imapSetTextEditMode(false)", "imapSetKeyMappingState(false)",
          "kmmOverlayShow(false)"}},
        {true,
         true,
         false,
         {"plrCloseOnScreenKeyboard()", "imapSetTextEditMode(false)", "imapSetKeyMappingState(true)",
          "kmmOverlayShow(true)"}},
    };
    g_plr->mainWindowHandle = 0x42;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const EditCase& k = cases[i];
        g_plr->isTabletMode = k.tablet;
        g_plr->guestImeIsLatin = k.latin;
        plrfake::clearCalls();
        plrOnTextEditModeChangedHcall(k.arg);
        EXPECT_EQ(calls(), k.expected) << i;
        // The window has an input context only in the case where text edit mode is on.
        EXPECT_EQ(winImmHasContext(0x42), k.arg && k.latin) << i;
    }
    g_plr->mainWindowHandle = 0;
}

TEST_F(PlrHcallHandlersTest, VolumeReachesTheSidebarAndUnmuteEndsMuteAll) {
    plrInitVolumeHcall(true, 5, 15);
    EXPECT_EQ(g_plr->guestMaxVolume, 15);
    confSetBool("tvx.mute_all_instances", true);
    // A change that is still muted leaves the setting for all instances alone. Only the unmuted
    // one that follows clears it, as one instance with sound means they are no longer all muted.
    plrOnVolumeChangedHcall(true, 3);
    EXPECT_TRUE(confGetBool("tvx.mute_all_instances"));
    plrOnVolumeChangedHcall(false, 4);
    EXPECT_FALSE(confGetBool("tvx.mute_all_instances"));
    EXPECT_EQ(g_plr->guestVolume, 4);
    EXPECT_THAT(calls(), ElementsAre("sidebar.fInitVolume(true, 5, 15)", "sidebar.fVolumeChangedCb(true, 3)",
                                     "sidebar.fVolumeChangedCb(false, 4)"));
}

TEST_F(PlrHcallHandlersTest, AppConfigKeepsAHiddenCursorAndPicksTheGamepadMode) {
    // With setting 2 the mode follows the connected gamepads: none gives mode 0 in the first call,
    // one gives mode 1 in the second.
    confSetI32("tvx.enable_native_gamepad", 2);
    g_plr->gamepadCount = 0;
    // "blank" is the hidden cursor. The app asks for "arrow", but the hidden cursor is applied
    // again, so a configuration that arrives late does not make it visible.
    g_plr->cursorName = "blank";
    apps_.apps.push_back({"com.game", "Main", "Game"});
    plrSetAppConfigDbParamsHcall("com.game", true, true, "arrow", true);
    EXPECT_THAT(
        calls(),
        ElementsAre("ImapSetGamepadMode(0)", "sidebar.fUpdateMacroBtnEnabled(false)", "mnsCloseMacroManagerWindow()",
                    "topbar.fShowFeedbackPopup(\"com.game\", \"Game\", true)", "plrSetCursorByName(\"blank\")"));
    EXPECT_EQ(g_plr->cursorName, "blank");

    g_plr->cursorName = "default";
    g_plr->gamepadCount = 1;
    plrfake::clearCalls();
    // "com.none" is not in the app list, so the feedback popup gets an empty title instead of
    // failing. The cursor is not hidden now, so "arrow" is used.
    plrSetAppConfigDbParamsHcall("com.none", false, false, "arrow", true);
    EXPECT_THAT(calls(),
                ElementsAre("ImapSetGamepadMode(1)", "sidebar.fUpdateMacroBtnEnabled(true)",
                            "topbar.fShowFeedbackPopup(\"com.none\", \"\", false)", "plrSetCursorByName(\"arrow\")"));
    EXPECT_EQ(g_plr->appCursorName, "arrow");
}

TEST_F(PlrHcallHandlersTest, MouseActionTable) {
    // Five actions give four calls. The empty action turns the native mouse off, and "disablepan"
    // does nothing, because the names are compared with their case.
    for (const char* action : {"enableNative", "", "enablePan", "disablePan", "disablepan"})
        plrSetMouseActionHcall("p", "a", action);
    EXPECT_THAT(calls(), ElementsAre("imapEnableNativeMouse(true)", "imapEnableNativeMouse(false)",
                                     "imapEnableNativeMousePan(true, true)", "imapEnableNativeMousePan(false, true)"));
}

TEST_F(PlrHcallHandlersTest, CustomOrientationUsesTheLastElementAndSurvivesBadJson) {
    AppcAppInfo app{"com.b", "MainB", "B"};
    // The earlier orientation, which the statistic reports after the new one. It has to be read
    // before the new value replaces it.
    app.orientation = "portrait";
    apps_.apps.push_back(app);
    plrOnCustomAppOrientationCompletedHcall(
        R"([{"packageName":"com.a","orientation":"x"},{"packageName":"com.b","orientation":"landscape"}])");
    EXPECT_THAT(calls(), ElementsAre("setOrientation(\"com.b\", \"landscape\")",
                                     "cldSendOrientationChangedStats(\"com.b\", \"landscape\", \"portrait\")"));
    plrfake::clearCalls();
    // An object instead of an array, with a number where a text belongs. The error is logged and
    // the handler goes on with empty strings instead of letting an exception out.
    plrOnCustomAppOrientationCompletedHcall("{\"packageName\":1}");
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "failed to parse package from CustomAppOrientationCompletedHcall"));
    EXPECT_THAT(calls(), ElementsAre("setOrientation(\"\", \"\")", "cldSendOrientationChangedStats(\"\", \"\", \"\")"));
}

TEST_F(PlrHcallHandlersTest, OrientationStatisticOnceAndOnlyChangesApplied) {
    // The first call repeats the current orientation, so it sends only the statistic. The second
    // brings a new value and is applied, but does not send the statistic again.
    g_plr->orientation = 1;
    plrOnOrientationChangedHcall(1);
    plrOnOrientationChangedHcall(2);
    EXPECT_THAT(calls(),
                ElementsAre("cldSendEngineBootStats(\"orientation_changed_hcall_received\", \"\", \"success\")",
                            "plrOnOrientationChanged(2, true)"));
}

TEST_F(PlrHcallHandlersTest, SmallStateCalls) {
    plrInitInputDebuggingStatusHcall(true, false);
    EXPECT_TRUE(g_plr->showTouchPoints);
    EXPECT_FALSE(g_plr->showPointerLocation);
    g_plr->isFullscreen = false;
    plrOnConsoleModeStateChangedHcall(true);
    EXPECT_TRUE(g_plr->consoleMode);
    plrSetUsageStatsUpdateIntervalHcall(60);
    plrOnCursorLocationChangedHcall(10, 20);
    plrOnDifferentImagePkgClickedHcall("com.game");
    // One ordered list covers all the calls above, so a handler that does more than it should is
    // noticed as well.
    EXPECT_THAT(calls(), ElementsAre("kmmOverlaySetEnabled(false, false)", "checkSplitAdAndSetFullScreen(false)",
                                     "setUpdateInterval(60)", "plrImeMoveCandidateWindow(10, 20)",
                                     "plrCheckAppImagePreference(\"com.game\")"));
    // No machine: the guest's flush setting is refused, not dereferenced.
    EXPECT_EQ(plrConfigVDNoFlushHcall(true), -1);
}

TEST_F(PlrHcallHandlersTest, ClipboardTextStopsAtItsFirstNul) {
    // The length is given because the constructor for plain C strings would itself stop at the
    // zero. "secret", the zero and "tail" make 6 + 1 + 4 = 11 characters.
    plrSetClipboardTextHcall(std::string("secret\0tail", 11));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "secret");
    // What a user copies may be private, so the text must not reach the log.
    EXPECT_FALSE(log_->contains(XLOG_MODULE_PLR, "secret"));
}

// The guest boots as it does on the machine: it reads its properties (call 1)
// and reports its launcher (call 10) through the real "hcal" service.
TEST_F(PlrHcallHandlersTest, ScriptedBootThroughTheGuestCallService) {
    GuestHcall& hcal = hcal_;
    plrSetState(StartingKernel);
    uint32_t status = 99;
    // Two output areas with the buffer size between them: 4096 bytes for the text and 4 for its
    // length, the same three arguments that the direct test above passes.
    const GmsgArg props[] = {gmsgOut(4096), gmsgInt(4096), gmsgOut(4)};
    ASSERT_EQ(hcal.call(HCALL_GetProps, props, &status), 0);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(hcal.result(HCALL_GetProps, props), 0);
    // The text stands at the start of the response and ends with a zero, so it can be read as a C
    // string.
    std::string text(reinterpret_cast<const char*>(hcal.response().data()));
    EXPECT_NE(text.find("tvx.instance=A\n"), std::string::npos);
    EXPECT_EQ(plrGetState(), StartingAndroid);

    const GmsgArg shown[] = {gmsgStr(kLauncher), gmsgStr("Home"), gmsgStr("android")};
    ASSERT_EQ(hcal.call(HCALL_OnActivityDisplayed, shown, &status), 0);
    EXPECT_EQ(status, 0u);
    // Waits by pumping events, since the steps that belong to the GUI thread can run only while
    // this thread handles its queue.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return plrGetState() == Ready; }));
    // The same two messages as when the handler is called directly: first the clock, then the
    // announcement of the launcher.
    EXPECT_THAT(guestCalls(2), ElementsAre("1022()", "1041(1, com.tarvix.launcher, )"));
}

}  // namespace
