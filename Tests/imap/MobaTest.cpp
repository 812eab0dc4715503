// The MOBA runtimes on the touch table: click-to-walk with its walk time,
// steps and exclusivity; skill aiming in the geometric, grid and curve modes,
// cast modes, switching and cancelling, sticks, and malformed skill data.
#include <gmock/gmock.h>

#include <cmath>

#include "LogCapture.h"
#include "RuntimeFixture.h"
#include "imap/ImapRtMoba.h"
#include "ui/UiKeyNames.h"

namespace imaptest {
namespace {

constexpr int kMove = 3, kLeftDown = 4, kLeftUp = 5, kRightDown = 8, kRightUp = 9;
// Turns a horizontal percentage into the vertical one of equal pixel length: 10 % of 1280 is 128
// pixels, which is 17.78 % of 720.
constexpr double kAspect = 1280.0 / 720;

int code(const char* name) { return uiKeyCodeFromName(name); }

// The slot's point back in percent (the table truncates to 1/32767).
std::array<double, 2> pointOf(int i) {
    return {g_imapTouch.touchPoints[i][0] * 100.0 / IMAP_TOUCH_MAX,
            g_imapTouch.touchPoints[i][1] * 100.0 / IMAP_TOUCH_MAX};
}

// Truncation to the table loses less than 100 / 32767, about 0.003 percent, so 0.01 absorbs it and
// still tells neighbouring steps apart.
MATCHER_P2(At, x, y, "") { return std::fabs(arg[0] - x) < 0.01 && std::fabs(arg[1] - y) < 0.01; }

// Checks the touch table itself, without a guest. Tests add controls, adjust the returned models,
// and call apply() to have the runtimes built from them. Input and ticks then move the runtimes.
class MobaTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // A skill key aims from the last pointer position, and named skill data lives in the
        // global state, so leftovers of either would change where a test's finger goes.
        g_imap->mouseButtons = 0;
        g_imap->lastMouseEvent = {};
        g_imap->skillData.clear();
        imapSetGlWindowParams(0, 0, 1280, 720);
    }
    // A host mouse event at window pixels of the 1280 x 720 window.
    static void mouse(int kind, int px, int py) {
        // Pixels and percent are filled to agree, because the skills are aimed in window pixels:
        // 960 is 75 %. Screen and window coordinates are equal since the window sits at the
        // origin.
        ImapMouseEvent e;
        e.screenX = e.windowX = px;
        e.screenY = e.windowY = py;
        e.xPercent = static_cast<float>(px * 100.0 / 1280), e.yPercent = static_cast<float>(py * 100.0 / 720);
        imapProcessMouseEvent(kind, &e, 0);
    }
    // The joystick's centre is at (20, 80) percent. The character, from which clicks are measured,
    // is at (50, 50), which is pixel (640, 360). The returned model is owned by the control list
    // and may be changed until apply().
    ImapControlMOBADpad* addDpad() {
        auto c = std::make_unique<ImapControlMOBADpad>();
        c->x = 20, c->y = 80, c->originX = 50, c->originY = 50;
        return add(std::move(c));
    }
    ImapControlMOBASkill* addSkill(double x, double y, const char* key) {
        auto c = std::make_unique<ImapControlMOBASkill>();
        c->x = x, c->y = y;
        c->keyActivate = imapMakeKeyBindings(key, "");
        return add(std::move(c));
    }
    // The counter goes up only when the cast succeeds, so the index counts skills alone and skips
    // a Dpad in the same list. Gives null if there are fewer skills. The list owns the runtime, so
    // fetch it again after a new apply().
    ImapRtMOBASkill* skillRt(size_t index = 0) {
        size_t n = 0;
        for (auto& rt : g_imap->runtimes)
            if (auto* s = dynamic_cast<ImapRtMOBASkill*>(rt.get()); s && n++ == index) return s;
        return nullptr;
    }
    // The aim of the skill's runtime for the pointer at window pixel (px, py).
    std::array<double, 2> aim(int px, int py, size_t index = 0) {
        std::array<double, 2> out{};
        // Asks the runtime directly, with no key press or touch, so the aiming arithmetic can be
        // checked apart from the motion. The lock is taken here because no input entry point takes
        // it.
        std::lock_guard lock(g_imap->imapMutex);
        skillRt(index)->getSkillCoords(px, py, false, out[0], out[1]);
        return out;
    }
    tvxtest::LogCapture log_;
};

