// Script controls running on the fake clock, seen as the guest's input
// messages tick by tick: taps, swipes, waits, loops, fingers, text, sections,
// exclusivity, and the guards that keep a script from holding the lock or
// leaving fingers down.
#include <gmock/gmock.h>

#include "GuestFixture.h"
#include "imap/ImapScript.h"
#include "imap/ImapUtils.h"
#include "ui/UiKeys.h"

namespace imaptest {
namespace {

using testing::ElementsAre;

// A key as the guest gets it: its scan byte, with 0x80 when released.
int32_t table(double percent) { return static_cast<int32_t>(float(percent) * IMAP_TOUCH_MAX / 100.0); }

// Only the low byte of the scan code is kept, and bit 7 marks the release, so a code of 0x1E goes
// out as 0x1E when pressed and as 0x9E when released.
uint8_t scan(int key, bool down) { return static_cast<uint8_t>((uiGetScanCode(key) & 0xFF) | (down ? 0 : 0x80)); }

// Each test builds one script bound to Q, applies it, then alternates key events with 16 ms ticks.
// What the guest received is read in order through seen_, which counts the messages already looked
// at.
class ScriptRunTest : public GuestPointerTest {
protected:
    void SetUp() override {
        GuestPointerTest::SetUp();
        g_imap->nativeCursorMode = false;
    }
    // Ownership goes to add(). The raw pointer it hands back lets a test set exclusive or
    // enableCondition before apply().
    ImapControlScript* addScript(const std::vector<std::string>& lines, const char* key = "Q") {
        auto c = std::make_unique<ImapControlScript>();
        c->commands = lines;
        c->key = imapMakeKeyBindings(key, "");
        return add(std::move(c));
    }
    static int q() { return uiKeyCodeFromName("Q"); }
    ImapRtScript* script() { return runtime<ImapRtScript>(); }
    // Waits for `expected` more messages and returns them.
    std::vector<GuestInpEvent> sent(size_t expected) {
        agent_.waitCount(seen_ + expected, kLong);
        std::vector<GuestInpEvent> e = agent_.events();
        // Takes everything past seen_, so the result can hold more than `expected` messages. A
        // test that counts on an exact sequence therefore also notices surplus ones that have
        // arrived.
        std::vector<GuestInpEvent> out(e.begin() + static_cast<std::ptrdiff_t>(seen_), e.end());
        seen_ = e.size();
        return out;
    }
    // Keeps type 0 events only, so touch messages mixed in with the keys drop out of the
    // comparison.
    static std::vector<uint8_t> keysOf(const std::vector<GuestInpEvent>& events) {
        std::vector<uint8_t> out;
        for (const GuestInpEvent& e : events)
            if (e.type == 0) out.push_back(e.key);
        return out;
    }
    // One tick 16 ms on.
    static void tick() { tickFor(16); }
};

TEST_F(ScriptRunTest, ASwipeCrossesEachSegmentInItsShareOfTheTime) {
    addScript({"swipe 10 50 90 50 400"});
    apply();
    key(1, q());
    const int64_t pressed = g_now;
    // The first tick only puts the finger down at the start point. Movement begins with the
    // second: 80 % in 400 ms is 0.2 % per ms, so 16 ms give 3.2 %.
    tick();
    EXPECT_THAT(landed(1), ElementsAre(guestAt(10, 50)));
    tick();
    EXPECT_THAT(landed(1), ElementsAre(guestAt(13.2, 50))) << "80 % in 400 ms: 3.2 % per tick";
    while (usedSlots() > 0 && g_now - pressed < 1000 * kMs) tick();
    const int64_t took = g_now - pressed;
    EXPECT_GE(took, 400 * kMs);
    EXPECT_LE(took, 432 * kMs);
    EXPECT_EQ(usedSlots(), 0);

    clearControls();
    addScript({"swipe 10 50 20 50 90 50 400"});  // 10 % and 70 % in 200 ms each
    apply();
    key(1, q());
    // 32 ms lie in the first segment, where 10 % in 0.2 s is a speed of 50 % per second. The next
    // 208 ms reach 240 ms, inside the second segment, where 70 % in 0.2 s is 350.
    tickFor(32);
    EXPECT_NEAR(script()->swipeSpeed, 50, 1e-9);
    tickFor(208);
    EXPECT_NEAR(script()->swipeSpeed, 350, 1e-9);
}

TEST_F(ScriptRunTest, AWaitHoldsTheNextCommandAtLeastItsTimeAndAtMostATickMore) {
    addScript({"keydown2 A", "wait 100", "keyup2 A", "wait 0", "keydown2 B"});
    apply();
    key(1, q());
    tick();
    EXPECT_THAT(keysOf(sent(1)), ElementsAre(scan(kKeyA, true)));
    const int64_t start = g_now;
    // Each pass moves the fake clock by one tick and then gives the message real time to arrive.
    // Without that pause g_now could run ahead of the delivery and the measured wait would be too
    // long.
    while (agent_.count() == seen_ && g_now - start < 500 * kMs) {
        tick();
        imapWaitOffLock();
        agent_.waitCount(seen_ + 1, std::chrono::milliseconds(50));
    }
    EXPECT_THAT(keysOf(sent(1)), ElementsAre(scan(kKeyA, false)));
    // Time since start grows in steps of 16 ms, so 112 is the first value above 100. The upper
    // limit of 132 also admits 128.
    EXPECT_GT(g_now - start, 100 * kMs);
    EXPECT_LE(g_now - start, 116 * kMs + 16 * kMs);
    // Index 3 is the wait 0 itself: the script is parked on it, and keydown2 B at index 4 has not
    // run yet.
    EXPECT_EQ(script()->pc[0], 3) << "wait 0 still ends the turn";
    tick();
    EXPECT_THAT(keysOf(sent(1)), ElementsAre(scan(kKeyB, true))) << "on the next tick";
}

TEST_F(ScriptRunTest, ACountedLoopRunsItsBodyInOneTickAndWhatFollowsOnTheNext) {
    addScript({"loop 3", "keydown2 A", "keyup2 A", "loopend", "keydown2 B"});
    apply();
    key(1, q());
    tick();
    const uint8_t d = scan(kKeyA, true), u = scan(kKeyA, false);
    // Three passes of two commands give six messages from a single tick. Leaving the loop also
    // ends the turn, so B is not among them.
    EXPECT_THAT(keysOf(sent(6)), ElementsAre(d, u, d, u, d, u));
    tick();
    EXPECT_THAT(keysOf(sent(1)), ElementsAre(scan(kKeyB, true)));
}

TEST_F(ScriptRunTest, TouchKeepsTheSectionsFirstFingersInPointOrder) {
    // The second touch names one point: it moves finger 0 and lifts finger 1. The bare touch lifts
    // what is left, and the closing wait keeps the section open so that this lift cannot come from
    // the script ending.
    addScript({"touch 10 10 20 20", "wait 0", "touch 30 30", "wait 0", "touch", "wait onkeypressed"});
    apply();
    key(1, q());
    tick();
    sent(1);
    EXPECT_THAT(slot(0), ElementsAre(table(10), table(10)));
    EXPECT_THAT(slot(1), ElementsAre(table(20), table(20)));
    tick();
    sent(1);
    EXPECT_THAT(slot(0), ElementsAre(table(30), table(30)));
    EXPECT_FALSE(imapIsTouchSlotUsed(1));
    tick();
    EXPECT_EQ(usedSlots(), 0);
}

TEST_F(ScriptRunTest, MouseCommandsDragOneFingerRightOfTheSideArea) {
    addScript({"mousedown 50 50", "wait 0", "mousemove 60 60", "wait 0", "mouseup", "wait onkeypressed"});
    apply();
    // With 10 % taken at the left, x is squeezed into the other 90 %: 50 becomes 10 + 45 = 55 and
    // 60 becomes 10 + 54 = 64. The y values stay as written.
    imapSetHorizontalInsetPercent(10);
    key(1, q());
    tick();
    EXPECT_THAT(landed(1), ElementsAre(guestAt(55, 50)));
    tick();
    EXPECT_THAT(landed(1), ElementsAre(guestAt(64, 60)));
    tick();
    EXPECT_THAT(landed(1), ElementsAre(kLifted));
    // Puts the inset back so that it does not outlast this test and shift other points.
    imapSetHorizontalInsetPercent(0);
}

TEST_F(ScriptRunTest, TextGoesOutWrappedAndATooLongOneIsNotSent) {
    // The wrapping adds 19 characters, so the first text goes out as 30 characters while the 110
    // letters would need 129.
    addScript({"text \"hello there\"", "text \"" + std::string(110, 'x') + "\""});
    apply();
    key(1, q());
    tick();
    std::vector<GuestInpEvent> e = sent(1);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].type, 1u);
    EXPECT_EQ(e[0].text, "s_hello there_e dl=0 en=0 cp=0");
    EXPECT_TRUE(log_.contains(XLOG_MODULE_IMAP, "TEXT In Script: s_hello there_e dl=0 en=0 cp=0"));
    EXPECT_TRUE(log_.contains(XLOG_MODULE_IMAP, "does not fit a text message; not sent"));
}

