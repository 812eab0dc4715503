// Every handler of the player protocol, fed a packet through the endpoint's
// decode function: what it hands to the modules behind it and to the guest.
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <future>
#include <thread>

#include "ClbkFixture.h"
#include "IpcTestSupport.h"
#include "PlrGuardedState.h"
#include "QtTestSupport.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/Plr.h"
#include "plr/PlrBackend.h"
#include "xpl/Xpl.h"

namespace {

using namespace tvxtest;
using testing::ElementsAre;
using testing::IsEmpty;

// A point takes 16 bytes: id, state, then x and y as little-endian 32-bit floats. The bytes 00 00
// 20 41 are 0x41200000, which is 10.0.
const Bytes kTouchPoints = cat({u32(1), u32(0), hex("00 00 20 41"), hex("00 00 a0 41"),    // id 1 down at (10, 20)
                                u32(2), u32(1), hex("00 00 48 42"), hex("00 00 c8 42")});  // id 2 move at (50, 100)
// The fake records x, y and the final state, so the leading 9 does not appear in the expected call
// "imapHandleEventTablet(1, 2, 2)".
const Bytes kTabletPoint = cat({u32(9), hex("00 00 80 3f"), hex("00 00 00 40"), u32(2)});  // (1, 2) up

// Runs the handler on the calling thread, so a handler that waits blocks the caller, and tests of
// waiting call this through std::async. True does not mean that the handler acted: refused input
// and ignored resizes return true as well.
bool decode(const Bytes& packet, uint8_t* reply = nullptr, uint32_t replyLen = 0) {
    return plrDecodeAll(nullptr, packet.data(), uint32_t(packet.size()), reply, replyLen);
}

// One packet and everything it must cause. Both lists are compared whole, so an empty list demands
// that no such call is made, and guest holds only the calls this case adds to those of earlier
// cases.
struct Case {
    const char* what;
    Bytes packet;
    std::vector<std::string> calls;  // to the recording fakes, in order
    std::vector<std::string> guest;  // guest calls, in order
    std::function<void()> check = {};
};

class PlrClbkTest : public PlrGuestTest {};

// The cases share one player and run in order, so what one changes stays for the next: after 2022
// the configuration in memory answers de-DE. The app cache is empty here, which shows that the two
// packages of the 2007 cases get their activity without it. In the 2030 case of 20 bytes, one
// point uses 16 and the remaining 4 are dropped.
TEST_F(PlrClbkTest, EachHandlerForwardsItsCall) {
    // Without a running reader, the first case that calls the guest would block inside decode.
    startGuest();
    // The resize cases build on this width: x becomes 100 - 120 = -20 and the width 800 + 120 =
    // 920, so the right edge stays at 900. In the limits case x is already the smallest int and
    // the width the largest, and both must stay there instead of wrapping round.
    g_plr->adsBackend->setPExtendedBannerAdWidth(120);
    // clang-format off
    const std::vector<Case> cases = {
        {"2000", pkt(2000, {u32(1)}), {"plrStopPlayer(true, \"Close_by_MIM\", true)"}, {}},
        {"2002", pkt(2002, {u32(1)}), {"plrSetEcoMode(true)"}, {}},
        {"2003", pkt(2003, {u32(0)}), {"plrSetMuted(false)"}, {}},
        // The rectangle is the area beside the 120-pixel banner at the window's left.
        {"2004", pkt(2004, {u32(100), u32(50), u32(800), u32(450)}), {"plrResizeWindow(-20, 50, 920, 450)"}, {}},
        {"2004 at the int limits", pkt(2004, {u32(0x80000000u), u32(0), u32(0x7fffffffu), u32(1)}),
         {"plrResizeWindow(-2147483648, 0, 2147483647, 1)"}, {}},
        {"2005", pkt(2005, {str("gp"), str("com.a"), str("ex"), str("desk")}),
         {"plrLaunchAppStore(\"gp\", \"com.a\", \"ex\", \"desk\", true)"}, {}},
        {"2006", pkt(2006, {str("gp"), str("q w")}), {}, {"gcallLaunchAppStoreSearchRpc(gp, q w)"}},
        {"2007 the store", pkt(2007, {str("com.android.vending"), str("desk")}),
         {"plrIsAppLaunchAllowedHcall(\"com.android.vending\", false)"},
         {"gcallLaunchActivityRpc(com.android.vending, com.android.vending.AssetBrowserActivity, )"}},
        {"2007 the quest app", pkt(2007, {str("com.tarvix.quest"), str("desk")}),
         {"plrIsAppLaunchAllowedHcall(\"com.tarvix.quest\", false)"},
         {"gcallLaunchActivityRpc(com.tarvix.quest, com.tarvix.quest.QuestActivity, )"}},
        {"2008", pkt(2008, {str("https://x.example/")}), {}, {"gcallLaunchUrlRpc(https://x.example/)"}},
        {"2009", pkt(2009, {str("com.a")}), {}, {"gcallUninstallAppRpc(com.a)"}},
        {"2010", pkt(2010, {str("/t/a.apk"), u32(1), str("id1"), str("bridge"), str("com.a"), str("/t/a.zip")}),
         {"plrInstallApk(\"/t/a.apk\", true, \"id1\", \"bridge\", \"com.a\", \"/t/a.zip\", true)"}, {}},
        {"2010 without an archive", pkt(2010, {str("/t/a.apk"), u32(0), str("id1"), str("s"), str("com.a"), str("")}),
         {"plrInstallApk(\"/t/a.apk\", false, \"id1\", \"s\", \"com.a\", \"\", false)"}, {}},
        {"2011 down", pkt(2011, {u32(29), u32(1)}), {"imapHandleEventKey(1, 29, 0)"}, {}},
        {"2011 up", pkt(2011, {u32(29), u32(0)}), {"imapHandleEventKey(2, 29, 0)"}, {}},
        {"2012", pkt(2012, {u32(4), f64(0.5), f64(-2.25), u32(3)}), {"imapHandleEventMouse(1, 4, 0.5, -2.25, 3)"}, {}},
        {"2013", pkt(2013, {str("h\xc3\xa9llo")}), {"imapHandleEventIme(\"h\xc3\xa9llo\")"}, {}},
        {"2014", pkt(2014, {u32(5)}), {"plrInjectUiEvent(5)"}, {}},
        {"2015", pkt(2015, {str("Pie64"), str("Pie64_1 Pie64_2")}), {"mnsSyncStart(\"Pie64\", \"Pie64_1 Pie64_2\")"}, {}},
        {"2016", pkt(2016, {str("Pie64")}), {"mnsSyncStop(\"Pie64\")"}, {}},
        {"2017", pkt(2017, {}), {"plrUpdateWindowTitle()", "mnsOnConfChanged()", "plrStreamConfigurationChanged()"}, {}},
        {"2018", pkt(2018, {}), {"mnsOnMetaDataModified(false)"}, {}},
        {"2019", pkt(2019, {}), {"mnsOnSyncPauseResumeRequested()"}, {}},
        {"2020", pkt(2020, {u32(1), u32(7), u32(15)}), {"plrSetGuestVolume(true, 7, 15)"}, {}},
        {"2020 with maxLevel 0", pkt(2020, {u32(0), u32(7), u32(0)}), {}, {}},
        {"2021", pkt(2021, {}), {"mnsOnMacroLogsChanged()"}, {}},
        {"2022", pkt(2022, {str("de-DE")}), {"setPlayerLocale(\"en-US\", \"de-DE\")"}, {},
         [this] {
             // confGetString answers from memory while confText() reads the file, so the two
             // differ until a commit.
             EXPECT_EQ(confGetString("tvx.locale"), "de-DE");
             EXPECT_THAT(confText(), testing::HasSubstr("tvx.locale=\"en-US\""));  // not committed
         }},
        {"2023", pkt(2023, {str("u1"), str("tok-secret")}), {"plrCheckEffectUpdate(\"u1\", \"tok-secret\")"}, {}},
        {"2024", pkt(2024, {str("com.a"), str("desk"), str("id7")}), {},
         {"gcallAffiliateTrackingForPackageRpc(com.a, desk, id7)"}},
        {"2025", pkt(2025, {}), {}, {}},
        {"2026", pkt(2026, {str("cs1"), str("com.a")}), {"plrOnGetShareData(\"cs1\", \"com.a\")"}, {}},
        {"2027", pkt(2027, {u32(1)}), {}, {},
         [this] {
             EXPECT_TRUE(confGetBool("tvx.feature.kelvane"));
             EXPECT_THAT(confText(), testing::Not(testing::HasSubstr("kelvane")));  // not committed
         }},
        {"2028", pkt(2028, {}), {"plrOnboardingReloadMetaData()"}, {}},
        {"2029", pkt(2029, {str("a,b")}), {}, {},
         [] {
             // The packet's single string is split at the comma, so each part is a name in the
             // list and the whole string is not.
             EXPECT_TRUE(plrIsInstanceInShutdownList("a"));
             EXPECT_TRUE(plrIsInstanceInShutdownList("b"));
             EXPECT_FALSE(plrIsInstanceInShutdownList("a,b"));
         }},
        {"2030 two points", pkt(2030, {blk(kTouchPoints)}), {"imapHandleEventTouch(\"[1 0 10 20] [2 1 50 100]\")"}, {}},
        {"2030 20 bytes", pkt(2030, {blk(Bytes(kTouchPoints.begin(), kTouchPoints.begin() + 20))}),
         {"imapHandleEventTouch(\"[1 0 10 20]\")"}, {}},
        {"2030 no bytes", pkt(2030, {blk({})}), {"imapHandleEventTouch(\"\")"}, {}},
        {"2031", pkt(2031, {blk(kTabletPoint)}), {"imapHandleEventTablet(1, 2, 2)"}, {}},
        {"2032", pkt(2032, {}), {"plrUpdateMediaGalleryOnSignOut()"}, {}},
    };
    // clang-format on
    size_t guestSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearCalls();
        ASSERT_TRUE(decode(c.packet));
        EXPECT_EQ(calls(), c.calls);
        // guestCalls() returns everything since the start of the test, so the wait is for the
        // earlier total plus this case's own calls. After 2006 has made one call, the first 2007
        // case waits for two and compares from index 1.
        std::vector<std::string> guest = guestCalls(guestSoFar + c.guest.size());
        EXPECT_EQ(std::vector<std::string>(guest.begin() + long(guestSoFar), guest.end()), c.guest);
        // Counting what really arrived, not what was expected, keeps one surplus call from
        // shifting the comparison in the cases that follow.
        guestSoFar = guest.size();
        // Most cases leave check empty, and calling an empty std::function throws.
        if (c.check) c.check();
    }
}