// --- MOBADpad

TEST_F(MobaTest, AShortClickKeepsTheWalkUntilTheCharacterArrives) {
    addDpad();
    apply();
    mouse(kRightDown, 896, 360);  // 20 % right of the character
    EXPECT_TRUE(log_.contains(XLOG_MODULE_IMAP, "MOBA: Got Dpad expiry duration of 2000 ms"));
    EXPECT_THAT(pointOf(0), At(20, 80)) << "down on the joystick's centre";
    advance(100 * kMs);
    mouse(kRightUp, 896, 360);
    auto* rt = runtime<ImapRtMOBADpad>();
    EXPECT_TRUE(rt->deferredRelease);
    tickFor(16);
    EXPECT_THAT(pointOf(0), At(21.92, 80)) << "1.92 % per tick at the default speed";
    // Three more ticks, four in all: three steps of 1.92 reach 25.76, and the fourth would give
    // 27.68, past the target at 26.
    tickFor(48);
    EXPECT_THAT(pointOf(0), At(26, 80)) << "the step that would pass the target snaps onto it";
    EXPECT_EQ(rt->state, ImapRtMOBADpad::Holding);
    // The release at 100 ms was deferred, so the walk's 2000 ms, counted from the press, ends it:
    // 100 + 16 + 48 + 1820 = 1984 is still short, and 32 more reach 2016.
    tickFor(1820);  // 1984 ms after the press
    EXPECT_EQ(usedSlots(), 1);
    tickFor(32);
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_EQ(g_imap->activeMobaDpad, rt) << "the timer's release keeps it";
}

TEST_F(MobaTest, ALongClickLiftsAtOnceAndTheTargetFollowsTheHeldPointer) {
    addDpad()->xRadius = 10;
    apply();
    mouse(kRightDown, 896, 360);
    // Held for 320 ms, the click no longer counts as short, so its release is not deferred.
    // Compare the 100 ms click above.
    tickFor(320);
    // Straight down from the character: the circle is round in pixels.
    mouse(kMove, 640, 600);
    auto* rt = runtime<ImapRtMOBADpad>();
    EXPECT_NEAR(rt->targetX, 20, 1e-9);
    EXPECT_NEAR(rt->targetY, 80 + 10 * kAspect, 1e-9);
    mouse(kRightUp, 640, 600);
    EXPECT_EQ(usedSlots(), 0);
    // A lift by the button clears the active pad, unlike the lift by the timer.
    EXPECT_EQ(g_imap->activeMobaDpad, nullptr);
    mouse(kRightDown, 640, 360);  // on the character: no direction, the joystick rests
    EXPECT_THAT(pointOf(0), At(20, 80));
    EXPECT_NEAR(rt->targetX, 20, 1e-9);
    EXPECT_NEAR(rt->targetY, 80, 1e-9);
}

TEST_F(MobaTest, AnExclusiveWalkWaitsForTheOtherExclusiveControl) {
    addTap(50, 10, "A", true);
    addDpad()->exclusive = true;
    apply();
    key(1, kKeyA);
    tickFor(16);
    // The 200 ms wait is counted from the Tap's last tick, not from the click that aborts it.
    const int64_t tapActive = g_now;
    ASSERT_EQ(usedSlots(), 1);
    advance(50 * kMs);
    mouse(kRightDown, 896, 360);
    EXPECT_EQ(usedSlots(), 0) << "the Tap was aborted";
    auto* rt = runtime<ImapRtMOBADpad>();
    EXPECT_EQ(rt->state, ImapRtMOBADpad::WaitExclusive);
    // Ticks only while the next one still falls inside the 200 ms. The click comes at 50 ms, so
    // the loop ticks at 66, 82 and so on to 194. The tick after the loop, at 210, is the first
    // that may start the walk.
    while (g_now + 16 * kMs < tapActive + 200 * kMs) {
        tickFor(16);
        EXPECT_EQ(usedSlots(), 0);
    }
    tickFor(16);
    EXPECT_EQ(rt->state, ImapRtMOBADpad::Walking);
    EXPECT_THAT(pointOf(0), At(20, 80));
    EXPECT_NEAR(rt->targetX, 26, 1e-9) << "the click's position";
}

