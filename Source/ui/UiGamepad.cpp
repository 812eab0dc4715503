// The gamepad registry, its polling thread and the events of a pad's state.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWindow>

#include <strings.h>
#include <chrono>
#include <cmath>
#include <numbers>

#include "ui/UiGamepadInt.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_UIGAMEPAD;

// A monotonic clock, so changes to the wall clock neither stretch nor cut a vibration.
int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Atomic because the polling thread reads it while another thread may replace it.
std::atomic<int64_t (*)()> g_clock{steadyNs};
// Read once, by uiGamepadInit, when it decides whether to start the polling thread; set it before
// that.
std::atomic<bool> g_manualTicks{false};
std::mutex g_editionLock;
std::string g_edition = "vrd";

// Ignores letter case, so "ORV5" matches too. The lock is needed because the polling thread asks
// while another thread may set the string.
bool comboEdition() {
    std::lock_guard lock(g_editionLock);
    return strcasecmp(g_edition.c_str(), "orv5") == 0;
}

// The 14 button bits in event order with their pad-0 codes.
constexpr std::pair<uint16_t, int> kButtons[] = {
    {0x0001, UI_KEY_GAMEPAD_DPAD_UP},      {0x0002, UI_KEY_GAMEPAD_DPAD_UP + 1},  {0x0004, UI_KEY_GAMEPAD_DPAD_UP + 2},
    {0x0008, UI_KEY_GAMEPAD_DPAD_UP + 3},  {0x0010, UI_KEY_GAMEPAD_DPAD_UP + 4},  {0x0020, UI_KEY_GAMEPAD_DPAD_UP + 5},
    {0x0040, UI_KEY_GAMEPAD_DPAD_UP + 6},  {0x0080, UI_KEY_GAMEPAD_DPAD_UP + 7},  {0x0100, UI_KEY_GAMEPAD_DPAD_UP + 8},
    {0x0200, UI_KEY_GAMEPAD_DPAD_UP + 9},  {0x1000, UI_KEY_GAMEPAD_DPAD_UP + 10}, {0x2000, UI_KEY_GAMEPAD_DPAD_UP + 11},
    {0x4000, UI_KEY_GAMEPAD_DPAD_UP + 12}, {0x8000, UI_KEY_GAMEPAD_DPAD_UP + 13},
};
// Each stick takes four codes in the bit order of uiGamepadStickDirection: up, down, left, right.
// The left stick therefore has 152 to 155, the right 156 to 159, and the triggers 160 and 161.
constexpr int kLeftStickUp = UI_KEY_GAMEPAD_DPAD_UP + 14;   // 152
constexpr int kRightStickUp = UI_KEY_GAMEPAD_DPAD_UP + 18;  // 156
constexpr int kLeftTrigger = UI_KEY_GAMEPAD_DPAD_UP + 22;   // 160

// Hands one press or release to the application's thread. Callers hold the registry's mutex, so
// the callback pointer is stable while it is copied.
void postKey(const UiGamepad& pad, int padZeroCode, bool pressed) {
    UiGamepadRegistry& r = uiGamepadRegistry();
    UiGamepadKeyCallback key = r.key;
    QCoreApplication* app = QCoreApplication::instance();
    // Pads past the fourth have no key codes; they are never registered.
    if (key == nullptr || app == nullptr || pad.index < 0 || pad.index >= UI_KEY_GAMEPAD_PADS) return;
    auto code = static_cast<UiKeyCode>(uiGamepadKeyCode(padZeroCode, pad.index));
    bool xinput = pad.kind == UI_GAMEPAD_XINPUT;
    // Queued even when already on the application's thread, so the key callback does not run under
    // the registry's mutex. Everything is captured by value, because the pad may be removed before
    // the event is delivered.
    QMetaObject::invokeMethod(
        app,
        [key, code, pressed, xinput, name = pad.name] {
            // The focus window may only be asked for on the GUI thread, hence inside the queued
            // call. Without a GUI application or a focused window the callback gets window 0.
            QWindow* active = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                                  ? QGuiApplication::focusWindow()
                                  : nullptr;
            uintptr_t window = active != nullptr ? static_cast<uintptr_t>(active->winId()) : 0;
            key(window, pressed ? 1 : 2, code, 0x800, xinput, name);
        },
        Qt::QueuedConnection);
}