// Mirrored input from a process this player does not follow reaches nobody.
TEST_F(PlrClbkTest, MirroredInputOutsideTheFollowedSyncIsRefused) {
    startGuest();
    // With -1, mnsIsBeingSyncedBy answers false for process 0, where these packets come from. The
    // table above sends the same packet types with the leader at 0, and there they get through.
    syncLeaderPid() = -1;
    for (const Bytes& packet : {pkt(2011, {u32(29), u32(1)}), pkt(2012, {u32(4), f64(0.5), f64(2), u32(0)}),
                                pkt(2013, {str("x")}), pkt(2014, {u32(1)}), pkt(2020, {u32(0), u32(7), u32(15)}),
                                pkt(2030, {blk(kTouchPoints)}), pkt(2031, {blk(kTabletPoint)})}) {
        clearCalls();
        ASSERT_TRUE(decode(packet));
        // The number at the start of the packet is printed to tell which one in the list failed.
        EXPECT_THAT(calls(), IsEmpty()) << ipcGetU32(packet.data());
    }
    // SetUp does not reset the leader, so it has to be put back here or later tests in the same
    // process would have their input refused.
    syncLeaderPid() = 0;
}

TEST_F(PlrClbkTest, BringToFrontAnswersTheWindowHandle) {
    uint8_t reply[8] = {};
    ASSERT_TRUE(decode(pkt(2001, {}, 8), reply, sizeof reply));
    EXPECT_THAT(calls(), ElementsAre("plrShowPlayer(true)"));
    // The 64-bit handle 0x123456789abc comes back low half first: 0x56789abc, then 0x1234. It
    // needs more than 32 bits, so a reply cut to one word would fail.
    EXPECT_EQ(toHex(Bytes(reply, reply + 8)), toHex(cat({u32(0x56789abcu), u32(0x1234u)})));
}

