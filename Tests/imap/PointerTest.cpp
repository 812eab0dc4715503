// Pointer input on a fake clock: the host mouse, the injected sources, real
// touch, the pen and the gesture, native mouse, and the wheel, zoom, edge,
// smart-scroll, calibration and native-cursor runtimes.
#include <gmock/gmock.h>

#include <boost/json/parse.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "LogCapture.h"
#include "PlayerCalls.h"
#include "RuntimeFixture.h"
#include "TestSupport.h"
#include "gcall/Gcall.h"
#include "imap/ImapRtEdge.h"
#include "imap/ImapRtScroll.h"
#include "imap/ImapUtils.h"
#include "ui/UiInput.h"
#include "win/WinInput.h"
#include "xpl/Xreg.h"

// Feeds mouse, touch, pen and injected events to the input-map runtimes on a fake clock, and
// checks the touch slots, the runtimes' state and the calls that leave the runtime. The functions
// here stand in for the guest's mouse calls, and a sink takes the host's input; both write to the
// shared call log, together with the player calls that SetUp installs. Those calls may run later
// on another thread, so calls() waits for the posted ones before it reads. A test usually adds
// controls, calls apply() to build the runtimes, sends events, and ticks in steps of 16 ms.
void gcallSendMouseDataRpc(int action, int x, int y, int extra) {
    imaptest::record(imaptest::fmt("mouse", {action, x, y, extra}));
}
void gcallEnableNativeMouseRpc(bool enable, bool flag) { imaptest::record(imaptest::fmt("native", {enable, flag})); }
void gcallshowNativeMousePointerRpc(bool show) { imaptest::record(imaptest::fmt("pointer", {show})); }
// The host's input goes to the recorder for the whole program, never to a display
// the tests run on: "hostInput(flags,data)" for a mouse input without movement,
// time or extra info, every field otherwise.
const bool g_hostInputRecorded = [] {
    // Installed by the initialiser of a namespace-scope constant, so no test has to do it. The
    // bool exists only to give the lambda something to initialise.
    winSetSendInputSink([](const WinInputRecord& in) {
        const WinMouseInput& m = in.mi;
        const auto flags = static_cast<int>(m.dwFlags), data = static_cast<int>(m.mouseData);
        // The short form is used only when every other field is zero, so an input that carries a
        // movement or a time cannot pass for a plain button event in an expectation.
        if (in.type == WIN_INPUT_MOUSE && m.dx == 0 && m.dy == 0 && m.time == 0 && m.dwExtraInfo == 0)
            imaptest::record(imaptest::fmt("hostInput", {flags, data}));
        else
            imaptest::record(imaptest::fmt("hostInput", {static_cast<int>(in.type), m.dx, m.dy, data, flags,
                                                         static_cast<int>(m.time), static_cast<int>(m.dwExtraInfo)}));
    });
    return true;
}();

namespace imaptest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int kLeftDown = 4, kLeftUp = 5, kMove = 3, kRightDown = 8, kRightUp = 9, kWheel = 14;

// Maps 0..100 percent onto 0..IMAP_TOUCH_MAX and cuts off the fraction, so that slots can be
// compared exactly.
int32_t table(double percent) { return static_cast<int32_t>(percent * IMAP_TOUCH_MAX / 100.0); }
std::array<int32_t, 2> at(double x, double y) { return {table(x), table(y)}; }

// A runtime that records what the entry points hand it.
struct Recorder : ImapRt {
    // getControl() hands out this member, so the control lives exactly as long as the runtime that
    // reports it.
    ImapControlRaw model;
    std::vector<std::string> seen;
    void onKeyEvent(int type, int key, uint16_t) override { seen.push_back(fmt("key", {type, key})); }
    // Records window pixels, not percents. In the fixture's 1000 by 500 window, 50 % by 50 % reads
    // as 500,250.
    void onMouseEvent(int kind, const ImapMouseEvent* e, int delta) override {
        seen.push_back(fmt("mouse", {kind, e->windowX, e->windowY, delta}));
    }
    ImapControl* getControl() override { return &model; }
};

class PointerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Emptied after the base fixture's set-up, so that calls made while it ran do not show up
        // in a test's expectations.
        clearCalls();
        recordPlayerCalls();
        ImapGlobal& g = *g_imap;
        g.mouseButtons = 0;
        g.nativeCursorMode = false;
        g.nativePanEnabled = false;
        g.penDown = false;
        g.touchIdSlots.clear();
        g.gestureArmed = false;
        g.scrollOnEdge = false;
        g.zoomWheelInverted = false;
        g.mouseZoomActive = false;
        g.horizontalInsetPercent = 0;
        g.cursorLocked = false;
        g.lastMouseEvent = {};
        // 1000 by 500 pixels make one percent 10 pixels across and 5 down, the factors that
        // mouse() uses. A different size here would make its pixels and percents disagree.
        imapSetGlWindowParams(0, 0, 1000, 500);
    }
    void TearDown() override {
        // Posted calls still have to find the recording functions, so they are waited for before
        // those functions are taken away.
        imapWaitOffLock();
        imapSetPlayerCalls({});
        RuntimeTest::TearDown();
    }
    static void mouse(int kind, float x, float y, int delta = 0) {
        ImapMouseEvent e;
        e.windowX = static_cast<int32_t>(x * 10), e.windowY = static_cast<int32_t>(y * 5);
        // The percents go in unclamped, so a test can place the pointer outside the screen.
        e.xPercent = x, e.yPercent = y;
        imapProcessMouseEvent(kind, &e, delta);
    }
    // The recorder goes straight into g_imap->runtimes, with no control behind it. Tests therefore
    // add it after apply(), which rebuilds that list from the controls.
    Recorder* addRecorder(const std::vector<std::string>& keys) {
        auto rt = std::make_unique<Recorder>();
        // Keys are registered with the plain pointer, which stays valid when ownership moves to
        // the list because the object itself does not move.
        for (const std::string& k : keys) ImapUtils::registerKeys(rt.get(), imapMakeKeyBindings(k, ""));
        Recorder* p = rt.get();
        g_imap->runtimes.push_back(std::move(rt));
        return p;
    }
};