TEST_F(ScriptRunTest, TheReleaseSectionRunsOnReleaseAndTheScriptCanStartAgain) {
    addScript({"keydown2 A", "onrelease", "keyup2 A"});
    apply();
    // The second round passes only if the first one left the script ready to start again from its
    // first command.
    for (int round = 0; round < 2; ++round) {
        key(1, q());
        key(1, q());  // repeats are dropped; a running script does not restart anyway
        tick();
        EXPECT_THAT(keysOf(sent(1)), ElementsAre(scan(kKeyA, true))) << round;
        key(2, q());
        tick();
        EXPECT_THAT(keysOf(sent(1)), ElementsAre(scan(kKeyA, false))) << round;
        EXPECT_FALSE(script()->running) << round;
    }
}

TEST_F(ScriptRunTest, AScriptWithoutReleaseSectionFinishesItsKeySectionAfterTheRelease) {
    addScript({"keydown2 A", "wait 50", "keyup2 A"});
    apply();
    key(1, q());
    tick();
    // The release arrives while the script is inside its wait of 50 ms. The 80 ms that follow are
    // five ticks, enough to finish the wait and run keyup2.
    key(2, q());
    EXPECT_TRUE(script()->running);
    tickFor(80);
    EXPECT_THAT(keysOf(sent(2)), ElementsAre(scan(kKeyA, true), scan(kKeyA, false)));
    EXPECT_FALSE(script()->running);
}

