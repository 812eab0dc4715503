/*
 * Offers Linux evdev pads through XInput, DirectInput, HID and WMI style calls, with
 * padDeviceLayer() as the source of device lists and handles. EvdevReader folds queued events into
 * a snapshot of axes and keys, which the XInput and DirectInput sides translate when asked for
 * state. XInput pads live in global slots under g_xinputLock that only padXInputRescan() fills, so
 * a new pad is invisible until it runs. A DirectInput device opens its own reader in acquire(),
 * which must come before poll() or getState(). g_failures makes chosen calls fail on request.
 */
#include "pad/PadApi.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

std::mutex g_failuresLock;
PadFailures g_failures;

// Returns a copy, so callers test its flags without holding the lock.
PadFailures failures() {
    std::lock_guard lock(g_failuresLock);
    return g_failures;
}

bool isXpad(const PadDeviceInfo& d) { return d.driver == "xpad"; }
bool isSonyDriver(const PadDeviceInfo& d) { return d.driver == "playstation" || d.driver == "sony"; }

// Keeps the current axes and keys of one event node from its events.
class EvdevReader {
public:
    // Events report changes only, so the snapshot starts from the device's present state;
    // otherwise a button already held would read as released.
    explicit EvdevReader(std::unique_ptr<PadEvdevHandle> handle) : handle_(std::move(handle)) { resync(); }

    // Takes every queued event; false once the device is gone.
    bool pump() {
        // Once the device is gone it stays gone: the handle is not asked again.
        if (gone_) return false;
        PadEvent e;
        for (;;) {
            int r = handle_->next(&e);
            if (r == 0) return true;
            if (r < 0) {
                gone_ = true;
                return false;
            }
            // SYN_DROPPED means the kernel's queue overflowed and events were lost, so the
            // snapshot is read afresh.
            if (e.type == PAD_EV_SYN && e.code == PAD_SYN_DROPPED) {
                resync();
            } else if (e.type == PAD_EV_ABS && e.code < PAD_ABS_COUNT) {
                // The code is checked against the array size above, because it comes straight from
                // the event.
                axes_[e.code] = e.value;
            } else if (e.type == PAD_EV_KEY && e.code < PAD_KEY_COUNT) {
                // Autorepeat events carry the value 2, which also counts as held.
                keys_[e.code] = e.value != 0 ? 1 : 0;
            }
        }
    }
    // The code is not checked here or in key(): callers pass one below the array's size.
    int32_t axis(uint16_t code) const { return axes_[code]; }
    bool key(uint16_t code) const { return keys_[code] != 0; }
    PadEvdevHandle& handle() { return *handle_; }

private:
    void resync() {
        // If the state cannot be read, everything becomes raw zero, so no stale button stays held.
        if (!handle_->state(axes_.data(), keys_.data())) {
            axes_.fill(0);
            keys_.fill(0);
        }
    }
    std::unique_ptr<PadEvdevHandle> handle_;
    std::array<int32_t, PAD_ABS_COUNT> axes_{};
    std::array<uint8_t, PAD_KEY_COUNT> keys_{};
    bool gone_ = false;
};

// The pointer leads into `d.axes` and lives no longer than `d`. Null means the pad lacks the axis.
const PadAxisRange* rangeOf(const PadDeviceInfo& d, uint16_t code) {
    for (const PadAxisRange& r : d.axes)
        if (r.code == code) return &r;
    return nullptr;
}

// `v` of [min, max] onto [lo, hi], rounded down and kept inside.
int32_t scaleAxis(const PadAxisRange* r, int64_t v, int64_t lo, int64_t hi) {
    // A missing axis or an empty range reads as 0, which also keeps the division below from
    // dividing by zero.
    if (r == nullptr || r->maximum <= r->minimum) return 0;
    v = std::clamp<int64_t>(v, r->minimum, r->maximum);
    int64_t span = int64_t(r->maximum) - r->minimum;
    // 128 of 0..255 onto 0..65535 gives 128 * 65535 / 255 = 32896. The product is 64-bit because
    // two full 16-bit spans multiplied overflow 32 bits.
    return static_cast<int32_t>(lo + (v - r->minimum) * (hi - lo) / span);
}
// The same with the axis turned over (evdev's Y grows downwards).
int32_t scaleAxisInverted(const PadAxisRange* r, int64_t v, int64_t lo, int64_t hi) {
    if (r == nullptr) return 0;
    // Mirrors the value within its own range before scaling: on -32768..32767 the top, -32768,
    // becomes 32767, and 0 becomes -1.
    return scaleAxis(r, int64_t(r->maximum) + r->minimum - v, lo, hi);
}