// --- Host mouse

TEST_F(PointerTest, TheLeftButtonIsAFingerThatFollowsThePointerClamped) {
    // The steps form one sequence: each depends on whether the button is still down from the one
    // before. The release is sent at another place, (60, 60), and simply frees the slot.
    struct Step {
        int kind;
        float x, y;
        bool down;
        std::array<int32_t, 2> point;
    } steps[] = {
        {kMove, 10, 20, false, {}},        {kLeftDown, 10, 20, true, at(10, 20)},
        {kMove, 50, 50, true, at(50, 50)}, {kMove, 130, -7, true, at(100, 0)},  // outside the screen: at its edge
        {kLeftUp, 60, 60, false, {}},      {kMove, 70, 70, false, {}},
    };
    for (const Step& s : steps) {
        mouse(s.kind, s.x, s.y);
        EXPECT_EQ(usedSlots(), s.down ? 1 : 0) << s.kind << " " << s.x;
        if (s.down) {
            EXPECT_EQ(slot(0), s.point) << s.x;
        }
    }
    g_imap->inputEnabled = false;
    mouse(kLeftDown, 10, 10);
    EXPECT_EQ(usedSlots(), 0) << "no input without focus";
}

TEST_F(PointerTest, ButtonsAndTheWheelReachTheRuntimesThenBecomeKeys) {
    apply();
    Recorder* r = addRecorder(
        {"MouseMButton", "MouseRButton", "MouseXButton1", "MouseXButton2", "MouseWheelUp", "MouseWheelDown"});
    // For a button the runtime gets the mouse event first and then the key event. A wheel event
    // gives a key press and release at once: a negative delta is key 137, anything else, even 0,
    // is key 136. The left button shows no key because the recorder has not registered one for it.
    struct Case {
        int kind;
        int delta;
        std::vector<std::string> seen;
    } cases[] = {
        {kRightDown, 0, {"mouse(8,500,250,0)", "key(1,132)"}},
        {kRightUp, 0, {"mouse(9,500,250,0)", "key(2,132)"}},
        {6, 0, {"mouse(6,500,250,0)", "key(1,131)"}},
        {7, 0, {"mouse(7,500,250,0)", "key(2,131)"}},
        {10, 0, {"mouse(10,500,250,0)", "key(1,133)"}},
        {13, 0, {"mouse(13,500,250,0)"}},  // X2 was never down: its key-up is no event
        {kWheel, -120, {"mouse(14,500,250,-120)", "key(1,137)", "key(2,137)"}},
        {kWheel, 0, {"mouse(14,500,250,0)", "key(1,136)", "key(2,136)"}},
        {kLeftDown, 0, {"mouse(4,500,250,0)"}},
        {kMove, 0, {"mouse(3,500,250,0)"}},
    };
    for (const Case& c : cases) {
        r->seen.clear();
        mouse(c.kind, 50, 50, c.delta);
        EXPECT_EQ(r->seen, c.seen) << c.kind << " " << c.delta;
    }
    // The cases leave two buttons pressed: X1 went down with kind 10 and the left with kind 4, and
    // neither came up. The right and middle ones were pressed and released.
    EXPECT_EQ(g_imap->mouseButtons, 0x20u | 0x100u) << "left and X1 still down";
    r->seen.clear();
    imapSetKeyMappingState(false);
    mouse(kRightDown, 50, 50);
    // Switched back on because this is not a setting of the recorder but of the whole input map.
    imapSetKeyMappingState(true);
    EXPECT_TRUE(r->seen.empty()) << "key mapping off: only the left button's touch";
}

TEST_F(PointerTest, InjectedSourcesDrawTheirOwnFingers) {
    tvxtest::LogCapture log;
    // 4 and -1 lie just outside the sources 0 to 3 used below, and both are refused before a
    // finger is placed.
    EXPECT_EQ(imapHandleEventMouse(4, kLeftDown, 10, 10, 0), 22);
    EXPECT_EQ(imapHandleEventMouse(-1, kLeftDown, 10, 10, 0), 22);
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "imapHandleEventMouse: Invalid auto mouse event src 4"));
    EXPECT_EQ(usedSlots(), 0);

    g_imap->inputEnabled = false;  // injected input does not need focus
    EXPECT_EQ(imapHandleEventMouse(1, kMove, 10, 10, 0), 0);
    EXPECT_EQ(usedSlots(), 0) << "a move without the button puts nothing down";
    imapHandleEventMouse(1, kLeftDown, 10, 20, 0);
    // Each source keeps its own finger, so source 3 gets slot 1 while source 1 holds slot 0.
    // Moving or releasing source 1 leaves the other at (80, 90).
    imapHandleEventMouse(3, kLeftDown, 80, 90, 0);
    EXPECT_EQ(usedSlots(), 2);
    imapHandleEventMouse(1, kMove, 150, 40, 0);
    EXPECT_EQ(slot(0), at(100, 40));
    EXPECT_EQ(slot(1), at(80, 90));
    imapHandleEventMouse(1, kLeftUp, 0, 0, 0);
    EXPECT_EQ(usedSlots(), 1);
    EXPECT_FALSE(imapIsTouchSlotUsed(0));

    g_imap->inputEnabled = true;
    apply();
    Recorder* r = addRecorder({"MouseRButton"});
    // Injected events carry percents; the pixels are worked out from the window. 25 % of 1000 and
    // 50 % of 500 both give 250.
    imapHandleEventMouse(0, kRightDown, 25, 50, 0);
    imapHandleEventMouse(0, kWheel, 10, 10, -240);
    EXPECT_THAT(r->seen, ElementsAre("mouse(8,250,250,0)", "key(1,132)", "mouse(14,100,50,-240)"));
    // An injected event also replaces the last known mouse position: 10 % of 1000 pixels is 100.
    EXPECT_EQ(g_imap->lastMouseEvent.windowX, 100);
}