float normalise(int16_t v) { return v < 0 ? float(v) / 32767.0f : float(v) / 32768.0f; }
// Converted to float before squaring: with both axes at -32768 the integer sum would be
// 2147483648, one more than an int holds.
float magnitude(int16_t x, int16_t y) { return std::sqrt(float(x) * float(x) + float(y) * float(y)); }

// Compares the two directions bit by bit and posts only the differences. Moving from right (8) to
// up-right (9) presses firstCode + 0 and leaves right held, with no release and new press in
// between.
void stickEvents(const UiGamepad& pad, int16_t x, int16_t y, int16_t px, int16_t py, int deadZone, int firstCode) {
    if (x == px && y == py) return;
    int now = uiGamepadStickDirection(x, y, deadZone);
    int before = uiGamepadStickDirection(px, py, deadZone);
    for (int i = 0; i < 4; ++i) {
        int bit = 1 << i;
        if ((now & bit) != (before & bit)) postKey(pad, firstCode + i, (now & bit) != 0);
    }
}

void triggerEvent(const UiGamepad& pad, uint8_t value, uint8_t previous, int code) {
    // Both samples go through the same threshold, so only crossing it posts an event; a trigger
    // moving about above it stays pressed.
    bool now = value >= kUiGamepadTriggerThreshold, before = previous >= kUiGamepadTriggerThreshold;
    if (now != before) postKey(pad, code, now);
}

void pollLoop() {
    UiGamepadRegistry& r = uiGamepadRegistry();
    for (;;) {
        {
            std::unique_lock lock(r.threadLock);
            auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kUiGamepadTickMs);
            // Waits on the condition instead of sleeping, so a stop ends the thread at once. A
            // wake-up meant for the enumerator leaves the predicate false and the wait goes on to
            // its deadline.
            r.wake.wait_until(lock, until, [&] { return r.stopping; });
            if (r.stopping) return;
        }
        // Called with threadLock released. uiGamepadInit takes threadLock while holding the
        // registry's mutex, so taking them the other way round could deadlock.
        uiGamepadTick();
    }
}

void rebuild(UiGamepadRegistry& r) {
    // Held for the whole rebuild, so a tick sees either the old pads or the complete new list.
    std::lock_guard lock(r.mutex);
    r.pads.clear();
    r.count = 0;
    uiGamepadEnumerateXinput(r);
    uiGamepadEnumerateDinput(r);
}

// Serves requests one after another on its own thread, so whoever asks does not wait for the
// devices. Three requests made in quick succession give three rebuilds.
void enumerateLoop() {
    UiGamepadRegistry& r = uiGamepadRegistry();
    std::unique_lock lock(r.threadLock);
    for (;;) {
        r.wake.wait(lock, [&] { return r.stopping || r.reenumerations > 0; });
        if (r.stopping) return;
        --r.reenumerations;
        // Set before the lock is released: the request is already off the count, and without this
        // flag a waiter would think the work was done.
        r.enumerating = true;
        lock.unlock();
        rebuild(r);
        lock.lock();
        r.enumerating = false;
        // Wakes uiGamepadWaitEnumerated, which waits on the same condition.
        r.wake.notify_all();
    }
}

void requestReenumeration() {
    UiGamepadRegistry& r = uiGamepadRegistry();
    std::lock_guard lock(r.threadLock);
    if (r.stopping || !r.started) return;
    // Started on the first request. The new thread blocks on threadLock until this function
    // returns, so it finds the count already raised. After a shutdown has joined it, the next
    // request starts a new one.
    if (!r.enumerator.joinable()) r.enumerator = std::thread(enumerateLoop);
    ++r.reenumerations;
    r.wake.notify_all();
}

void stopThreads(UiGamepadRegistry& r) {
    {
        // The flag changes under the lock, so a thread about to wait cannot miss it.
        std::lock_guard lock(r.threadLock);
        r.stopping = true;
        r.wake.notify_all();
    }
    // Joined with threadLock released, since the threads need it to leave. The caller must not
    // hold the registry's mutex, which a running tick or rebuild needs to finish, nor be one of
    // these threads.
    if (r.poller.joinable()) r.poller.join();
    if (r.enumerator.joinable()) r.enumerator.join();
}

}  // namespace

UiGamepadRegistry::~UiGamepadRegistry() {
    // The threads use the registry: they end before its members do.
    stopThreads(*this);
}

