// The registry built from scripted devices: XInput and DirectInput pads, the
// profile table, Sony pads' HID reports, vibration.
#include "GamepadFixture.h"

namespace gptest {
namespace {

// First field of a KeyEvent, press and release. The other fields are the key code, whether the pad
// came through XInput, and the device name, which stays empty for XInput pads.
constexpr int P = 1, R = 2;
using Bytes = std::vector<uint8_t>;

// Pads with zeros up to n bytes, so a test spells out just the leading bytes of a report. An n
// below the prefix length would cut the prefix instead.
Bytes withPrefix(Bytes prefix, size_t n) {
    prefix.resize(n, 0);
    return prefix;
}

TEST_F(GamepadTest, XinputPadEventsFromEvdev) {
    int id = script.add(xpad("/dev/input/event1"));
    init();
    EXPECT_EQ(padIndices(), std::vector<int>{0});
    clear();
    // Three device events before one tick collapse into one state, which is why a single analog
    // record is expected below.
    script.events(id, key(PAD_BTN_SOUTH, true));
    script.events(id, axis(PAD_ABS_Y, -32768));  // evdev's up
    script.events(id, axis(PAD_ABS_HAT0X, 1));
    uiGamepadTick();
    // The events follow the order of the key codes, not of the input: D-pad right (141) comes
    // before A (148), although A was pressed first. 152 is the left stick pushed up.
    EXPECT_EQ(drainKeys(), (std::vector<KeyEvent>{{P, 141, true, ""}, {P, 148, true, ""}, {P, 152, true, ""}}));
    auto states = drainStates();
    ASSERT_EQ(states.size(), 1u);
    // Up is positive in the common state, so evdev's value is negated. Negating -32768 gives
    // 32768, which an int16_t cannot hold, hence 32767.
    EXPECT_EQ(states[0].second.leftStickYRaw, 32767);
    // The D-pad and the stick are still held, so they must not be reported again; only the release
    // of A differs from the previous state.
    script.events(id, key(PAD_BTN_SOUTH, false));
    uiGamepadTick();
    EXPECT_EQ(drainKeys(), (std::vector<KeyEvent>{{R, 148, true, ""}}));
}

TEST_F(GamepadTest, IndicesAreTheLowestFreeAndAtMostFour) {
    int a = script.add(xpad("/dev/input/event1"));
    int b = script.add(xpad("/dev/input/event2"));
    script.add(xpad("/dev/input/event3"));
    init();
    EXPECT_EQ(padIndices(), (std::vector<int>{0, 1, 2}));
    // With XInput pads at 0 and 2 the DirectInput pad takes 1, not a second 2.
    script.remove(b);
    // The list is in order of registration, XInput pads first, while the index is the lowest free
    // slot. The remaining XInput pads keep 0 and 2 across the rebuild.
    script.add(dualShock("/dev/input/event4"));
    reenumerate();
    EXPECT_EQ(padIndices(), (std::vector<int>{0, 2, 1}));
    // A fifth pad has no key codes: it is left out with a W line.
    script.remove(a);
    // One XInput pad, the DualShock and these three make five. The XInput pad keeps 2 and the
    // DirectInput pads fill 0, 1 and 3 around it, so the last one finds no slot.
    for (int i = 5; i <= 7; ++i)
        script.add(generic("/dev/input/event" + std::to_string(i), "Flydigi 2.4G Android", 0x04B4, 0x2410));
    tvxtest::LogCapture log;
    reenumerate();
    EXPECT_EQ(padIndices(), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_TRUE(log.contains(XLOG_MODULE_UIGAMEPAD, "four gamepads are registered"));
    EXPECT_EQ(uiGamepadCount(), 4);
}

TEST_F(GamepadTest, ConnectedCallbackAtEachEnumerationWithTheCount) {
    script.add(xpad("/dev/input/event1"));
    script.add(dualShock("/dev/input/event2"));
    init();
    std::lock_guard l(rec().lock);
    // XInput's enumeration, the accepted DirectInput pad, then init's own.
    EXPECT_EQ(rec().connected, (std::vector<std::pair<bool, int>>{{true, 1}, {true, 2}, {true, 2}}));
}

// DirectInput lists XInput hardware as well, so without a filter one physical pad would take two
// indices and send each key twice. The XInput entry is the one that stays.
TEST_F(GamepadTest, XinputPadSeenByDirectInputIsRegisteredOnce) {
    script.add(xpad("/dev/input/event1"));
    init();
    UiGamepadRegistry& r = uiGamepadRegistry();
    // The pad list is read directly here, so the registry's mutex has to be held until the last
    // access.
    std::lock_guard l(r.mutex);
    ASSERT_EQ(r.pads.size(), 1u);
    EXPECT_EQ(r.pads[0]->kind, UI_GAMEPAD_XINPUT);
}

TEST_F(GamepadTest, DirectInputRefusals) {
    script.add(generic("/dev/input/event1", "Flydigi 2.4G Android", 0x04B4, 0x2410, 7, 4));   // seven buttons
    script.add(generic("/dev/input/event2", "Flydigi 2.4G Android", 0x04B4, 0x2410, 12, 1));  // one axis
    script.add(generic("/dev/input/event3", "Some Pad", 0x1234, 0x5678));                     // no profile
    tvxtest::LogCapture log;
    init();
    EXPECT_TRUE(padIndices().empty());
    // Counting exact matches shows that each refused device logs its own line; a contains check
    // would also pass with one line for all three.
    int refusals = 0;
    for (const std::string& t : log.texts(XLOG_MODULE_UIGAMEPAD)) refusals += t == "Some error in enumDeviceCallback";
    EXPECT_EQ(refusals, 3);
    EXPECT_TRUE(log.contains(XLOG_MODULE_UIGAMEPAD, "Enumerating Dinput device(s)..."));
}

TEST_F(GamepadTest, DirectInputFailures) {
    script.add(xpad("/dev/input/event1"));
    script.add(dualShock("/dev/input/event2"));
    {
        // Device creation fails for DirectInput alone: the DualShock is dropped and the XInput pad
        // keeps index 0. The shutdown at the end of the block lets the next init start from an
        // empty registry.
        padSetFailures({.createDevice = true});
        tvxtest::LogCapture log;
        init();
        EXPECT_EQ(padIndices(), std::vector<int>{0});
        EXPECT_TRUE(log.contains(XLOG_MODULE_UIGAMEPAD, "Couldn't create Dinput device"));
        uiGamepadShutdown();
    }
    {
        // No interface: XInput pads stay registered, nothing polls them.
        padSetFailures({.directInputCreate = true});
        // With manual ticks left on, nothing would poll by itself and the empty state list after
        // the sleep would prove nothing.
        uiGamepadSetManualTicks(false);
        tvxtest::LogCapture log;
        init();
        EXPECT_EQ(padIndices(), std::vector<int>{0});
        EXPECT_TRUE(log.contains(XLOG_MODULE_UIGAMEPAD, "Failed to create DirectInput8 interface"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(drainStates().empty());
        uiGamepadShutdown();
    }
    {
        // Without the device list the XInput pad is offered to DirectInput too,
        // which has no profile for it.
        padSetFailures({.wmi = true});
        init();
        // Index 0 is the XInput pad and 1 the DualShock. The missing profile is what keeps the
        // XInput pad from being registered a second time.
        EXPECT_EQ(padIndices(), (std::vector<int>{0, 1}));
        padSetFailures({.enumDevices = true});
        tvxtest::LogCapture log;
        // A failed DirectInput enumeration costs the rebuild its DirectInput pads, including the
        // DualShock that was registered before, but not the XInput ones.
        reenumerate();
        EXPECT_EQ(padIndices(), std::vector<int>{0});
        EXPECT_TRUE(log.contains(XLOG_MODULE_UIGAMEPAD, "Failed to enumerate dinput8 devices"));
    }
}

TEST_F(GamepadTest, ProfileTableAndSubTypes) {
    ASSERT_EQ(uiGamepadProfiles().size(), 5u);
    // A row is found by name or by id; an id of 0 leaves the name to decide. The id holds the
    // product in its high half and the vendor in its low half, so 0x05C4054C is product 0x05C4 of
    // vendor 0x054C.
    EXPECT_EQ(uiGamepadFindProfile("Logitech Dual Action", 0)->name, "Logitech Dual Action");
    // Same id as the Logitech row: the earlier BETOP row wins by id.
    EXPECT_EQ(uiGamepadFindProfile("Other", 0x550020BC)->name, "BETOP 2175 BFM");
    EXPECT_EQ(uiGamepadFindProfile("wireless controller", 0x1), nullptr);  // byte-wise
    // Each position stands for one button of the common layout and holds the DirectInput button
    // number that feeds it. Position 0 is A and holds 1, the cross; positions 10 and 11 are the
    // triggers and hold 6 and 7.
    EXPECT_EQ(uiGamepadFindProfile("Wireless Controller", 0x05C4054C)->buttons,
              (std::array<int, 12>{1, 2, 0, 3, 4, 5, 9, 8, 10, 11, 6, 7}));
    EXPECT_EQ(uiGamepadFindProfile("x", 0x550511C0)->buttons,
              (std::array<int, 12>{2, 1, 3, 0, 4, 5, 9, 8, 10, 11, 6, 7}));
    EXPECT_EQ(uiGamepadSubTypeOf(0x05C4054C), UI_GAMEPAD_DUALSHOCK);
    EXPECT_EQ(uiGamepadSubTypeOf(0x09CC054C), UI_GAMEPAD_DUALSHOCK);
    EXPECT_EQ(uiGamepadSubTypeOf(0x0CE6054C), UI_GAMEPAD_DUALSENSE);
    // The vendor half is off by one, so a matching product number alone does not make a DualSense.
    EXPECT_EQ(uiGamepadSubTypeOf(0x0CE6054D), UI_GAMEPAD_GENERIC);
}

// Both pads share product and name, so nothing but the bus can tell the cable from Bluetooth. The
// link matters because the output reports differ in id, layout and length between the two.
TEST_F(GamepadTest, OlderDualShockTakesTheRowByNameAndItsLinkFromThePort) {
    script.add(sony("/dev/input/event1", 0x05C4, PAD_BUS_USB, "Wireless Controller"));
    script.add(sony("/dev/input/event2", 0x05C4, PAD_BUS_BLUETOOTH, "Wireless Controller"));
    init();
    UiGamepadDinput* usb = dinputPad(0);
    UiGamepadDinput* bt = dinputPad(1);
    // Stops the test before a missing pad is dereferenced below.
    ASSERT_TRUE(usb && bt);
    EXPECT_EQ(usb->subType, UI_GAMEPAD_DUALSHOCK);
    EXPECT_EQ(usb->profile->name, "Wireless Controller");
    EXPECT_TRUE(usb->usb);
    EXPECT_FALSE(bt->usb);
}

TEST_F(GamepadTest, JoystickToCommonState) {
    const UiGamepadProfile& p = *uiGamepadFindProfile("Wireless Controller", 0);
    struct Hat {
        uint32_t pov;
        uint16_t bits;
    };
    // The hat angle is in hundredths of a degree, clockwise from up, and all ones means centred.
    // Bits are 1 up, 2 down, 4 left and 8 right, so 4500 gives 0x9, up and right. Exactly 27000 is
    // left, and from 27001 on the result is up-left, 36000 included.
    for (Hat h : {Hat{0xFFFFFFFFu, 0}, Hat{0, 0x1}, Hat{4500, 0x9}, Hat{9000, 0x8}, Hat{13500, 0xA}, Hat{18000, 0x2},
                  Hat{22500, 0x6}, Hat{27000, 0x4}, Hat{27001, 0x5}, Hat{36000, 0x5}}) {
        DIJOYSTATE2 joy;
        joy.rgdwPOV[0] = h.pov;
        EXPECT_EQ(uiGamepadFromJoystick(joy, p).buttons, h.bits) << h.pov;
    }
    DIJOYSTATE2 joy;
    joy.rgbButtons[1] = 0x80;  // cross: A
    joy.rgbButtons[0] = 0x7F;  // top bit clear: not held
    joy.rgbButtons[6] = 0x80;  // left trigger button
    // Both vertical axes change sign because DirectInput counts downwards as positive: lY 200
    // becomes -200 and lRz -32767 becomes 32767. The horizontal ones, lX and lZ, pass through
    // unchanged.
    joy.lX = 100;
    joy.lY = 200;
    joy.lZ = -300;
    joy.lRz = -32767;
    UiGamepadRawState s = uiGamepadFromJoystick(joy, p);
    EXPECT_EQ(s.buttons, 0x1000);
    // This profile reads the triggers as buttons, which have no travel. A held one becomes 128,
    // well above the 30 from which a trigger yields a key press.
    EXPECT_EQ(s.leftTrigger, 128);  // counts as pressed
    EXPECT_EQ(s.rightTrigger, 0);
    EXPECT_EQ(s.leftStickX, 100);
    EXPECT_EQ(s.leftStickY, -200);
    EXPECT_EQ(s.rightStickX, -300);
    EXPECT_EQ(s.rightStickY, 32767);
}

TEST_F(GamepadTest, DualShockEventsThroughDirectInput) {
    int id = script.add(dualShock("/dev/input/event1"));
    // 128 is the middle of the 0 to 255 axis range, so the sticks are at rest before the first
    // read and the right stick's later move to 255 is the sole stick event.
    for (uint16_t a : {PAD_ABS_X, PAD_ABS_Y, PAD_ABS_RX, PAD_ABS_RY}) script.events(id, axis(a, 128));
    init();
    clear();
    script.events(id, key(PAD_BTN_SOUTH, true));  // cross
    script.events(id, key(PAD_BTN_TL2, true));
    script.events(id, axis(PAD_ABS_HAT0Y, -1));
    script.events(id, axis(PAD_ABS_RX, 255));  // the right stick's X is DirectInput's Z
    uiGamepadTick();
    // In code order: D-pad up, A, right stick to the right, left trigger. The events carry false
    // and the device name because the pad came through DirectInput.
    EXPECT_EQ(drainKeys(), (std::vector<KeyEvent>{{P, 138, false, "Wireless Controller"},
                                                  {P, 148, false, "Wireless Controller"},
                                                  {P, 159, false, "Wireless Controller"},
                                                  {P, 160, false, "Wireless Controller"}}));
}

TEST_F(GamepadTest, UnpluggedPadStaysSilent) {
    int x = script.add(xpad("/dev/input/event1"));
    int d = script.add(dualShock("/dev/input/event2"));
    init();
    // A button is held on each pad at the moment of unplugging, so a release made up from an empty
    // state would show in the drained keys.
    script.events(x, key(PAD_BTN_SOUTH, true));
    script.events(d, key(PAD_BTN_SOUTH, true));
    uiGamepadTick();
    clear();
    script.remove(x);
    script.remove(d);
    tvxtest::LogCapture log;
    for (int i = 0; i < 5; ++i) uiGamepadTick();
    EXPECT_TRUE(drainKeys().empty());
    EXPECT_TRUE(drainStates().empty());
    EXPECT_EQ(padIndices(), (std::vector<int>{0, 1}));  // until the next rebuild
    int errors = 0;
    // Adds one for each line at error level. Five ticks over two dead pads must leave a single
    // line, so a lost pad cannot flood the log at the polling rate.
    for (const auto& l : log.lines(XLOG_MODULE_UIGAMEPAD)) errors += l.level == XLOG_LEVEL_E;
    EXPECT_EQ(errors, 1);  // the failed read, once
    reenumerate();
    EXPECT_TRUE(padIndices().empty());
}

TEST_F(GamepadTest, RebuildReportsHeldButtonsAgain) {
    int id = script.add(xpad("/dev/input/event1"));
    script.events(id, key(PAD_BTN_EAST, true));
    init();
    uiGamepadTick();
    EXPECT_EQ(drainKeys(), (std::vector<KeyEvent>{{P, 149, true, ""}}));
    reenumerate();
    // A rebuild makes new pad objects whose previous state is empty, so B still being held looks
    // like a fresh press. No release is sent for the old pad in between.
    uiGamepadTick();
    EXPECT_EQ(drainKeys(), (std::vector<KeyEvent>{{P, 149, true, ""}}));
    uiGamepadEnable(false);
    EXPECT_TRUE(padIndices().empty());
    // Discards records from the earlier ticks; otherwise the check after the next tick would find
    // those.
    drainStates();
    uiGamepadTick();
    EXPECT_TRUE(drainStates().empty());
    uiGamepadEnable(true);
    // Enabling starts an enumeration that the caller has to wait for before the pad list can be
    // read.
    ASSERT_TRUE(uiGamepadWaitEnumerated(10000));
    EXPECT_EQ(padIndices(), std::vector<int>{0});
}

// ---- Sony pads over HID ----

TEST_F(GamepadTest, DualSenseInputReports) {
    struct Case {
        const char* what;
        // Bytes 0 to 3 are the sticks, 4 and 5 the triggers, 7 the D-pad with the face buttons,
        // and 8 the remaining buttons. Offsets count from the payload because the header before it
        // depends on the link.
        Bytes payload;  // from payload byte 0
        UiGamepadRawState want;
    };
    auto state = [](uint16_t b, int16_t lx, int16_t ly, int16_t rx, int16_t ry, uint8_t lt, uint8_t rt) {
        UiGamepadRawState s;
        s.buttons = b;
        s.leftStickX = lx;
        s.leftStickY = ly;
        s.rightStickX = rx;
        s.rightStickY = ry;
        s.leftTrigger = lt;
        s.rightTrigger = rt;
        return s;
    };
    // Sticks are scaled by 256 around 128 for X and around 127, negated, for Y: 255 gives 32512 on
    // X and -32768 on Y. The low four bits of byte 7 are the D-pad, clockwise from 0 for up, with
    // 8 and above for none; the high four are square, cross, circle and triangle. So 0x55 is 5,
    // down-left (0x6), plus square and circle (0x6000). The 0xAA in byte 6 must have no effect.
    const Case cases[] = {
        {"centre", {128, 127, 128, 127, 0, 0, 0, 0x08, 0}, state(0, 0, 0, 0, 0, 0, 0)},
        {"D-pad right and cross", {128, 127, 128, 127, 0, 0, 0, 0x22, 0}, state(0x1008, 0, 0, 0, 0, 0, 0)},
        {"triangle, no D-pad", {128, 127, 128, 127, 0, 0, 0, 0x88, 0}, state(0x8000, 0, 0, 0, 0, 0, 0)},
        {"square, circle, down-left", {128, 127, 128, 127, 0, 0, 0, 0x55, 0}, state(0x6006, 0, 0, 0, 0, 0, 0)},
        {"stick extremes", {0, 0, 255, 255, 0, 0, 0, 0x0F, 0}, state(0, -32768, 32512, 32512, -32768, 0, 0)},
        {"triggers", {128, 127, 128, 127, 17, 255, 0xAA, 0x08, 0}, state(0, 0, 0, 0, 0, 17, 255)},
        {"byte 8", {128, 127, 128, 127, 0, 0, 0, 0x08, 0xF3}, state(0x03F0, 0, 0, 0, 0, 0, 0)},
        {"up-left", {128, 127, 128, 127, 0, 0, 0, 0x07, 0}, state(0x0005, 0, 0, 0, 0, 0, 0)},
    };
    for (const Case& c : cases)
        for (bool usb : {true, false}) {
            // Over USB the payload follows the report id 0x01 directly. Over Bluetooth the id is
            // 0x31 and one more byte comes before the payload, so the same data sits one byte
            // later.
            Bytes report = usb ? Bytes{0x01} : Bytes{0x31, 0x00};
            report.insert(report.end(), c.payload.begin(), c.payload.end());
            report.resize(usb ? 64 : 78, 0);
            UiGamepadRawState s;
            ASSERT_TRUE(uiGamepadFromDualSense(report.data(), report.size(), usb, &s)) << c.what;
            // Compares the whole struct, so a packet number changed by the decoder would fail the
            // case too.
            EXPECT_EQ(std::memcmp(&s, &c.want, sizeof s), 0) << c.what << (usb ? " usb" : " bt");
        }
    UiGamepadRawState s;
    // A Bluetooth report id on a USB link is refused even though the length fits.
    Bytes wrongId = withPrefix({0x31}, 64);
    EXPECT_FALSE(uiGamepadFromDualSense(wrongId.data(), wrongId.size(), true, &s));
    // Nine bytes hold the id and payload bytes 0 to 7. Payload byte 8 is missing, and the decoder
    // must refuse rather than read past the end.
    Bytes tooShort = {0x01, 128, 127, 128, 127, 0, 0, 0, 8};
    EXPECT_FALSE(uiGamepadFromDualSense(tooShort.data(), tooShort.size(), true, &s));
}

TEST_F(GamepadTest, OutputReportsGoldenBytes) {
    uint8_t out[kUiGamepadReportSize];
    auto report = [&](UiGamepadSubType t, bool usb, uint8_t left, uint8_t right) {
        // The return value is the number of bytes to send; for a pad without a known report it is
        // 0, which gives the empty vector checked below.
        size_t n = uiGamepadOutputReport(t, usb, left, right, out);
        return Bytes(out, out + n);
    };
    EXPECT_EQ(report(UI_GAMEPAD_DUALSHOCK, true, 0xFF, 0xFF), withPrefix({0x05, 0xFF, 0, 0, 0xFF, 0xFF}, 32));
    EXPECT_EQ(report(UI_GAMEPAD_DUALSHOCK, true, 0, 0), withPrefix({0x05, 0xFF}, 32));
    // Unequal strengths pin down the order of the motors: the right one goes to byte 4 and the
    // left one to byte 5. With equal values a swap would go unnoticed.
    EXPECT_EQ(report(UI_GAMEPAD_DUALSHOCK, true, 0x12, 0x34), withPrefix({0x05, 0xFF, 0, 0, 0x34, 0x12}, 32));
    Bytes ds4bt = withPrefix({0x11, 0xC0, 0, 0x07, 0, 0, 0xFF, 0xFF}, 78);
    // Over Bluetooth the last four bytes are a checksum of the report, so they change with the
    // motor bytes, as the report with both motors off shows.
    ds4bt[74] = 0xD5, ds4bt[75] = 0xD5, ds4bt[76] = 0x99, ds4bt[77] = 0x4A;
    EXPECT_EQ(report(UI_GAMEPAD_DUALSHOCK, false, 0xFF, 0xFF), ds4bt);
    Bytes ds4btOff = withPrefix({0x11, 0xC0, 0, 0x07}, 78);
    ds4btOff[74] = 0x3E, ds4btOff[75] = 0x39, ds4btOff[76] = 0x2A, ds4btOff[77] = 0x51;
    EXPECT_EQ(report(UI_GAMEPAD_DUALSHOCK, false, 0, 0), ds4btOff);
    EXPECT_EQ(report(UI_GAMEPAD_DUALSENSE, true, 0xFF, 0xFF), withPrefix({0x02, 0xFF, 0xF7, 0xFF, 0xFF}, 48));
    Bytes dsbt = withPrefix({0x31, 0x02, 0xFF, 0xF7, 0xFF, 0xFF}, 547);
    // The checksum stays at bytes 74 to 77 although this report is 547 bytes long; everything
    // after it is zero.
    dsbt[74] = 0x8E, dsbt[75] = 0x0D, dsbt[76] = 0xA1, dsbt[77] = 0x60;
    EXPECT_EQ(report(UI_GAMEPAD_DUALSENSE, false, 0xFF, 0xFF), dsbt);
    EXPECT_TRUE(report(UI_GAMEPAD_GENERIC, true, 0xFF, 0xFF).empty());
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // The standard check value of CRC-32 over the digits 1 to 9, which tests the routine apart
    // from any report layout.
    EXPECT_EQ(uiGamepadCrc32(-1, check, sizeof check), 0xCBF43926u);
}

TEST_F(GamepadTest, DualSenseLinkFromItsReportLength) {
    int usb = script.add(dualSense("/dev/input/event1", PAD_BUS_USB));
    // An input report length of 64 means USB and 78 means Bluetooth. The length decides how later
    // reports are decoded, so it has to be known before the first read.
    script.setInputReportLength(usb, 64);
    int bt = script.add(dualSense("/dev/input/event2", PAD_BUS_BLUETOOTH));
    script.setInputReportLength(bt, 78);
    // A Bluetooth pad gets one feature read during setup. When that fails the error is logged, but
    // the pad stays registered and its input is still read.
    script.setFeatureFails(bt, true);
    int unknown = script.add(dualSense("/dev/input/event3"));  // capabilities not readable
    tvxtest::LogCapture log;
    init();
    ASSERT_EQ(padIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(dinputPad(0)->usb);
    EXPECT_EQ(dinputPad(0)->reportLength, 64);
    EXPECT_EQ(script.featureReads(usb), 0);
    EXPECT_FALSE(dinputPad(1)->usb);
    EXPECT_EQ(dinputPad(1)->reportLength, 78);
    EXPECT_EQ(script.featureReads(bt), 1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_UIGAMEPAD, "Error in bluetooth communication"));
    EXPECT_EQ(dinputPad(2)->reportLength, 0);
    clear();
    // Reports in; the pad of unknown length is never read.
    script.hidReport(usb, withPrefix({0x01, 128, 127, 128, 127, 0, 0, 0, 0x28}, 64));
    // The button byte 0x48 is no D-pad (8) plus circle (0x40), which is B. On pad 1 that is a
    // different code from pad 0's 149, so the expected value is computed for index 1.
    script.hidReport(bt, withPrefix({0x31, 0, 128, 127, 128, 127, 0, 0, 0, 0x48}, 78));
    script.hidReport(unknown, withPrefix({0x01, 128, 127, 128, 127, 0, 0, 0, 0x28}, 64));
    uiGamepadTick();
    EXPECT_EQ(drainKeys(),
              (std::vector<KeyEvent>{{P, 148, false, "DualSense Wireless Controller"},
                                     {P, uiGamepadKeyCode(149, 1), false, "DualSense Wireless Controller"}}));
    // No timeout recorded means no read was even tried, so the queued report cannot turn into an
    // event.
    EXPECT_TRUE(script.readTimeouts(unknown).empty());
}

TEST_F(GamepadTest, DualSenseReadIsBoundedAndTakesTheNewestReport) {
    int id = script.add(dualSense("/dev/input/event1"));
    script.setInputReportLength(id, 64);
    init();
    clear();
    uiGamepadTick();  // no report: the tick ends after the timeout
    EXPECT_TRUE(drainStates().empty());
    // A read that waited longer than one tick period would hold up the other pads, which share the
    // tick.
    for (int t : script.readTimeouts(id)) {
        EXPECT_GE(t, 0);
        EXPECT_LE(t, kUiGamepadTickMs);
    }
    // Three queued: the newest is the state.
    script.hidReport(id, withPrefix({0x01, 128, 127, 128, 127, 0, 0, 0, 0x28}, 64));
    script.hidReport(id, withPrefix({0x01, 128, 127, 128, 127, 0, 0, 0, 0x48}, 64));
    script.hidReport(id, withPrefix({0x01, 128, 127, 128, 127, 0, 0, 0, 0x88}, 64));
    uiGamepadTick();
    // Only triangle (151) appears. Processing each queued report in turn would also have sent
    // presses and releases for cross and circle.
    EXPECT_EQ(drainKeys(), (std::vector<KeyEvent>{{P, 151, false, "DualSense Wireless Controller"}}));
}

// ---- Vibration ----

TEST_F(GamepadTest, VibrationRunsItsDurationThenStopsOnce) {
    int ds4 = script.add(dualShock("/dev/input/event1"));
    int x = script.add(xpad("/dev/input/event2"));
    int plain = script.add(generic("/dev/input/event3", "Flydigi 2.4G Android", 0x04B4, 0x2410));
    init();
    uiGamepadVibrate(500);
    for (int t = 0; t < 600; t += 100) {  // ticks at 0, 100, ... 500 ms
        uiGamepadTick();
        // The fake clock counts nanoseconds, so this is 100 ms.
        fakeNow() += 100'000'000;
    }
    // This tick is at 600 ms, after the stop has gone out at 500 ms, and must write nothing more.
    uiGamepadTick();
    const Bytes on = withPrefix({0x05, 0xFF, 0, 0, 0xFF, 0xFF}, 32), off = withPrefix({0x05, 0xFF}, 32);
    // The request itself writes nothing; the ticks do. Those at 0 to 400 ms each send full
    // strength again, and the one at 500 ms finds the time used up and sends the zeros.
    EXPECT_EQ(script.hidWrites(ds4), (std::vector<Bytes>{on, on, on, on, on, off}));
    EXPECT_EQ(script.rumbles(x),
              (std::vector<std::pair<uint16_t, uint16_t>>{
                  {0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF}, {0, 0}}));
    EXPECT_TRUE(script.hidWrites(plain).empty());
}

TEST_F(GamepadTest, SecondRequestRestartsTheClockAndPendingWritesAreDropped) {
    int ds4 = script.add(dualShock("/dev/input/event1", PAD_BUS_BLUETOOTH));
    init();
    uiGamepadVibrate(150);
    uiGamepadTick();
    fakeNow() += 100'000'000;
    uiGamepadVibrate(150);  // at 100 ms: runs to 250 ms
    fakeNow() += 100'000'000;
    // The first request alone would have ended at 150 ms, so a write with the motors on at 200 ms
    // shows that the second one moved the end.
    uiGamepadTick();  // 200 ms: still on
    script.holdWrites(ds4, true);
    uiGamepadTick();  // written, stays pending
    fakeNow() += 100'000'000;
    uiGamepadTick();  // 300 ms: the stop is lost behind the pending write
    auto writes = script.hidWrites(ds4);
    // One write at 0 ms and two at 200 ms. All three must carry full strength in byte 6, which
    // proves that the stop is not among them.
    ASSERT_EQ(writes.size(), 3u);
    for (const Bytes& w : writes) {
        ASSERT_EQ(w.size(), 78u);
        EXPECT_EQ(w[6], 0xFF);
    }
    script.releaseWrites(ds4);
    uiGamepadTick();
    EXPECT_EQ(script.hidWrites(ds4).size(), 3u);  // one stop only, and it was dropped
}

}  // namespace
}  // namespace gptest
