// The gamepad layer's own units and the knobs its tests turn; nothing outside
// Source/ui and its tests includes this.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "pad/PadApi.h"
#include "ui/UiGamepad.h"

inline constexpr int kUiGamepadMaxPads = 4;
inline constexpr int kUiGamepadTickMs = 16;
inline constexpr int kUiGamepadLeftDeadZone = 7849;
inline constexpr int kUiGamepadRightDeadZone = 8689;
inline constexpr int kUiGamepadTriggerThreshold = 30;
// A DualSense read waits at most this long for its next report.
inline constexpr int kUiGamepadHidReadTimeoutMs = 4;
inline constexpr size_t kUiGamepadReportSize = 547;

enum UiGamepadSubType : int { UI_GAMEPAD_GENERIC = 0, UI_GAMEPAD_DUALSHOCK = 1, UI_GAMEPAD_DUALSENSE = 2 };

// One row of the profile table of DirectInput pads.
struct UiGamepadProfile {
    std::string name;
    uint32_t vidPid;  // vendor id low 16 bits, product id high 16 bits
    // DirectInput button numbers of A, B, X, Y, left and right shoulder, start,
    // back, left and right thumb, left and right trigger.
    std::array<int, 12> buttons;
    int hat;
};
const std::vector<UiGamepadProfile>& uiGamepadProfiles();
// The first row whose name equals `name` byte for byte, else the first whose id
// equals `vidPid`; null when none does.
const UiGamepadProfile* uiGamepadFindProfile(const std::string& name, uint32_t vidPid);
UiGamepadSubType uiGamepadSubTypeOf(uint32_t vidPid);

// Key events and the state callback; the registry's stick direction bits.
int uiGamepadStickDirection(int16_t x, int16_t y, int deadZone);
UiGamepadAnalogState uiGamepadAnalogOf(const UiGamepadRawState& state);

// Conversions into the common state.
UiGamepadRawState uiGamepadFromJoystick(const DIJOYSTATE2& joy, const UiGamepadProfile& profile);
// A DualSense input report of `length` bytes read on the given link; false when
// it is not one (wrong id or too short).
bool uiGamepadFromDualSense(const uint8_t* report, size_t length, bool usb, UiGamepadRawState* state);
// The vibration output report of a DualShock (1) or DualSense (2) on the given
// link into `out` (kUiGamepadReportSize bytes); its length, 0 for another sub-type.
size_t uiGamepadOutputReport(UiGamepadSubType subType, bool usb, uint8_t left, uint8_t right, uint8_t* out);
// CRC-32 of zlib and IEEE 802.3 over `prefix` (when not negative) and the bytes.
uint32_t uiGamepadCrc32(int prefix, const uint8_t* data, size_t size);

class UiGamepadXinput : public UiGamepad {
public:
    explicit UiGamepadXinput(int userIndex) : UiGamepad(userIndex, UI_GAMEPAD_XINPUT, {}) {}
    void setVibration(uint16_t left, uint16_t right) override;
    void getDeviceState() override;
};

class UiGamepadDinput : public UiGamepad {
public:
    UiGamepadDinput(int index, std::string name, const PadGuid& instance, std::unique_ptr<PadDiDevice> device)
        : UiGamepad(index, UI_GAMEPAD_DINPUT, std::move(name)), instance(instance), device(std::move(device)) {}
    ~UiGamepadDinput() override;
    void setVibration(uint16_t left, uint16_t right) override;
    void getDeviceState() override;

    std::string path;
    std::unique_ptr<PadHidHandle> file;  // null when it could not be opened
    bool usb = true;
    std::array<uint8_t, kUiGamepadReportSize> report{};
    uint16_t reportLength = 0;
    UiGamepadSubType subType = UI_GAMEPAD_GENERIC;
    PadGuid instance;
    std::unique_ptr<PadDiDevice> device;
    const UiGamepadProfile* profile = nullptr;
    std::array<uint8_t, kUiGamepadReportSize> output{};
    bool readFailing = false;  // the last read failed and was logged

private:
    void readDualSense();
    void readJoystick();
};

// The process's one registry. Lock order: `mutex`, then `vibrationMutex`.
struct UiGamepadRegistry {
    ~UiGamepadRegistry();

    std::mutex mutex;
    std::vector<std::unique_ptr<UiGamepad>> pads;
    std::atomic<int> count{0};

    std::mutex vibrationMutex;
    int vibrationMs = 0;
    int64_t vibrationStartNs = 0;

    // Callbacks, set by init.
    UiGamepadKeyCallback key = nullptr;
    UiGamepadAnalogCallback state = nullptr;
    UiGamepadsPresentCallback connected = nullptr;
    UiGamepadComboCallback combo = nullptr;

    std::unique_ptr<PadDirectInput> directInput;
    bool started = false;

    // Threads: the poller and the enumeration worker, under `threadLock`.
    std::mutex threadLock;
    std::condition_variable wake;
    bool stopping = false;
    int reenumerations = 0;  // requests not yet served
    bool enumerating = false;
    std::thread poller;
    std::thread enumerator;
};
UiGamepadRegistry& uiGamepadRegistry();

// Runs with the registry mutex held: the XInput pads, then the DirectInput ones.
void uiGamepadEnumerateXinput(UiGamepadRegistry& r);
void uiGamepadEnumerateDinput(UiGamepadRegistry& r);
// The lowest index no registered pad uses, -1 when all four are taken.
int uiGamepadFreeIndex(const UiGamepadRegistry& r);
// Appends a pad and updates the count (registry mutex held).
void uiGamepadAdd(UiGamepadRegistry& r, std::unique_ptr<UiGamepad> pad);
void uiGamepadCallConnected(UiGamepadRegistry& r, bool present);
// Starts (or stops) turning the host's device arrivals and removals into
// WM_DEVICECHANGE messages for the GUI thread.
void uiGamepadWatchDevices(bool on);

// ---- Test knobs ----
// One polling tick as the thread runs it.
void uiGamepadTick();
// The polling thread is not started by init while manual (tests tick by hand).
void uiGamepadSetManualTicks(bool manual);
// The steady clock in nanoseconds, or a test's (null: the steady clock again).
void uiGamepadSetClock(int64_t (*now)());
// The program's edition code (the combination fires only for "orv5").
void uiGamepadSetEdition(const std::string& edition);
// Waits until every re-enumeration asked for has run.
bool uiGamepadWaitEnumerated(int timeoutMs);
