// The gamepad paths through the simulated guest: native gamepad mode's keys,
// pad states and analog values as guest gamepad events, gamepad-mouse mode's
// pointer and buttons, and the ordinary path to the controls.
#include <gmock/gmock.h>

#include "GuestFixture.h"
#include "ui/UiKeyNames.h"

namespace imaptest {

// The host pointer the gamepad-mouse mode moves (screen pixels).
inline std::mutex g_cursorMutex;
// Read and written only under g_cursorMutex. They sit at namespace scope so that the captureless
// callbacks installed in SetUp can reach them.
inline int g_cursorX = 0, g_cursorY = 0;

namespace {

using testing::ElementsAre;

// Passed with a key event to mark it as coming from a gamepad; keyboard events in these tests
// leave it out.
constexpr uint16_t kPad = IMAP_KEY_FLAG_GAMEPAD;

// A suffix such as ".2" in the name selects the pad, and a name without one means pad 0.
int code(const char* name) { return uiKeyCodeFromName(name); }

// kind, code, value, pad of a guest gamepad event.
using PadEvent = std::array<int, 4>;

// Puts the gamepad state in the shared g_imap back to a known start before each test and replaces
// the host pointer with the two variables above. `seen_` marks how far the guest's messages have
// been consumed.
class GamepadTest : public GuestPointerTest {
protected:
    void SetUp() override {
        GuestPointerTest::SetUp();
        ImapGlobal& g = *g_imap;
        g.gamepadMouseMode = false;
        g.gamepadMouseMoving = false;
        g.nativeGamepadMode = 0;
        g.lastGamepadMode = 0;
        g.nativeCursorMode = false;
        // Only pad 0's six flags are set; the other pads' are value-initialised to false. Pad 0
        // thus sends six zeros on its first report at rest, while pad 1 sends none.
        g.nativeAnalogNonZero = {{{true, true, true, true, true, true}}};
        ImapPlayerCalls calls;
        calls.getHostCursorPos = [](int* x, int* y) {
            std::lock_guard l(g_cursorMutex);
            *x = g_cursorX, *y = g_cursorY;
            return true;
        };
        calls.setHostCursorPos = [](int x, int y) {
            std::lock_guard l(g_cursorMutex);
            g_cursorX = x, g_cursorY = y;
            return 0;
        };
        imapSetPlayerCalls(calls);
        setCursor(500, 500);
    }
    static void setCursor(int x, int y) {
        // The wait comes before the mutex is taken, because a pending setHostCursorPos would need
        // that same mutex to finish.
        imapWaitOffLock();
        std::lock_guard l(g_cursorMutex);
        g_cursorX = x, g_cursorY = y;
    }
    static std::array<int, 2> cursor() {
        imapWaitOffLock();
        std::lock_guard l(g_cursorMutex);
        return {g_cursorX, g_cursorY};
    }
    // Waits for `expected` more messages; the gamepad events among them.
    std::vector<PadEvent> padEvents(size_t expected) {
        // `expected` counts messages of every type, though only those of type 3 are returned.
        agent_.waitCount(seen_ + expected, kLong);
        std::vector<GuestInpEvent> e = agent_.events();
        std::vector<PadEvent> out;
        for (size_t i = seen_; i < e.size(); ++i)
            if (e[i].type == 3)
                out.push_back({int(e[i].kind), int(e[i].code), int(int32_t(e[i].value)), int(e[i].pad)});
        // Everything received is consumed, beyond `expected` too, so a surplus event breaks this
        // call's match or, if it arrives late, the next one's.
        seen_ = e.size();
        return out;
    }
    static void analog(int pad, const UiGamepadAnalogState& s, bool windowActive = false) {
        imapHandleEventGamepadAnalog(pad, s, windowActive);
    }
    void nativeMode() {
        ImapSetGamepadMode(1);
        // Consumes the four mode announcements, one per pad, so that a test's first padEvents sees
        // only its own input.
        padEvents(4);
    }
};

TEST_F(GamepadTest, TheModeSwitchTellsEveryPadOnceAndOnlyOnAChange) {
    ImapSetGamepadMode(1);
    EXPECT_THAT(padEvents(4),
                ElementsAre(PadEvent{2, 0, 1, 0}, PadEvent{2, 0, 1, 1}, PadEvent{2, 0, 1, 2}, PadEvent{2, 0, 1, 3}));
    EXPECT_TRUE(log_.contains(XLOG_MODULE_IMAP, "ImapSetGamepadMode: 1"));
    const size_t lines = log_.texts(XLOG_MODULE_IMAP).size();
    // Repeating the mode must neither log nor send. A stray event would show up in the next
    // padEvents, which expects exactly four with value 0.
    ImapSetGamepadMode(1);
    EXPECT_EQ(log_.texts(XLOG_MODULE_IMAP).size(), lines) << "no log line";
    // Set by hand to show that a change of the native mode also ends gamepad-mouse mode.
    g_imap->gamepadMouseMode = true;
    ImapSetGamepadMode(0);
    EXPECT_FALSE(g_imap->gamepadMouseMode);
    EXPECT_THAT(padEvents(4),
                ElementsAre(PadEvent{2, 0, 0, 0}, PadEvent{2, 0, 0, 1}, PadEvent{2, 0, 0, 2}, PadEvent{2, 0, 0, 3}));
}

TEST_F(GamepadTest, NativeKeysBecomeButtonsAndHatAxesOfTheirPad) {
    nativeMode();
    // The first argument is 1 for a press and 2 for a release. A direction key turns into an axis
    // value, -1 while held and 0 on release, whereas GamepadA below is sent as a button.
    key(1, code("GamepadDpadLeft.2"), kPad);
    key(2, code("GamepadDpadLeft.2"), kPad);
    EXPECT_THAT(padEvents(2), ElementsAre(PadEvent{1, 16, -1, 2}, PadEvent{1, 16, 0, 2}));
    key(1, code("GamepadA.1"), kPad);
    EXPECT_THAT(padEvents(1), ElementsAre(PadEvent{0, 304, 1, 1}));
    key(1, code("GamepadDpadUp"), kPad);
    EXPECT_THAT(padEvents(1), ElementsAre(PadEvent{1, 17, -1, 0}));
    key(1, code("GamepadLStickUp"), kPad);
    EXPECT_TRUE(log_.contains(XLOG_MODULE_IMAP, "Couldn't find guest key for Gamepad key GamepadLStickUp"));
    key(1, code("GamepadRTrigger.3"), kPad);
    EXPECT_THAT(padEvents(1), ElementsAre(PadEvent{0, 313, 1, 3})) << "and nothing for the stick key";
}

TEST_F(GamepadTest, NativeAnalogSendsMovedValuesAndOneZeroOnReturn) {
    nativeMode();
    // Pad 1 reports first, so anything it sent at rest would appear among the six events expected
    // from pad 0.
    analog(1, {});
    analog(0, {});
    EXPECT_THAT(padEvents(6), ElementsAre(PadEvent{1, 10, 0, 0}, PadEvent{1, 9, 0, 0}, PadEvent{1, 0, 0, 0},
                                          PadEvent{1, 1, 0, 0}, PadEvent{1, 2, 0, 0}, PadEvent{1, 5, 0, 0}))
        << "pad 0 starts as if moved; pad 1 sends nothing at rest";
    UiGamepadAnalogState s;
    s.leftTriggerRaw = 127;
    // The trigger acts as a switch: raw 127 sends nothing and raw 128 sends the full 255.
    analog(0, s);
    s.leftTriggerRaw = 128;
    s.leftStickYRaw = 1000;
    analog(0, s);
    analog(0, s);
    EXPECT_THAT(padEvents(4), ElementsAre(PadEvent{1, 10, 255, 0}, PadEvent{1, 1, -1000, 0}, PadEvent{1, 10, 255, 0},
                                          PadEvent{1, 1, -1000, 0}))
        << "127 sends nothing; held values go with every report, y negated";
    analog(0, {});
    // The second report at rest must add nothing, because the first one already sent the zero for
    // each axis that had moved.
    analog(0, {});
    EXPECT_THAT(padEvents(2), ElementsAre(PadEvent{1, 10, 0, 0}, PadEvent{1, 1, 0, 0}));
    analog(4, s);  // no such pad
    // Pad 1 sends the same state right after the invalid pad 4, so the two events expected below
    // also show that pad 4 sent none.
    analog(1, s);
    EXPECT_THAT(padEvents(2), ElementsAre(PadEvent{1, 10, 255, 1}, PadEvent{1, 1, -1000, 1}));
}

TEST_F(GamepadTest, StartTogglesGamepadMouseModeWhichReleasesTheControlsOnEntry) {
    addTap(50, 50, "B");
    apply();
    key(1, kKeyB);
    ASSERT_EQ(usedSlots(), 1);
    key(1, UI_KEY_GAMEPAD_START, kPad);
    EXPECT_TRUE(imapIsGamepadMouseMode());
    // B was never released, so the slot can only have been freed by the mode switch.
    EXPECT_EQ(usedSlots(), 0) << "entering aborts every control";
    // Only the press toggles. If this release did too, the next press would turn the mode on again
    // and not off.
    key(2, UI_KEY_GAMEPAD_START, kPad);
    key(1, kKeyB);
    ASSERT_EQ(usedSlots(), 1) << "keyboard keys still reach the controls";
    key(1, UI_KEY_GAMEPAD_START, kPad);
    EXPECT_FALSE(imapIsGamepadMouseMode());
    EXPECT_EQ(usedSlots(), 1) << "leaving aborts nothing";
}

TEST_F(GamepadTest, GamepadMouseModeMovesThePointerAndPressesHostButtons) {
    g_imap->gamepadMouseMode = true;
    UiGamepadAnalogState s;
    s.leftStickX = 1;
    analog(0, s);
    // A full deflection moves 12 pixels at first and 24 once the stick has been held for more than
    // 200 ms: 500, 512, 524, 548.
    EXPECT_EQ(cursor(), (std::array<int, 2>{512, 500}));
    advance(200 * kMs);
    analog(0, s);
    EXPECT_EQ(cursor(), (std::array<int, 2>{524, 500})) << "not yet more than 200 ms";
    // One clock unit past 200 ms is enough to double the step, so the limit itself still counts as
    // slow.
    advance(1);
    analog(0, s);
    EXPECT_EQ(cursor(), (std::array<int, 2>{548, 500}));
    s.leftStickX = 0, s.leftStickY = 0.5f;
    // The report at rest ends the held time, so the next step is the slow one again: 4 pixels up,
    // not 8.
    analog(0, {});
    analog(0, s);
    EXPECT_EQ(cursor(), (std::array<int, 2>{548, 496})) << "int(0.5 x 8), stick up moves up";
    EXPECT_TRUE(log_.contains(XLOG_MODULE_IMAP, "prev (548, 500) cur (548, 496)"));
    // A and B press and release the host's left and right buttons: SendInput's
    // mouse records reach the input layer with flags 0x2, 0x4, 0x8, 0x10 and no
    // movement, data, time or extra info (the sink of PointerTest.cpp).
    clearCalls();
    key(1, UI_KEY_GAMEPAD_A, kPad);
    key(2, UI_KEY_GAMEPAD_A, kPad);
    key(1, UI_KEY_GAMEPAD_B, kPad);
    key(2, UI_KEY_GAMEPAD_B, kPad);
    // The X button has no host button, so five key events give only four calls below.
    key(1, UI_KEY_GAMEPAD_X, kPad);
    EXPECT_THAT(calls(), ElementsAre("hostInput(2,0)", "hostInput(4,0)", "hostInput(8,0)", "hostInput(16,0)"));
    // Without focus the pointer still moves while the player's window is active.
    imapSetWindowFocus(false);
    s.leftStickY = 0, s.leftStickX = -1;
    // `windowActive` defaults to false here, so without focus the pointer stays; the next call
    // passes true and moves it 12 pixels left.
    analog(0, s);
    EXPECT_EQ(cursor(), (std::array<int, 2>{548, 496}));
    analog(0, s, true);
    EXPECT_EQ(cursor(), (std::array<int, 2>{536, 496}));
}

TEST_F(GamepadTest, OtherwiseGamepadInputReachesTheControls) {
    addTap(30, 30, "GamepadA");
    apply();
    key(1, UI_KEY_GAMEPAD_A, kPad);
    EXPECT_EQ(usedSlots(), 1);
    // Frees the slot first, so that the 0 below can only mean the second press was dropped.
    key(2, UI_KEY_GAMEPAD_A, kPad);
    imapEnableGamepadDetection(false);
    key(1, UI_KEY_GAMEPAD_A, kPad);
    EXPECT_EQ(usedSlots(), 0) << "dropped while detection is off";
    key(2, UI_KEY_GAMEPAD_A, kPad);
    // Turns detection back on, as the test found it, so that later tests still receive gamepad
    // input.
    imapEnableGamepadDetection(true);
}

}  // namespace
}  // namespace imaptest
