// Tags, conditions and positions, and the State, Alias and key-forwarding
// controls, through the running runtime on the fake clock.
#include <gmock/gmock.h>

#include "LogCapture.h"
#include "RuntimeFixture.h"
#include "effect/Effect.h"
#include "imap/ImapControlState.h"
#include "imap/ImapExpr.h"
#include "imap/ImapRtMove.h"
#include "imap/ImapRtPan.h"
#include "imap/ImapRtState.h"
#include "imap/ImapUtils.h"
#include "imgd/Imgd.h"

namespace imaptest {
namespace {

int g_overlayPosts = 0;
std::unordered_map<std::string, EffectTagPoint> g_effectTags;
EffectConditionCalls g_effectConditions;

}  // namespace
}  // namespace imaptest

// These two definitions take the place of the effect module's functions, so they must sit in the
// global namespace with external linkage; that is why the unnamed namespace is closed before them
// and opened again after. This one keeps only the latest tag set.
void effectUpdateDetectedInfo(const std::unordered_map<std::string, EffectTagPoint>& tags) {
    imaptest::g_effectTags = tags;
}
// Keeps the table of condition functions that imapInstallEffectCalls() hands over, for the last
// test to call.
void effectSetConditionCalls(const EffectConditionCalls& calls) { imaptest::g_effectConditions = calls; }

namespace imaptest {
namespace {

using Keys = std::vector<std::pair<uint32_t, bool>>;

int code(const char* name) { return uiKeyCodeFromName(name); }

class ConditionsTest : public RuntimeTest {
protected:
    // The recorders and g_imap are globals that outlive a single test, so counts, tags and the
    // inset are put back to a known start each time.
    void SetUp() override {
        RuntimeTest::SetUp();
        g_overlayPosts = 0;
        ImapOverlayCalls calls;
        calls.update = [] { ++g_overlayPosts; };
        imapSetOverlayCalls(calls);
        g_effectTags.clear();
        g_imap->imageTags.clear();
        g_imap->horizontalInsetPercent = 0;
    }
    // The registered images belong to this fixture and die with it, so the registry is emptied
    // here, before images_ is destroyed.
    void TearDown() override {
        imapSetOverlayCalls({});
        g_imap->horizontalInsetPercent = 0;
        g_imap->imageTags.clear();
        RuntimeTest::TearDown();
    }
    // The registry sees the very object returned here, not a snapshot: a test may change positionX
    // through the reference, and the next detection result picks up the new value.
    ImgdTrackedImageInfo& image(const std::string& id, double x, double y) {
        auto i = std::make_unique<ImgdTrackedImageInfo>();
        i->imageId = id, i->positionX = x, i->positionY = y;
        images_.push_back(std::move(i));
        imapRegisterImageId(*images_.back());
        return *images_.back();
    }
    // The fixture owns the control, and the returned pointer is good until the controls are
    // cleared. The order of the add calls matters, because rt() finds a runtime by that same
    // position.
    template <typename T>
    T* add() {
        auto c = std::make_unique<T>();
        T* p = c.get();
        controls_.push_back(std::move(c));
        return p;
    }
    ImapControlState* addState(const std::string& keys, const std::string& name, const std::string& model,
                               int delay = 0) {
        auto* s = add<ImapControlState>();
        s->key = imapMakeKeyBindings(keys, ""), s->name = name, s->model = model, s->delay = delay;
        return s;
    }
    // Valid only after apply() has built the runtimes. A wrong index throws from at(), while a
    // wrong type gives a null pointer.
    template <typename Rt>
    static Rt* rt(size_t i) {
        return dynamic_cast<Rt*>(g_imap->runtimes.at(i).get());
    }
    static bool tag(const std::string& t) { return g_imap->activeTags.count(t) > 0; }
    // The x of slot 0 in percent, or -1 while it is free.
    static double slot0X() { return imapIsTouchSlotUsed(0) ? g_imapTouch.touchPoints[0][0] * 100.0 / 32767 : -1; }

