// The gamepad layer on a scripted device layer: recording callbacks, a fake
// clock, hand-driven ticks, and builders of the devices the tests plug in.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GuiTestSupport.h"
#include "LogCapture.h"
#include "pad/PadApi.h"
#include "pad/PadScript.h"
#include "ui/UiGamepadInt.h"

namespace gptest {

// One onKey call as the tests compare it. Type 1 is a press, and the printer shows any other type
// as a release. The flags are checked on arrival in onKey and are not kept.
struct KeyEvent {
    int type;
    int code;
    bool xinput;
    std::string name;
    // Memberwise equality lets a test compare a whole drained list with the expected one.
    bool operator==(const KeyEvent&) const = default;
};
// GoogleTest uses this to print mismatches: {1, 5, true, "A"} reads "press 5 x A", and with xinput
// false the x becomes d.
inline std::ostream& operator<<(std::ostream& os, const KeyEvent& e) {
    return os << (e.type == 1 ? "press " : "release ") << e.code << (e.xinput ? " x " : " d ") << e.name;
}

// Everything the four callbacks report, with one lock over all the lists and the counter.
struct Recorder {
    std::mutex lock;
    std::vector<KeyEvent> keys;
    std::vector<std::pair<int, UiGamepadAnalogState>> states;
    std::vector<std::pair<bool, int>> connected;  // the argument and uiGamepadCount() inside the call
    int combos = 0;
};
// The callbacks are free functions that know nothing of the test object, so they share this one
// recorder. It outlives each test, which is why SetUp clears it.
inline Recorder& rec() {
    static Recorder r;
    return r;
}
inline bool onKey(uintptr_t, int type, UiKeyCode key, uint16_t flags, bool xinput, const std::string& name) {
    EXPECT_EQ(flags, 0x800);
    std::lock_guard l(rec().lock);
    rec().keys.push_back({type, key, xinput, name});
    return false;
}
// Stores a copy of the state, so the record does not depend on the pointer after the call.
inline bool onState(int pad, const UiGamepadAnalogState* s) {
    std::lock_guard l(rec().lock);
    rec().states.emplace_back(pad, *s);
    return false;
}
inline void onConnected(bool present) {
    int count = uiGamepadCount();  // takes no lock: the registry's is held here
    // Taken while the registry's lock is held, so code that holds the recorder's lock must not ask
    // for the registry's.
    std::lock_guard l(rec().lock);
    rec().connected.emplace_back(present, count);
}
inline void onCombo() {
    std::lock_guard l(rec().lock);
    ++rec().combos;
}

// Returns a reference so that a test can move time forward by assigning to it. SetUp does not
// reset it, so tests should rely on differences and not on the starting value.
inline int64_t& fakeNow() {
    static int64_t now = 1'000'000'000;
    return now;
}
inline int64_t fakeClock() { return fakeNow(); }

inline PadDeviceInfo xpad(const std::string& node) {
    PadDeviceInfo d;
    d.node = node;
    d.name = "Xbox 360 pad";
    d.bus = PAD_BUS_USB;
    d.vendor = 0x045E;
    d.product = 0x028E;
    d.driver = "xpad";
    // The sticks are signed 16-bit, while Z and RZ run from 0 to 255. There are no TL2 or TR2 keys
    // below, unlike on the sony pads.
    d.axes = {{PAD_ABS_X, -32768, 32767},  {PAD_ABS_Y, -32768, 32767},  {PAD_ABS_Z, 0, 255},
              {PAD_ABS_RX, -32768, 32767}, {PAD_ABS_RY, -32768, 32767}, {PAD_ABS_RZ, 0, 255},
              {PAD_ABS_HAT0X, -1, 1},      {PAD_ABS_HAT0Y, -1, 1}};
    d.keys = {PAD_BTN_SOUTH,  PAD_BTN_EAST,  PAD_BTN_NORTH, PAD_BTN_WEST,   PAD_BTN_TL,    PAD_BTN_TR,
              PAD_BTN_SELECT, PAD_BTN_START, PAD_BTN_MODE,  PAD_BTN_THUMBL, PAD_BTN_THUMBR};
    d.rumble = true;
    return d;
}

// Shared base of the two Sony pads, which differ only in product number and name. It also names a
// raw node: "event3" gets "event3-hidraw". All sticks run from 0 to 255, so their middle is near
// 128 and not 0.
inline PadDeviceInfo sony(const std::string& node, uint16_t product, uint16_t bus, const std::string& name) {
    PadDeviceInfo d;
    d.node = node;
    d.hidraw = node + "-hidraw";
    d.name = name;
    d.bus = bus;
    d.vendor = 0x054C;
    d.product = product;
    d.driver = "playstation";
    d.axes = {{PAD_ABS_X, 0, 255},  {PAD_ABS_Y, 0, 255},  {PAD_ABS_Z, 0, 255},    {PAD_ABS_RX, 0, 255},
              {PAD_ABS_RY, 0, 255}, {PAD_ABS_RZ, 0, 255}, {PAD_ABS_HAT0X, -1, 1}, {PAD_ABS_HAT0Y, -1, 1}};
    d.keys = {PAD_BTN_SOUTH, PAD_BTN_EAST,   PAD_BTN_NORTH, PAD_BTN_WEST, PAD_BTN_TL,     PAD_BTN_TR,    PAD_BTN_TL2,
              PAD_BTN_TR2,   PAD_BTN_SELECT, PAD_BTN_START, PAD_BTN_MODE, PAD_BTN_THUMBL, PAD_BTN_THUMBR};
    return d;
}
inline PadDeviceInfo dualShock(const std::string& node, uint16_t bus = PAD_BUS_USB) {
    return sony(node, 0x09CC, bus, "Wireless Controller");
}
inline PadDeviceInfo dualSense(const std::string& node, uint16_t bus = PAD_BUS_USB) {
    return sony(node, 0x0CE6, bus, "DualSense Wireless Controller");
}

// A hid-generic pad with `buttons` buttons and `axes` axes.
inline PadDeviceInfo generic(const std::string& node, const std::string& name, uint16_t vendor, uint16_t product,
                             int buttons = 12, int axes = 4) {
    PadDeviceInfo d;
    d.node = node;
    d.name = name;
    d.bus = PAD_BUS_USB;
    d.vendor = vendor;
    d.product = product;
    d.driver = "hid-generic";
    static constexpr uint16_t kAxes[] = {PAD_ABS_X, PAD_ABS_Y, PAD_ABS_Z, PAD_ABS_RZ};
    // At most four axes come from the table, in its order, so axes = 2 gives X and Y. The two hat
    // axes are added in any case, which makes six entries by default.
    for (int i = 0; i < axes && i < 4; ++i) d.axes.push_back({kAxes[i], 0, 255});
    d.axes.push_back({PAD_ABS_HAT0X, -1, 1});
    d.axes.push_back({PAD_ABS_HAT0Y, -1, 1});
    // Button codes are consecutive from PAD_BTN_JOYSTICK, so 12 buttons end at that code plus 11.
    for (int i = 0; i < buttons; ++i) d.keys.push_back(static_cast<uint16_t>(PAD_BTN_JOYSTICK + i));
    return d;
}

// A batch of one event, with value 1 for down and 0 for up.
inline std::vector<PadEvent> key(uint16_t code, bool down) { return {{PAD_EV_KEY, code, down ? 1 : 0}}; }
// The value is raw, in the range the device declared for that axis.
inline std::vector<PadEvent> axis(uint16_t code, int32_t value) { return {{PAD_EV_ABS, code, value}}; }

class GamepadTest : public ::testing::Test {
protected:
    // Puts the scripted devices, manual ticks and fake clock in place but does not start the
    // layer. A test can plug in devices first and then call init.
    void SetUp() override {
        tvxtest::guiApp();
        padSetDeviceLayer(&script);
        padSetFailures({});
        uiGamepadSetManualTicks(true);
        uiGamepadSetClock(fakeClock);
        uiGamepadSetEdition("vrd");
        clear();
    }
    // Shuts the layer down while the script and fake clock are still installed, then restores the
    // defaults. The final drain delivers key events still queued, so they do not turn up in the
    // next test.
    void TearDown() override {
        uiGamepadShutdown();
        uiGamepadSetManualTicks(false);
        uiGamepadSetClock(nullptr);
        padSetDeviceLayer(nullptr);
        padSetFailures({});
        drainKeys();
    }
    void init() { uiGamepadInit(onKey, onState, onConnected, onCombo); }
    void clear() {
        // Runs before the lock is taken, because a queued event may call onKey, which takes the
        // same lock.
        QCoreApplication::processEvents();
        std::lock_guard l(rec().lock);
        rec().keys.clear();
        rec().states.clear();
        rec().connected.clear();
        rec().combos = 0;
    }
    // The key events posted so far, in order, taken from the GUI thread's queue.
    std::vector<KeyEvent> drainKeys() {
        QCoreApplication::processEvents();
        std::lock_guard l(rec().lock);
        // Leaves an empty list behind, so each drain returns only what came since the last one.
        return std::exchange(rec().keys, {});
    }
    // Unlike drainKeys, this does not run the event queue; it takes what onState has recorded so
    // far.
    std::vector<std::pair<int, UiGamepadAnalogState>> drainStates() {
        std::lock_guard l(rec().lock);
        return std::exchange(rec().states, {});
    }
    std::vector<int> padIndices() {
        UiGamepadRegistry& r = uiGamepadRegistry();
        std::lock_guard l(r.mutex);
        std::vector<int> out;
        for (auto& p : r.pads) out.push_back(p->index);
        return out;
    }
    // Null when no pad has that index or when the pad is of another class. The pointer does not
    // keep the pad alive, so it must not be used once the pad has left the registry.
    UiGamepadDinput* dinputPad(int index) {
        UiGamepadRegistry& r = uiGamepadRegistry();
        std::lock_guard l(r.mutex);
        for (auto& p : r.pads)
            if (p->index == index) return dynamic_cast<UiGamepadDinput*>(p.get());
        return nullptr;
    }
    void reenumerate() {
        uiGamepadReenumerate();
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(uiGamepadWaitEnumerated(10000));
    }

    // A member, so each test starts with a new script, and it is destroyed only after TearDown has
    // detached it.
    PadScript script;
};

}  // namespace gptest
