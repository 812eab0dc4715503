// One pad's states turned into key events and analog records.
#include <cmath>

#include "GamepadFixture.h"

namespace gptest {
namespace {

// A pad without hardware: reading and vibration do nothing, so the tests feed states straight into
// the shared processing code.
class FakePad : public UiGamepad {
public:
    explicit FakePad(int index, UiGamepadKind kind = UI_GAMEPAD_XINPUT, std::string name = {})
        : UiGamepad(index, kind, std::move(name)) {}
    void setVibration(uint16_t, uint16_t) override {}
    void getDeviceState() override {}
};

UiGamepadRawState buttons(uint16_t b) {
    UiGamepadRawState s;
    s.buttons = b;
    return s;
}
UiGamepadRawState leftStick(int16_t x, int16_t y) {
    UiGamepadRawState s;
    s.leftStickX = x;
    s.leftStickY = y;
    return s;
}

class GamepadState : public GamepadTest {
protected:
    // The layer is started first and whatever the start recorded is cleared, so each test sees
    // just the events of its own states.
    void SetUp() override {
        GamepadTest::SetUp();
        init();
        clear();
    }
    // Plays the part of the polling code. processState compares against previous without updating
    // it, so the new state is stored afterwards; storing it first would leave no difference to
    // report.
    std::vector<KeyEvent> step(UiGamepad& pad, const UiGamepadRawState& s) {
        pad.processState(s);
        pad.previous = s;
        return drainKeys();
    }
};

constexpr int P = 1, R = 2;

TEST_F(GamepadState, ChangesBecomeKeyEventsWithThePadsCodes) {
    struct Case {
        const char* what;
        int pad;
        UiGamepadRawState before, after;
        std::vector<std::pair<int, int>> events;  // type, code
    };
    // A trigger counts as pressed from 30 upwards, so 29 and 30 sit on the two sides of the limit.
    UiGamepadRawState lt29, lt30;
    lt29.leftTrigger = 29;
    lt30.leftTrigger = 30;
    UiGamepadRawState rt255;
    rt255.rightTrigger = 255;
    // Each pad owns 24 codes, so A is 148 on pad 0 and 172 on pad 1, and pad 3's right trigger is
    // 161 + 72 = 233. Events follow the table, not the kind of change: moving from right to left
    // presses 154 before releasing 155. The dead zone is measured on the stick's distance from the
    // centre: (7000, 3000) is about 7616 away, inside 7849.
    const Case cases[] = {
        {"A on pad 0", 0, {}, buttons(0x1000), {{P, 148}}},
        {"A released", 0, buttons(0x1000), {}, {{R, 148}}},
        {"A on pad 1", 1, {}, buttons(0x1000), {{P, 172}}},
        {"bits in table order", 0, {}, buttons(0x8001), {{P, 138}, {P, 151}}},
        {"press and release together", 0, buttons(0x0010), buttons(0x0020), {{R, 142}, {P, 143}}},
        {"left trigger of pad 1 to 30", 1, {}, lt30, {{P, 184}}},
        {"left trigger to 29", 1, {}, lt29, {}},
        {"left trigger back below 30", 0, lt30, lt29, {{R, 160}}},
        {"right trigger of pad 3", 3, {}, rt255, {{P, 233}}},
        {"stick inside the dead zone", 0, {}, leftStick(7000, 3000), {}},
        {"stick up", 0, {}, leftStick(0, 32767), {{P, 152}}},
        {"stick back to centre", 0, leftStick(0, 32767), {}, {{R, 152}}},
        {"right to up-right adds only up", 0, leftStick(32767, 0), leftStick(23170, 23170), {{P, 152}}},
        {"down-left on the left stick", 0, {}, leftStick(-23170, -23170), {{P, 153}, {P, 154}}},
        {"right to left", 0, leftStick(32767, 0), leftStick(-32768, 0), {{P, 154}, {R, 155}}},
    };
    for (const Case& c : cases) {
        FakePad pad(c.pad);
        // Setting previous directly starts the case from a held state without sending the events
        // that would lead there.
        pad.previous = c.before;
        std::vector<KeyEvent> want;
        for (auto [type, code] : c.events) want.push_back({type, code, true, ""});
        EXPECT_EQ(step(pad, c.after), want) << c.what;
    }
}

TEST_F(GamepadState, RightStickUsesItsOwnDeadZoneAndCodes) {
    FakePad pad(0);
    UiGamepadRawState s;
    s.rightStickX = 8000;  // inside 8689, outside the left stick's 7849
    EXPECT_TRUE(step(pad, s).empty());
    EXPECT_EQ(drainStates().back().second.rightStickX, 0.0f);
    s.rightStickX = 0;
    s.rightStickY = -9000;
    // Downwards is negative, and 9000 lies outside the right stick's 8689, so its own down code,
    // 157, is pressed.
    EXPECT_EQ(step(pad, s), (std::vector<KeyEvent>{{P, 157, true, ""}}));
}

TEST_F(GamepadState, DirectionSectors) {
    struct Case {
        double degrees;
        int bits;
    };
    // Bits are 1 up, 2 down, 4 left and 8 right. Eight sectors of 45 degrees are centred on the
    // axes and diagonals, with borders at 22.5, 67.5 and so on: 22 degrees is still right (8), 23
    // is already up-right (9).
    const Case cases[] = {{0, 8},    {22, 8},   {23, 9},  {45, 9},  {67, 9},   {68, 1},   {90, 1},   {112, 1},
                          {113, 5},  {135, 5},  {158, 4}, {180, 4}, {-180, 4}, {-158, 4}, {-157, 6}, {-135, 6},
                          {-113, 6}, {-112, 2}, {-90, 2}, {-68, 2}, {-66, 10}, {-45, 10}, {-23, 10}, {-22, 8}};
    for (const Case& c : cases) {
        double a = c.degrees * 3.14159265358979 / 180;
        // A radius of 30000 is far outside the dead zone and fits int16_t at every angle, so the
        // angle alone decides.
        auto x = static_cast<int16_t>(std::lround(30000 * std::cos(a)));
        auto y = static_cast<int16_t>(std::lround(30000 * std::sin(a)));
        EXPECT_EQ(uiGamepadStickDirection(x, y, kUiGamepadLeftDeadZone), c.bits) << c.degrees;
    }
    // The dead zone ends just below its constant: 7848 is still centre, 7849 already has a
    // direction.
    EXPECT_EQ(uiGamepadStickDirection(7848, 0, kUiGamepadLeftDeadZone), 0);
    EXPECT_EQ(uiGamepadStickDirection(7849, 0, kUiGamepadLeftDeadZone), 8);
}

TEST_F(GamepadState, AnalogRecordOfEveryRead) {
    FakePad pad(2);
    UiGamepadRawState s;
    s.leftTrigger = 29;
    s.rightTrigger = 30;
    s.leftStickX = -32768;
    s.leftStickY = 32767;
    s.rightStickX = 7000;
    s.rightStickY = 3000;
    step(pad, s);
    step(pad, s);  // no change: no events, but the record again
    auto states = drainStates();
    ASSERT_EQ(states.size(), 2u);
    const UiGamepadAnalogState& a = states[1].second;
    EXPECT_EQ(states[1].first, 2);
    // The raw fields keep what the pad sent, even where the scaled ones are cut to zero by the
    // trigger limit or the dead zone.
    EXPECT_EQ(a.leftTriggerRaw, 29);
    EXPECT_EQ(a.rightTriggerRaw, 30);
    EXPECT_EQ(a.leftStickXRaw, -32768);
    EXPECT_EQ(a.rightStickYRaw, 3000);
    EXPECT_EQ(a.leftTrigger, 0.0f);
    // The scale is not stretched to begin at the limit: 30 gives about 0.118, so the value jumps
    // from 0 as the trigger passes 29.
    EXPECT_FLOAT_EQ(a.rightTrigger, 30.0f / 255);
    // Code using the scaled sticks must allow for values slightly beyond -1; this one is about
    // -1.00003.
    EXPECT_LT(a.leftStickX, -1.0f);  // -32768 / 32767
    EXPECT_GT(a.leftStickX, -1.0001f);
    EXPECT_LT(a.leftStickY, 1.0f);   // 32767 / 32768
    // (7000, 3000) is about 7616 from the centre, inside 8689, so both axes go to zero together.
    EXPECT_EQ(a.rightStickX, 0.0f);  // inside the right dead zone
    EXPECT_EQ(a.rightStickY, 0.0f);
}

TEST_F(GamepadState, AnInjectedStateIsReadAsTheFirstPadsAndBecomesItsPrevious) {
    {
        UiGamepadRegistry& r = uiGamepadRegistry();
        std::lock_guard l(r.mutex);
        // Removes whatever init registered, so the next call has no pad to work on. The braces
        // release the registry's mutex before the state is injected.
        r.pads.clear();
    }
    EXPECT_FALSE(uiGamepadInjectState(buttons(0x1000))) << "no pad to take it";
    {
        UiGamepadRegistry& r = uiGamepadRegistry();
        std::lock_guard l(r.mutex);
        uiGamepadAdd(r, std::make_unique<FakePad>(1));
    }
    EXPECT_TRUE(uiGamepadInjectState(buttons(0x1000)));
    // 172 is A with the codes of index 1: the state goes to the first pad in the list, whatever
    // its index.
    EXPECT_EQ(drainKeys(), (std::vector<KeyEvent>{{P, 172, true, ""}}));
    ASSERT_EQ(drainStates().size(), 1u);
    // The release can only appear if the injected state was kept as the pad's previous one.
    EXPECT_TRUE(uiGamepadInjectState({}));
    EXPECT_EQ(drainKeys(), (std::vector<KeyEvent>{{R, 172, true, ""}}));
}

TEST_F(GamepadState, IgnoredStatesYieldNothingAndTheNextComparesAgainstThem) {
    FakePad pad(0);
    // Either of the bits 0x0400 and 0x0800 makes the whole state ignored: A is held in both, yet
    // neither a key event nor an analog record comes out.
    for (UiGamepadRawState s : {buttons(0x1000 | 0x0400), buttons(0x1000 | 0x0800)}) {
        EXPECT_TRUE(step(pad, s).empty());
        EXPECT_TRUE(drainStates().empty());
    }
    UiGamepadRawState packet = buttons(0x2000);
    // This packet number has the same effect as those bits, although the buttons alone would be a
    // plain press of B.
    packet.packetNumber = 10000000;
    EXPECT_TRUE(step(pad, packet).empty());
    // The caller stored the ignored state: B's release is against it, and A,
    // held in the earlier ignored states, is not released.
    EXPECT_EQ(step(pad, buttons(0)), (std::vector<KeyEvent>{{R, 149, true, ""}}));
}

TEST_F(GamepadState, KeyEventsCarryTheKindAndName) {
    FakePad pad(1, UI_GAMEPAD_DINPUT, "Wireless Controller");
    // 170 is the left shoulder's 146 plus pad 1's offset of 24.
    EXPECT_EQ(step(pad, buttons(0x0100)), (std::vector<KeyEvent>{{P, 170, false, "Wireless Controller"}}));
}

TEST_F(GamepadState, BackAndRightShoulderFireTheComboOnlyInItsEdition) {
    for (const char* edition : {"vrd", "ORV5"}) {
        uiGamepadSetEdition(edition);
        FakePad pad(0);
        step(pad, buttons(0x0020));
        // 0x0220 is back (0x0020) with the right shoulder (0x0200). The combo fires here and again
        // when A joins them, but not on the unchanged state, which makes two.
        step(pad, buttons(0x0220));
        step(pad, buttons(0x0220 | 0x1000));  // buttons changed with both still held
        step(pad, buttons(0x0220 | 0x1000));  // unchanged
        std::lock_guard l(rec().lock);
        EXPECT_EQ(rec().combos, std::string(edition) == "vrd" ? 0 : 2) << edition;
        // The counter outlives the loop pass, so it is reset for the next edition.
        rec().combos = 0;
    }
}

}  // namespace
}  // namespace gptest