    // Held by pointer so that an image's address stays the same when the vector grows; the
    // registry goes on referring to it.
    std::vector<std::unique_ptr<ImgdTrackedImageInfo>> images_;
};

TEST_F(ConditionsTest, DetectionResultsBecomeImageTags) {
    apply();
    ImgdTrackedImageInfo& a = image("A", 30, 40);
    tvxtest::LogCapture log;
    EXPECT_EQ(imapSetTags({"A", "unknown"}), 0);
    ASSERT_TRUE(tag("A"));
    EXPECT_FALSE(tag("unknown")) << "only registered images become tags";
    EXPECT_EQ(g_imap->activeTags["A"].x, 30);
    EXPECT_EQ(g_effectTags.count("A"), 1u) << "the effects hear of the new set";
    // The count is taken before the repeated result, so that an equal count afterwards proves the
    // early exit came before the overlay was told.
    const int posts = g_overlayPosts;
    imapSetTags({"A"});
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "Same tags and there are active images...exiting"));
    EXPECT_EQ(g_overlayPosts, posts) << "an unchanged result evaluates nothing";
    a.positionX = 31;
    imapSetTags({"A"});
    EXPECT_EQ(g_imap->activeTags["A"].x, 31) << "a moved image is a change";
    imapSetTags({});
    EXPECT_FALSE(tag("A"));
    g_imap->inputEnabled = false;
    imapSetTags({"A"});
    EXPECT_FALSE(tag("A")) << "ignored without focus";
}

TEST_F(ConditionsTest, TagOperationsRefuseEmptyAndRepeatedTags) {
    tvxtest::LogCapture log;
    ImapUtils::activateTag("");
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "No tag passed in ImapUtils::activateTag"));
    ImapUtils::activateTag("t");
    ImapUtils::activateTag("t");
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "Tag t already exists"));
    ImapUtils::deactivateTag("t");
    ImapUtils::deactivateTag("t");
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "Tag t doesn't exists in current tag set"));
    ImapUtils::deactivateTag("");
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "No tag passed in ImapUtils::deactivateTag"));
}

// The comparison is against all active tags, so a tag set by a State control counts too: with A
// and state active, a result of only A is two against one and reads as changed.
TEST_F(ConditionsTest, UnchangedComparesSizesAndImagePoints) {
    image("A", 10, 10);
    EXPECT_TRUE(imapTagsUnchanged({})) << "two empty sets";
    ImapUtils::activateTag("A");
    ImapUtils::activateTag("state");
    EXPECT_FALSE(imapTagsUnchanged({"A"})) << "a State tag makes the sizes differ";
    ImapUtils::deactivateTag("state");
    EXPECT_TRUE(imapTagsUnchanged({"A"}));
    // The two values bracket the threshold: a shift of 0.000005 from the registered 10 is ignored,
    // a shift of 0.0001 is a change.
    g_imap->activeTags["A"].x = 10.000005;
    EXPECT_TRUE(imapTagsUnchanged({"A"})) << "within the threshold";
    g_imap->activeTags["A"].x = 10.0001;
    EXPECT_FALSE(imapTagsUnchanged({"A"}));
    ImapUtils::activateTag("B");
    EXPECT_FALSE(imapTagsUnchanged({"A", "B"})) << "B is no registered image";
}

TEST_F(ConditionsTest, EnableConditionsSwitchControlsAndCallTheirCallbacks) {
    ImapControlTap* tap = addTap(10, 10, "A", true);
    tap->enableCondition = "ready && !busy";
    apply();
    // apply() already evaluates the conditions: no tag is active yet, so "ready" is false and the
    // tap starts switched off.
    EXPECT_FALSE(tap->enabled);
    image("ready", 50, 50);
    image("busy", 50, 50);
    imapSetTags({"ready"});
    EXPECT_TRUE(tap->enabled);
    // In key(), 1 is a press and 2 a release. The key is left down here, so the slot can only be
    // freed by the change of condition that follows.
    key(1, kKeyA);
    tickFor(16);
    EXPECT_EQ(usedSlots(), 1);
    imapSetTags({"ready", "busy"});
    EXPECT_FALSE(tap->enabled);
    EXPECT_EQ(usedSlots(), 0) << "the tap's enable callback lifts its touch";
}

TEST_F(ConditionsTest, StartConditionsAreEvaluatedOverImageTags) {
    ImapControlTap* tap = addTap(10, 10, "A");
    tap->startCondition = "boss";
    tap->enableCondition = "boss";
    apply();
    int calls = 0;
    // Set after apply(), since the runtime does not exist before it. The callback sees started
    // already true, so the flag has to be updated before the call.
    rt<ImapRtTap>(0)->startCallback = [&](ImapRt* r) {
        ++calls;
        EXPECT_TRUE(r->started);
    };
    image("boss", 20, 20);
    imapSetTags({"boss"});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tap->enabled);
}