TEST_F(MobaTest, TheCancelKeyEndsTheWalk) {
    addDpad()->keyCancel = imapMakeKeyBindings("X", "");
    apply();
    mouse(kRightDown, 896, 360);
    key(1, code("X"));
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_EQ(g_imap->activeMobaDpad, nullptr);
}

// --- MOBASkill: geometric aim

TEST_F(MobaTest, CastOnReleaseRestsOnTheButtonThenDragsAndLiftsOnArrival) {
    addSkill(80, 70, "Q");
    apply();
    // Aim drag is 0.16 of the pointer's offset at the default radius of 8: 320 pixels give 51.2,
    // which is 4 % of 1280.
    mouse(kMove, 960, 360);  // 320 px right of the character: 4 % of aim
    key(1, code("Q"));
    auto* rt = skillRt();
    EXPECT_THAT(pointOf(0), At(80, 70));
    EXPECT_NEAR(rt->targetX, 84, 1e-9);
    EXPECT_FALSE(g_imap->mouseTouchEnabled);
    tickFor(16);
    EXPECT_THAT(pointOf(0), At(80, 70)) << "the first 20 ms on the button";
    // The second tick, at 32 ms, is past the 20 ms rest and makes one step: 200 % a second for 16
    // ms is 3.2 %.
    tickFor(16);
    EXPECT_THAT(pointOf(0), At(83.2, 70)) << "200 % a second";
    // The finger is at 83.2 and the target at 84, so the key's release must wait. The next step
    // would reach 86.4, so it snaps to 84 and the finger lifts.
    key(2, code("Q"));
    EXPECT_EQ(rt->state, ImapRtMOBASkill::ReleasePending);
    EXPECT_EQ(usedSlots(), 1);
    tickFor(16);
    EXPECT_EQ(usedSlots(), 0) << "lifted once it reached the aim point";
    EXPECT_TRUE(g_imap->mouseTouchEnabled);
}

// The offset times 0.16 is 4 % of the height in the three sized windows, so the results differ
// only by the ratio: 1 gives 54, 2 gives 58, and the portrait window's 0.5625 gives 52.25.
TEST_F(MobaTest, TheVerticalRatioIsTheWholeQuotientOfTheWindowsSides) {
    addSkill(50, 50, "Q");
    apply();
    // 180 px below the character, radius 8: 28.8 px of drag; 1280 / 720 counts as 1.
    EXPECT_THAT(aim(640, 540), At(50, 50 + 1 * 28.8 * 100 / 720));
    imapSetGlWindowParams(0, 0, 2560, 1080);  // 2.37: 2
    EXPECT_THAT(aim(1280, 810), At(50, 50 + 2 * 43.2 * 100 / 1080));
    imapSetGlWindowParams(0, 0, 720, 1280);  // portrait: the whole quotient 0 would flatten it
    EXPECT_THAT(aim(360, 960), At(50, 50 + 720.0 / 1280 * 51.2 * 100 / 1280));
    // With a size of zero there is nothing to divide by, so the pointer is left out of account.
    imapSetGlWindowParams(0, 0, 0, 0);  // no window yet: the button itself
    EXPECT_THAT(aim(100, 100), At(50, 50));
    // Set on the model the runtime points to, without a new apply(): the ratio is read at each
    // aim. A value of 0.5 replaces the window's quotient and gives 52.
    skillRt()->control->yAxisRatio = 0.5;
    imapSetGlWindowParams(0, 0, 1280, 720);
    EXPECT_THAT(aim(640, 540), At(50, 50 + 0.5 * 28.8 * 100 / 720));
}