UiGamepadRegistry& uiGamepadRegistry() {
    static UiGamepadRegistry registry;
    return registry;
}

// Gives the direction as bits: 1 up, 2 down, 4 left, 8 right, and two bits for a diagonal. The
// circle is cut into eight sectors of 45 degrees. For x = y = 20000 the angle is pi/4, between
// pi/8 and 3pi/8, so the result is 9, up and right.
int uiGamepadStickDirection(int16_t x, int16_t y, int deadZone) {
    if (magnitude(x, y) < float(deadZone)) return 0;
    constexpr float kPi = std::numbers::pi_v<float>;
    float a = std::atan2(float(y), float(x));
    if (a > -kPi / 8 && a <= kPi / 8) return 8;
    if (a > kPi / 8 && a <= 3 * kPi / 8) return 9;
    if (a > 3 * kPi / 8 && a <= 5 * kPi / 8) return 1;
    if (a > 5 * kPi / 8 && a <= 7 * kPi / 8) return 5;
    // The left sector lies across the jump of atan2 from pi to -pi, so it is the one test joined
    // by "or".
    if (a > 7 * kPi / 8 || a <= -7 * kPi / 8) return 4;
    if (a > -7 * kPi / 8 && a <= -5 * kPi / 8) return 6;
    if (a > -5 * kPi / 8 && a <= -3 * kPi / 8) return 2;
    // What remains is the sector between -3pi/8 and -pi/8: down and right.
    return 10;
}

// Raw values are copied as they are, while the scaled ones respect the thresholds. A trigger is
// not stretched to start at zero: at the threshold it jumps from 0 to threshold / 255.
UiGamepadAnalogState uiGamepadAnalogOf(const UiGamepadRawState& s) {
    UiGamepadAnalogState a;
    a.leftTriggerRaw = s.leftTrigger;
    a.rightTriggerRaw = s.rightTrigger;
    a.leftStickXRaw = s.leftStickX;
    a.leftStickYRaw = s.leftStickY;
    a.rightStickXRaw = s.rightStickX;
    a.rightStickYRaw = s.rightStickY;
    a.leftTrigger = s.leftTrigger >= kUiGamepadTriggerThreshold ? float(s.leftTrigger) / 255.0f : 0.0f;
    a.rightTrigger = s.rightTrigger >= kUiGamepadTriggerThreshold ? float(s.rightTrigger) / 255.0f : 0.0f;
    // The dead zone is a circle over both axes, so a small x still counts when y is large. Inside
    // it the scaled fields keep their initial values.
    if (magnitude(s.leftStickX, s.leftStickY) >= float(kUiGamepadLeftDeadZone)) {
        a.leftStickX = normalise(s.leftStickX);
        a.leftStickY = normalise(s.leftStickY);
    }
    if (magnitude(s.rightStickX, s.rightStickY) >= float(kUiGamepadRightDeadZone)) {
        a.rightStickX = normalise(s.rightStickX);
        a.rightStickY = normalise(s.rightStickY);
    }
    return a;
}

// Turns the difference between this state and `previous` into events, so callers must store the
// new state only afterwards. The combo and analog callbacks run directly, under the registry's
// mutex; they must not call functions that take it, such as uiGamepadInjectState.
void UiGamepad::processState(const UiGamepadRawState& s) {
    if ((s.buttons & 0x0C00) != 0 || s.packetNumber == 10000000) return;
    const UiGamepadRawState& p = previous;
    for (auto [bit, code] : kButtons)
        if ((s.buttons & bit) != (p.buttons & bit)) postKey(*this, code, (s.buttons & bit) != 0);
    // Fires when the buttons change and both bits of 0x0220 are down. Going from 0x0020 to 0x0220
    // fires it; staying at 0x0220 does not repeat it.
    if (s.buttons != p.buttons && (s.buttons & 0x0220) == 0x0220 && comboEdition()) {
        if (UiGamepadComboCallback combo = uiGamepadRegistry().combo) combo();
    }
    stickEvents(*this, s.leftStickX, s.leftStickY, p.leftStickX, p.leftStickY, kUiGamepadLeftDeadZone, kLeftStickUp);
    stickEvents(*this, s.rightStickX, s.rightStickY, p.rightStickX, p.rightStickY, kUiGamepadRightDeadZone,
                kRightStickUp);
    triggerEvent(*this, s.leftTrigger, p.leftTrigger, kLeftTrigger);
    triggerEvent(*this, s.rightTrigger, p.rightTrigger, kLeftTrigger + 1);
    if (UiGamepadAnalogCallback state = uiGamepadRegistry().state) {
        UiGamepadAnalogState analog = uiGamepadAnalogOf(s);
        // Called for each state processed, changed or not. The pointer is to a local and is valid
        // only during the call.
        state(index, &analog);
    }
}