TEST_F(PlrClbkTest, ConfChangedReloadsTheFile) {
    // The file is rewritten behind the loaded configuration, which has no display name for A, so
    // the new value can only come from reading the file again.
    writeFile(conf_, "tvx.instance.A.display_name=\"Other\"\ntvx.instance.B.dpi=\"240\"\n");
    ASSERT_TRUE(decode(pkt(2017, {})));
    EXPECT_EQ(confGetString("tvx.instance.A.display_name"), "Other");
}

TEST_F(PlrClbkTest, TheEffectTokenIsNeverLogged) {
    log_->clear();
    ASSERT_TRUE(decode(pkt(2023, {str("u1"), str("tok-secret")})));
    // This line must exist, or the search below could pass simply because nothing was logged.
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "u1"));
    for (const std::string& t : log_->texts(XLOG_MODULE_PLR)) EXPECT_EQ(t.find("tok-secret"), std::string::npos) << t;
}

TEST_F(PlrClbkTest, ResizeIsIgnoredWhileHiddenOrStopping) {
    // Each condition is tested alone: the first pass hides a player that is Ready, the second
    // shows it again and sets Stopping. The hidden pass has to come first, because the state is
    // not set back between them.
    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden" : "stopping");
        log_->clear();
        clearCalls();
        g_plr->isHidden = hidden;
        if (!hidden) plrSetState(Stopping);
        ASSERT_TRUE(decode(pkt(2004, {u32(100), u32(50), u32(800), u32(450)})));
        EXPECT_THAT(calls(), IsEmpty());
        EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR,
                                   "Ignore plrResizeWindowClbk function call  as Player is hidden or stopping"));
        // The rectangle must not be logged either, which shows that the handler gives up before it
        // reports the values.
        EXPECT_FALSE(log_->contains(XLOG_MODULE_PLR, "x = 100"));
    }
}

