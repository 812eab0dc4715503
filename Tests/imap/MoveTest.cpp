// The motion runtimes through the simulated guest's input agent: the Dpad's
// targets, activation, re-press and expiry and its stick, FreeLook's keyboard
// and mouse modes, Rotate and Tilt.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "GuestFixture.h"
#include "imap/ImapRtMove.h"
#include "ui/UiKeyNames.h"

namespace imaptest {
namespace {

using testing::ElementsAre;

constexpr int kMove = 3, kRightDown = 8, kRightUp = 9;

int code(const char* name) { return uiKeyCodeFromName(name); }

// Positions are checked as the guest parsed them. landed() moves on past all it has read, so each
// call covers only what was sent since the previous one, and the order of the calls matters.
class MoveTest : public GuestPointerTest {
protected:
    // A pad on W, S, A, D that lands at once and moves 1000 % a second.
    ImapControlDpad* addDpad(double x, double y) {
        auto c = std::make_unique<ImapControlDpad>();
        c->x = x, c->y = y;
        c->keyUp = imapMakeKeyBindings("W", "");
        c->keyDown = imapMakeKeyBindings("S", "");
        c->keyLeft = imapMakeKeyBindings("A", "");
        c->keyRight = imapMakeKeyBindings("D", "");
        c->xRadius = 10;
        c->activationTime = 0;
        // 1000 % a second is 16 % in a 16 ms tick, more than the radius of 10, so a sideways move
        // arrives in one tick.
        c->speed = 1000;
        return add(std::move(c));
    }
};

// --- Dpad

TEST_F(MoveTest, TwoDpadKeysAimAtTheDiagonalOfTheCircleKeptRound) {
    addDpad(20, 70);
    apply();
    key(1, code("D"));
    // D alone aims at (30, 70), but no tick passes before W changes the target, so that point is
    // never sent.
    key(1, code("W"));
    auto* rt = runtime<ImapRtDpad>();
    // On the diagonal each axis gets 1 / sqrt2 of the radius, 90.5 pixels both ways. In percent
    // that is 7.07 across and 12.57 up, so the target is about (27.07, 57.43).
    const double tx = 20 + 10 / std::numbers::sqrt2, ty = 70 - 10 * 1280.0 / 720 / std::numbers::sqrt2;
    EXPECT_NEAR(rt->targetX, tx, 1e-9);
    EXPECT_NEAR(rt->targetY, ty, 1e-9);
    tickFor(16);
    EXPECT_THAT(landed(2), ElementsAre(guestAt(20, 70), guestAt(tx, ty)))
        << "down on the origin, then one step onto the target";
    EXPECT_EQ(rt->state, ImapRtDpad::AtTarget);
    key(2, code("D"));
    key(2, code("W"));
    EXPECT_THAT(landed(1), ElementsAre(kLifted));
}

TEST_F(MoveTest, ADpadReleaseWaitsForItsExpiryAfterThePress) {
    addDpad(50, 50)->dpadExpiryTime = 100;
    apply();
    key(1, code("A"));
    // The release comes at 30 ms and is held back until 100 ms after the press. The ticks below
    // end at 94 ms, which is too early, and then at 110 ms.
    advance(30 * kMs);
    key(2, code("A"));
    auto* rt = runtime<ImapRtDpad>();
    EXPECT_TRUE(rt->pendingRelease);
    key(1, code("A"));  // a press meanwhile does not cancel the release
    tickFor(64);        // 94 ms after the press
    EXPECT_NE(rt->state, ImapRtDpad::Idle);
    tickFor(16);
    EXPECT_EQ(rt->state, ImapRtDpad::Idle);
    EXPECT_THAT(landed(3), ElementsAre(guestAt(50, 50), guestAt(40, 50), kLifted));
}

TEST_F(MoveTest, ARepressWithin50MsLandsOnTheOriginOnlyAfterTheWait) {
    auto* c = addDpad(50, 50);
    // A first press lands already displaced by the dead zone: 50 - 5 = 45. After the wait below,
    // the finger lands on the bare origin instead.
    c->deadzoneRadius = 5;
    c->speed = 0;  // lands and stays
    apply();
    key(1, code("A"));
    EXPECT_THAT(landed(1), ElementsAre(guestAt(45, 50))) << "origin plus the dead zone";
    tickFor(96);
    key(2, code("A"));
    advance(20 * kMs);
    key(1, code("A"));
    auto* rt = runtime<ImapRtDpad>();
    EXPECT_EQ(rt->state, ImapRtDpad::RepressWait);
    tickFor(16);  // 36 ms after the release
    EXPECT_EQ(rt->state, ImapRtDpad::RepressWait);
    // 52 ms after the release, the first tick past the 50 ms wait, so the finger goes down here.
    tickFor(16);
    EXPECT_EQ(rt->state, ImapRtDpad::Moving);
    tickFor(160);
    EXPECT_THAT(landed(2), ElementsAre(kLifted, guestAt(50, 50))) << "nothing between, and no move at speed 0";
}

TEST_F(MoveTest, ADeflectedStickHoldsOffTheKeysAndItsTargetIsClamped) {
    auto* c = addDpad(95, 50);
    c->gamepadStick = "LeftStick";
    apply();
    auto* rt = runtime<ImapRtDpad>();
    advance(100 * kMs);  // the stick has rested long enough
    UiGamepadAnalogState rec;
    rec.leftStickX = 1.0f;
    {
        // These calls bypass the input entry points, so the test takes the lock itself and also
        // flushes. Otherwise the changed table would not be sent here.
        std::lock_guard lock(g_imap->imapMutex);
        rt->onGamepadAnalogEvent(1, &rec);  // another pad
        EXPECT_EQ(rt->state, ImapRtDpad::Idle);
        rt->onGamepadAnalogEvent(0, &rec);
        imapFlushIfDirty();
    }
    EXPECT_EQ(rt->targetX, 100) << "95 + 10, clamped";
    EXPECT_FALSE(g_imap->stickFree[1]);
    key(1, code("W"));
    EXPECT_EQ(rt->targetY, 50) << "the key is ignored while the stick is out";
    key(2, code("W"));
    {
        std::lock_guard lock(g_imap->imapMutex);
        rec = {};
        rt->onGamepadAnalogEvent(0, &rec);
        imapFlushIfDirty();
    }
    EXPECT_EQ(rt->state, ImapRtDpad::Idle);
    // No tick ran between the two stick events, so the finger never left the origin and the
    // clamped target was not sent.
    EXPECT_THAT(landed(2), ElementsAre(guestAt(95, 50), kLifted));
    // The stick is centred again, so keys count once more: 95 - 10 = 85.
    key(1, code("A"));
    EXPECT_EQ(rt->targetX, 85);
}

TEST_F(MoveTest, TweakTwoJumpsToTheTouchDownPointWhenTheDirectionChanges) {
    auto* c = addDpad(5, 50);
    c->deadzoneRadius = 3;
    c->tweaks = 0x2;
    c->speed = 0;
    apply();
    key(1, code("A"));
    // The finger lands at 5 - 3 = 2. The second table differs only in y, by 0.028 %: 16374 where
    // the first has 16383.
    EXPECT_THAT(landed(2), ElementsAre(guestAt(2, 50), guestAt(2, 50 - 0.028)));
    // 5 - 10 = -5. A stick's target would have been cut at the edge of the screen.
    EXPECT_EQ(runtime<ImapRtDpad>()->targetX, -5) << "a key target is not clamped";
}

// --- FreeLook

TEST_F(MoveTest, KeyboardFreeLookPutsAFingerPastTheEdgeBackOnTheOrigin) {
    // With no delay, the lift and the new landing both happen in the tick that passes the edge.
    // With 200 ms it takes 13 more ticks, since 12 make only 192.
    struct Case {
        int delay;
        int ticksLifted;  // ticks after the edge before the finger is back
    } cases[] = {{0, 0}, {200, 13}};
    for (const Case& k : cases) {
        clearControls();
        auto c = std::make_unique<ImapControlFreeLook>();
        c->x = 99, c->y = 50;
        c->keyRight = imapMakeKeyBindings("Right", "");
        c->speed = 100;  // 1.6 % a tick
        c->delay = k.delay;
        add(std::move(c));
        apply();
        // Waits for nothing and drops what has arrived, so the checks below start from this
        // round's key press.
        landed(0);
        key(1, code("Right"));
        EXPECT_EQ(g_imap->freeLookState, 1);
        tickFor(16);  // 100.6 %: off the screen
        for (int i = 0; i < k.ticksLifted; ++i) tickFor(16);
        EXPECT_THAT(landed(3), ElementsAre(guestAt(99, 50), kLifted, guestAt(99, 50))) << k.delay;
        EXPECT_EQ(agent_.count(), seen_) << "nothing while lifted";
        key(2, code("Right"));
        EXPECT_THAT(landed(1), ElementsAre(kLifted));
        EXPECT_EQ(g_imap->freeLookState, 0);
    }
}

TEST_F(MoveTest, MouseFreeLookHoldsThePointerWhileItsButtonIsDown) {
    auto c = std::make_unique<ImapControlFreeLook>();
    c->x = 50, c->y = 50;
    c->key = imapMakeKeyBindings("MouseRButton", "");
    c->deviceType = 1;
    c->delay = 0;
    add(std::move(c));
    apply();
    // This position has to come before the press: it is where the cursor is put back when the look
    // ends.
    mouseAt(kMove, 200, 100);
    mouseAt(kRightDown, 200, 100);
    EXPECT_FALSE(g_imap->mouseTouchEnabled);
    mouseAt(kMove, 640 + 128, 360);
    mouseAt(kMove, 640 + 704, 360);  // 105 %: back on the origin
    // The finger was placed anew on the origin, but pointer distance still counts from pixel 768,
    // the last one that gave a point on the screen. 1408 - 768 = 640 pixels is 50 %, so the finger
    // goes from 50 to 100.
    mouseAt(kMove, 640 + 768, 360);  // on from the last placed point (60 %) by 640 pixels
    EXPECT_THAT(callsStartingWith("hostInput", false),
                ElementsAre("rawMouse(1,0,640,360)", "clip(1,0)", "showCursor(0)"));
    // The calls that took the pointer were checked above. Clearing them leaves only those of the
    // release.
    clearCalls();
    mouseAt(kRightUp, 640 + 768, 360);
    EXPECT_THAT(landed(6),
                ElementsAre(guestAt(50, 50), guestAt(60, 50), kLifted, guestAt(50, 50), guestAt(100, 50), kLifted));
    EXPECT_THAT(callsStartingWith("hostInput"), ElementsAre("hostInput(16,0)")) << "the button's host release, once";
    EXPECT_THAT(callsStartingWith("hostInput", false),
                ElementsAre("rawMouse(0,0,0,0)", "cursorPos(200,100)", "clip(0,0)", "showCursor(1)"))
        << "the cursor goes back where it was";
    EXPECT_TRUE(g_imap->mouseTouchEnabled);
    EXPECT_EQ(callUnderLock(), "");
}

TEST_F(MoveTest, AbortingMouseFreeLookGivesThePointerBack) {
    auto c = std::make_unique<ImapControlFreeLook>();
    c->x = 50, c->y = 50;
    c->key = imapMakeKeyBindings("V", "");
    c->deviceType = 1;
    add(std::move(c));
    apply();
    key(1, code("V"));
    clearCalls();
    // The runtime is destroyed with V still down, so the key-up cannot be what returns the
    // pointer. The cursor goes to (0, 0) because this test sent no mouse event.
    imapSetControls({}, "");  // the scheme goes while the look is on
    EXPECT_TRUE(g_imap->mouseTouchEnabled);
    EXPECT_THAT(calls(), ElementsAre("rawMouse(0,0,0,0)", "cursorPos(0,0)", "clip(0,0)", "showCursor(1)"));
}

// --- Rotate

TEST_F(MoveTest, RotateTurnsFromItsStartingAngleAroundTheCentreFinger) {
    auto c = std::make_unique<ImapControlRotate>();
    c->x = 50, c->y = 50;
    c->xRadius = 10;  // 128 pixels
    c->startingAngle = 90;
    c->speed = 60;
    c->activationTime = 100;
    c->tweaks = 0;
    c->keyClock = imapMakeKeyBindings("X", "");
    c->keyAntiClock = imapMakeKeyBindings("Z", "");
    add(std::move(c));
    apply();
    key(1, code("X"));
    EXPECT_THAT(landed(1), ElementsAre(guestAt(50, 50))) << "the centre finger";
    tickFor(96);
    auto* rt = runtime<ImapRtRotate>();
    EXPECT_EQ(rt->state, ImapRtRotate::Activating);
    // The activation time of 100 ms has passed at 112 ms, when the second finger lands. The tick
    // at 128 ms moves it by 60 degrees a second times 16 ms, 0.96 degrees.
    tickFor(32);
    const auto at = [](double deg) {
        // The angle is narrowed to float as the expected points are truncated to whole units,
        // where a small difference can show. Dividing by 1280 and by 720 keeps the circle round in
        // pixels, so 90 degrees is 17.78 % above the centre.
        const float t = static_cast<float>(deg * std::numbers::pi / 180);
        return guestAt(std::cos(t) * 128 * 100 / 1280 + 50, 50 - std::sin(t) * 128 * 100 / 720);
    };
    EXPECT_THAT(landed(2, 1), ElementsAre(at(90), at(90 - 0.96))) << "straight above, then clockwise";
    // The angle is one step ahead of the finger: a tick places the finger and then advances the
    // angle for the next one.
    EXPECT_NEAR(rt->angle, 90 - 2 * 0.96, 1e-9);
    key(1, code("Z"));
    tickFor(48);
    EXPECT_NEAR(rt->angle, 90 - 2 * 0.96, 1e-9) << "both keys: no motion";
    key(2, code("X"));
    key(2, code("Z"));
    EXPECT_EQ(rt->state, ImapRtRotate::Idle);
    // Slot 0 is free in both tables, so the centre finger goes first and the second finger follows
    // in a table of its own.
    EXPECT_THAT(landed(2), ElementsAre(kLifted, kLifted));
}

// --- Tilt

TEST_F(MoveTest, TiltLeansByItsSpeedUpToItsAngleAndLevelsOnRelease) {
    auto c = std::make_unique<ImapControlTilt>();
    c->maxAngle = 45;
    c->speed = 45;  // 0.72 degrees a tick
    c->keyUp = imapMakeKeyBindings("Up", "");
    c->keyDown = imapMakeKeyBindings("Down", "");
    c->keyLeft = imapMakeKeyBindings("Left", "");
    c->keyRight = imapMakeKeyBindings("Right", "");
    add(std::move(c));
    apply();
    key(1, code("Right"));
    // 62 ticks of 0.72 degrees make 44.64. The next would give 45.36, which is cut to 45.
    tickFor(62 * 16);
    auto* rt = runtime<ImapRtTilt>();
    EXPECT_NEAR(rt->angleX, 62 * 0.72, 1e-9);
    tickFor(16);
    EXPECT_EQ(rt->angleX, 45) << "the 63rd tick reaches the largest angle";
    tickFor(32);
    key(2, code("Right"));
    // The samples are sent with the input lock released, so the list may be read only after that
    // work is done.
    imapWaitOffLock();
    const std::vector<Accel>& sent = accelSent();
    // 62 + 1 ticks up to the largest angle, 2 more while it is held, and 1 sample for the release
    // make 66.
    ASSERT_EQ(sent.size(), 66u) << "every tick sends, also at the largest angle; then the level";
    // Sine of the angle in millionths, truncated: 0.72 degrees gives 12566. The angle passes
    // through float here, which affects the last digits.
    const auto x = [](double deg) {
        return static_cast<int>(-std::sin(static_cast<float>(deg * std::numbers::pi / 180)) * -1000000.0);
    };
    EXPECT_EQ(sent[0].x, x(0.72));
    EXPECT_EQ(sent[62].x, x(45));
    EXPECT_EQ(sent[64].x, x(45));
    // On release the lean goes to zero in one sample instead of stepping back, leaving only the
    // full -1000000 on z.
    EXPECT_EQ(sent[65].x, 0);
    EXPECT_EQ(sent[65].y, 0);
    EXPECT_EQ(sent[65].z, -1000000);
    for (const Accel& a : sent) EXPECT_FALSE(a.locked) << "a tick never waits on the guest with the input lock held";
}

}  // namespace
}  // namespace imaptest