// A condition that does not parse counts as true; the scheme's load says so
// once per control, naming the text, however often the tags change.
TEST_F(ConditionsTest, BrokenConditionsAreOnAndLoggedOncePerControl) {
    // The controls cover a broken enable condition, a broken start condition, both on one control,
    // and a sound one that must add no warning.
    ImapControlTap* enable = addTap(10, 10, "A");
    enable->enableCondition = "&&";
    ImapControlTap* start = addTap(20, 20, "B");
    start->startCondition = "||";
    ImapControlTap* both = addTap(30, 30, "C");
    both->startCondition = "!";
    both->enableCondition = "&&";
    ImapControlTap* fine = addTap(40, 40, "D");
    fine->enableCondition = "ready";
    tvxtest::LogCapture log;
    apply();
    rt<ImapRtTap>(1)->startCallback = [](ImapRt*) {};
    image("ready", 50, 50);
    // The results alternate because a repeated one is dropped without evaluation; this way the
    // broken conditions are evaluated again and again after the load.
    for (int i = 0; i < 3; ++i) {
        imapSetTags({});
        imapSetTags({"ready"});
    }
    EXPECT_TRUE(enable->enabled);
    EXPECT_TRUE(start->enabled);
    EXPECT_TRUE(rt<ImapRtTap>(1)->started);
    EXPECT_TRUE(both->enabled);
    std::vector<std::string> warnings;
    for (const auto& l : log.lines(XLOG_MODULE_IMAP))
        if (l.level == XLOG_LEVEL_W) warnings.push_back(l.text);
    // ElementsAre demands exactly these three warnings in control order. The control with two
    // broken conditions gets one line naming both, and the six tag changes add none.
    EXPECT_THAT(warnings,
                testing::ElementsAre(
                    testing::HasSubstr("Control 0: EnableCondition \"&&\" does not parse"),
                    testing::HasSubstr("Control 1: StartCondition \"||\" does not parse"),
                    testing::HasSubstr("Control 2: StartCondition \"!\", EnableCondition \"&&\" does not parse")));
}

TEST_F(ConditionsTest, PositionsFollowTheFirstDetectedTerm) {
    ImapControlTap* tap = addTap(20, 30, "A");
    tap->xExpr = "btn1+5+btn2";
    tap->yExpr = "btn1-2";
    apply();
    image("btn1", 40, 60);
    image("btn2", 70, 80);
    ImapRtTap* r = rt<ImapRtTap>(0);
    // Only btn1 is found, at (40, 60), so x takes the term btn1+5 and becomes 45, and y becomes 60
    // - 2 = 58. The btn2 term is passed over, not added.
    imapSetTags({"btn1"});
    EXPECT_DOUBLE_EQ(r->x, 45);
    EXPECT_DOUBLE_EQ(tap->x, 40) << "the control keeps the image's point";
    EXPECT_DOUBLE_EQ(r->y, 58);
    imapSetTags({});
    EXPECT_DOUBLE_EQ(r->x, 40) << "the stored X, without the offset";
    // Now the first term has no image, so x comes from btn2 at 70, with no offset since the 5
    // belongs to btn1.
    imapSetTags({"btn2"});
    EXPECT_DOUBLE_EQ(r->x, 70);
    // The name stays listed although btn1 is no longer active: the set holds names used in
    // position expressions, not detected ones.
    EXPECT_TRUE(g_imap->positionNames.count("btn1"));
}

