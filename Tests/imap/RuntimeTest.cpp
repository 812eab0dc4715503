// The runtime core and the tap, repeat, swipe and raw runtimes on a fake clock.
#include <cmath>

#include "RuntimeFixture.h"
#include "gcall/Gcall.h"
#include "imap/ImapUtils.h"

// Scan codes of the tests: the key code itself, one byte.
int uiGetScanCode(int keyCode) { return keyCode < 0x80 ? keyCode : 0; }

// Takes the runtime's accelerometer samples into the list. The mutex is asked at the moment of the
// call, so a sample sent from under the input lock stays marked as such.
void gcallSendAccelerometerDataRpc(int x, int y, int z) {
    imaptest::accelSent().push_back({x, y, z, g_imap->imapMutex.heldByThisThread()});
}

namespace imaptest {

// The list is a local static, built on first use and shared by the sender above, the cases and the
// clear in SetUp().
std::vector<Accel>& accelSent() {
    static std::vector<Accel> sent;
    return sent;
}

namespace {

using Keys = std::vector<std::pair<uint32_t, bool>>;

// Points go in as percentages and come out on a scale of 0 to 32767, cut to whole numbers. For
// (10, 20), orientation 1 gives (100 - y, x): 80% is 26213 and 10% is 3276. Orientation 7 gives
// the same as no rotation. In the snapped row 50% is first cut to 16383, which lies in row 359 of
// 720, not 360, and that row starts at 16337.
TEST_F(RuntimeTest, PointsAreRotatedScaledAndSnapped) {
    struct Case {
        int orientation;
        float x, y;
        bool snap;
        int32_t gx, gy;
    } cases[] = {
        {0, 0, 0, false, 0, 0},
        {0, 100, 100, false, 32767, 32767},
        {1, 10, 20, false, 26213, 3276},
        {2, 10, 20, false, 29490, 26213},
        {3, 10, 20, false, 6553, 29490},
        {7, 10, 20, false, 3276, 6553},
        {0, 48.83f, 50, true, 15999, 16337},  // 16000 and 16383 move to the start of their pixels
    };
    for (const Case& c : cases) {
        g_imap->orientation = c.orientation;
        const float p[2] = {c.x, c.y};
        int32_t out[2];
        imapConvertPoint(p, c.snap, out);
        EXPECT_EQ(out[0], c.gx) << c.orientation << " " << c.x;
        EXPECT_EQ(out[1], c.gy) << c.orientation << " " << c.y;
    }
    // Snapping needs the width to find the pixel, so with 0 the plain value must come through:
    // 48.83% of 32767 is 16000.
    g_imap->fbWidth = 0;
    const float p[2] = {48.83f, 0};
    int32_t out[2];
    imapConvertPoint(p, true, out);
    EXPECT_EQ(out[0], 16000) << "no snapping without a framebuffer size";
}

TEST_F(RuntimeTest, SixteenFingersFitAndTheSeventeenthGetsNone) {
    std::lock_guard lock(g_imap->imapMutex);  // as the runtime objects run
    // Declared after the lock, so the handles are destroyed while the mutex is still held.
    std::vector<ImapTouch> fingers(17);
    for (int i = 0; i < 17; ++i) fingers[i].set(float(i), 50);
    EXPECT_EQ(usedSlots(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(fingers[i].slot, i);
    EXPECT_EQ(fingers[16].slot, -1);
    EXPECT_EQ(fingers[16].x, 0) << "the handle keeps its old point";
    // Two slots are freed and one is taken again: slot 3 then shows the new point, 70% or 22936,
    // while slot 9 must read as free after the flush.
    fingers[3].release();
    fingers[9].release();
    fingers[16].set(70, 50);
    EXPECT_EQ(fingers[16].slot, 3) << "the lowest free slot";
    // Set by hand so that the flush has something to send. The send fails, and the flag has to
    // survive that.
    g_imapTouch.touchDirty = 1;
    imapFlushTouchPoints();
    EXPECT_EQ(slot(9), (std::array<int32_t, 2>{IMAP_TOUCH_FREE, IMAP_TOUCH_FREE}));
    EXPECT_EQ(slot(3)[0], 22936);
    EXPECT_EQ(g_imapTouch.touchDirty, 1) << "without a guest the table is sent again next time";
}

// Type 1 is a key going down and type 2 a key going up. A goes down before Ctrl here, so the order
// in which the combination is completed does not matter.
TEST_F(RuntimeTest, TapHoldsItsFingerWhileTheCombinationIsHeld) {
    addTap(50, 25, "Ctrl + A");
    apply();
    key(1, kKeyA);
    EXPECT_EQ(usedSlots(), 0);
    key(1, kKeyCtrl);
    ASSERT_EQ(usedSlots(), 1) << "down when the second key goes down";
    EXPECT_EQ(slot(0), (std::array<int32_t, 2>{16383, 8191}));
    key(2, kKeyA);
    EXPECT_EQ(usedSlots(), 0) << "up when either key goes up";
    EXPECT_TRUE(g_imap->pendingKeys.empty()) << "bound keys never reach the guest";
}

TEST_F(RuntimeTest, KeysReachTheGuestByTheKeyPathRules) {
    addTap(50, 50, "Esc");
    addTap(50, 50, "Ctrl");
    apply();
    key(1, 15);
    key(1, 15);  // auto-repeat
    key(2, 15);
    // This release leaves nothing in the queue. The press of 30 that follows stays there as a
    // press, because 30 is not released in this part.
    key(2, 30);  // up without down
    key(1, 30);
    key(1, kKeyCtrl);
    key(1, 48, IMAP_KEY_FLAG_CTRL);
    key(2, 48, IMAP_KEY_FLAG_CTRL);
    key(2, kKeyCtrl);
    // Kept in order because there is no guest; a press the guest never saw is
    // dropped for its release.
    EXPECT_EQ(g_imap->pendingKeys, (Keys{{15, false}, {30, true}, {48, false}, {7, false}}));

    imapSetWindowFocus(false);
    // Key 30 was still down when the focus went, so its release is cleared here and cannot be
    // mistaken for one of the next two events.
    g_imap->pendingKeys.clear();
    key(1, 30);
    key(2, 30);
    EXPECT_TRUE(g_imap->pendingKeys.empty()) << "no focus, no keys";
    imapSetWindowFocus(true);
    // Both presses are still queued when the focus goes, so their releases take their place and no
    // press is left in the queue.
    key(1, 30);
    key(1, 31);
    imapSetWindowFocus(false);
    EXPECT_EQ(g_imap->pendingKeys, (Keys{{30, false}, {31, false}})) << "losing focus releases held keys";
}

TEST_F(RuntimeTest, TextEditModeSendsEveryKeyAndReleasesTheControls) {
    addTap(50, 50, "A");
    apply();
    key(1, kKeyA);
    ASSERT_EQ(usedSlots(), 1);
    imapSetTextEditMode(true);
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_EQ(g_imap->pendingKeys, (Keys{{kKeyA, false}}));
    // A second press with no key-up in between: the mode switch has already released A, so this
    // counts as a new press and goes to the guest although A is bound.
    key(1, kKeyA);
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_EQ(g_imap->pendingKeys, (Keys{{kKeyA, false}, {kKeyA, true}}));
}

TEST_F(RuntimeTest, ExclusiveTapsWaitForTheOthersDelay) {
    addTap(10, 10, "A", true);
    addTap(90, 90, "B", true);
    apply();
    auto* a = static_cast<ImapRtTap*>(g_imap->runtimes[0].get());
    auto* b = static_cast<ImapRtTap*>(g_imap->runtimes[1].get());
    key(1, kKeyA);
    EXPECT_EQ(usedSlots(), 0) << "waits for the tick";
    imapTick();
    EXPECT_EQ(a->state, ImapRtTap::Pressed) << "no other owner: acts on its first tick";
    // The delay counts from the owner's last activity, not from the press of B. B goes down at 50
    // ms, still waits at 199 ms and acts at 200 ms.
    const int64_t aActive = a->lastActiveNs;
    advance(50 * kMs);
    key(1, kKeyB);
    EXPECT_EQ(a->state, ImapRtTap::Idle) << "aborted at once";
    EXPECT_EQ(usedSlots(), 0);
    g_now = aActive + 199 * kMs;
    imapTick();
    EXPECT_EQ(b->state, ImapRtTap::WaitExclusive);
    g_now = aActive + 200 * kMs;
    imapTick();
    EXPECT_EQ(b->state, ImapRtTap::Pressed);
    EXPECT_EQ(slot(0)[0], 29490);
    EXPECT_EQ(g_imap->exclusiveOwners, (std::set<ImapRt*>{b}));

    // A non-exclusive tap is never aborted and never waits.
    clearControls();
    // The runtimes behind a and b are gone from here on. No tick follows the two presses, so the
    // one used slot is that of the first tap, while B still waits.
    addTap(50, 50, "A");
    addTap(20, 20, "B", true);
    apply();
    key(1, kKeyA);
    key(1, kKeyB);
    EXPECT_EQ(usedSlots(), 1);
}

TEST_F(RuntimeTest, TapRepeatPressesCountTimes) {
    auto c = std::make_unique<ImapControlTapRepeat>();
    c->x = 50, c->y = 50, c->key = imapMakeKeyBindings("A", "");
    c->count = 3, c->delay = 16, c->repeatUntilKeyUp = false;
    auto* model = c.get();
    controls_.push_back(std::move(c));
    apply();
    key(1, kKeyA);
    key(2, kKeyA);  // a brief tap lifts the first press early
    std::vector<int> presses;
    int was = 0;
    // The first press begins and ends before the loop, so it is entered by hand as tick 0. The
    // loop then adds a tick whenever the slot goes from free to used.
    presses.push_back(0);
    for (int tick = 1; tick <= 12; ++tick) {
        advance(16 * kMs);
        imapTick();
        int now = usedSlots();
        if (now && !was) presses.push_back(tick);
        was = now;
    }
    EXPECT_EQ(presses, (std::vector<int>{0, 1, 3})) << "three presses in all";

    model->repeatUntilKeyUp = true;
    // The changed model is applied again before the next press. That press counts as tick 0, so
    // the finger is up on odd ticks and down on even ones, and six ticks end with it down.
    apply();
    key(1, kKeyA);
    tickFor(16 * 6);
    EXPECT_EQ(usedSlots(), 1) << "pressed on every second tick while held";
    key(2, kKeyA);
    EXPECT_EQ(usedSlots(), 0);
    tickFor(16 * 6);
    EXPECT_EQ(usedSlots(), 0) << "the key-up ends the series";
}

// The path is 80 long and a 16 ms tick covers 3.2 of it, which makes 25 ticks.
TEST_F(RuntimeTest, SwipeRunsToItsEnd) {
    auto c = std::make_unique<ImapControlSwipe>();
    c->x1 = 10, c->y1 = 50, c->x2 = 90, c->y2 = 50, c->key = imapMakeKeyBindings("A", "");
    auto* model = c.get();
    controls_.push_back(std::move(c));
    apply();
    auto* rt = static_cast<ImapRtSwipe*>(g_imap->runtimes[0].get());
    key(1, kKeyA);
    key(2, kKeyA);  // released early: still runs to the end
    int ticks = 0;
    double lastX = rt->curX;
    // The limit of 100 makes a swipe that never ends fail the count below instead of hanging the
    // test.
    while (rt->state != ImapRtSwipe::Idle && ticks < 100) {
        advance(16 * kMs);
        imapTick();
        ++ticks;
        if (rt->state != ImapRtSwipe::Idle) {
            EXPECT_NEAR(rt->curX - lastX, 3.2, 1e-9);
            lastX = rt->curX;
        }
    }
    EXPECT_EQ(ticks, 25);
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_EQ(rt->touch.x, 90) << "put on the end point before it lifts";

    model->hold = true;
    apply();
    // Read again, since apply() has set the controls anew and the earlier pointer must not be
    // relied on.
    rt = static_cast<ImapRtSwipe*>(g_imap->runtimes[0].get());
    key(1, kKeyA);
    // Thirty ticks are more than the 25 the path needs, so the swipe has arrived and the finger
    // stays down until the key-up.
    tickFor(16 * 30);
    EXPECT_EQ(rt->state, ImapRtSwipe::Holding);
    EXPECT_EQ(usedSlots(), 1);
    EXPECT_GT(rt->curX, 90 - 3.2);
    key(2, kKeyA);
    EXPECT_EQ(usedSlots(), 0);

    model->hold = false;
    model->keyUpStop = true;
    apply();
    key(1, kKeyA);
    // Two ticks of 25, so the key-up falls in the middle of the path.
    tickFor(32);
    key(2, kKeyA);
    EXPECT_EQ(usedSlots(), 0) << "KeyUpStop lifts at the key-up";
}

TEST_F(RuntimeTest, TheBuiltInShakePlaysTwentySamples) {
    ASSERT_EQ(g_imap->runtimes.size(), 4u) << "the built-in Zoom, MouseZoom, Raw shake and Scroll";
    imapShake();
    tickFor(1000);
    // The samples are sent off the lock, so the list is read after that work has been waited for.
    imapWaitOffLock();
    ASSERT_EQ(accelSent().size(), 20u);
    EXPECT_FALSE(accelSent()[0].locked) << "sent off the input lock";
    const Accel& last = accelSent().back();  // p = 0, orientation 0 turns x and y
    // Works out to -1000000 for x and -174311 for z. The casts to float are part of the expected
    // value, as the comparison is exact.
    EXPECT_EQ(last.x, static_cast<int>(-float((0 + 9.81) / -9.81) * -1000000.0));
    EXPECT_EQ(last.z, static_cast<int>(float((0 + 1.71) / 9.81) * -1000000.0));
    auto* raw = static_cast<ImapRtRaw*>(g_imap->runtimes[2].get());
    EXPECT_EQ(raw->state, ImapRtRaw::Idle);
}

// A runtime whose tick takes 5 ms of fake time and records when it ran.
struct SlowRt : ImapRt {
    ImapControlRaw model;
    std::vector<int64_t> ticks;
    void onTimerEvent(const int64_t& now) override {
        // The time is recorded before the clock moves, so the list holds the start of the tick and
        // not its end.
        ticks.push_back(now);
        g_now += 5 * kMs;
    }
    ImapControl* getControl() override { return &model; }
};

// Moves the clock instead of waiting, so the timer's pauses take no real time.
void fakeSleep(int64_t ns) { g_now += ns; }

TEST_F(RuntimeTest, TheNextTickIsSixteenMillisecondsAfterTheLastOnesWork) {
    imapSetClock(fakeNow, fakeSleep);
    auto rt = std::make_unique<SlowRt>();
    SlowRt* slow = rt.get();
    {
        // The runtime list is changed under the input lock. The list owns the object from here,
        // and slow merely points at it.
        std::lock_guard lock(g_imap->imapMutex);
        g_imap->runtimes.push_back(std::move(rt));
    }
    for (int i = 0; i < 4; ++i) imapTimerStep();
    ASSERT_EQ(slow->ticks.size(), 4u);
    // 5 ms of work plus a 16 ms pause make 21 ms from start to start.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(slow->ticks[i] - slow->ticks[i - 1], 21 * kMs);
    slow->model.enabled = false;
    imapTimerStep();
    EXPECT_EQ(slow->ticks.size(), 4u) << "a disabled control is not ticked";
}

// A name that is not accepted, such as one with pad 4 or -1, leaves the output untouched, which
// the starting value of -5 shows. Case is ignored.
TEST(RuntimeUtils, GamepadSticksAndTheSkillTree) {
    struct Case {
        const char* name;
        int out;
    } sticks[] = {{"RightStick.2", 7},
                  {"lefttrigger", 9},
                  {"Stick", -5},
                  {"LeftStick'x.3", 1},
                  {"RightTrigger.3", 16},
                  {"LeftStick.4", -5},
                  {"LeftStick.-1", -5},
                  {"", -5},
                  {"LeftStickLeftStickLeftStick", -5}};
    for (const Case& c : sticks) {
        int out = -5;
        ImapUtils::parseGamepadStick(c.name, out);
        EXPECT_EQ(out, c.out) << c.name;
        if (out > 0) {
            EXPECT_LT(out, IMAP_STICK_COUNT);
        }
    }
    int pad;
    bool left;
    // The way back from RightStick.2, which parsed to 7 above: pad 2, right side. Index 0 carries
    // no pad and gives -1.
    ImapUtils::stickPadAndSide(7, pad, left);
    EXPECT_EQ(pad, 2);
    EXPECT_FALSE(left);
    ImapUtils::stickPadAndSide(0, pad, left);
    EXPECT_EQ(pad, -1);
    EXPECT_TRUE(left);

    std::vector<ImapSkillEntry> entries{{0, 0, 5, 0}, {0, 0, 1, 0}, {0, 0, 3, 0}};
    int indexes[] = {0, 1, 2};
    // The root splits on the third field, with values 5, 1 and 3. The median 3 is entry 2, the
    // smaller 1 goes left and the larger 5 right, and the next level uses the other axis.
    auto root = ImapUtils::buildKdTree(entries, indexes, 3, 0);
    ASSERT_TRUE(root && root->left && root->right);
    EXPECT_EQ(root->entry, 2);
    EXPECT_EQ(root->left->entry, 1);
    EXPECT_EQ(root->right->entry, 0);
    EXPECT_EQ(root->left->axis, 1);

    double dx, dy, d;
    // The target comes first, then the current point: 200 per second over 16 ms is 3.2, the step
    // seen in the swipe case.
    ImapUtils::stepTowards(90, 50, 10, 50, 200, 16, dx, dy, d);
    EXPECT_DOUBLE_EQ(dx, 3.2);
    EXPECT_EQ(dy, 0);
}

}  // namespace
}  // namespace imaptest