// ---- XInput ----

void UiGamepadXinput::getDeviceState() {
    XINPUT_STATE x;
    if (padXInputGetState(static_cast<uint32_t>(index), &x) != PAD_ERROR_SUCCESS) return;
    UiGamepadRawState s{x.packetNumber,    x.gamepad.buttons, x.gamepad.leftTrigger, x.gamepad.rightTrigger,
                        x.gamepad.thumbLX, x.gamepad.thumbLY, x.gamepad.thumbRX,     x.gamepad.thumbRY};
    processState(s);
    previous = s;
}

void UiGamepadXinput::setVibration(uint16_t left, uint16_t right) {
    padXInputSetState(static_cast<uint32_t>(index), left, right);
}

void uiGamepadEnumerateXinput(UiGamepadRegistry& r) {
    // XInput is part of this platform's stand-in, so it is always there; new
    // pads take free user slots first.
    padXInputRescan();
    // The pad's index is its XInput user number, because getDeviceState and setVibration pass it
    // back as the slot.
    for (uint32_t user = 0; user < PAD_XUSER_MAX_COUNT; ++user) {
        XINPUT_STATE x;
        if (padXInputGetState(user, &x) == PAD_ERROR_SUCCESS)
            uiGamepadAdd(r, std::make_unique<UiGamepadXinput>(static_cast<int>(user)));
    }
    uiGamepadCallConnected(r, !r.pads.empty());
}

// ---- The registry ----

int uiGamepadFreeIndex(const UiGamepadRegistry& r) {
    // Finds the lowest index not in use: with pads 0 and 2 present it gives 1. The result is -1
    // when all are taken, and the caller must check for it.
    for (int i = 0; i < kUiGamepadMaxPads; ++i) {
        bool used = false;
        for (const auto& pad : r.pads) used |= pad->index == i;
        if (!used) return i;
    }
    return -1;
}

void uiGamepadAdd(UiGamepadRegistry& r, std::unique_ptr<UiGamepad> pad) {
    r.pads.push_back(std::move(pad));
    // The count is kept beside the list so uiGamepadCount can read it without waiting for the
    // mutex.
    r.count = static_cast<int>(r.pads.size());
}

void uiGamepadCallConnected(UiGamepadRegistry& r, bool present) {
    // Runs under the registry's mutex, so the callback must not call back into functions that lock
    // it.
    if (r.connected != nullptr) r.connected(present);
}

void uiGamepadTick() {
    UiGamepadRegistry& r = uiGamepadRegistry();
    // Held for the whole pass, so pads cannot be removed while they are read.
    std::lock_guard lock(r.mutex);
    bool vibrating = false, stopOnce = false;
    {
        // Decided once per tick and released before the reads, so a request
        // never waits for the pads.
        std::lock_guard vib(r.vibrationMutex);
        // For 200 ms requested, a tick at 150 ms still vibrates. The first tick at 200 ms or later
        // sets stopOnce and clears the duration, so the motors are switched off once and later
        // ticks leave them alone.
        int64_t elapsedMs = (g_clock.load()() - r.vibrationStartNs) / 1000000;
        vibrating = elapsedMs < r.vibrationMs;
        if (!vibrating) {
            stopOnce = r.vibrationMs > 0;
            r.vibrationMs = 0;
        }
    }
    for (auto& pad : r.pads) {
        pad->getDeviceState();
        // Repeated at each tick, so a pad that joins during a vibration takes part as well.
        if (vibrating)
            pad->setVibration(0xFFFF, 0xFFFF);
        else if (stopOnce)
            pad->setVibration(0, 0);
    }
}