TEST_F(MobaTest, APointerInTheDeadZoneFirstLeavesItThenAims) {
    addSkill(80, 70, "Q")->deadZoneRadius = 5;
    apply();
    // 20 pixels times 0.16 is 3.2 pixels, or 0.25 %, far inside the dead zone of 5 %. The finger
    // has to leave the zone before the real aim at 80.25 can follow.
    mouse(kMove, 660, 360);  // 20 px from the character
    key(1, code("Q"));
    auto* rt = skillRt();
    EXPECT_TRUE(rt->inDeadZone);
    EXPECT_NEAR(rt->targetX, 85, 1e-9) << "the dead zone's edge in the pointer's direction";
    // One tick of rest, one step to 83.2, and one that snaps to 85. Arriving there swaps in the
    // real target, so the state is still Moving.
    tickFor(48);
    EXPECT_THAT(pointOf(0), At(85, 70));
    EXPECT_EQ(rt->state, ImapRtMOBASkill::Moving);
    EXPECT_NEAR(rt->targetX, 80.25, 1e-9) << "then the real aim point";
    // Back by 3.2 to 81.8, then onto 80.25. Only now does the finger count as Aiming.
    tickFor(32);
    EXPECT_THAT(pointOf(0), At(80.25, 70));
    EXPECT_EQ(rt->state, ImapRtMOBASkill::Aiming);
}

TEST_F(MobaTest, AimingFollowsThePointerUntilTheLeftButtonCasts) {
    addSkill(80, 70, "Q");
    apply();
    // With the pointer on the character the aim point is the button itself, so the skill is Aiming
    // as soon as the rest is over.
    mouse(kMove, 640, 360);
    key(1, code("Q"));
    tickFor(32);
    auto* rt = skillRt();
    ASSERT_EQ(rt->state, ImapRtMOBASkill::Aiming);
    mouse(kMove, 960, 360);
    EXPECT_THAT(pointOf(0), At(84, 70)) << "placed at once while aiming";
    mouse(kLeftDown, 960, 360);
    EXPECT_EQ(usedSlots(), 1) << "the mouse touch stays off while a skill is down";
    // The cast comes with the left button's release, while Q is still held down.
    mouse(kLeftUp, 960, 360);
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_EQ(rt->state, ImapRtMOBASkill::Idle);
}

// --- Cast modes, switching, cancelling

TEST_F(MobaTest, AutoAttackHoldsTheButtonAndWaitsOutASkillsNoCancelTime) {
    addSkill(80, 70, "Q");
    auto* attack = addSkill(90, 90, "Space");
    attack->autoAttack = true;
    // Set on the attack, yet it protects the skill already down: the attack may not replace that
    // skill until 500 ms after the skill's start.
    attack->noCancelTime = 500;
    apply();
    key(1, code("Q"));
    advance(100 * kMs);
    key(1, code("Space"));
    EXPECT_EQ(skillRt(1)->state, ImapRtMOBASkill::Idle) << "within the attack's NoCancelTime of the skill";
    key(2, code("Space"));
    // 600 ms after the skill's start, so the attack is now accepted. The skill is lifted, and the
    // attack's finger is the only one in the table.
    advance(500 * kMs);
    key(1, code("Space"));
    EXPECT_EQ(skillRt(0)->state, ImapRtMOBASkill::Idle) << "the skill was lifted";
    EXPECT_EQ(usedSlots(), 1);
    // A pointer near the corner and ten ticks would have moved an aimed skill. An auto attack
    // stays on its button until its key goes up.
    mouse(kMove, 1200, 700);
    tickFor(160);
    EXPECT_THAT(pointOf(0), At(90, 90)) << "no aiming";
    key(2, code("Space"));
    EXPECT_EQ(usedSlots(), 0);
}

TEST_F(MobaTest, ASecondSkillDragsTheFirstToItsCancelAreaThenStarts) {
    auto* first = addSkill(80, 70, "Q");
    // The cancel area is 16 % below the button. Having one is what allows the second skill to be
    // queued, as the next test shows.
    first->cancelX = 80, first->cancelY = 86;
    addSkill(60, 80, "E");
    apply();
    key(1, code("Q"));
    tickFor(48);
    key(1, code("E"));
    auto* a = skillRt(0);
    auto* b = skillRt(1);
    EXPECT_EQ(a->state, ImapRtMOBASkill::Cancelling);
    // The first runtime remembers which skill to start and hands over only when its own finger is
    // gone, so two skills are never down together here.
    EXPECT_EQ(a->pendingSkill, b);
    tickFor(16);
    EXPECT_THAT(pointOf(0), At(80, 73.2)) << "at CancelSpeed";
    // From 70 to 86 takes five steps of 3.2 %. Six ticks have passed by the end of this call.
    tickFor(80);
    EXPECT_EQ(a->state, ImapRtMOBASkill::Idle);
    EXPECT_EQ(g_imap->activeMobaSkill, b);
    EXPECT_THAT(pointOf(0), At(60, 80)) << "the second skill on its button";
}