TEST_F(PointerTest, AZeroSizeWindowGivesInjectedEventsPixelZero) {
    apply();
    Recorder* r = addRecorder({});
    // With no width or height the percents have no pixel to stand for, and 40 by 60 percent comes
    // out as 0,0.
    imapSetGlWindowParams(0, 0, 0, 0);
    imapHandleEventMouse(2, kRightDown, 40, 60, 0);
    EXPECT_THAT(r->seen, ElementsAre("mouse(8,0,0,0)"));
}

// --- Real touch and the pen

TEST_F(PointerTest, TouchEventsListEveryFingerOnTheScreen) {
    using P = ImapTouchPoint;
    // A point is id, x, y and phase: 0 pressed, 1 moved, 2 released, 3 stationary. The steps build
    // on each other, since ids keep their slots between events. When finger 7 goes missing, finger
    // 9 stays in slot 1 and does not move up to slot 0.
    struct Step {
        const char* what;
        std::vector<P> points;
        std::map<int, std::array<int32_t, 2>> held;
    } steps[] = {
        {"two fingers", {{7, 10, 10, 0}, {9, 20, 20, 0}}, {{0, at(10, 10)}, {1, at(20, 20)}}},
        {"moved and stationary", {{7, 15, 10, 1}, {9, 25, 30, 3}}, {{0, at(15, 10)}, {1, at(25, 30)}}},
        {"a repeated press changes nothing", {{7, 90, 90, 0}, {9, 25, 30, 3}}, {{0, at(15, 10)}, {1, at(25, 30)}}},
        {"a finger left out is up", {{9, 26, 31, 1}}, {{1, at(26, 31)}}},
        {"an unknown id that is not pressed is ignored", {{9, 26, 31, 3}, {4, 50, 50, 1}}, {{1, at(26, 31)}}},
        {"released", {{9, 26, 31, 2}}, {}},
        {"off the screen: at its edge", {{1, -10, 200, 0}}, {{0, at(0, 100)}}},
        {"a cancelled sequence lifts every finger", {}, {}},
    };
    for (const Step& s : steps) {
        imapHandleEventTouch(s.points);
        EXPECT_EQ(usedSlots(), static_cast<int>(s.held.size())) << s.what;
        for (const auto& [i, p] : s.held) EXPECT_EQ(slot(i), p) << s.what;
    }
    // Ids must be forgotten once their fingers are up; an entry left behind would make a new press
    // with the same id look like a repeated one.
    EXPECT_TRUE(g_imap->touchIdSlots.empty());
}

TEST_F(PointerTest, TouchesWaitWhileThePenIsDownOrFocusIsLost) {
    // The pen needs a finger of its own, and while it is down the press of touch 1 is dropped. The
    // touch is sent again after the pen has lifted.
    imapHandleEventTablet({0, 30, 40, 0});
    EXPECT_EQ(slot(0), at(30, 40));
    imapHandleEventTouch({{1, 60, 60, 0}});
    EXPECT_EQ(usedSlots(), 1) << "the pen holds the screen";
    imapHandleEventTablet({0, 35, 45, 1});
    EXPECT_EQ(slot(0), at(35, 45));
    imapHandleEventTablet({0, 35, 45, 2});
    EXPECT_EQ(usedSlots(), 0);

    imapHandleEventTouch({{1, 60, 60, 0}, {2, 70, 70, 0}});
    imapSetWindowFocus(false);
    EXPECT_EQ(usedSlots(), 0) << "focus loss lifts the touches";
    imapHandleEventTouch({{1, 60, 60, 0}});
    EXPECT_EQ(usedSlots(), 0);
    // The same lack of focus that just stopped a touch does not stop the pen.
    imapHandleEventTablet({0, 50, 50, 0});
    EXPECT_EQ(usedSlots(), 1) << "the pen needs no focus";
    imapSetWindowFocus(true);
}

TEST_F(PointerTest, ClearingTouchesLeavesTheMouseFinger) {
    mouse(kLeftDown, 50, 50);
    imapHandleEventTouch({{1, 10, 10, 0}, {2, 20, 20, 0}});
    EXPECT_EQ(usedSlots(), 3);
    // The mouse took slot 0 first and the touches slots 1 and 2, so the one slot left must still
    // hold the mouse's position.
    imapClearTouchEvents();
    EXPECT_EQ(usedSlots(), 1);
    EXPECT_EQ(slot(0), at(50, 50));
}