// Hat from the HAT0 axes or the D-pad buttons: x -1 left .. 1 right, y -1 up .. 1 down.
void hatOf(const EvdevReader& r, const PadDeviceInfo& d, int* x, int* y) {
    *x = 0;
    *y = 0;
    // The difference of the two comparisons is the sign, -1, 0 or 1, whatever the axis's scale.
    if (rangeOf(d, PAD_ABS_HAT0X) != nullptr) *x = (r.axis(PAD_ABS_HAT0X) > 0) - (r.axis(PAD_ABS_HAT0X) < 0);
    if (rangeOf(d, PAD_ABS_HAT0Y) != nullptr) *y = (r.axis(PAD_ABS_HAT0Y) > 0) - (r.axis(PAD_ABS_HAT0Y) < 0);
    *x += int(r.key(PAD_BTN_DPAD_RIGHT)) - int(r.key(PAD_BTN_DPAD_LEFT));
    *y += int(r.key(PAD_BTN_DPAD_DOWN)) - int(r.key(PAD_BTN_DPAD_UP));
    // Opposite directions cancel out. A direction reported by more than one source can add up to 2
    // or more, which the clamp below brings back to 1.
    if (isXpad(d)) {  // its D-pad-as-buttons mode: left, right, up, down
        *x += int(r.key(PAD_BTN_TRIGGER_HAPPY + 1)) - int(r.key(PAD_BTN_TRIGGER_HAPPY));
        *y += int(r.key(PAD_BTN_TRIGGER_HAPPY + 3)) - int(r.key(PAD_BTN_TRIGGER_HAPPY + 2));
    }
    *x = std::clamp(*x, -1, 1);
    *y = std::clamp(*y, -1, 1);
}

// ---- XInput over xpad ----

struct XinputSlot {
    PadDeviceInfo info;
    // Null marks a free slot.
    std::unique_ptr<EvdevReader> reader;
    // The state last handed out; the next one is compared with it to decide on a new packet
    // number.
    XINPUT_STATE last;
};

std::mutex g_xinputLock;
std::array<XinputSlot, PAD_XUSER_MAX_COUNT> g_xinput;

XINPUT_GAMEPAD xinputGamepadOf(const EvdevReader& r, const PadDeviceInfo& d) {
    XINPUT_GAMEPAD g;
    // Linux gives BTN_X the code of BTN_NORTH and BTN_Y that of BTN_WEST, so north sets XInput's X
    // (0x4000) and west its Y (0x8000).
    static constexpr std::pair<uint16_t, uint16_t> kButtons[] = {
        {PAD_BTN_SOUTH, 0x1000},  {PAD_BTN_EAST, 0x2000},   {PAD_BTN_NORTH, 0x4000},  {PAD_BTN_WEST, 0x8000},
        {PAD_BTN_TL, 0x0100},     {PAD_BTN_TR, 0x0200},     {PAD_BTN_SELECT, 0x0020}, {PAD_BTN_START, 0x0010},
        {PAD_BTN_THUMBL, 0x0040}, {PAD_BTN_THUMBR, 0x0080},
    };
    for (auto [code, bit] : kButtons)
        if (r.key(code)) g.buttons |= bit;
    int hx = 0, hy = 0;
    hatOf(r, d, &hx, &hy);
    // Evdev's up is negative. Up and left together set 0x0001 and 0x0004.
    if (hy < 0) g.buttons |= 0x0001;
    if (hy > 0) g.buttons |= 0x0002;
    if (hx < 0) g.buttons |= 0x0004;
    if (hx > 0) g.buttons |= 0x0008;
    // A pad with a trigger axis gives 0 to 255; one with only a trigger button gives nothing or
    // the full 255.
    auto trigger = [&](uint16_t axis, uint16_t button) -> uint8_t {
        if (const PadAxisRange* range = rangeOf(d, axis))
            return static_cast<uint8_t>(scaleAxis(range, r.axis(axis), 0, 255));
        return r.key(button) ? 255 : 0;
    };
    g.leftTrigger = trigger(PAD_ABS_Z, PAD_BTN_TL2);
    g.rightTrigger = trigger(PAD_ABS_RZ, PAD_BTN_TR2);
    g.thumbLX = static_cast<int16_t>(scaleAxis(rangeOf(d, PAD_ABS_X), r.axis(PAD_ABS_X), -32768, 32767));
    // Both Y axes are inverted because XInput counts up as positive.
    g.thumbLY = static_cast<int16_t>(scaleAxisInverted(rangeOf(d, PAD_ABS_Y), r.axis(PAD_ABS_Y), -32768, 32767));
    g.thumbRX = static_cast<int16_t>(scaleAxis(rangeOf(d, PAD_ABS_RX), r.axis(PAD_ABS_RX), -32768, 32767));
    g.thumbRY = static_cast<int16_t>(scaleAxisInverted(rangeOf(d, PAD_ABS_RY), r.axis(PAD_ABS_RY), -32768, 32767));
    return g;
}

