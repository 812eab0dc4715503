// The RTC engine of the live stream over the engine stand-in's test side: the
// call order and arguments of a start, a failure at each step with a safe
// release after it, the capture region, the audio switch and the release.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "GuiTestSupport.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "agora/AgoraSim.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLiveStream.h"
#include "xpl/Xlog.h"

namespace {

// Starts and releases the stream's RTC engine against a simulator that records engine calls as
// lines of text, and compares those lines with expected lists. The engine, the channel settings,
// the capture geometry and the simulator's scripted results are process-wide, so the fixture
// releases and resets them around a test. Settings, geometry and scripted results have to be in
// place before plrCreateAgoraEngine, whose call order and arguments depend on them. Engine events
// arrive on another thread, so a test waits for the simulator to go idle before it reads the log
// for them.
constexpr int kPlr = XLOG_MODULE_PLR;
// The same id shows up in decimal in the recorded calls: 0x2a00007 is 44040199, the window that
// kStart expects to be captured.
constexpr agora::rtc::view_t kMainWindow = 0x2a00007;

using Calls = std::vector<std::string>;

class RtcTest : public testing::Test {
protected:
    // The failure test also calls this by hand for its cases, so it must work on a fixture that is
    // already set up. The release comes before the reset, so the calls that end a leftover engine
    // are not in the new test's record.
    void SetUp() override {
        tvxtest::guiApp();
        plrReleaseAgoraEngine();
        agora::sim::reset();
        g_plr->mainWindowHandle = kMainWindow;
        // The wanted window stands between two others, so a start that took the first or the last
        // source would capture the wrong one.
        agora::sim::setSources({0x11, kMainWindow, 0x33});
        plrSetRtcChannelConfig("ch-1", "rtc-app", "cert-9", "tok-7", "https://watch.example/s1");
        // For a start the region becomes 0,32,1280,720: renderX 12 is not used, and the top is
        // inputTopOffset 32 times the ratio 1.0, not renderY 48.
        PlrCaptureGeometry g;
        g.renderX = 12;
        g.renderY = 48;
        g.renderWidth = 1280;
        g.renderHeight = 720;
        g.inputTopOffset = 32;
        g.devicePixelRatio = 1.0;
        plrRtcSetCaptureGeometry(g);
        // Cleared last, so lines logged by the release above cannot satisfy a test's check.
        log_.clear();
    }
    // The reset also drops scripted results; without it a failure set by one case would still hold
    // in the next.
    void TearDown() override {
        plrReleaseAgoraEngine();
        agora::sim::reset();
    }
    // The calls since the last clear, with the factory's and the release's.
    static Calls calls() { return agora::sim::calls(); }
    tvxtest::LogCapture log_;
};

// The whole record of a successful start, 13 entries; neighbouring literals without a comma
// between them form one entry. Positions matter as well as texts, because the failure test takes
// the first entries as the expected record of a start that broke off.
const Calls kStart = {
    "createAgoraRtcEngine",
    "initialize handler=1 appId=rtc-app context=0 profile=1 license=null scenario=0 area=4294967295 "
    "log=null,2048,1 priority=- egl=0 domainLimit=0 extensions=1",
    "setChannelProfile 1",
    "setClientRole 1",
    "queryInterface 4",
    "enableLocalAudio 1",
    "enableLoopbackRecording 1 device=null",
    "enableLocalVideo 0",
    "joinChannel token=tok-7 channel=ch-1 info=null uid=1",
    "getScreenCaptureSources thumb=300x300 icon=300x300 screens=0",
    "startScreenCaptureByWindowId window=44040199 region=0,32,1280,720 size=1920x1080 fps=24 bitrate=0 cursor=1 "
    "focus=0 excluded=0 highlight=1,16777215,1",
    "updateChannelMediaOptions camera=0 microphone=1 screen=1 subAudio=1 subVideo=0 role=1 profile=1",
    "setScreenCaptureScenario 2",
};

TEST_F(RtcTest, AStartCallsTheEngineInOrderAndTheReleaseStopsTheCaptureOnce) {
    ASSERT_TRUE(plrCreateAgoraEngine());
    EXPECT_EQ(calls(), kStart);
    EXPECT_TRUE(plrRtcEngineInitialised());
    // The join is reported on the engine's own thread, and only logged.
    agora::sim::waitIdle();
    EXPECT_TRUE(log_.contains(kPlr, "Agora::: Host joined the channel"));

    // From here the record holds the release alone. The list compared below has one stop and one
    // release although the function is called twice, so the second call must find nothing to end.
    agora::sim::clearCalls();
    plrReleaseAgoraEngine();
    plrReleaseAgoraEngine();
    EXPECT_EQ(calls(), (Calls{"stopScreenCapture", "release sync=0"}));
    EXPECT_FALSE(plrRtcEngineInitialised());
    EXPECT_TRUE(log_.contains(kPlr, "Agora::: Host left the channel"));
    // The credentials never reach the log.
    for (const std::string& line : log_.texts(kPlr)) {
        EXPECT_EQ(line.find("tok-7"), std::string::npos) << line;
        EXPECT_EQ(line.find("cert-9"), std::string::npos) << line;
    }
}

// Runs a table of starts that break off at different steps. A case passes when the record is a
// prefix of kStart, the error line is logged, and the engine is left in the state that the later
// release expects.
TEST_F(RtcTest, AFailureAtEachStepReturnsFalseLogsItsCodeAndLeavesASafeRelease) {
    struct Case {
        const char* name;
        void (*script)();
        const char* log;     // the error line, or "" for none
        size_t callsBefore;  // how many of the start's calls ran
        bool initialised;    // left for the release to end
    };
    // callsBefore includes the call that fails: joinChannel is the ninth entry of kStart, so the
    // join case has 9. In the case without a matching window the list was fetched, which makes 10,
    // and the capture was not tried.
    const Case cases[] = {
        {"no engine", [] { agora::sim::setFactoryGivesNone(true); }, "", 1, false},
        {"initialize", [] { agora::sim::setResult("initialize", -3); }, "Agora::: initialization error: -3", 2, false},
        {"join", [] { agora::sim::setResult("joinChannel", -17); }, "Agora::: connection error in joining channel: -17",
         9, true},
        {"no source list", [] { agora::sim::setNoSourceList(true); }, "Agora::: No window screens found", 10, true},
        {"no matching window",
         [] {
             agora::sim::setSources({0x11, 0x33});
         },
         "Agora::: Error occurred in initializing engine or capturing handle.", 10, true},
        {"capture", [] { agora::sim::setResult("startScreenCaptureByWindowId", -5); },
         "Agora::: Error occurred in starting streaming, error code: -5", 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's own functions give a case a fresh simulator and an empty log, as all cases
        // share one test body.
        SetUp();
        c.script();
        EXPECT_FALSE(plrCreateAgoraEngine());
        Calls expected(kStart.begin(), kStart.begin() + c.callsBefore);
        // A failed initialisation releases the engine at once.
        if (std::string(c.name) == "initialize") expected.push_back("release sync=0");
        EXPECT_EQ(calls(), expected);
        if (*c.log) {
            EXPECT_TRUE(log_.contains(kPlr, c.log));
        } else {
            // Without an engine object nothing may be logged under the engine's prefix, so the
            // prefix alone is searched for.
            EXPECT_FALSE(log_.contains(kPlr, "Agora::: "));
        }
        EXPECT_EQ(plrRtcEngineInitialised(), c.initialised);
        agora::sim::clearCalls();
        plrReleaseAgoraEngine();
        // An engine that got past its initialisation is still held after the failure, and the
        // release stops the capture even if none was started. After a failed initialisation the
        // engine is already gone and the release makes no call.
        EXPECT_EQ(calls(), c.initialised ? Calls({"stopScreenCapture", "release sync=0"}) : Calls{});
        TearDown();
    }
}

// The media-engine interface outlives the engine: a query that fails keeps the
// one held, and the start goes on with it.
TEST_F(RtcTest, AFailedMediaEngineQueryKeepsTheHeldInterface) {
    ASSERT_TRUE(plrCreateAgoraEngine());
    plrReleaseAgoraEngine();
    agora::sim::clearCalls();
    agora::sim::setResult("queryInterface", -2);
    // A baseline is compared instead of a fixed number, since the first start may itself have
    // replaced an interface held from an earlier test.
    const int released = agora::sim::mediaEnginesReleased();
    EXPECT_TRUE(plrCreateAgoraEngine());
    // The failing query is still recorded, so the whole list matches a normal start; the unchanged
    // count below shows that the held interface was not given up.
    EXPECT_EQ(calls(), kStart);
    EXPECT_EQ(agora::sim::mediaEnginesReleased(), released);
    EXPECT_FALSE(log_.contains(kPlr, "Error in plrSetupMediaEngine"));
}

// Computes regions without an engine. For offset 45 at ratio 1.25 the product is 56.25 and the top
// is 56. Width and height stay unscaled at any of the ratios, and x is 0 for a start but renderX
// for an update.
TEST_F(RtcTest, TheRegionsTopIsTheOffsetScaledAndTruncatedAndItsXFollowsTheDisplayOnUpdate) {
    struct Case {
        int offset;
        double ratio;
        int y;
    };
    for (const Case& c : {Case{40, 1.5, 60}, Case{45, 1.25, 56}, Case{0, 2.0, 0}, Case{33, 1.0, 33}}) {
        PlrCaptureGeometry g;
        g.renderX = 70;
        g.renderWidth = 800;
        g.renderHeight = 450;
        g.inputTopOffset = c.offset;
        g.devicePixelRatio = c.ratio;
        const PlrCaptureRegion start = plrRtcCaptureRegion(g, false);
        const PlrCaptureRegion update = plrRtcCaptureRegion(g, true);
        EXPECT_EQ(start.y, c.y) << c.offset << " at " << c.ratio;
        EXPECT_EQ(update.y, c.y);
        EXPECT_EQ(start.x, 0);
        EXPECT_EQ(update.x, 70);
        EXPECT_EQ(start.width, 800);
        EXPECT_EQ(start.height, 450);
    }
}

TEST_F(RtcTest, RegionUpdatesAndAudioSwitchesActOnlyOnAnInitialisedEngine) {
    plrUpdateScreenCaptureRegion();
    plrSetStreamAudioMuted(true);
    ASSERT_TRUE(plrCreateAgoraEngine());
    agora::sim::clearCalls();

    // Muting switches the local audio off and unmuting switches it on, while the loopback
    // recording is enabled again both times.
    plrSetStreamAudioMuted(true);
    plrSetStreamAudioMuted(false);
    EXPECT_EQ(calls(), (Calls{"enableLocalAudio 0", "enableLoopbackRecording 1 device=null", "enableLocalAudio 1",
                              "enableLoopbackRecording 1 device=null"}));
    agora::sim::clearCalls();
    PlrCaptureGeometry moved;
    moved.renderX = 90;
    moved.renderWidth = 640;
    moved.renderHeight = 360;
    moved.inputTopOffset = 40;
    moved.devicePixelRatio = 1.5;
    plrRtcSetCaptureGeometry(moved);
    plrUpdateScreenCaptureRegion();
    // The update may reach the engine later than the call returns, so the event loop is pumped
    // until a call is recorded. Its top is 40 times 1.5, which is 60, and its x is the new
    // renderX.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !agora::sim::calls().empty(); }));
    EXPECT_EQ(calls(), (Calls{"updateScreenCaptureRegion 90,60,640,360"}));

    plrReleaseAgoraEngine();
    agora::sim::clearCalls();
    plrUpdateScreenCaptureRegion();
    plrSetStreamAudioMuted(false);
    // The absence of a call cannot be waited for, so a short fixed time lets a stray one from
    // another thread appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls(), Calls{});
}

TEST_F(RtcTest, EachStartAsksTheFactoryAgainAndTheHandlersEventsOnlyLog) {
    ASSERT_TRUE(plrCreateAgoraEngine());
    // Taken after the first start, so the difference checked below comes from the second start
    // alone.
    const int released = agora::sim::mediaEnginesReleased();
    // A second start without a stop ends the first engine before its handler goes.
    ASSERT_TRUE(plrCreateAgoraEngine());
    const Calls all = calls();
    EXPECT_EQ(std::count(all.begin(), all.end(), "createAgoraRtcEngine"), 2);
    EXPECT_EQ(std::count(all.begin(), all.end(), "release sync=0"), 1);
    // The interface is kept across starts: the new one replaces it and the old one is released.
    EXPECT_EQ(agora::sim::mediaEnginesReleased(), released + 1);

    log_.clear();
    agora::sim::clearCalls();
    agora::sim::fire(agora::sim::Event::UserJoined);
    agora::sim::fire(agora::sim::Event::UserOffline);
    agora::sim::fire(agora::sim::Event::LeaveChannel);
    agora::sim::fire(agora::sim::Event::JoinChannelSuccess);
    agora::sim::waitIdle();
    EXPECT_TRUE(log_.contains(kPlr, "Agora::: Remote user joined the channel"));
    EXPECT_TRUE(log_.contains(kPlr, "Agora::: Remote user left the channel"));
    EXPECT_TRUE(log_.contains(kPlr, "Agora::: Host left the channel"));
    EXPECT_TRUE(log_.contains(kPlr, "Agora::: Host joined the channel"));
    // The events produce log lines but no engine calls, and even the leave event does not mark the
    // engine as ended; that is left to the release.
    EXPECT_EQ(calls(), Calls{});
    EXPECT_TRUE(plrRtcEngineInitialised());
}

TEST_F(RtcTest, TheChannelSettingsAreKeptUntilTheNextOnes) {
    // The five values differ, so the joined text "abcde" also shows that no two settings were
    // swapped.
    plrSetRtcChannelConfig("a", "b", "c", "d", "e");
    const PlrRtcConfig c = plrGetRtcChannelConfig();
    EXPECT_EQ(c.channelId + c.appId + c.appCertificate + c.rtcToken + c.liveSteamShareUrl, "abcde");
}

}  // namespace