TEST_F(PointerTest, OnlyOneFingerSwipedDownFromTheTopAsksForTheExitPrompt) {
    tvxtest::LogCapture log;
    struct Case {
        const char* what;
        // Each inner list is one touch event. The accepted strokes start within 3 percent of an
        // edge and drift at most 2 percent sideways; the rejected one drifts 10. In the last case
        // the second finger comes only after the stroke has begun, and that alone rules it out.
        std::vector<std::vector<ImapTouchPoint>> events;
        bool prompt;
        const char* logged;
    } cases[] = {
        {"down from the top", {{{1, 50, 2, 0}}, {{1, 52, 30, 2}}}, true, "Swipe down gesture detected"},
        {"up from the bottom", {{{1, 50, 97, 0}}, {{1, 50, 60, 2}}}, false, "Swipe up gesture detected"},
        {"right from the left edge", {{{1, 2, 50, 0}}, {{1, 40, 51, 2}}}, false, "Swipe left gesture detected"},
        {"too far sideways", {{{1, 50, 2, 0}}, {{1, 60, 30, 2}}}, false, nullptr},
        {"two fingers",
         {{{1, 50, 2, 0}}, {{1, 50, 2, 1}, {2, 80, 80, 0}}, {{1, 50, 30, 2}, {2, 80, 80, 3}}},
         false,
         nullptr},
    };
    for (const Case& c : cases) {
        log.clear();
        {
            std::lock_guard lock(g_callsMutex);
            g_calls.clear();
        }
        for (const auto& e : c.events) imapHandleEventTouch(e);
        // An event without points lifts whatever is left, such as the second finger of the last
        // case, so that the next case starts with an empty screen.
        imapHandleEventTouch({});
        EXPECT_EQ(calls().size(), c.prompt ? 1u : 0u) << c.what;
        // Where no message is expected, the search is for the words the messages share, so a
        // gesture in any direction would be caught.
        const bool logged = log.contains(XLOG_MODULE_IMAP, c.logged ? c.logged : "gesture detected");
        EXPECT_EQ(logged, c.logged != nullptr) << c.what;
    }
    // The pen's stroke counts too.
    imapHandleEventTablet({0, 40, 1, 0});
    // 19 percent down from y = 1 is enough for the prompt. The last case left the log empty, so
    // the one call is the pen's.
    imapHandleEventTablet({0, 40, 20, 2});
    EXPECT_THAT(calls(), ElementsAre("exitFullScreenPopup()"));
}

// --- Built-in controls

TEST_F(PointerTest, EveryEmptySchemeGetsTheBuiltInWheelZoomAndShake) {
    auto types = [] {
        std::vector<std::string> out;
        for (auto& rt : g_imap->runtimes) {
            ImapRt* r = rt.get();
            out.push_back(dynamic_cast<ImapRtZoom*>(r)        ? "Zoom"
                          : dynamic_cast<ImapRtMouseZoom*>(r) ? "MouseZoom"
                          : dynamic_cast<ImapRtRaw*>(r)       ? "Raw"
                          : dynamic_cast<ImapRtScroll*>(r)    ? "Scroll"
                                                              : "other");
        }
        return out;
    };
    // The fixture starts with an empty scheme, so these four are the built-ins alone.
    EXPECT_THAT(types(), ElementsAre("Zoom", "MouseZoom", "Raw", "Scroll"));
    auto* scroll = add(std::make_unique<ImapControlScroll>());
    auto* zoom = add(std::make_unique<ImapControlZoom>());
    apply();
    EXPECT_THAT(types(), ElementsAre("Scroll", "Zoom", "MouseZoom", "Raw")) << "the scheme's own override theirs";
    // Without override the scheme's control no longer replaces the built-in of its kind, and both
    // run. The scheme's own still come first, so runtime<ImapRtScroll>() would find the scheme's.
    scroll->override = false;
    zoom->override = false;
    apply();
    EXPECT_THAT(types(), ElementsAre("Scroll", "Zoom", "Zoom", "MouseZoom", "Raw", "Scroll"));
}

// --- Scroll

TEST_F(PointerTest, AWheelNotchDragsOneFingerUnderThePointer) {
    // 120 is one notch and drags by the amplitude, here 20 percent. If the end would leave the
    // screen, the start moves instead: from 90 up to 110 becomes 80 to 100, and from 10 down to
    // -10 becomes 20 to 0. A delta of 10 would give 1.67 percent and is raised to 5.
    struct Case {
        float y;
        int delta;
        double amplitude;
        double start, end;
    } cases[] = {
        {90, 120, 20, 80, 100}, {90, -120, 20, 90, 70}, {10, -120, 20, 20, 0},
        {50, 240, 20, 50, 90},  {50, 1200, 20, 0, 100},  // ten notches: 200 percent, kept at 100
        {50, 10, 20, 50, 55},                            // a small delta still drags the 5 percent minimum
    };
    for (const Case& c : cases) {
        // Builds new built-ins for each case, so that no drag or amplitude carries over from the
        // one before.
        imapSetControls({}, "");
        auto* rt = runtime<ImapRtScroll>();
        ASSERT_NE(rt, nullptr);
        rt->control->amplitude = c.amplitude;
        mouse(kMove, 30, c.y);
        mouse(kWheel, 30, c.y, c.delta);
        ASSERT_EQ(usedSlots(), 1) << c.y << " " << c.delta;
        EXPECT_EQ(slot(0), at(30, c.start)) << c.y << " " << c.delta;
        EXPECT_DOUBLE_EQ(rt->endY, c.end) << c.y << " " << c.delta;
        // 200 ticks are ample: the longest drag, 100 percent, needs about 63 steps of 1.6.
        tickFor(16 * 200);
        EXPECT_EQ(usedSlots(), 0) << "lifted at the end";
        // The drag stops when less than one step remains, so the finger may end up to 1.6 short of
        // the target.
        EXPECT_NEAR(rt->curY, c.end, 1.6) << c.y << " " << c.delta;
    }
}