TEST_F(ConditionsTest, LookAndMotionControlsFollowTheirImages) {
    auto* pan = add<ImapControlPan>();
    pan->x = 50, pan->y = 50, pan->lButtonX = 60, pan->lButtonY = 60, pan->lookAroundX = 30, pan->lookAroundY = 30;
    // Each coordinate has its own expression, and one without an expression or a detected image
    // keeps its stored value. With btn1 at (40, 60), x becomes 40 and lButtonX 41, while
    // lookAroundY waits for btn2.
    pan->xExpr = "btn1", pan->lButtonXExpr = "btn1+1", pan->lookAroundYExpr = "btn2-1";
    pan->isLookAroundEnabled = false;  // no expression: the file's flag stays
    // This expression ends up in isShootOnClickEnabled, which is true only while btn2 is an active
    // tag.
    pan->lButtonShowOnOverlayExpr = "btn2";
    auto* dpad = add<ImapControlDpad>();
    dpad->x = 20, dpad->y = 70, dpad->yExpr = "btn2";
    auto* rotate = add<ImapControlRotate>();
    rotate->x = 80, rotate->y = 20, rotate->xExpr = "btn1+2";
    auto* look = add<ImapControlFreeLook>();
    look->x = 70, look->y = 40, look->yExpr = "btn1";
    apply();
    image("btn1", 40, 60);
    image("btn2", 70, 80);
    imapSetTags({"btn1"});
    auto* p = rt<ImapRtPan>(0);
    EXPECT_DOUBLE_EQ(p->x, 40);
    EXPECT_DOUBLE_EQ(p->lButtonX, 41);
    EXPECT_DOUBLE_EQ(p->lookAroundY, 30) << "btn2 was not found";
    EXPECT_FALSE(pan->isLookAroundEnabled);
    EXPECT_FALSE(pan->isShootOnClickEnabled) << "btn2 is not an active tag";
    EXPECT_DOUBLE_EQ(rt<ImapRtRotate>(2)->centreX, 42);
    EXPECT_DOUBLE_EQ(rt<ImapRtFreeLook>(3)->originY, 60);
    imapSetTags({"btn2"});
    EXPECT_DOUBLE_EQ(p->lookAroundY, 79);
    EXPECT_TRUE(pan->isShootOnClickEnabled);
    EXPECT_DOUBLE_EQ(rt<ImapRtDpad>(1)->originY, 80);
    EXPECT_DOUBLE_EQ(p->x, 40) << "the stored X keeps the image's point";
}

// The inset squeezes the x range into what is left beside it: new x = inset + x * (100 - inset) /
// 100. With 20, 50 becomes 20 + 40 = 60, 0 becomes 20 and 100 stays 100.
TEST_F(ConditionsTest, TheSideAreaInsetMovesEveryX) {
    addTap(50, 10, "A");
    addTap(0, 10, "B");
    addTap(100, 10, "C");
    auto* swipe = add<ImapControlSwipe>();
    swipe->x1 = 10, swipe->y1 = 10, swipe->x2 = 30, swipe->y2 = 40, swipe->key = imapMakeKeyBindings("D", "");
    apply();
    imapSetHorizontalInsetPercent(20);
    EXPECT_DOUBLE_EQ(rt<ImapRtTap>(0)->x, 60);
    EXPECT_DOUBLE_EQ(rt<ImapRtTap>(1)->x, 20);
    EXPECT_DOUBLE_EQ(rt<ImapRtTap>(2)->x, 100);
    ImapRtSwipe* s = rt<ImapRtSwipe>(3);
    EXPECT_DOUBLE_EQ(s->x1, 28);
    // The end is not scaled by itself, which would give 44. The start goes from 10 to 28 and the
    // end keeps its distance of 20, giving 48.
    EXPECT_DOUBLE_EQ(s->x2, 48) << "the end point moves with the start point";
    EXPECT_DOUBLE_EQ(s->y2, 40);
}

TEST_F(ConditionsTest, WithImageDetectionOffNothingChanges) {
    // The third argument turns image detection off. Conditions and the inset then have no effect:
    // "never" does not switch the tap off and x stays 10.
    imapInitState(1280, 720, false, true);
    ImapControlTap* tap = addTap(10, 10, "A");
    tap->enableCondition = "never";
    apply();
    image("never", 50, 50);
    imapSetHorizontalInsetPercent(20);
    EXPECT_TRUE(tap->enabled);
    EXPECT_DOUBLE_EQ(rt<ImapRtTap>(0)->x, 10);
    EXPECT_GT(g_overlayPosts, 0) << "the overlay is still told";
    // Detection is switched on again because the setting is global state.
    imapInitState(1280, 720, true, true);
}

TEST_F(ConditionsTest, TwoKeyCombinationsOutrankTheirSingleKey) {
    addTap(10, 10, "Ctrl + A");
    addTap(90, 90, "A");
    apply();
    // Evaluating many times must not pile up entries: each key of the pair still lists its partner
    // once.
    for (int i = 0; i < 1000; ++i) imapEvaluateConditions();
    EXPECT_EQ(g_imap->comboPartners[kKeyA], std::vector<int>{kKeyCtrl});
    EXPECT_EQ(g_imap->comboPartners[kKeyCtrl], std::vector<int>{kKeyA});
    key(1, kKeyCtrl);
    key(1, kKeyA);
    EXPECT_EQ(usedSlots(), 1);
    // One step in the 0 to 32767 touch range is about 0.003 percent, so 0.01 allows for rounding
    // to whole units.
    EXPECT_NEAR(slot0X(), 10, 0.01);
}