// The banner's width is set by the UI while the IPC thread resizes; a race
// here shows under ThreadSanitizer.
TEST_F(PlrClbkTest, ResizeReadsTheBannerWidthWhileTheUiSetsIt) {
    std::atomic<bool> done{false};
    std::thread ui([&] {
        // The width alternates between 0 and 120 until the resizes are done.
        for (int n = 0; !done; n = (n + 1) % 2) g_plr->adsBackend->setPExtendedBannerAdWidth(n * 120);
    });
    for (int k = 0; k < 50; ++k) ASSERT_TRUE(decode(pkt(2004, {u32(100), u32(50), u32(800), u32(450)})));
    done = true;
    // The thread uses the local flag and adsBackend, which TearDown releases, so it must end
    // before the test does.
    ui.join();
    // Both outcomes use one width for the whole rectangle. A call such as (-20, 50, 800, 450)
    // would mean that x and the width were computed from two different reads.
    for (const std::string& call : calls())
        EXPECT_THAT(call, testing::AnyOf("plrResizeWindow(100, 50, 800, 450)", "plrResizeWindow(-20, 50, 920, 450)"));
}

TEST_F(PlrClbkTest, LaunchLooksTheActivityUpInTheAppCache) {
    startGuest();
    // This package has no built-in activity, so the name in the expected calls has to come from
    // this entry.
    apps_.apps.push_back({"com.game", "com.game.Main"});
    ASSERT_TRUE(decode(pkt(2007, {str("com.game"), str("desk")})));
    ASSERT_TRUE(decode(pkt(2007, {str("com.game"), str("bridge")})));
    EXPECT_THAT(guestCalls(2), ElementsAre("gcallLaunchActivityRpc(com.game, com.game.Main, )",
                                           "gcallLaunchActivityRpc(com.game, com.game.Main, )"));
    // The first request's source stays until the activity is displayed.
    EXPECT_EQ(plrtest::cmdLaunchPackages(),
              (std::map<std::string, std::pair<std::string, bool>>{{"com.game", {"desk", true}}}));
}