TEST_F(ScriptRunTest, TapsLiftAfterTheirTime) {
    addScript({"tap 30 40 70 40 100"});
    apply();
    key(1, q());
    tick();
    sent(1);
    EXPECT_EQ(usedSlots(), 2);
    // Six ticks after the press make 96 ms, still short of the tap's 100. The seventh makes 112
    // and lifts both fingers.
    tickFor(96);
    EXPECT_EQ(usedSlots(), 2);
    tick();
    EXPECT_EQ(usedSlots(), 0);
}

TEST_F(ScriptRunTest, AnExclusiveScriptStartsAfterTheOtherControlsDelay) {
    addTap(50, 10, "A", true);
    addScript({"touch 20 20", "wait onkeypressed"})->exclusive = true;
    apply();
    key(1, kKeyA);
    tick();
    const int64_t tapActive = g_now;
    key(1, q());
    EXPECT_EQ(usedSlots(), 0) << "the Tap was aborted";
    // Ticks only as long as the next one stays inside the 200 ms after the Tap became active: the
    // last one checked here is at 192 ms. The start then falls on 208 and the first touch on 224.
    while (g_now + 16 * kMs < tapActive + 200 * kMs) {
        tick();
        EXPECT_EQ(usedSlots(), 0);
    }
    tickFor(32);  // the start, then the key section's first run
    EXPECT_EQ(usedSlots(), 1);
    EXPECT_THAT(slot(0), ElementsAre(table(20), table(20)));
}

TEST_F(ScriptRunTest, AFalseEnableConditionRunsTheReleaseSectionAndStops) {
    addScript({"touch 10 10", "onrelease", "keydown2 A"})->enableCondition = "!hidden";
    apply();
    key(1, q());
    tick();
    ASSERT_EQ(usedSlots(), 1);
    {
        // The tag change and the evaluation share one hold of imapMutex, and the braces release it
        // before sent() waits for messages.
        std::lock_guard lock(g_imap->imapMutex);
        ImapUtils::activateTag("hidden");
        imapEvaluateConditions();
    }
    // No tick lies between the evaluation and this check, so the release section ran inside
    // imapEvaluateConditions(). Two messages are awaited but only one is a key.
    EXPECT_THAT(keysOf(sent(2)), ElementsAre(scan(kKeyA, true))) << "the release section, at once";
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_FALSE(script()->running);
    EXPECT_FALSE(imapIsKeyPressed(q())) << "its binding counts as let go";
}

