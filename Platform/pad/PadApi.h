// The system's gamepad interfaces the UI's gamepad layer calls, on Linux's own
// input devices (PadDevices.h): XInput for the pads of the xpad driver, a
// DirectInput 8 device list for every game controller, raw HID files on hidraw,
// and the plug-and-play device ids a WMI query would list. Results are HRESULT
// or Win32 values, as their callers expect.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pad/PadDevices.h"

// ---- XInput ----

struct XINPUT_GAMEPAD {
    uint16_t buttons = 0;
    uint8_t leftTrigger = 0;
    uint8_t rightTrigger = 0;
    int16_t thumbLX = 0;
    int16_t thumbLY = 0;
    int16_t thumbRX = 0;
    int16_t thumbRY = 0;
};
struct XINPUT_STATE {
    uint32_t packetNumber = 0;
    XINPUT_GAMEPAD gamepad;
};
static_assert(sizeof(XINPUT_STATE) == 16);

inline constexpr uint32_t PAD_ERROR_SUCCESS = 0;
inline constexpr uint32_t PAD_ERROR_DEVICE_NOT_CONNECTED = 1167;
inline constexpr uint32_t PAD_XUSER_MAX_COUNT = 4;

// Takes the xpad pads that arrived since the last look into free user slots
// (lowest first); a slot keeps its pad while it stays attached.
void padXInputRescan();
uint32_t padXInputGetState(uint32_t userIndex, XINPUT_STATE* state);
uint32_t padXInputSetState(uint32_t userIndex, uint16_t leftMotor, uint16_t rightMotor);

// ---- DirectInput 8 ----

struct PadGuid {
    uint8_t bytes[16] = {};
    bool operator==(const PadGuid&) const = default;
    // The first 32 bits, little-endian (a product GUID's product << 16 | vendor).
    uint32_t data1() const;
};

struct PadDiDeviceInstance {
    PadGuid instance;
    PadGuid product;
    std::u16string productName;
};

struct PadDiCaps {
    uint32_t axes = 0;
    uint32_t buttons = 0;
    uint32_t povs = 0;
};

// The joystick record of the extended format, as far as the gamepad layer reads it.
struct DIJOYSTATE2 {
    int32_t lX = 0, lY = 0, lZ = 0, lRx = 0, lRy = 0, lRz = 0;
    int32_t rglSlider[2] = {};
    uint32_t rgdwPOV[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    uint8_t rgbButtons[128] = {};
};

inline constexpr int32_t PAD_DI_OK = 0;
inline constexpr int32_t PAD_DIERR_GENERIC = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t PAD_DIERR_INPUTLOST = static_cast<int32_t>(0x8007001Eu);
inline constexpr int32_t PAD_DIERR_NOTACQUIRED = static_cast<int32_t>(0x8007000Cu);
inline constexpr int32_t PAD_DIERR_UNPLUGGED = static_cast<int32_t>(0x80040209u);

class PadDiDevice {
public:
    virtual ~PadDiDevice() = default;
    virtual int32_t getCapabilities(PadDiCaps* caps) = 0;
    virtual int32_t setDataFormatJoystick2() = 0;
    // DIPROP_VIDPID: vendor id in the low 16 bits, product id in the high 16 bits.
    virtual int32_t getVidPid(uint32_t* vidPid) = 0;
    // DIPROP_RANGE of every axis.
    virtual int32_t setAxisRange(int32_t minimum, int32_t maximum) = 0;
    // DIPROP_GUIDANDPATH: the path of the device's HID file.
    virtual int32_t getGuidAndPath(std::string* path) = 0;
    // DIPROP_GETPORTDISPLAYNAME.
    virtual int32_t getPortDisplayName(std::u16string* name) = 0;
    virtual int32_t acquire() = 0;
    virtual int32_t poll() = 0;
    virtual int32_t getState(DIJOYSTATE2* state) = 0;
};

class PadDirectInput {
public:
    virtual ~PadDirectInput() = default;
    // The attached game controllers, in the order found; `callback` answers
    // true to go on.
    virtual int32_t enumDevices(const std::function<bool(const PadDiDeviceInstance&)>& callback) = 0;
    virtual int32_t createDevice(const PadGuid& instance, std::unique_ptr<PadDiDevice>* device) = 0;
};

int32_t padDirectInput8Create(std::unique_ptr<PadDirectInput>* out);

// ---- HID files ----

// Opens the HID file of `path` for reading and writing; null when it cannot
// be opened. (Overlapped or synchronous makes no difference here: reads take a
// timeout and writes never wait.)
std::unique_ptr<PadHidHandle> padHidOpen(const std::string& path);

// ---- WMI: the DeviceID of every Win32_PNPEntity ----

bool padWmiPnpDeviceIds(std::vector<std::string>* ids);

// ---- Failures for tests ----

struct PadFailures {
    bool directInputCreate = false;
    bool enumDevices = false;
    bool createDevice = false;
    bool wmi = false;
};
void padSetFailures(const PadFailures& failures);