TEST_F(PlrClbkTest, LaunchOfAnAppOutsideTheCacheSendsNothing) {
    log_->clear();
    startGuest();
    ASSERT_TRUE(decode(pkt(2007, {str("com.none"), str("desk")})));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Launchable Activity not found for package com.none in appc"));
    // Not even plrIsAppLaunchAllowedHcall is recorded, so the lookup comes before the question
    // whether the launch is allowed.
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_TRUE(plrtest::cmdLaunchPackages().empty());
    // Nothing was sent before the next call.
    ASSERT_TRUE(decode(pkt(2008, {str("u")})));
    // A launch sent earlier would stand before this call in the list. That proves the absence
    // without waiting for a timeout.
    EXPECT_THAT(guestCalls(1), ElementsAre("gcallLaunchUrlRpc(u)"));
}

TEST_F(PlrClbkTest, ARefusedLaunchIsRecordedButNotSent) {
    log_->clear();
    startGuest();
    apps_.apps.push_back({"com.game", "com.game.Main"});
    // SetUp sets this back to true for the next test.
    plrfake::g_launchAllowed = false;
    ASSERT_TRUE(decode(pkt(2007, {str("com.game"), str("desk")})));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "AppLaunch not allowed for package com.game"));
    // The source is kept even though the launch is refused, unlike for a package that is missing
    // from the cache, which leaves no entry.
    EXPECT_EQ(plrtest::cmdLaunchPackages().count("com.game"), 1u);
    ASSERT_TRUE(decode(pkt(2008, {str("u")})));
    EXPECT_THAT(guestCalls(1), ElementsAre("gcallLaunchUrlRpc(u)"));
}

TEST_F(PlrClbkTest, TheFirstLaunchWaitsUntilThePlayerIsReady) {
    startGuest();
    // Replaces the fulfilled promise from SetUp with an open one. The state is still Ready, so it
    // is the promise that holds the launch back.
    g_plr->readyPromise = std::promise<int>();
    auto first = std::async(std::launch::async, [] {
        return decode(pkt(2007, {str("com.android.vending"), str("s")}));
    });
    // A timeout is the wanted result here: after 100 ms the handler must still be waiting.
    EXPECT_EQ(first.wait_for(kBlocked), std::future_status::timeout);
    EXPECT_TRUE(reader_.messages().empty());
    g_plr->readyPromise.set_value(0);
    ASSERT_EQ(first.wait_for(kLong), std::future_status::ready);
    EXPECT_TRUE(first.get());
    EXPECT_EQ(guestCalls(1).size(), 1u);
    // The future is taken: a later request does not wait on it.
    g_plr->readyPromise = std::promise<int>();
    (void)g_plr->readyPromise.get_future();
    // The new promise never gets a value and its future is already taken, so waiting on it would
    // hang and asking for the future again would throw. The second request can finish only if it
    // does neither.
    auto second = std::async(std::launch::async, [] {
        return decode(pkt(2007, {str("com.android.vending"), str("s")}));
    });
    ASSERT_EQ(second.wait_for(kLong), std::future_status::ready);
    EXPECT_EQ(guestCalls(2).size(), 2u);
}