TEST_F(PointerTest, ANotchLiftsAfterTwelveStepsAndFastNotchesExtendTheDrag) {
    auto* rt = runtime<ImapRtScroll>();
    mouse(kMove, 40, 50);
    mouse(kWheel, 40, 50, -120);
    // A notch is 20 percent and a step is 1.6, so 20 / 1.6 = 12.5: twelve whole steps fit and the
    // thirteenth tick lifts.
    for (int i = 0; i < 12; ++i) {
        advance(16 * kMs);
        imapTick();
        ASSERT_EQ(usedSlots(), 1) << i;
    }
    EXPECT_NEAR(rt->curY, 50 - 12 * 1.6, 1e-9);
    tickFor(16);
    EXPECT_EQ(usedSlots(), 0) << "the remaining 0.8 is shorter than a step";

    mouse(kWheel, 40, 50, -120);
    tickFor(16 * 3);
    // After three steps the finger is at 50 - 4.8 = 45.2. The second notch sets the end to 45.2 -
    // 20 = 25.2; counted from the old end it would have been 10.
    mouse(kWheel, 40, 50, -120);
    EXPECT_NEAR(rt->endY, 50 - 3 * 1.6 - 20, 1e-9) << "measured from the finger";
}

TEST_F(PointerTest, TheWheelScrollsOnlyWithCtrlAsTheMouseZoomSays) {
    struct Case {
        int wheelSettings;  // -1: no MouseZoom of the scheme
        bool ctrl;
        bool scrolls;
    } cases[] = {{-1, false, true}, {-1, true, false}, {1, false, false}, {1, true, true}, {0, false, true}};
    // Without a MouseZoom of the scheme, the built-in one claims the wheel while Ctrl is down, so
    // scrolling works only without Ctrl. A setting of 1 turns this round, and 0 scrolls without
    // Ctrl as well.
    for (const Case& c : cases) {
        clearControls();
        if (c.wheelSettings >= 0) add(std::make_unique<ImapControlMouseZoom>())->wheelSettings = c.wheelSettings;
        apply();
        if (c.ctrl) key(1, kKeyCtrl);
        mouse(kWheel, 50, 50, -120);
        EXPECT_EQ(runtime<ImapRtScroll>()->state == ImapRtScroll::Swiping, c.scrolls)
            << c.wheelSettings << " " << c.ctrl;
        // Ctrl must be up again before the next case, which may test the wheel without it.
        if (c.ctrl) key(2, kKeyCtrl);
    }
}

// --- Zoom

TEST_F(PointerTest, AZoomKeyClosesThePinchAndStartsOverBelowTheMinimum) {
    auto* model = add(std::make_unique<ImapControlZoom>());
    // Both fingers lie at the same height, so the span is simply the difference in x, 60 - 40 =
    // 20.
    model->x1 = 40, model->y1 = 50, model->x2 = 60, model->y2 = 50;
    model->keyIn = imapMakeKeyBindings("A", "");
    model->keyOut = imapMakeKeyBindings("B", "");
    apply();
    auto* rt = runtime<ImapRtZoom>();
    key(1, kKeyB);
    EXPECT_EQ(slot(0), at(40, 50));
    EXPECT_EQ(slot(1), at(60, 50));
    tickFor(16);
    EXPECT_NEAR(rt->bX - rt->aX, 20 * (1 - 0.032), 1e-9) << "3.2 percent of the span per tick";
    int ticks = 1;
    while (rt->state == ImapRtZoom::Zooming && ticks < 200) tickFor(16), ++ticks;
    ASSERT_EQ(rt->state, ImapRtZoom::ResetWait);
    EXPECT_EQ(usedSlots(), 0);
    EXPECT_EQ(ticks, 44) << "20 * 0.968^n falls below 5 after 43 steps; the next tick lifts";
    // 80 ms, long enough for the wait to end while B is still held. The pinch then starts again
    // from the full span.
    tickFor(16 * 5);
    EXPECT_EQ(rt->state, ImapRtZoom::Zooming) << "back after ResetDelay";
    EXPECT_EQ(slot(0), at(40, 50));
    EXPECT_EQ(slot(1), at(60, 50));

    // B is still down, so now the in and out keys are held together and their effects cancel. The
    // fingers stay on the screen and only their distance stops changing.
    key(1, kKeyA);
    const double span = rt->bX - rt->aX;
    tickFor(16 * 4);
    EXPECT_DOUBLE_EQ(rt->bX - rt->aX, span) << "both keys: standing still";
    key(2, kKeyA);
    key(2, kKeyB);
    EXPECT_EQ(rt->state, ImapRtZoom::Idle);
    EXPECT_EQ(usedSlots(), 0);
}

TEST_F(PointerTest, TheBuiltInZoomNeedsCtrl) {
    key(1, UI_KEY_OEM_PLUS);
    EXPECT_EQ(usedSlots(), 0);
    // The key is let go before Ctrl goes down, so that the next press is a fresh one made with the
    // modifier held.
    key(2, UI_KEY_OEM_PLUS);
    key(1, kKeyCtrl);
    key(1, UI_KEY_OEM_PLUS);
    EXPECT_EQ(usedSlots(), 2);
    EXPECT_EQ(slot(0), at(30, 50));
    EXPECT_EQ(slot(1), at(70, 50));
    tickFor(16);
    EXPECT_LT(slot(0)[0], table(30)) << "KeyIn spreads the fingers";
    // The zoom key is still down here; losing the modifier is enough to lift both fingers.
    key(2, kKeyCtrl);
    EXPECT_EQ(usedSlots(), 0);
}

// --- MouseZoom