TEST_F(MobaTest, WithoutACancelAreaTheFirstSkillIsLiftedAndTheSecondDoesNotStart) {
    addSkill(80, 70, "Q");
    addSkill(60, 80, "E");
    apply();
    key(1, code("Q"));
    tickFor(48);
    // With no area to drag to, E only ends Q. The press is not kept for later, so E would have to
    // be pressed again.
    key(1, code("E"));
    tickFor(16);
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_EQ(skillRt(1)->state, ImapRtMOBASkill::Idle);
    EXPECT_EQ(g_imap->activeMobaSkill, nullptr);
}

TEST_F(MobaTest, TheCancelKeyIsIgnoredWithinNoCancelTime) {
    auto* c = addSkill(80, 70, "Q");
    c->noCancelTime = 300;
    c->keyCancel = imapMakeKeyBindings("X", "");
    apply();
    key(1, code("Q"));
    advance(100 * kMs);
    // 100 ms after the start, inside the 300, so the press has no effect and is not remembered.
    // The second press comes at 400 ms.
    key(1, code("X"));
    EXPECT_NE(skillRt()->state, ImapRtMOBASkill::Cancelling);
    key(2, code("X"));
    advance(300 * kMs);
    key(1, code("X"));
    EXPECT_EQ(skillRt()->state, ImapRtMOBASkill::Cancelling);
}

TEST_F(MobaTest, TheAutocastKeyFlipsTheModelAndTheCastMode) {
    auto* c = addSkill(80, 70, "Q");
    c->keyAutocastToggle = imapMakeKeyBindings("T", "");
    apply();
    EXPECT_EQ(skillRt()->castMode, 0);
    key(1, code("T"));
    // The toggle writes to the model as well as to the runtime, so the choice belongs to the
    // control and not just to the current press.
    EXPECT_FALSE(c->autocastEnabled);
    EXPECT_EQ(skillRt()->castMode, 1);
    key(2, code("T"));
    // Mode 1 rests on the button until the left button is held.
    mouse(kMove, 960, 360);
    key(1, code("Q"));
    // In mode 0 the finger would have reached 84 within these 48 ms, as in the cast-on-release
    // test.
    tickFor(48);
    EXPECT_THAT(pointOf(0), At(80, 70));
    key(2, code("Q"));
    EXPECT_EQ(usedSlots(), 0);
}

TEST_F(MobaTest, AReleaseInCastOnReleaseModeStopsADeferredWalk) {
    addDpad();
    addSkill(80, 70, "Q")->stopMOBADpad = true;
    apply();
    mouse(kRightDown, 896, 360);
    // The quick release leaves the walk running on its timer. That deferred walk is what the skill
    // has to end.
    mouse(kRightUp, 896, 360);
    key(1, code("Q"));
    key(2, code("Q"));
    // Releasing Q only sets a flag. The Dpad's own next tick does the lifting.
    EXPECT_TRUE(runtime<ImapRtMOBADpad>()->stop);
    tickFor(16);
    EXPECT_EQ(runtime<ImapRtMOBADpad>()->state, ImapRtMOBADpad::Idle) << "long before its 2000 ms";
}

TEST_F(MobaTest, AnAbortedSkillRestsAndGivesTheMouseTouchBack) {
    addSkill(80, 70, "Q");
    apply();
    mouse(kMove, 960, 360);
    key(1, code("Q"));
    // Q is still held here. The four ticks after the abort would show a runtime that kept its
    // state and put the finger down again.
    imapReleaseAllControls();
    tickFor(64);
    EXPECT_EQ(usedSlots(), 0) << "no touch comes back on the next tick";
    EXPECT_TRUE(g_imap->mouseTouchEnabled);
    key(1, code("Q"));
    // The active skill is a plain pointer into the runtimes, so it has to be cleared when they are
    // destroyed, and the mouse touch has to be given back although no key-up follows.
    imapSetControls({}, "");  // the runtimes go: nothing may point at them
    EXPECT_EQ(g_imap->activeMobaSkill, nullptr);
    EXPECT_TRUE(g_imap->mouseTouchEnabled);
}