TEST_F(PlrClbkTest, TheLaunchWaitEndsWhenThePlayerStops) {
    log_->clear();
    startGuest();
    // This promise is never fulfilled, so only the change to Stopping can end the wait.
    g_plr->readyPromise = std::promise<int>();
    plrSetState(StartingAndroid);
    // The future from std::async blocks in its destructor until the task ends, so a launch that
    // never returned would hang the test after the failed assertion.
    auto launch = std::async(std::launch::async, [] {
        return decode(pkt(2007, {str("com.android.vending"), str("s")}));
    });
    EXPECT_EQ(launch.wait_for(kBlocked), std::future_status::timeout);
    plrSetState(Stopping);
    ASSERT_EQ(launch.wait_for(kLong), std::future_status::ready);
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "the player is stopping; com.android.vending is not launched"));
    // The handler leaves before it asks whether the launch is allowed, so neither the fakes nor
    // the guest see anything.
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_TRUE(reader_.messages().empty());
}

TEST_F(PlrClbkTest, AGuestCallWaitingForTheGuestEndsWhenThePlayerStops) {
    log_->clear();
    // The guest posts no buffer: the call waits until the player stops.
    auto url = std::async(std::launch::async, [] { return decode(pkt(2008, {str("https://x.example/")})); });
    EXPECT_EQ(url.wait_for(kBlocked), std::future_status::timeout);
    plrSetState(Stopping);
    ASSERT_EQ(url.wait_for(kLong), std::future_status::ready);
    // The message comes from the gcall module, not the player's: the handler had already passed
    // the call on, and the wait that ended was the one for the guest.
    EXPECT_TRUE(log_->contains(XLOG_MODULE_GCALL, "the player is stopping"));
}

}  // namespace

namespace {

using namespace tvxtest;

// Holds the tests that make their guest calls first and start the reader afterwards.
class PlrGuestWaitTest : public PlrGuestTest {};

TEST_F(PlrGuestWaitTest, SendersWaitingUnderTheStateMutexAndWithoutItBothGetThrough) {
    // The stop path holds the state's mutex while it may call the guest; a
    // second sender's check for the stop must not lock the two against each other.
    auto underState = std::async(std::launch::async, [] {
        // The lock is held for the whole guest call, so anything on the other sender's path that
        // needed this mutex while it blocked the first sender would stop both.
        XplLock lock(g_plr->stateMutex);
        gcallLaunchUrlRpc("a");
    });
    auto other = std::async(std::launch::async, [] { gcallLaunchUrlRpc("b"); });
    // The 100 ms also give both senders time to be waiting before the reader starts.
    EXPECT_EQ(other.wait_for(kBlocked), std::future_status::timeout);
    startGuest();
    ASSERT_EQ(underState.wait_for(kLong), std::future_status::ready);
    ASSERT_EQ(other.wait_for(kLong), std::future_status::ready);
    // Which sender goes first is up to the scheduler, so only the number of calls is checked, not
    // their order.
    EXPECT_EQ(guestCalls(2).size(), 2u);
}

// The GUI thread's calls reach a guest that has not posted yet in the order made, whether they
// went through the backend's queue or straight to gcall, and the thread never waits for them.
TEST_F(PlrGuestWaitTest, TheGuiThreadsCallsKeepTheirOrderThroughEitherPath) {
    qtApp();
    for (int volume = 1; volume <= 6; ++volume) {
        // Odd volumes go through the backend's queue with mute on, even ones straight to gcall
        // with mute off, so the first argument in the expected list shows which path a call took.
        const bool mute = volume % 2 == 1;
        if (mute)
            plrBackendSendToGuest([volume] { gcallSetVolumeRpc(true, volume); });
        else
            gcallSetVolumeRpc(false, volume);
    }
    // The reader starts only after all six calls are made. If either path waited for the guest,
    // the loop above would never finish.
    startGuest();
    // The volumes must arrive as 1 to 6. If one path overtook the other, the even and odd numbers
    // would bunch together or change places.
    EXPECT_THAT(guestCalls(6),
                ElementsAre("gcallSetVolumeRpc(1, 1)", "gcallSetVolumeRpc(0, 2)", "gcallSetVolumeRpc(1, 3)",
                            "gcallSetVolumeRpc(0, 4)", "gcallSetVolumeRpc(1, 5)", "gcallSetVolumeRpc(0, 6)"));
}

}  // namespace