TEST_F(PointerTest, CtrlAndTheWheelPinchAroundThePointer) {
    auto* rt = runtime<ImapRtMouseZoom>();
    key(1, kKeyCtrl);
    mouse(kWheel, 50, 50, 120);  // away from the user: spread, starting half as far out
    ASSERT_EQ(rt->state, ImapRtMouseZoom::Zooming);
    EXPECT_TRUE(g_imap->mouseZoomActive);
    // The built-in's direction runs from (30, 70) to (30, 50): straight up.
    EXPECT_EQ(slot(0), at(50, 50 - 12.5));
    EXPECT_EQ(slot(1), at(50, 50 + 12.5));
    // Opening starts 12.5 from the pointer, and one notch adds 6.25, so the first finger heads for
    // 31.25.
    EXPECT_DOUBLE_EQ(rt->targetY, 50 - 12.5 - 6.25);
    tickFor(16 * 2);
    EXPECT_LT(rt->curAY, 50 - 12.5);
    mouse(kWheel, 50, 50, -120);
    EXPECT_EQ(runtime<ImapRtScroll>()->state, ImapRtScroll::Idle) << "a running pinch blocks scrolling";
    EXPECT_DOUBLE_EQ(rt->targetY, rt->curAY + 12.5) << "a notch toward the user closes from where the fingers are";
    key(2, kKeyCtrl);
    // The end of the pinch shows after a tick: the key release alone is followed by one before the
    // state is checked.
    tickFor(16);
    EXPECT_EQ(rt->state, ImapRtMouseZoom::Idle) << "the modifier let go ends the pinch";
    EXPECT_FALSE(g_imap->mouseZoomActive);
    EXPECT_EQ(usedSlots(), 0);

    key(1, kKeyCtrl);
    // Closing starts 25 percent out on each side: 2 - 25 = -23 is raised to 5, and 2 + 25 = 27
    // stays as it is.
    mouse(kWheel, 50, 2, -120);  // near the top: the fingers start within 5..95
    EXPECT_EQ(slot(0), at(50, 5));
    EXPECT_EQ(slot(1), at(50, 27));
    key(2, kKeyCtrl);
}

// --- EdgeScroll

TEST_F(PointerTest, ThePointerAtTheRightEdgeScrollsFromTheHomePointLeftward) {
    auto* model = add(std::make_unique<ImapControlEdgeScroll>());
    model->x = 50, model->y = 50;
    apply();
    auto* rt = runtime<ImapRtEdgeScroll>();
    // SetUp leaves this off, so the test has to allow edge scrolling itself.
    g_imap->scrollOnEdge = true;
    mouse(kMove, 98.5f, 50);
    EXPECT_EQ(rt->state, ImapRtEdgeScroll::Ready);
    tickFor(16);
    EXPECT_EQ(rt->state, ImapRtEdgeScroll::Scrolling);
    EXPECT_NEAR(rt->curX, 50 - 1.6, 1e-9);
    // With the tick above this makes 13 * 16 = 208 ms since the last mouse event. From then on a
    // step is 3.2 percent instead of 1.6.
    tickFor(16 * 12);  // 208 ms without a mouse event: the speed-up
    const double before = rt->curX;
    tickFor(16);
    EXPECT_NEAR(before - rt->curX, 3.2, 1e-9);
    EXPECT_NEAR(rt->curY, 50, 1e-9);

    // The touch takes a slot of its own, so a count of 1 after the tick means that the scroll has
    // lifted its finger and only the touch is left.
    imapHandleEventTouch({{1, 10, 10, 0}});
    tickFor(16);
    EXPECT_EQ(rt->state, ImapRtEdgeScroll::Ready) << "another finger down: the scroll yields";
    EXPECT_EQ(usedSlots(), 1);
    tickFor(16 * 3);
    EXPECT_EQ(usedSlots(), 1) << "and puts nothing down while it is there";
    imapHandleEventTouch({});
    // Lifting the touch alone would let the scroll start again; moving the pointer off the edge is
    // what brings the runtime to Idle.
    mouse(kMove, 50, 50);
    tickFor(16 * 10);
    EXPECT_EQ(rt->state, ImapRtEdgeScroll::Idle) << "the pointer left the edge";
    EXPECT_EQ(usedSlots(), 0);
}

// --- SmartScroll

TEST_F(PointerTest, TheWheelPicksTheNextEnabledSwipe) {
    // Swipes are numbered 0 to 2 in this order. The second and third share the key B, which the
    // test needs further down to show that a disabled match ends the search.
    boost::json::value entry = boost::json::parse(R"({"Type": "SmartScroll", "Swipes": [
        {"X1": 10, "Y1": 50, "X2": 30, "Y2": 50, "Speed": 100, "Key": "A"},
        {"X1": 20, "Y1": 50, "X2": 40, "Y2": 50, "Speed": 100, "Key": "B", "EnableCondition": "never"},
        {"X1": 30, "Y1": 60, "X2": 30, "Y2": 20, "Speed": 100, "Key": "B"}]})");
    controls_.push_back(std::make_unique<ImapControlSmartScroll>(entry));
    apply();
    auto* rt = runtime<ImapRtSmartScroll>();
    ASSERT_NE(rt, nullptr);
    // Set directly on the runtime, so the result does not depend on when the conditions are next
    // evaluated.
    rt->swipeConditions[1].enabled = false;
    mouse(kWheel, 50, 50, -120);
    EXPECT_EQ(rt->current, 2) << "one notch toward the user from the first skips the disabled second";
    EXPECT_EQ(slot(0), at(30, 60));
    mouse(kWheel, 50, 50, -120);
    EXPECT_EQ(rt->current, 2) << "ignored while swiping";
    // A speed of 100 percent per second is 1.6 per tick, so the 40 percent from y = 60 to 20 take
    // about 25 ticks. 40 ticks are enough for the lift too.
    tickFor(16 * 40);
    EXPECT_EQ(usedSlots(), 0) << "lifted near the end point";
    EXPECT_NEAR(rt->curY, 20, 1.6);
    // Half a notch does not change the selection, but it still starts a swipe.
    mouse(kWheel, 50, 50, 60);
    EXPECT_EQ(rt->current, 2) << "less than a notch runs the current swipe again";
    tickFor(16 * 40);
    key(1, kKeyB);
    EXPECT_EQ(rt->current, 2) << "the first swipe on B is disabled: the later one is not tried";
    EXPECT_FALSE(rt->swiping);
    key(2, kKeyB);
    // A key picks its swipe directly, whatever the wheel chose before, so current goes from 2 to
    // 0.
    key(1, kKeyA);
    EXPECT_EQ(rt->current, 0);
    EXPECT_EQ(slot(0), at(10, 50));
}