void uiGamepadInit(UiGamepadKeyCallback key, UiGamepadAnalogCallback state, UiGamepadsPresentCallback connected,
                   UiGamepadComboCallback combo) {
    UiGamepadRegistry& r = uiGamepadRegistry();
    {
        std::lock_guard lock(r.threadLock);
        // Tested and set under one lock, so of two simultaneous calls only one goes on.
        if (r.started) {
            XLOGW(kLogModule, "%s: the gamepad layer is already started", __func__);
            return;
        }
        r.started = true;
        r.stopping = false;
    }
    std::lock_guard lock(r.mutex);
    // Stored before the enumeration below, which already reports through `connected`.
    r.key = key;
    r.state = state;
    r.connected = connected;
    r.combo = combo;
    uiGamepadEnumerateXinput(r);
    uiGamepadProfiles();
    if (padDirectInput8Create(&r.directInput) != PAD_DI_OK || r.directInput == nullptr) {
        XLOGE(kLogModule, "Failed to create DirectInput8 interface");
        return;
    }
    uiGamepadEnumerateDinput(r);
    uiGamepadCallConnected(r, !r.pads.empty());
    uiGamepadWatchDevices(true);
    // With manual ticks no thread is started and the pads are read only when uiGamepadTick is
    // called.
    if (!g_manualTicks) {
        std::lock_guard threads(r.threadLock);
        r.poller = std::thread(pollLoop);
    }
}

void uiGamepadReenumerate() { requestReenumeration(); }

void uiGamepadEnable(bool on) {
    // Switching on rebuilds the list on the enumerator thread, so the pads come back a little
    // later. Switching off empties it at once, while the threads keep running.
    if (on) {
        requestReenumeration();
        return;
    }
    UiGamepadRegistry& r = uiGamepadRegistry();
    std::lock_guard lock(r.mutex);
    r.pads.clear();
    r.count = 0;
}

// A new request replaces the running one and counts from now; the next tick starts the motors. It
// takes only vibrationMutex, so it does not wait for pads being read.
void uiGamepadVibrate(int durationMs) {
    UiGamepadRegistry& r = uiGamepadRegistry();
    std::lock_guard lock(r.vibrationMutex);
    r.vibrationMs = durationMs;
    r.vibrationStartNs = g_clock.load()();
}

// Feeds the first pad as a real read would, including the update of `previous`, so the next real
// or injected state is compared with this one. False when there is no pad.
bool uiGamepadInjectState(const UiGamepadRawState& state) {
    UiGamepadRegistry& r = uiGamepadRegistry();
    std::lock_guard lock(r.mutex);
    if (r.pads.empty()) return false;
    UiGamepad& pad = *r.pads.front();
    pad.processState(state);
    pad.previous = state;
    return true;
}

int uiGamepadCount() { return uiGamepadRegistry().count.load(); }

void uiGamepadShutdown() {
    UiGamepadRegistry& r = uiGamepadRegistry();
    // Device notices stop first, then the threads, and only then is the state they use cleared.
    // The mutex is taken after the joins, because a last tick may still need it.
    uiGamepadWatchDevices(false);
    stopThreads(r);
    {
        std::lock_guard lock(r.mutex);
        r.pads.clear();
        r.count = 0;
        r.directInput.reset();
        // Key events already queued carry their own copy of the callback and can still arrive
        // afterwards, so it must stay callable until the event loop has delivered them.
        r.key = nullptr;
        r.state = nullptr;
        r.connected = nullptr;
        r.combo = nullptr;
    }
    {
        std::lock_guard lock(r.vibrationMutex);
        r.vibrationMs = 0;
    }
    // Comes last, because clearing `started` lets uiGamepadInit run again. Requests still waiting
    // are dropped, so uiGamepadWaitEnumerated does not wait for a thread that has ended.
    std::lock_guard lock(r.threadLock);
    r.started = false;
    r.stopping = false;
    r.reenumerations = 0;
}

void uiGamepadSetManualTicks(bool manual) { g_manualTicks = manual; }
// Null brings the steady clock back. Change it while nothing vibrates, since the start time and
// the current time must come from the same clock.
void uiGamepadSetClock(int64_t (*now)()) { g_clock = now != nullptr ? now : steadyNs; }
void uiGamepadSetEdition(const std::string& edition) {
    std::lock_guard lock(g_editionLock);
    g_edition = edition;
}

bool uiGamepadWaitEnumerated(int timeoutMs) {
    UiGamepadRegistry& r = uiGamepadRegistry();
    std::unique_lock lock(r.threadLock);
    // Needs both conditions, because a request leaves the count before its rebuild begins. True at
    // once when nothing is pending, false when the time runs out.
    return r.wake.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&] { return r.reenumerations == 0 && !r.enumerating; });
}
