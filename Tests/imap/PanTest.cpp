// The mouse-look runtimes through the simulated guest's input agent: Pan's
// states, recentres, shooting, look-around, hold mode, tap holds, the stick,
// the built-in curve and focus, and LockCursor's cursor lock.
#include <gmock/gmock.h>

#include <algorithm>

#include "GuestFixture.h"
#include "imap/ImapRtPan.h"
#include "imap/ImapSpline.h"
#include "imap/ImapUtils.h"

namespace imaptest {
namespace {

using testing::ElementsAre;

// Drives the Pan and LockCursor runtimes with keys, mouse moves and ticks of a fake clock, and
// compares what the guest's input agent received with positions worked out by hand. A test adds
// its controls, calls apply() to build the runtimes and then starts the pan. From there landed(n)
// reads on from where the last call stopped, so a point left unread turns up in the next
// expectation. Calls to the player window, the guest's mouse and the host's input go to a shared
// log read through calls(). The expected numbers rest on a 1280 by 720 window, where one percent
// is 12.8 pixels across and 7.2 down.
constexpr int kMove = 3, kLeftDown = 4, kLeftUp = 5, kRightDown = 8, kRightUp = 9;
constexpr int kKeyD = 49, kKeyE = 50;

class PanTest : public GuestPointerTest {
protected:
    // A Pan on the screen's centre: A starts and stops, B looks around from
    // (30, 40), C suspends; the left button shoots at (70, 60).
    ImapControlPan* addPan(int32_t tweaks) {
        auto c = std::make_unique<ImapControlPan>();
        c->x = 50, c->y = 50;
        c->keyStartStop = imapMakeKeyBindings("A", "");
        c->keyLookAround = imapMakeKeyBindings("B", "");
        c->keySuspend = imapMakeKeyBindings("C", "");
        c->lookAroundX = 30, c->lookAroundY = 40;
        c->lButtonX = 70, c->lButtonY = 60;
        c->tweaks = tweaks;
        // The fixture takes ownership; the returned pointer is for setting further fields before
        // apply() builds the runtime.
        return add(std::move(c));
    }
    ImapRtPan* pan() { return runtime<ImapRtPan>(); }
    // Starts the pan: its finger lands on the centre.
    void startPan() {
        // The press alone starts the pan. The release leaves A up, so that a later press can stop
        // the pan again.
        key(1, kKeyA);
        key(2, kKeyA);
        // Reading the landing here means that a test's next landed() begins with whatever follows
        // the start.
        ASSERT_THAT(landed(1), ElementsAre(guestAt(50, 50)));
    }
};

TEST_F(PanTest, AMovePastTheEdgeLiftsReLandsAndGoesOnByTheLatestIncrement) {
    addPan(0);
    apply();
    startPan();
    // The raw mouse starts at the pixel of the reset point: 50 % of 1280 by 720 is (640, 360).
    EXPECT_THAT(calls(), ElementsAre("rawMouse(1,0,640,360)", "showCursor(0)", "clip(1,0)"));
    mouseAt(kMove, 960, 360);   // 320 pixels: a quarter of the width
    mouseAt(kMove, 1280, 360);  // exactly 100 %
    // 1293 is 653 pixels from the centre, so the finger would stand at 50 + 653 / 12.8 = 101.02.
    // Only the last 13 pixels, from 1280 to 1293, count after the recentre, which gives 51.02.
    mouseAt(kMove, 1293, 360);  // 101 %: recentre, and 13 pixels on from the centre
    EXPECT_THAT(landed(5),
                ElementsAre(guestAt(75, 50), guestAt(100, 50), kLifted, guestAt(50, 50), guestAt(50 + 13 / 12.8, 50)));
    // The x pixel stays at 1293, so the finger keeps its 51.02 across while it moves down by
    // 17.78.
    mouseAt(kMove, 1293, 488);  // 128 pixels down: 128 / 720 of the height
    EXPECT_THAT(landed(1), ElementsAre(guestAt(50 + 13 / 12.8, 50 + 12800.0 / 720)));
    EXPECT_EQ(callUnderLock(), "");
}

TEST_F(PanTest, EachBoundsTweakDecidesWhereTheFingerIsPutBack) {
    // The cases mostly come in pairs on either side of a limit. With 0x4, pixel 540 is 42.2 % and
    // recentres while 720 is 56.25 % and does not; 0x400 does the same for the height. With 0x10
    // the finger may pass the edge by some way: 101.02 % stays, 110.9 % does not.
    struct Case {
        int32_t tweaks;
        int px, py;
        bool recentres;
    } cases[] = {
        {0, 1293, 360, true},
        {0, 1280, 0, false},
        {0x2, 1293, 360, false},
        {0x4, 540, 360, true},
        {0x4, 720, 360, false},
        {0x400, 640, 350, true},
        {0x400, 0, 370, false},
        {0x10, 1420, 360, true},
        {0x10, 1293, 360, false},
        {0x2 | 0x2000, 760, 360, true},
        {0x2 | 0x2000, 740, 360, false},
        {0x2 | 0x1, 700, 360, true},
    };
    for (const Case& k : cases) {
        clearControls();
        auto* c = addPan(k.tweaks);
        // It is set in every case but counts only with 0x2000: the plain 0x2 case goes 653 pixels
        // right and stays. With the bit, 740 is exactly 100 pixels from 640 and still allowed,
        // while 760 is 120 and recentres.
        c->right = 100;  // pixels the finger may go right of the reset point (0x2000)
        apply();
        startPan();
        // Only the clock moves here, without ticks, so the next mouse move is what finds the 200
        // ms gap. The same 0x2 without this bit does not recentre.
        if (k.tweaks & 0x1) advance(200 * kMs);
        mouseAt(kMove, k.px, k.py);
        imapTick();
        // A recentre sends three points, namely the lift, the reset point and the place moved on
        // to; a plain move sends one. The first point therefore tells the two outcomes apart.
        std::vector<GuestPoint> got = landed(k.recentres ? 3 : 1);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.size(), k.recentres ? 3u : 1u) << std::hex << k.tweaks << std::dec << " " << k.px;
        EXPECT_EQ(got[0] == kLifted, k.recentres) << std::hex << k.tweaks << std::dec << " " << k.px;
        // Dropping the controls lifts the finger that is still down. Reading that lift keeps it
        // out of the next case, whose startPan() expects the landing first.
        imapSetControls({}, "");
        EXPECT_THAT(landed(1), ElementsAre(kLifted));
    }
}

TEST_F(PanTest, ANudgeSwipesRightAndBackBeforePanning) {
    auto* c = addPan(0x10000);
    // Percent per second: 10 * 0.016 s = 0.16 for a tick of 16 ms.
    c->speed = 10;  // 0.16 % a tick
    c->activationTimeMs = 40;
    apply();
    key(1, kKeyA);
    EXPECT_EQ(pan()->state, ImapRtPan::Nudge);
    // Three ticks, at 16, 32 and 48 ms; the last is the first one beyond the 40 ms activation
    // time. The landing from the key press has not been read yet, so it heads the four points
    // below.
    tickFor(48);
    EXPECT_EQ(pan()->state, ImapRtPan::Active);
    EXPECT_THAT(landed(4), ElementsAre(guestAt(50, 50), guestAt(50.16, 50), guestAt(50, 50), guestAt(50, 50)));
}

TEST_F(PanTest, AnIdlePanTapsItsTapPoint) {
    auto* c = addPan(0x8000);
    c->tapX = 20, c->tapY = 80;
    apply();
    startPan();
    tickFor(160);
    EXPECT_EQ(agent_.count(), seen_) << "the finger rests on the reset point: no tap";
    // 60 pixels off the centre, so the finger no longer rests on the reset point and the idle time
    // starts to matter.
    mouseAt(kMove, 700, 360);
    landed(1);
    tickFor(96);  // 96 ms without a move
    EXPECT_EQ(agent_.count(), seen_);
    // 112 ms in all, which crosses the limit that 96 ms did not reach. The tap uses slot 1, so the
    // pan's own finger stays where it is in slot 0.
    tickFor(16);
    EXPECT_THAT(landed(2, 1), ElementsAre(guestAt(20, 80), kLifted));
}

TEST_F(PanTest, LookingAroundPansFromItsOwnPointAndNeverRecentres) {
    addPan(0);
    apply();
    startPan();
    // The pan finger goes up on the press, before it is known whether the key will be held long
    // enough to look around.
    key(1, kKeyB);
    EXPECT_THAT(landed(1), ElementsAre(kLifted));
    tickFor(96);
    EXPECT_EQ(pan()->state, ImapRtPan::LookAroundPressed) << "the look key waits 100 ms";
    tickFor(16);
    EXPECT_EQ(pan()->state, ImapRtPan::LookAround);
    mouseAt(kMove, 384 + 128, 288);  // from the look point's pixel (384, 288)
    // 909 pixels would put the finger at 30 + 71.02 = 101.02 %. A point is still sent, but it
    // repeats the last place inside the screen instead of lifting.
    mouseAt(kMove, 384 + 909, 288);  // past the edge: the finger stays
    EXPECT_THAT(landed(3), ElementsAre(guestAt(30, 40), guestAt(40, 40), guestAt(40, 40)));
    key(2, kKeyB);
    EXPECT_THAT(landed(1), ElementsAre(kLifted));
    advance(20 * kMs);
    mouseAt(kMove, 700, 360);  // within 50 ms of the release: nothing
    // 60 ms after the release, so the same move now counts. It lands on the reset point itself;
    // the 60 pixels between 640 and 700 are not added.
    advance(40 * kMs);
    mouseAt(kMove, 700, 360);
    EXPECT_THAT(landed(1), ElementsAre(guestAt(50, 50))) << "the next move restarts on the centre";
    EXPECT_EQ(pan()->state, ImapRtPan::Active);
}

TEST_F(PanTest, ALookKeyTappedWithin100MsNeverLooksAround) {
    addPan(0);
    apply();
    startPan();
    key(1, kKeyB);
    tickFor(48);
    key(2, kKeyB);
    // Well past the 100 ms the look key waits, which shows that the release cancelled the wait and
    // not merely delayed it. The two points read below leave no room for a landing at the look
    // point.
    tickFor(160);
    EXPECT_EQ(pan()->state, ImapRtPan::LookAroundReleased);
    mouseAt(kMove, 640, 360);
    EXPECT_THAT(landed(2), ElementsAre(kLifted, guestAt(50, 50)));
    EXPECT_EQ(pan()->state, ImapRtPan::Active);
}

TEST_F(PanTest, WithLiftedRecentresTheFingerComesBackOnAMove20MsLater) {
    addPan(0x800);
    apply();
    startPan();
    mouseAt(kMove, 1293, 360);
    EXPECT_THAT(landed(1), ElementsAre(kLifted));
    // The first move comes 10 ms after the lift and the second 25 ms after it, one on each side of
    // the 20 ms.
    advance(10 * kMs);
    mouseAt(kMove, 1300, 360);
    advance(15 * kMs);
    mouseAt(kMove, 1300, 360);
    EXPECT_THAT(landed(1), ElementsAre(guestAt(50, 50))) << "nothing at 10 ms, the reset point at 25 ms";
    EXPECT_EQ(pan()->state, ImapRtPan::Active);
}

TEST_F(PanTest, ALostLiftIsSentAgainBeforeTheFingerReLands) {
    addPan(0);
    apply();
    startPan();
    mouseAt(kMove, 960, 360);
    EXPECT_THAT(landed(1), ElementsAre(guestAt(75, 50)));
    // From here the agent receives nothing, so the recentre at 1293 cannot deliver its lift and
    // the runtime has to remember that it is owed.
    ASSERT_EQ(agent_.disconnect(), 0);
    mouseAt(kMove, 1293, 360);  // the lift finds no guest
    mouseAt(kMove, 1300, 360);  // the finger stays up meanwhile
    EXPECT_TRUE(pan()->liftUnsent);
    ASSERT_EQ(agent_.connect(), 0);
    agent_.clear();
    // seen_ counts the agent's points already read, so it has to go back to zero together with the
    // cleared list; otherwise landed() would skip the first new ones.
    seen_ = 0;
    imapTick();
    EXPECT_THAT(landed(2), ElementsAre(kLifted, guestAt(50, 50))) << "the lift first, then the re-land";
    // On from the last move the guest saw (960): the motion meanwhile is kept.
    mouseAt(kMove, 1357, 360);
    // 1357 - 960 = 397 pixels, or 31.02 percent, added to the reset point.
    EXPECT_THAT(landed(1), ElementsAre(guestAt(50 + 397 / 12.8, 50)));
}

TEST_F(PanTest, TheLeftButtonShootsWithASecondFingerOrByRecentring) {
    addPan(0);
    auto* centred = addPan(0x100);
    centred->keyStartStop = imapMakeKeyBindings("D", "");
    apply();
    startPan();
    mouseAt(kLeftDown, 640, 360);
    mouseAt(kLeftUp, 640, 360);
    EXPECT_THAT(landed(2, 1), ElementsAre(guestAt(70, 60), kLifted)) << "the shoot finger, slot 1";

    key(1, kKeyA);  // stop the first, start the one that shoots by recentring
    // Runtimes stand in the order their controls were added, and pan() gives the first, so the
    // second is fetched by its index.
    auto* rt = static_cast<ImapRtPan*>(g_imap->runtimes[1].get());
    key(1, kKeyD);
    mouseAt(kLeftDown, 640, 360);
    EXPECT_EQ(rt->state, ImapRtPan::ShootCentred);
    mouseAt(kLeftUp, 640, 360);
    EXPECT_EQ(rt->state, ImapRtPan::Active);
    // The six points in order: the first pan's lift and the second's landing, then the lift and
    // the press at (70, 60) for the shot, then the lift and the return to the centre. One finger
    // does it all, where the first pan used a second one.
    EXPECT_THAT(landed(6), ElementsAre(kLifted, guestAt(50, 50), kLifted, guestAt(70, 60), kLifted, guestAt(50, 50)));
}

TEST_F(PanTest, InHoldModeTheRightButtonPansAndTheCursorGoesBack) {
    auto* c = addPan(0x20);
    c->keyStartStop = imapMakeKeyBindings("MouseRButton", "");
    apply();
    // Where the cursor stands before the pan takes the mouse; the cursorPos(200,100) expected at
    // the end is this place.
    mouseAt(kMove, 200, 100);
    mouseAt(kRightDown, 200, 100);
    EXPECT_THAT(landed(1), ElementsAre(guestAt(50, 50)));
    EXPECT_THAT(callsStartingWith("hostInput"), ElementsAre("hostInput(4,0)", "hostInput(64,0)", "hostInput(16,0)",
                                                            "hostInput(256,1)", "hostInput(256,2)"))
        << "no host button stays down when the pan takes the mouse";
    mouseAt(kMove, 960, 360);
    // Leaves only the release's own calls in the log, so the five button releases from the start
    // do not count against the single one expected next.
    clearCalls();
    mouseAt(kRightUp, 960, 360);
    EXPECT_THAT(landed(2), ElementsAre(guestAt(75, 50), kLifted));
    EXPECT_THAT(callsStartingWith("hostInput"), ElementsAre("hostInput(16,0)")) << "one right-button release";
    EXPECT_THAT(callsStartingWith("hostInput", false),
                ElementsAre("rawMouse(0,0,0,0)", "cursorPos(200,100)", "clip(0,0)", "showCursor(1)"));
    EXPECT_EQ(pan()->state, ImapRtPan::Inactive);
}

TEST_F(PanTest, TheCurveShapesHorizontalMotionOnlyInTheAppItIsFor) {
    addPan(0x4000);
    imapSetControls({controls_[0].get()}, "com.dts.freefire");
    const ImapSpline& curve = pan()->curve;
    const auto& in = imapPanCurveInputs();
    const auto& out = imapPanCurveOutputs();
    ASSERT_EQ(in.size(), 81u);
    ASSERT_EQ(out.size(), 81u);
    ASSERT_EQ(curve.size(), 81u);
    // The spline has to pass through its own knots, so each input must give back its output up to
    // rounding.
    for (size_t i = 0; i < in.size(); ++i) EXPECT_NEAR(imapSplineValue(curve, in[i]), out[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(in[51], 68040);
    EXPECT_DOUBLE_EQ(in[52], 7128000);
    EXPECT_NEAR(imapSplineValue(curve, 68040), 3577.2, 1e-9);
    EXPECT_NEAR(imapSplineValue(curve, 7128000), 3662.2, 1e-9);
    startPan();
    mouseAt(kMove, 640 + 135, 360);
    // The mirror image of the move before: 135 pixels left of the centre give the same 85.9 with
    // the sign turned. The 72 pixels down stay linear, 72 / 7.2 = 10 percent.
    mouseAt(kMove, 640 - 135, 360 + 72);
    EXPECT_THAT(landed(2), ElementsAre(guestAt(50 + 85.9 / 12.8, 50), guestAt(50 - 85.9 / 12.8, 60)));

    apply();  // another app: the bit does nothing
    EXPECT_THAT(landed(1), ElementsAre(kLifted)) << "the scheme change lifts the finger";
    EXPECT_TRUE(pan()->curve.empty());
    startPan();
    // The same 135 pixels as above now give the full 10.55 percent instead of 6.71.
    mouseAt(kMove, 640 + 135, 360);
    EXPECT_THAT(landed(1), ElementsAre(guestAt(50 + 135 / 12.8, 50)));
}

TEST_F(PanTest, TheLastOfTwoHoldingTapsResumesThePanAfterItsWait) {
    auto* c = addPan(0);
    c->waitAfterResetTime = 100;
    addTap(10, 10, "D")->tweaks = 1;
    addTap(20, 20, "E")->tweaks = 1;
    apply();
    startPan();
    key(1, kKeyD);
    EXPECT_EQ(pan()->state, ImapRtPan::PausedByTap);
    key(1, kKeyE);
    // The pan counts the taps that hold it. D and E make two, so releasing D leaves one and the
    // pan stays paused; only E's release starts the 100 ms wait.
    key(2, kKeyD);
    EXPECT_EQ(pan()->state, ImapRtPan::PausedByTap) << "one tap still holds";
    key(2, kKeyE);
    EXPECT_EQ(pan()->state, ImapRtPan::WaitAfterReset);
    tickFor(96);
    EXPECT_EQ(pan()->state, ImapRtPan::WaitAfterReset);
    tickFor(16);
    EXPECT_EQ(pan()->state, ImapRtPan::Active);
    {
        // The function is called directly instead of through an entry point, so the test takes the
        // input lock itself.
        std::lock_guard lock(g_imap->imapMutex);
        imapRtPanActivate(pan(), true);  // a release without its press leaves the count at zero
    }
    // If the extra release had taken the count to -1, this press would only bring it back to 0 and
    // the pan would not pause.
    key(1, kKeyD);
    EXPECT_EQ(pan()->state, ImapRtPan::PausedByTap);
    key(2, kKeyD);
    EXPECT_EQ(pan()->state, ImapRtPan::WaitAfterReset);
}

TEST_F(PanTest, TheStickFollowsItsPadAndPadThreeRebindsIt) {
    auto* c = addPan(0);
    c->gamepadStick = "RightStick.1";
    auto* trigger = addPan(0);
    trigger->gamepadStick = "LeftTrigger";
    trigger->keyStartStop = imapMakeKeyBindings("D", "");
    apply();
    startPan();
    key(1, kKeyD);
    key(2, kKeyD);
    // The second pan's finger is in slot 1; its landing is read here so that the later landed(1)
    // looks at the first pan alone.
    landed(1, 1);
    ImapRtPan* rt = pan();
    EXPECT_EQ(rt->stick, 6);
    UiGamepadAnalogState rec;
    // The left stick is pushed fully right as well. Had the Pan followed it, the move would be
    // larger than the 10 pixels that 0.5 gives, and without the 5 down that come from -0.25 on the
    // right stick.
    rec.rightStickX = 0.5f, rec.rightStickY = -0.25f;
    rec.leftStickX = 1.0f;
    {
        std::lock_guard lock(g_imap->imapMutex);
        rt->onGamepadAnalogEvent(0, &rec);
        EXPECT_EQ(rt->stick, 6) << "pad 0 is not its pad";
        rt->onGamepadAnalogEvent(3, &rec);
        EXPECT_EQ(rt->stick, 8) << "pad 3 rebinds the right stick";
        // A trigger's name leaves its Pan without a stick.
        static_cast<ImapRtPan*>(g_imap->runtimes[1].get())->onGamepadAnalogEvent(0, &rec);
    }
    // 10 pixels right, 5 down from the centre pixel.
    EXPECT_THAT(landed(1), ElementsAre(guestAt(50 + 10 / 12.8, 50 + 500.0 / 720)));
    EXPECT_THAT(callsStartingWith("rawMouse(1"), testing::Contains("rawMouse(1,0,650,365)"));
}

TEST_F(PanTest, FocusLossFreesTheCursorAndRegainRestartsOnTheCentre) {
    addPan(0);
    apply();
    startPan();
    mouseAt(kMove, 960, 360);
    clearCalls();
    imapSetWindowFocus(false);
    // The pan stays Active without focus and only gives the cursor back, which is why the regain
    // can go on without another key press.
    EXPECT_EQ(pan()->state, ImapRtPan::Active);
    EXPECT_THAT(calls(), ElementsAre("rawMouse(0,0,0,0)", "clip(0,0)", "showCursor(1)"));
    imapSetWindowFocus(true);
    EXPECT_THAT(landed(3), ElementsAre(guestAt(75, 50), kLifted, guestAt(50, 50)));
}

TEST_F(PanTest, DetectionStartsAndStopsThePanAfterItsDelays) {
    addPan(0x200)->startCondition = "seen";
    apply();
    ImapRtPan* rt = pan();
    // Held to the end of the test, through the ticks too, because the runtime's fields are set and
    // read directly.
    std::lock_guard lock(g_imap->imapMutex);
    rt->started = true;
    imapPanImgDetect(rt);
    EXPECT_EQ(rt->state, ImapRtPan::ActiveWait);
    // 48 ms is short of the start delay and 64 ms is beyond it. The stop below waits longer: 496
    // ms is short of its delay and 512 ms is beyond it.
    tickFor(48);
    EXPECT_EQ(rt->state, ImapRtPan::ActiveWait);
    tickFor(16);
    EXPECT_EQ(rt->state, ImapRtPan::Active);
    rt->started = false;
    imapPanImgDetect(rt);
    EXPECT_EQ(rt->state, ImapRtPan::InactiveWait);
    tickFor(496);
    EXPECT_EQ(rt->state, ImapRtPan::InactiveWait);
    tickFor(16);
    EXPECT_EQ(rt->state, ImapRtPan::Inactive);
    g_imap->imageDetectionDisabled = 1;
    rt->started = true;
    imapPanImgDetect(rt);
    // Put back at once, because the flag belongs to the global state and not to this runtime.
    g_imap->imageDetectionDisabled = 0;
    EXPECT_EQ(rt->state, ImapRtPan::Inactive) << "detection off: nothing";
}

// --- LockCursor

TEST_F(PanTest, LockCursorLocksForTheGameAndKeepsTheLockAcrossFocus) {
    auto c = std::make_unique<ImapControlLockCursor>();
    c->key = imapMakeKeyBindings("L", "");
    c->startCondition = "seen";
    ImapControlLockCursor* model = add(std::move(c));
    struct Case {
        const char* package;
        std::vector<std::string> locked, unlocked;
    } cases[] = {
        {"com.tarvix.game", {"clip(1,1)"}, {"clip(0,1)"}},
        {"com.mojang.minecraftpe",
         {"rawMouse(1,0,128,72)", "clip(1,0)", "pointer(0)", "showCursor(0)", "mouse(3,3276,6553,0)"},
         {"rawMouse(0,0,0,0)", "clip(0,0)", "pointer(1)", "showCursor(1)", "hostInput(4,0)", "hostInput(64,0)",
          "hostInput(16,0)", "hostInput(256,1)", "hostInput(256,2)"}},
    };
    for (const Case& k : cases) {
        imapSetControls({model}, k.package);
        auto* rt = runtime<ImapRtLockCursor>();
        // Pixel and percent differ on purpose for y: 72 pixels are 10 % of the height, but
        // yPercent says 20. The guest's 6553 is 20 % of 32767, so its position comes from the
        // percents, while rawMouse takes the pixels.
        g_imap->lastMouseEvent = {0, 0, 128, 72, 10, 20};
        clearCalls();
        std::lock_guard lock(g_imap->imapMutex);
        rt->started = true;
        imapLockCursorStartCallback(rt);
        EXPECT_TRUE(g_imap->cursorLocked);
        EXPECT_EQ(calls(), k.locked) << k.package;
        clearCalls();
        rt->started = false;
        imapLockCursorStartCallback(rt);
        // The second call finds the cursor already unlocked and must add nothing to the log.
        imapLockCursorStartCallback(rt);  // unlocked once
        std::vector<std::string> got = calls();
        // Moves the host's input behind the other calls and keeps the order within each group, so
        // the comparison does not depend on how the two groups interleave.
        std::stable_partition(got.begin(), got.end(), [](const std::string& s) { return s.rfind("host", 0) != 0; });
        EXPECT_EQ(got, k.unlocked) << k.package;
        EXPECT_FALSE(g_imap->cursorLocked);
    }
    auto* rt = runtime<ImapRtLockCursor>();
    {
        // The lock is released again before the focus changes, since callUnderLock() at the end
        // checks that the window's calls were made without it.
        std::lock_guard lock(g_imap->imapMutex);
        rt->started = true;
        imapLockCursorStartCallback(rt);
    }
    clearCalls();
    imapSetWindowFocus(false);
    EXPECT_THAT(calls(),
                ElementsAre("rawMouse(0,0,0,0)", "clip(0,0)", "pointer(0)", "showCursor(1)", "cursorBlank(0)"));
    EXPECT_TRUE(g_imap->cursorLocked) << "kept for the regain";
    clearCalls();
    imapSetWindowFocus(true);
    EXPECT_THAT(callsStartingWith("host", false), ElementsAre("cursorBlank(1)", "rawMouse(1,0,128,72)", "clip(1,0)",
                                                              "pointer(0)", "showCursor(0)", "mouse(3,3276,6553,0)"));
    // The regain releases the same five host buttons as the first lock did.
    EXPECT_EQ(callsStartingWith("hostInput").size(), 5u);
    EXPECT_EQ(callUnderLock(), "");
}

}  // namespace
}  // namespace imaptest