// --- Guards

TEST_F(ScriptRunTest, AnEndlessLoopEndsTheTurnAtEachPass) {
    // A loop without a count has no end, and this body has no wait, so the turn must end at
    // loopend or the first tick would never return.
    addScript({"loop", "keydown2 A", "keyup2 A", "loopend"});
    apply();
    key(1, q());
    tick();
    EXPECT_EQ(keysOf(sent(2)).size(), 2u);
    tick();
    EXPECT_EQ(keysOf(sent(2)).size(), 2u) << "one pass per tick";
    key(2, q());
    tick();
    // No release section: the script stops only when its key section ends,
    // which an endless loop never does; releasing all controls ends it.
    imapReleaseAllControls();
    EXPECT_FALSE(script()->running);
}

TEST_F(ScriptRunTest, ASectionRunsAtMostAThousandCommandsPerTick) {
    addScript({"loop 5000", "#", "loopend"});
    apply();
    key(1, q());
    tick();
    // A reference to the live command, so the check after the later ticks sees the current
    // counter. The two bounds below allow between 401 and 999 passes in the first tick.
    auto& loop = script()->cmds[0];
    EXPECT_GT(loop.loopCounter, 4000) << "about 500 passes of two commands";
    EXPECT_LT(loop.loopCounter, 4600);
    // The cap ends the turn and not the loop: later ticks carry on from the same counter until it
    // reaches 0.
    tickFor(160);
    EXPECT_EQ(loop.loopCounter, 0);
}

TEST_F(ScriptRunTest, AFrameWaitEndsAtTheNextTick) {
    addScript({"wait frame", "keydown2 A"});
    apply();
    key(1, q());
    tick();
    // The wait uses up the first tick; the second one passes it and runs keydown2 in the same
    // turn.
    EXPECT_EQ(script()->frameWait, 2);
    tick();
    EXPECT_THAT(keysOf(sent(1)), ElementsAre(scan(kKeyA, true)));
}

TEST_F(ScriptRunTest, ALoopendWithoutLoopDoesNothingAndIsLoggedOnce) {
    addScript({"loopend", "loopend", "keydown2 A"});
    apply();
    key(1, q());
    tick();
    EXPECT_THAT(keysOf(sent(1)), ElementsAre(scan(kKeyA, true)));
    int lines = 0;
    // Counts the line written while running. The load's own message, "No loop begin for the
    // loopEnd", does not contain this text.
    for (const std::string& l : log_.texts(XLOG_MODULE_IMAP)) lines += l.find("has no loop") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(ScriptRunTest, AScriptThatEndsOrIsAbortedLiftsItsFingers) {
    // With onrelease as the last line the release section is empty, so the lift on release comes
    // from the script ending and not from a command.
    addScript({"touch 10 10", "onrelease"});
    apply();
    key(1, q());
    tick();
    EXPECT_EQ(usedSlots(), 1);
    key(2, q());
    tick();
    EXPECT_EQ(usedSlots(), 0) << "the release section ran off the end";
    EXPECT_FALSE(script()->running);
    key(1, q());
    tick();
    ASSERT_EQ(usedSlots(), 1);
    imapReleaseAllControls();
    EXPECT_EQ(usedSlots(), 0) << "aborted";
}

TEST_F(ScriptRunTest, TheMouseSectionRunsWhileThePointerMoves) {
    addScript({"onmousemove", "dtouch x y", "onrelease"});
    apply();
    key(1, q());
    tick();
    // 640, 360 is half of 1280 by 720, so x and y both evaluate to 50; 320, 180 later gives 25.
    mouseAt(3, 640, 360);
    tick();
    EXPECT_THAT(slot(0), ElementsAre(table(50), table(50)));
    mouseAt(3, 320, 180);
    tickFor(32);  // the section starts over, then moves its finger
    EXPECT_THAT(slot(0), ElementsAre(table(25), table(25))) << "the same finger follows";
    EXPECT_EQ(usedSlots(), 1);
    key(2, q());
    tick();
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_FALSE(script()->running);
}

}  // namespace
}  // namespace imaptest