// --- GenericSwipe

TEST_F(PointerTest, TheCalibrationLineHasOneDecimalPerNumber) {
    // Each entry adds four numbers after the two leading ones. With two entries the second leading
    // number is 2.0; with none, both are 0.0.
    EXPECT_EQ(imapGenericSwipeDataLine({{0, 0, 0, 0}, {0.5, 0, 1.3, -0.2}}),
              "\"ExtraData\": [1.0,2.0,0.0,0.0,0.0,0.0,0.5,0.0,1.3,-0.2]\n");
    EXPECT_EQ(imapGenericSwipeDataLine({}), "\"ExtraData\": [0.0,0.0]\n");
}

TEST_F(PointerTest, ACalibrationRunAppendsItsLineOffTheInputLock) {
    const std::filesystem::path data = std::filesystem::path(tvxtest::testRoot()) / "data";
    const std::filesystem::path folder = data / "Engine" / "UserData" / "DiderOvozar";
    // Points the user data folder into the test's own directory. The folder below it is not
    // created yet, which makes the first run fail to write.
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data.string());
    boost::json::value entry = boost::json::parse(R"({"Type": "GenericSwipe", "X": 20, "Y": 80,
        "Activate": "A", "Deactivate": "B", "Left": "Left", "Right": "Right", "Up": "Up", "Down": "Down",
        "Diff1": "1", "Diff2": "2", "Diff3": "3"})");
    controls_.push_back(std::make_unique<ImapControlGenericSwipe>(entry));
    apply();
    tvxtest::LogCapture log;
    // One full run: A starts it and turns the mouse's touch off, the first click sets the origin,
    // the Right presses are counted, and B ends it. Touch must work again afterwards.
    auto run = [&](int rightPresses) {
        key(1, kKeyA);
        key(2, kKeyA);
        EXPECT_FALSE(g_imap->mouseTouchEnabled);
        mouse(kLeftDown, 40, 40);  // the character
        mouse(kLeftUp, 40, 40);
        for (int i = 0; i < rightPresses; ++i) {
            key(1, UI_KEY_RIGHT);
            key(2, UI_KEY_RIGHT);
        }
        // The offset from the first click at (40, 40) is 1.5 across and -1.0 down, the last two
        // numbers of the line.
        mouse(kLeftDown, 41.5f, 39);  // the aim marker
        key(1, kKeyB);
        key(2, kKeyB);
        EXPECT_TRUE(g_imap->mouseTouchEnabled);
        // The line is written by posted work, so the log and the file can be checked only after it
        // has run.
        imapWaitOffLock();
    };
    run(1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "Error cannot open extraData file")) << "the folder is missing";
    std::filesystem::create_directories(folder);
    // Each Right press adds 0.5, so this run records 1.0 where the first recorded 0.5; the count
    // starts afresh with each run. The folder now exists, and the line kept from the first run is
    // written before this one.
    run(2);
    std::ifstream in(folder / "extraData.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "\"ExtraData\": [1.0,1.0,0.5,0.0,1.5,-1.0]\n"
              "\"ExtraData\": [1.0,1.0,1.0,0.0,1.5,-1.0]\n")
        << "the line that could not be written goes first";
}

// --- Native mouse

ImapControlNativeCursor* addNativeCursor(std::vector<std::unique_ptr<ImapControl>>& controls, int tweaks) {
    auto c = std::make_unique<ImapControlNativeCursor>();
    c->tweaks = tweaks;
    c->key = imapMakeKeyBindings("A", "");
    // Taken before ownership moves into the list, so that the caller can still set fields before
    // apply().
    auto* p = c.get();
    controls.push_back(std::move(c));
    return p;
}

TEST_F(PointerTest, NativeMouseNeedsAnEnabledNativeCursorControl) {
    // With no NativeCursor control the request is refused completely: the mode stays off and
    // nothing is sent to the guest or the window.
    imapEnableNativeMouse(true);
    EXPECT_FALSE(g_imap->nativeCursorMode);
    EXPECT_TRUE(calls().empty());

    addNativeCursor(controls_, 0)->showNativeMousePointer = true;
    apply();
    imapEnableNativeMouse(true);
    EXPECT_TRUE(g_imap->nativeCursorMode);
    // Sent to the guest on a scale of 0 to 32767 with the fraction cut off: 50 % is 16383 and 25 %
    // is 8191.
    mouse(kLeftDown, 50, 25);
    EXPECT_EQ(usedSlots(), 0) << "the guest gets a mouse, not a touch";
    imapEnableNativeMouse(false);
    EXPECT_THAT(calls(), ElementsAre("native(1,1)", "cursorBlank(1)", "mouse(1,0,0,0)", "mouse(2,0,0,0)", "pointer(1)",
                                     "mouse(1,16383,8191,0)", "native(0,1)", "cursorBlank(0)", "pointer(0)"));
    // Each recorded call notes whether its thread held the input lock; none of those made in
    // switching native mouse on and off may have held it.
    std::lock_guard lock(g_callsMutex);
    for (const Call& c : g_calls) EXPECT_FALSE(c.locked) << c.text << " made with the input lock held";
}