// --- Skill data

// A 2 x 2 grid: touch (0|5, 0|5) for pointer (-10|10, -10|10).
const std::vector<double> kGrid = {2, 2, 0, 0, -10, -10, 5, 0, 10, -10, 0, 5, -10, 10, 5, 5, 10, 10};

// Window pixels of the pointer offset (gx, gy) percent from the character at the centre.
int px(double gx) { return static_cast<int>(640 + gx * 1280 / 100); }
// The vertical counterpart, on 720 pixels: 7.5 gives pixel 414. The cast drops any fraction, so
// tests use offsets that come out whole or nearly so.
int py(double gy) { return static_cast<int>(360 + gy * 720 / 100); }

TEST_F(MobaTest, NamedGridDataInterpolatesBetweenNeighbours) {
    g_imap->skillData["grid"] = kGrid;
    auto* c = addSkill(80, 70, "Q");
    c->selectedSkillType = "grid";
    // Flag 4 selects the grid and flag 2 the curves. With neither, extra data leaves the aim on
    // the button.
    c->tweaks = 4;
    apply();
    auto* rt = skillRt();
    EXPECT_EQ(rt->entries.size(), 4u);
    // The step is the touch distance between neighbouring records: 0 to 5 on both axes of this
    // grid.
    EXPECT_EQ(rt->gridStepX, 5);
    EXPECT_EQ(rt->gridStepY, 5);
    // Nearest (-10, -10); its x neighbour is 20 away: a quarter of the step.
    EXPECT_THAT(aim(px(-5), py(-10)), At(81.25, 70));
    // The nearest record is (10, 10) with touch (5, 5). The pointer is 2.5 short of it on a
    // spacing of 20, which takes 0.625 off the step of 5 and gives 74.375.
    EXPECT_THAT(aim(px(10), py(7.5)), At(85, 70 + 5 - 2.5 * 5 / 20));
}

TEST_F(MobaTest, ExtraDataGivesTheNearestEntryOrTheButton) {
    auto* grid = addSkill(80, 70, "Q");
    grid->extraData = kGrid;
    grid->tweaks = 4;
    auto* plain = addSkill(60, 60, "E");
    plain->extraData = kGrid;
    apply();
    // The nearest record to (8, 9) is (10, 10), with touch offset (5, 5). Nothing is interpolated,
    // unlike with the same grid given by name.
    EXPECT_THAT(aim(px(8), py(9), 0), At(85, 75)) << "grid steps 0: the entry's offset alone";
    EXPECT_THAT(aim(px(8), py(9), 1), At(60, 60)) << "neither flag: the button";
}

TEST_F(MobaTest, BicubicDataMapsThePointerThroughTheCurves) {
    auto* extra = addSkill(80, 70, "Q");
    extra->extraData = kGrid;
    extra->tweaks = 2;
    g_imap->skillData["curves"] = kGrid;
    auto* named = addSkill(60, 60, "E");
    named->selectedSkillType = "curves";
    named->tweaks = 2;
    apply();
    // The pointer is halfway between -10 and 10 on both axes, so the offset is halfway between 0
    // and 5: 2.5 each way.
    EXPECT_THAT(aim(px(0), py(0), 0), At(82.5, 72.5));
    EXPECT_THAT(aim(px(0), py(0), 1), At(62.5, 62.5)) << "named curves are used too";
}

