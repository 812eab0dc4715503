// The host's game controllers as the pad stand-ins (PadApi.h) see them: evdev
// devices and their hidraw nodes. The host's own layer reads /dev/input through
// libevdev, hidraw through hidapi and watches arrivals with libudev; tests put a
// scripted layer (PadScript.h) in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Linux input event values the layers use (linux/input-event-codes.h).
inline constexpr uint16_t PAD_EV_SYN = 0x00;
inline constexpr uint16_t PAD_EV_KEY = 0x01;
inline constexpr uint16_t PAD_EV_ABS = 0x03;
inline constexpr uint16_t PAD_SYN_REPORT = 0;
inline constexpr uint16_t PAD_SYN_DROPPED = 3;
inline constexpr uint16_t PAD_ABS_X = 0x00, PAD_ABS_Y = 0x01, PAD_ABS_Z = 0x02, PAD_ABS_RX = 0x03, PAD_ABS_RY = 0x04,
                          PAD_ABS_RZ = 0x05, PAD_ABS_HAT0X = 0x10, PAD_ABS_HAT0Y = 0x11;
inline constexpr uint16_t PAD_ABS_COUNT = 0x40;
inline constexpr uint16_t PAD_BTN_JOYSTICK = 0x120, PAD_BTN_SOUTH = 0x130, PAD_BTN_EAST = 0x131, PAD_BTN_NORTH = 0x133,
                          PAD_BTN_WEST = 0x134, PAD_BTN_TL = 0x136, PAD_BTN_TR = 0x137, PAD_BTN_TL2 = 0x138,
                          PAD_BTN_TR2 = 0x139, PAD_BTN_SELECT = 0x13A, PAD_BTN_START = 0x13B, PAD_BTN_MODE = 0x13C,
                          PAD_BTN_THUMBL = 0x13D, PAD_BTN_THUMBR = 0x13E, PAD_BTN_DPAD_UP = 0x220,
                          PAD_BTN_DPAD_DOWN = 0x221, PAD_BTN_DPAD_LEFT = 0x222, PAD_BTN_DPAD_RIGHT = 0x223,
                          PAD_BTN_TRIGGER_HAPPY = 0x2C0, PAD_KEY_COUNT = 0x300;
inline constexpr uint16_t PAD_BUS_USB = 0x03, PAD_BUS_BLUETOOTH = 0x05;

struct PadEvent {
    uint16_t type = 0;
    uint16_t code = 0;
    int32_t value = 0;
};

struct PadAxisRange {
    uint16_t code = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
};

// One attached game controller.
struct PadDeviceInfo {
    std::string node;  // its event node, "/dev/input/event7"
    std::string name;  // the product name the device reports
    uint16_t bus = 0;  // PAD_BUS_USB, PAD_BUS_BLUETOOTH, ...
    uint16_t vendor = 0;
    uint16_t product = 0;
    std::string driver;  // the kernel driver of its HID or USB device: "xpad", "playstation", "sony", "hid-generic"
    std::string hidraw;  // its hidraw node, empty when it has none
    std::string uniq;    // the serial or address the device reports; may be empty
    std::vector<PadAxisRange> axes;  // absolute axes with their ranges, in code order
    std::vector<uint16_t> keys;      // button codes, ascending
    bool rumble = false;             // takes force-feedback rumble
};

// An open event node. Reads never wait.
class PadEvdevHandle {
public:
    virtual ~PadEvdevHandle() = default;
    // 1 with the next event, 0 when none is queued, -1 once the device is gone.
    // After a PAD_SYN_DROPPED the reader must take the state again from `state`.
    virtual int next(PadEvent* event) = 0;
    // The current value of every axis (PAD_ABS_COUNT) and key (PAD_KEY_COUNT).
    virtual bool state(int32_t* axes, uint8_t* keys) = 0;
    // Both motors of a rumble effect, 0..0xFFFF; false when it cannot be played.
    virtual bool rumble(uint16_t strong, uint16_t weak) = 0;
};

// An open hidraw node.
class PadHidHandle {
public:
    virtual ~PadHidHandle() = default;
    // One input report: its length, 0 when none came within `timeoutMs`, -1 on an error.
    virtual int read(uint8_t* buffer, size_t size, int timeoutMs) = 0;
    // Feature report buffer[0]: its length, or -1.
    virtual int getFeature(uint8_t* buffer, size_t size) = 0;
    // Starts writing an output report; false when it cannot start.
    virtual bool write(const uint8_t* data, size_t size) = 0;
    // The last write has not completed yet.
    virtual bool writePending() = 0;
    // The length of its input reports (report id included), 0 when not known.
    virtual int inputReportLength() = 0;
};

class PadDeviceLayer {
public:
    virtual ~PadDeviceLayer() = default;
    virtual std::vector<PadDeviceInfo> devices() = 0;
    virtual std::unique_ptr<PadEvdevHandle> openEvdev(const std::string& node) = 0;
    virtual std::unique_ptr<PadHidHandle> openHid(const std::string& path) = 0;
    // Calls `changed` on a thread of its own after each arrival or removal until
    // the returned object is destroyed (which waits for a call in progress).
    virtual std::shared_ptr<void> watch(std::function<void()> changed) = 0;
};

// The layer in use: the host's unless a test set another (null: the host's again).
PadDeviceLayer& padDeviceLayer();
void padSetDeviceLayer(PadDeviceLayer* layer);