// Compares raw bytes, so it relies on the struct having no padding.
bool sameGamepad(const XINPUT_GAMEPAD& a, const XINPUT_GAMEPAD& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- DirectInput over evdev ----

uint64_t fnv1a(const std::string& text, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Depends on nothing but the device's description, because createDevice() finds a pad by computing
// this again. The first half hashes the ids and the serial, or the node when there is no serial;
// the second adds the node, so two pads with equal serials still differ.
PadGuid instanceGuidOf(const PadDeviceInfo& d) {
    PadGuid g;
    char ids[16];
    std::snprintf(ids, sizeof ids, "%04x:%04x:", d.vendor, d.product);
    uint64_t a = fnv1a(std::string(ids) + (d.uniq.empty() ? d.node : d.uniq));
    uint64_t b = fnv1a(d.node, a);
    std::memcpy(g.bytes, &a, 8);
    std::memcpy(g.bytes + 8, &b, 8);
    return g;
}

PadGuid productGuidOf(const PadDeviceInfo& d) {
    PadGuid g;
    // DirectInput's product GUID has the product id above the vendor id, low byte first: vendor
    // 0x1234 and product 0x5678 give the bytes 34 12 78 56. The tail ends in "PIDVID".
    uint32_t data1 = (uint32_t(d.product) << 16) | d.vendor;
    for (int i = 0; i < 4; ++i) g.bytes[i] = static_cast<uint8_t>(data1 >> (8 * i));
    static constexpr uint8_t kTail[12] = {0, 0, 0, 0, 0, 0, 'P', 'I', 'D', 'V', 'I', 'D'};
    std::memcpy(g.bytes + 4, kTail, sizeof kTail);
    return g;
}

// Converts UTF-8 to UTF-16. The lead byte chooses the length, and the size checks keep the reads
// inside the string when it ends early.
std::u16string widen(const std::string& utf8) {
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = c;
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < utf8.size()) {
            cp = ((c & 0x07u) << 18) | ((utf8[i + 1] & 0x3Fu) << 12) | ((utf8[i + 2] & 0x3Fu) << 6) |
                 (utf8[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < utf8.size()) {
            cp = ((c & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < utf8.size()) {
            cp = ((c & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
            n = 2;
        } else if (c >= 0x80) {
            // A high byte that fits none of the longer forms becomes the replacement character,
            // and decoding goes on at the next byte.
            cp = 0xFFFD;
        }
        // Code points past 16 bits need a surrogate pair: 0x1F3AE leaves 0xF3AE, which becomes
        // D83C DFAE.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return out;
}

// The device's buttons in DirectInput's numbering: the HID order of the Sony
// pads, and for other pads their button codes in ascending order.
std::vector<uint16_t> diButtonsOf(const PadDeviceInfo& d) {
    // The position in this list is the button number the game sees, so the order must not change:
    // west is button 0, and the triggers are buttons 6 and 7.
    if (isSonyDriver(d))
        return {PAD_BTN_WEST, PAD_BTN_SOUTH,  PAD_BTN_EAST,  PAD_BTN_NORTH,  PAD_BTN_TL,     PAD_BTN_TR,  PAD_BTN_TL2,
                PAD_BTN_TR2,  PAD_BTN_SELECT, PAD_BTN_START, PAD_BTN_THUMBL, PAD_BTN_THUMBR, PAD_BTN_MODE};
    std::vector<uint16_t> out;
    // Numbers follow the order of `d.keys`. Codes outside these two ranges get no button number.
    for (uint16_t k : d.keys)
        if ((k >= PAD_BTN_JOYSTICK && k < 0x140) || (k >= PAD_BTN_TRIGGER_HAPPY && k < PAD_BTN_TRIGGER_HAPPY + 0x28))
            out.push_back(k);
    // DIJOYSTATE2 has room for 128 buttons, and getState() writes one entry for each in the list.
    if (out.size() > 128) out.resize(128);
    return out;
}

// The evdev axis behind each DirectInput axis X, Y, Z, Rx, Ry, Rz (0xFFFF: none).
std::array<uint16_t, 6> diAxesOf(const PadDeviceInfo& d) {
    // Sony pads show the right stick as Z and Rz and the triggers as Rx and Ry, while evdev has
    // the stick on RX and RY and the triggers on Z and RZ.
    if (isSonyDriver(d)) return {PAD_ABS_X, PAD_ABS_Y, PAD_ABS_RX, PAD_ABS_Z, PAD_ABS_RZ, PAD_ABS_RY};
    return {PAD_ABS_X, PAD_ABS_Y, PAD_ABS_Z, PAD_ABS_RX, PAD_ABS_RY, PAD_ABS_RZ};
}

class EvdevDiDevice : public PadDiDevice {
public:
    // buttons_ is computed from info_, not from the moved-from parameter; this works because info_
    // is declared first.
    explicit EvdevDiDevice(PadDeviceInfo info) : info_(std::move(info)), buttons_(diButtonsOf(info_)) {}

    int32_t getCapabilities(PadDiCaps* caps) override {
        *caps = {};
        for (const PadAxisRange& r : info_.axes)
            if (r.code < PAD_ABS_HAT0X) ++caps->axes;
        caps->buttons = static_cast<uint32_t>(buttons_.size());
        // A D-pad counts as one hat whether it reports as axes or as keys, in line with hatOf().
        // The hat axes are left out of the axis count above.
        bool hat = rangeOf(info_, PAD_ABS_HAT0X) != nullptr ||
                   std::find(info_.keys.begin(), info_.keys.end(), PAD_BTN_DPAD_UP) != info_.keys.end();
        caps->povs = hat ? 1 : 0;
        return PAD_DI_OK;
    }
    // Nothing to choose: getState() fills this one format.
    int32_t setDataFormatJoystick2() override { return PAD_DI_OK; }
    int32_t getVidPid(uint32_t* vidPid) override {
        *vidPid = (uint32_t(info_.product) << 16) | info_.vendor;
        return PAD_DI_OK;
    }
    int32_t setAxisRange(int32_t minimum, int32_t maximum) override {
        // An empty or reversed range is refused and the earlier one stays in force.
        if (maximum <= minimum) return PAD_DIERR_GENERIC;
        rangeMin_ = minimum;
        rangeMax_ = maximum;
        return PAD_DI_OK;
    }
    int32_t getGuidAndPath(std::string* path) override {
        *path = info_.hidraw.empty() ? info_.node : info_.hidraw;
        return PAD_DI_OK;
    }
    int32_t getPortDisplayName(std::u16string* name) override {
        // The name comes from the bus, not from the pad's own name.
        if (info_.bus == PAD_BUS_USB)
            *name = u"USB Composite Device";
        else if (info_.bus == PAD_BUS_BLUETOOTH)
            *name = u"Bluetooth HID Device";
        else
            *name = u"HID-compliant game controller";
        return PAD_DI_OK;
    }
    int32_t acquire() override {
        // Acquiring again keeps the open reader and its snapshot.
        if (reader_ == nullptr) {
            auto handle = padDeviceLayer().openEvdev(info_.node);
            if (handle == nullptr) return PAD_DIERR_UNPLUGGED;
            reader_ = std::make_unique<EvdevReader>(std::move(handle));
        }
        return PAD_DI_OK;
    }
    int32_t poll() override {
        if (reader_ == nullptr) return PAD_DIERR_NOTACQUIRED;
        return reader_->pump() ? PAD_DI_OK : PAD_DIERR_INPUTLOST;
    }
    int32_t getState(DIJOYSTATE2* state) override {
        if (reader_ == nullptr) return PAD_DIERR_NOTACQUIRED;
        // Takes the queued events itself, so the state is current even without a poll() before it.
        if (!reader_->pump()) return PAD_DIERR_INPUTLOST;
        *state = {};
        const auto axes = diAxesOf(info_);
        int32_t* out[6] = {&state->lX, &state->lY, &state->lZ, &state->lRx, &state->lRy, &state->lRz};
        for (int i = 0; i < 6; ++i) {
            const PadAxisRange* r = rangeOf(info_, axes[i]);
            *out[i] = r != nullptr ? scaleAxis(r, reader_->axis(axes[i]), rangeMin_, rangeMax_) : 0;
        }
        int hx = 0, hy = 0;
        hatOf(*reader_, info_, &hx, &hy);
        // Rows are up, centre, down and columns left, centre, right, in hundredths of a degree
        // clockwise from up: up and right (-1, 1) picks 4500. The centre's -1 turns into
        // 0xFFFFFFFF.
        static constexpr int32_t kPov[3][3] = {{31500, 0, 4500}, {27000, -1, 9000}, {22500, 18000, 13500}};
        int32_t pov = kPov[hy + 1][hx + 1];
        state->rgdwPOV[0] = pov < 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(pov);
        // DirectInput marks a pressed button by the high bit, 0x80.
        for (size_t i = 0; i < buttons_.size(); ++i) state->rgbButtons[i] = reader_->key(buttons_[i]) ? 0x80 : 0;
        return PAD_DI_OK;
    }

private:
    PadDeviceInfo info_;
    std::vector<uint16_t> buttons_;
    std::unique_ptr<EvdevReader> reader_;
    // The range axes are scaled to until setAxisRange() sets another.
    int32_t rangeMin_ = 0;
    int32_t rangeMax_ = 65535;
};

class EvdevDirectInput : public PadDirectInput {
public:
    int32_t enumDevices(const std::function<bool(const PadDiDeviceInstance&)>& callback) override {
        if (failures().enumDevices) return PAD_DIERR_GENERIC;
        for (const PadDeviceInfo& d : padDeviceLayer().devices()) {
            PadDiDeviceInstance inst{instanceGuidOf(d), productGuidOf(d), widen(d.name)};
            // A callback that returns false ends the listing early, which still counts as success.
            if (!callback(inst)) break;
        }
        return PAD_DI_OK;
    }
    int32_t createDevice(const PadGuid& instance, std::unique_ptr<PadDiDevice>* device) override {
        // Cleared first, so a failed call leaves the caller with null and not an older device.
        device->reset();
        if (failures().createDevice) return PAD_DIERR_GENERIC;
        for (PadDeviceInfo& d : padDeviceLayer().devices())
            if (instanceGuidOf(d) == instance) {
                *device = std::make_unique<EvdevDiDevice>(std::move(d));
                return PAD_DI_OK;
            }
        return PAD_DIERR_UNPLUGGED;
    }
};

}  // namespace

uint32_t PadGuid::data1() const {
    // Reads the first four bytes low byte first, the order productGuidOf() writes them in. The
    // casts keep the top byte's shift out of signed arithmetic.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void padSetFailures(const PadFailures& f) {
    std::lock_guard lock(g_failuresLock);
    g_failures = f;
}

void padXInputRescan() {
    std::vector<PadDeviceInfo> found = padDeviceLayer().devices();
    std::lock_guard lock(g_xinputLock);
    // A slot whose pad is gone is free again.
    for (XinputSlot& s : g_xinput)
        if (s.reader != nullptr && !s.reader->pump()) s.reader.reset();
    for (const PadDeviceInfo& d : found) {
        if (!isXpad(d)) continue;
        bool taken = false;
        // The node identifies a pad, so one that already has a slot keeps its user index however
        // often this runs.
        for (const XinputSlot& s : g_xinput) taken |= s.reader != nullptr && s.info.node == d.node;
        if (taken) continue;
        // Takes the lowest free slot: if pad 0 goes while pad 1 stays, the next new pad becomes 0
        // and pad 1 keeps its index.
        for (XinputSlot& s : g_xinput) {
            if (s.reader != nullptr) continue;
            auto handle = padDeviceLayer().openEvdev(d.node);
            // A pad that cannot be opened is passed over, and the slot stays free for the next
            // one.
            if (handle == nullptr) break;
            s.info = d;
            s.reader = std::make_unique<EvdevReader>(std::move(handle));
            // A new pad starts from a neutral state and packet number 0, not from its
            // predecessor's.
            s.last = {};
            break;
        }
    }
}

uint32_t padXInputGetState(uint32_t userIndex, XINPUT_STATE* state) {
    if (userIndex >= PAD_XUSER_MAX_COUNT || state == nullptr) return PAD_ERROR_DEVICE_NOT_CONNECTED;
    std::lock_guard lock(g_xinputLock);
    XinputSlot& s = g_xinput[userIndex];
    if (s.reader == nullptr) return PAD_ERROR_DEVICE_NOT_CONNECTED;
    if (!s.reader->pump()) {
        // Frees the slot at once, but only padXInputRescan() can fill it again.
        s.reader.reset();
        return PAD_ERROR_DEVICE_NOT_CONNECTED;
    }
    XINPUT_GAMEPAD g = xinputGamepadOf(*s.reader, s.info);
    // The packet number moves only when the translated state differs, so a button pressed and
    // released between two calls leaves it unchanged.
    if (!sameGamepad(g, s.last.gamepad)) {
        s.last.gamepad = g;
        ++s.last.packetNumber;
    }
    *state = s.last;
    return PAD_ERROR_SUCCESS;
}

uint32_t padXInputSetState(uint32_t userIndex, uint16_t leftMotor, uint16_t rightMotor) {
    if (userIndex >= PAD_XUSER_MAX_COUNT) return PAD_ERROR_DEVICE_NOT_CONNECTED;
    std::lock_guard lock(g_xinputLock);
    XinputSlot& s = g_xinput[userIndex];
    // The queue is not read here, so a vanished pad shows up as a failed rumble and its slot stays
    // taken until a state call or a rescan.
    if (s.reader == nullptr) return PAD_ERROR_DEVICE_NOT_CONNECTED;
    // The left motor is the heavy, low-frequency one.
    return s.reader->handle().rumble(leftMotor, rightMotor) ? PAD_ERROR_SUCCESS : PAD_ERROR_DEVICE_NOT_CONNECTED;
}

int32_t padDirectInput8Create(std::unique_ptr<PadDirectInput>* out) {
    out->reset();
    if (failures().directInputCreate) return PAD_DIERR_GENERIC;
    *out = std::make_unique<EvdevDirectInput>();
    return PAD_DI_OK;
}

std::unique_ptr<PadHidHandle> padHidOpen(const std::string& path) {
    // An empty path, as for a pad without a hidraw node, never reaches the device layer.
    if (path.empty()) return nullptr;
    return padDeviceLayer().openHid(path);
}

bool padWmiPnpDeviceIds(std::vector<std::string>* ids) {
    // Cleared before the failure check, so a false return comes with an empty list.
    ids->clear();
    if (failures().wmi) return false;
    for (const PadDeviceInfo& d : padDeviceLayer().devices()) {
        char id[160];
        std::snprintf(id, sizeof id, "HID\\VID_%04X&PID_%04X%s\\%.100s", d.vendor, d.product, isXpad(d) ? "&IG_00" : "",
                      d.uniq.empty() ? d.node.c_str() : d.uniq.c_str());
        ids->push_back(id);
    }
    return true;
}