// --- State

TEST_F(ConditionsTest, AToggleStateSwitchesSchemeLayersThroughTheRuntime) {
    // Both taps are bound to A and their conditions are opposites, so exactly one is enabled at a
    // time and slot0X() tells which one answered: 10 for the base, 90 for the shifted layer.
    addState("S", "layer", "Toggle");
    ImapControlTap* base = addTap(10, 10, "A");
    base->enableCondition = "!layer";
    ImapControlTap* shifted = addTap(90, 90, "A");
    shifted->enableCondition = "layer";
    apply();
    EXPECT_TRUE(base->enabled);
    EXPECT_FALSE(shifted->enabled);
    key(1, kKeyA);
    EXPECT_NEAR(slot0X(), 10, 0.01);
    key(2, kKeyA);
    tickFor(32);
    key(1, code("S"));
    key(2, code("S"));
    EXPECT_TRUE(tag("layer"));
    EXPECT_FALSE(base->enabled);
    EXPECT_TRUE(shifted->enabled);
    key(1, kKeyA);
    EXPECT_NEAR(slot0X(), 90, 0.01);
    key(2, kKeyA);
    key(1, code("S"));
    key(2, code("S"));
    EXPECT_FALSE(tag("layer")) << "each full press flips the tag";
    EXPECT_TRUE(base->enabled);
}

TEST_F(ConditionsTest, AModifierStateFollowsItsWholeCombination) {
    addState("Ctrl + A", "held", "Modifier");
    apply();
    tvxtest::LogCapture log;
    key(1, kKeyCtrl);
    // Half a combination counts as not pressed, hence the 0. The tag comes with the second key and
    // goes as soon as either key is released, here Ctrl while A is still down.
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "Got State with Key Ctrl, pressed 0"));
    EXPECT_FALSE(tag("held"));
    key(1, kKeyA);
    EXPECT_TRUE(tag("held"));
    key(2, kKeyCtrl);
    EXPECT_FALSE(tag("held"));
}

TEST_F(ConditionsTest, ADelayedStateActsOnlyOnKeysHeldThatLong) {
    addState("S", "held", "Modifier", 100);
    apply();
    const int s = code("S");
    key(1, s);
    tickFor(48);
    key(2, s);
    // Waiting well past the delay of 100 makes sure that the short press did not leave a tag to
    // appear late.
    tickFor(400);
    EXPECT_FALSE(tag("held")) << "a short tap has no effect";
    key(1, s);
    // The fake clock is stepped until the tag appears, and the limit of 1000 ms keeps a failure
    // from looping forever. The delay is a lower bound; the upper one of 240 ms leaves room for
    // the runtime's own ticking. The release is measured the same way.
    const int64_t pressed = g_now;
    while (!tag("held") && g_now - pressed < 1000 * kMs) tickFor(16);
    EXPECT_GE(g_now - pressed, 100 * kMs);
    EXPECT_LE(g_now - pressed, 240 * kMs);
    tickFor(192);
    key(2, s);
    const int64_t released = g_now;
    while (tag("held") && g_now - released < 1000 * kMs) tickFor(16);
    EXPECT_FALSE(tag("held"));
    EXPECT_GE(g_now - released, 100 * kMs);
    EXPECT_LE(g_now - released, 240 * kMs);
}

TEST_F(ConditionsTest, AnUnknownStateModelTouchesNoTag) {
    addState("S", "t", "Latch");
    apply();
    tvxtest::LogCapture log;
    // The model is a free string, so an unknown one shows up only when the key is used: it is
    // logged and the tag set stays as it was.
    key(1, code("S"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "Unexpected Model Latch"));
    EXPECT_FALSE(tag("t"));
}

// --- Alias and forwarding

TEST_F(ConditionsTest, AnAliasRunsTheOutputKeyThroughTheRuntimes) {
    auto* alias = add<ImapControlAlias>();
    alias->keyIn = imapMakeKeyBindings("Q", ""), alias->keyOut = imapMakeKeyBindings("Space", "");
    addTap(30, 30, "Space");
    apply();
    // Q is turned into Space inside the mapper: the tap bound to Space answers, and Space itself
    // is recorded as pressed. Releasing Q releases Space in the same way.
    key(1, code("Q"));
    EXPECT_EQ(usedSlots(), 1);
    EXPECT_TRUE(g_imap->pressedKeys.count(code("Space")));
    EXPECT_TRUE(g_imap->pendingKeys.empty()) << "neither key reaches the guest";
    key(2, code("Q"));
    EXPECT_EQ(usedSlots(), 0);
}