TEST_F(MobaTest, MalformedSkillDataLeavesTheSkillWithoutAimingData) {
    // A 2 x 2 grid needs 2 + 4 x 4 = 18 numbers. The second entry's counts multiply to a positive
    // 1 and its length would suffice for that, so each count has to be checked by itself. The
    // third has a count that is not whole.
    const std::vector<std::vector<double>> bad = {
        {2, 2, 1, 2, 3, 4},                // shorter than its grid
        {-1, -1, 0, 0, 0, 0, 0, 0, 0, 0},  // no grid
        {1.5, 2, 0, 0, 1, 1, 0, 0, 1, 1},
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        // Without this the skill of the previous round would stay first in the list, and skillRt()
        // would go on looking at it.
        clearControls();
        g_imap->skillData["bad"] = bad[i];
        auto* c = addSkill(50, 50, "Q");
        c->selectedSkillType = "bad";
        c->tweaks = 4;
        apply();
        EXPECT_TRUE(skillRt()->entries.empty()) << i;
        EXPECT_THAT(aim(960, 360), At(54, 50)) << i << ": geometric aim";
    }
    EXPECT_TRUE(log_.contains(XLOG_MODULE_IMAP, "Skill data \"bad\" is not n, m and n x m records"));
    // One column: the record a row down would lie past the list; its step is 0.
    clearControls();
    g_imap->skillData["column"] = {3, 1, 0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 3, 3};
    auto* column = addSkill(50, 50, "Q");
    column->selectedSkillType = "column";
    column->tweaks = 4;
    apply();
    EXPECT_EQ(skillRt()->entries.size(), 3u);
    EXPECT_EQ(skillRt()->gridStepY, 0);
    clearControls();
    auto* c = addSkill(50, 50, "Q");
    // Three values after the counts do not fill one record of four. The later list has exactly one
    // record where 2 x 2 calls for four, and gets the other message.
    c->extraData = {2, 2, 1, 2, 3};
    c->tweaks = 2;
    apply();
    EXPECT_TRUE(log_.contains(XLOG_MODULE_IMAP, "readBicubicData: Incorrect bicubic data format"));
    // Differs from a malformed named grid, which falls back to geometric aim and gives 54 for this
    // same pointer.
    EXPECT_THAT(aim(960, 360), At(50, 50)) << "extra data without curves: the button";
    c->extraData = {2, 2, 1, 2, 3, 4};
    apply();
    EXPECT_TRUE(log_.contains(XLOG_MODULE_IMAP, "readBicubicData: Not enough bicubic data"));
}

// --- Sticks

TEST_F(MobaTest, AStickStartsAimsClampsAndCastsOnCentring) {
    auto* c = addSkill(95, 70, "Q");
    c->gamepadStick = "RightStick";
    c->tweaks = 1;
    apply();
    auto* rt = skillRt();
    // The runtime's analog path holds the lock while a control takes the state.
    std::lock_guard lock(g_imap->imapMutex);
    UiGamepadAnalogState s;
    s.rightStickX = 1;
    // The first deflection only puts the finger on the button. The same state is sent again below
    // because the target is taken from the next event: 95 + 8 = 103, cut to 100.
    rt->onGamepadAnalogEvent(0, &s);
    EXPECT_EQ(rt->state, ImapRtMOBASkill::StickAiming);
    EXPECT_THAT(pointOf(0), At(95, 70));
    EXPECT_FALSE(g_imap->stickFree[5]);
    rt->onGamepadAnalogEvent(0, &s);
    EXPECT_EQ(rt->targetX, 100) << "clamped to the screen";
    s.rightStickX = 0, s.rightStickY = 1;
    rt->onGamepadAnalogEvent(0, &s);
    // The stick's y grows upward and the screen's grows downward, hence the minus: 70 - 14.22 =
    // 55.78.
    EXPECT_NEAR(rt->targetY, 70 - 8 * kAspect, 1e-9) << "stick up aims up";
    // Both axes are now zero. Centring is the stick's form of release, so it casts and marks the
    // stick as free again.
    s.rightStickY = 0;
    rt->onGamepadAnalogEvent(0, &s);
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_TRUE(g_imap->stickFree[5]);
    s.leftStickX = 1;
    rt->onGamepadAnalogEvent(1, &s);  // another pad's stick
    EXPECT_EQ(rt->state, ImapRtMOBASkill::Idle);
}

// --- Conditions

TEST_F(MobaTest, WithDetectionOffACombinationStillKeepsItsSingleKeyQuiet) {
    imapInitState(1280, 720, false, true);
    addTap(10, 10, "A");
    addTap(20, 20, "Ctrl + A");
    apply();
    // Ctrl goes down first, so that A completes the combination while also matching the plain Tap.
    // Slot 0 holding (20, 20) shows that the plain Tap did not take a slot before it.
    key(1, kKeyCtrl);
    key(1, kKeyA);
    EXPECT_EQ(usedSlots(), 1) << "only the combination's tap";
    EXPECT_THAT(pointOf(0), At(20, 20));
}

}  // namespace
}  // namespace imaptest
