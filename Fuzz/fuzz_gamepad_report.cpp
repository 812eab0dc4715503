// A DualSense's HID input reports read by the gamepad layer's polling tick. The
// first byte picks the link (bit 0: Bluetooth) and how many bytes each report
// gets (the rest of that byte, 0 meaning the link's own length); the reports
// follow. Every report, whatever its id or length, must be read without going
// past its bytes, and a report the layer takes must give a well-formed state.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "pad/PadScript.h"
#include "ui/UiGamepadInt.h"

namespace {

int g_states = 0;
bool onState(int pad, const UiGamepadAnalogState* s) {
    if (pad != 0 || s->leftTrigger < 0 || s->leftTrigger > 1 || s->leftStickX < -1.0001f || s->leftStickX > 1)
        std::abort();
    ++g_states;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    bool bluetooth = (data[0] & 1) != 0;
    size_t each = data[0] >> 1;
    PadScript script;
    padSetDeviceLayer(&script);
    PadDeviceInfo d;
    d.node = "/dev/input/event1";
    d.hidraw = "/dev/hidraw1";
    d.name = "DualSense Wireless Controller";
    d.bus = bluetooth ? PAD_BUS_BLUETOOTH : PAD_BUS_USB;
    d.vendor = 0x054C;
    d.product = 0x0CE6;
    d.driver = "playstation";
    d.axes = {{PAD_ABS_X, 0, 255}, {PAD_ABS_Y, 0, 255}};
    for (int i = 0; i < 8; ++i) d.keys.push_back(static_cast<uint16_t>(PAD_BTN_SOUTH + i));
    int id = script.add(d);
    script.setInputReportLength(id, bluetooth ? 78 : 64);
    uiGamepadSetManualTicks(true);
    uiGamepadInit(nullptr, onState, nullptr, nullptr);
    if (each == 0) each = bluetooth ? 78 : 64;
    for (size_t at = 1; at < size; at += each) {
        size_t n = std::min(each, size - at);
        script.hidReport(id, std::vector<uint8_t>(data + at, data + at + n));
        uiGamepadTick();
    }
    uiGamepadShutdown();
    padSetDeviceLayer(nullptr);
    return 0;
}