// The output key goes through the runtimes again, where it matches the same alias, so without a
// stop the press would call itself without end. Returning from key() is the main check; W is left
// down to show that the press is still recorded.
TEST_F(ConditionsTest, AnAliasOntoItselfEnds) {
    auto* alias = add<ImapControlAlias>();
    alias->keyIn = imapMakeKeyBindings("Q", ""), alias->keyOut = imapMakeKeyBindings("Q", "");
    auto* loop = add<ImapControlAlias>();
    loop->keyIn = imapMakeKeyBindings("W", ""), loop->keyOut = imapMakeKeyBindings("W", "");
    apply();
    key(1, code("Q"));
    key(2, code("Q"));
    key(1, code("W"));
    EXPECT_TRUE(g_imap->pressedKeys.count(code("W")));
}

TEST_F(ConditionsTest, SendOriginalKeysAndDontForwardKeysDecideWhatTheGuestGets) {
    const int w = code("W");
    addTap(30, 30, "A");
    add<ImapControlSendOriginalKeys>();
    apply();
    key(1, kKeyA);
    key(1, w);
    EXPECT_EQ(usedSlots(), 1) << "the bound key still acts";
    // Both the bound A and the unbound W are forwarded, as scan codes in the order pressed, with
    // true meaning down.
    Keys expected = {{uiGetScanCode(kKeyA), true}, {uiGetScanCode(w), true}};
    EXPECT_EQ(g_imap->pendingKeys, expected);

    clearControls();
    // The queue keeps the keys of the first part, so it has to be emptied before the next check
    // can expect it empty.
    g_imap->pendingKeys.clear();
    addTap(30, 30, "A");
    add<ImapControlDontForwardKeys>();
    apply();
    EXPECT_TRUE(g_imap->dontForwardKeys);
    key(1, w);
    EXPECT_TRUE(g_imap->pendingKeys.empty()) << "an unbound key reaches no one";

    clearControls();
    auto* send = add<ImapControlSendOriginalKeys>();
    // No image of that name is registered or active, so the condition is false from apply() on and
    // only the DontForwardKeys control has a say.
    send->enableCondition = "never";
    add<ImapControlDontForwardKeys>();
    apply();
    key(1, kKeyB);
    EXPECT_TRUE(g_imap->pendingKeys.empty()) << "a disabled SendOriginalKeys forwards nothing";
}

TEST_F(ConditionsTest, CallbackPositionsAreRecomputed) {
    auto* cb = add<ImapControlCallback>();
    cb->x = 50, cb->y = 40, cb->action = "anything";
    apply();
    auto* r = rt<ImapRtCallback>(0);
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->x, 50);
    EXPECT_DOUBLE_EQ(r->y, 40);
    imapSetHorizontalInsetPercent(10);
    // The inset rule again: 10 + 50 * 0.9 = 55.
    EXPECT_DOUBLE_EQ(r->x, 55);
}

// The effects reach the condition language only through the installed calls.
TEST(EffectConditionCalls, InstalledCallsParseEvaluateAndFree) {
    // This test has no fixture and no running runtime, so it must set up the operators itself
    // before anything is parsed. The install call then delivers the table through
    // effectSetConditionCalls() above.
    imapExprInitOperators();
    imapInstallEffectCalls();
    const EffectConditionCalls c = g_effectConditions;
    ASSERT_TRUE(c.create && c.evaluate && c.destroy);
    // The effects see the parsed tree only as an opaque pointer and have to give it back through
    // destroy.
    void* tree = c.create("kill && !dead");
    ASSERT_NE(tree, nullptr);
    // Only the presence of a name counts, not its point: kill alone is true, kill with dead is
    // false even though both points are empty, and no tags at all is false.
    EXPECT_TRUE(c.evaluate(tree, {{"kill", {1, 2}}}));
    EXPECT_FALSE(c.evaluate(tree, {{"kill", {}}, {"dead", {}}}));
    EXPECT_FALSE(c.evaluate(tree, {}));
    c.destroy(tree);
}

}  // namespace
}  // namespace imaptest