TEST_F(PointerTest, AnEnableConditionSwitchesNativeMouseOnAndOff) {
    addNativeCursor(controls_, 0)->enableCondition = "menu";
    apply();
    EXPECT_FALSE(g_imap->nativeCursorMode);
    {
        // Tags are changed under the input lock, which is released before the conditions are
        // evaluated. The tag by itself switches nothing; the evaluation does.
        std::lock_guard lock(g_imap->imapMutex);
        ImapUtils::activateTag("menu");
    }
    imapEvaluateConditions();
    EXPECT_TRUE(g_imap->nativeCursorMode) << "the condition turning true switches native mouse on";
    {
        std::lock_guard lock(g_imap->imapMutex);
        ImapUtils::deactivateTag("menu");
    }
    imapEvaluateConditions();
    EXPECT_FALSE(g_imap->nativeCursorMode);
}

TEST_F(PointerTest, NativeCursorSendsMouseDataRateLimitedAndRelative) {
    auto* model = addNativeCursor(controls_, 1 | 2);
    model->relativeNorm = 2;
    apply();
    imapEnableNativeMouse(true);
    clearCalls();
    mouse(kMove, 10, 10);
    advance(4 * kMs);
    // The dropped move leaves no trace: the button event after it carries its own place, 20 % or
    // 6553.
    mouse(kMove, 20, 20);       // 4 ms later: dropped
    mouse(kRightDown, 20, 20);  // buttons are never dropped
    advance(8 * kMs);
    // 12 ms after the last move that was sent, so it goes out again.
    mouse(kMove, 30, 30);
    EXPECT_THAT(calls(), ElementsAre("mouse(0,3276,3276,0)", "mouse(5,6553,6553,0)", "mouse(0,9830,9830,0)"));
    clearCalls();
    key(1, kKeyA);  // the key toggles relative mode
    key(2, kKeyA);
    EXPECT_TRUE(g_imap->nativePanEnabled);
    // Keeps the next move clear of the rate limit, which would otherwise drop the one event this
    // part checks.
    advance(8 * kMs);
    mouse(kMove, 34, 30);
    EXPECT_THAT(calls(), ElementsAre("mouse(0,655,0,0)")) << "4 percent over a norm of 2: about 655 of 32767";
}

// A guest that stops reading "gcal" (no device here posts a buffer) holds the
// cursor calls queued behind a guest call only briefly.
TEST_F(PointerTest, AGuestThatStopsReadingHoldsTheCursorCallsBehindItOnlyBriefly) {
    tvxtest::LogCapture log;
    // Queued first, so the two cursor calls below have to wait until this one gives up on the
    // guest.
    imapPostOffLock([] {
        const GmsgArg on[] = {gmsgBool(true), gmsgBool(true)};
        gcallSend(GCALL_EnableNativeMouse, on);
    });
    imapPlayerShowCursor(true);
    imapPlayerClipCursorToWindow(false, true);
    // Looks at the log directly, because calls() would wait for the queue without a time limit and
    // hide how long the cursor calls were held.
    auto made = [] {
        std::lock_guard lock(g_callsMutex);
        return g_calls.size() == 2;
    };
    // Real time, not the fake clock: the wait for the guest happens on another thread. The 10
    // seconds only bound a failing run; the log message puts the wait itself at 500 ms.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!made() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(made()) << "the cursor calls waited for the guest";
    EXPECT_THAT(calls(), ElementsAre("showCursor(1)", "clip(0,1)"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_GCALL, "the guest posted no buffer within 500 ms"));
}

TEST_F(PointerTest, NativePanIsRememberedWithoutFocusAndNeedsNativeMouse) {
    addNativeCursor(controls_, 0);
    apply();
    g_imap->inputEnabled = false;
    // Without focus the flag is set but neither the guest nor the window hears of it, even though
    // native mouse is off.
    imapEnableNativeMousePan(true, true);
    EXPECT_TRUE(g_imap->nativePanEnabled);
    EXPECT_TRUE(calls().empty()) << "only the request is kept";
    g_imap->inputEnabled = true;
    // Cleared so that the next call has to set the flag itself; with focus it is refused while
    // native mouse is off.
    g_imap->nativePanEnabled = false;
    imapEnableNativeMousePan(true, true);
    EXPECT_FALSE(g_imap->nativePanEnabled) << "native mouse is off";
    imapEnableNativeMouse(true);
    mouse(kMove, 10, 20);
    clearCalls();
    // The raw mouse starts at the last known pixel. Setting it by hand to (100, 100) makes that
    // place recognisable in the expected rawMouse call.
    g_imap->lastMouseEvent.windowX = 100, g_imap->lastMouseEvent.windowY = 100;
    imapEnableNativeMousePan(true, false);
    // Undoes the steps above: raw mouse, clip and cursor are released first, and then native mouse
    // is switched off and on again with its flag back at 1.
    imapEnableNativeMousePan(false, false);
    EXPECT_THAT(calls(),
                ElementsAre("native(0,0)", "native(1,0)", "rawMouse(1,0,100,100)", "clip(1,0)", "showCursor(0)",
                            "rawMouse(0,0,0,0)", "clip(0,0)", "showCursor(1)", "native(0,1)", "native(1,1)"));
}

}  // namespace
}  // namespace imaptest
