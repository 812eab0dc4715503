// DirectInput pads: which game controllers join the registry, and a joystick
// state in the common form.
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ui/UiGamepadInt.h"
#include "xpl/Xpl.h"

namespace {

// Turns DirectInput game controllers into registered pads and their joystick reads into the
// XInput-style state the rest of the layer uses. Enumeration passes each device through a chain of
// checks, and only a device that clears them is added to the registry and announced through the
// connected callback. After that, each tick calls getDeviceState, which goes either through
// DirectInput and a button profile or, for a DualSense, through raw HID. The enumeration code
// touches the pad list without locking, so it relies on the caller holding the registry mutex.
constexpr int kLogModule = XLOG_MODULE_UIGAMEPAD;

// The product name as narrow text of at most 259 bytes, cut on a character boundary.
std::string narrowName(const std::u16string& wide) {
    std::string name = QString::fromStdU16String(wide).toStdString();
    if (name.size() > 259) {
        // name[cut] is the first byte dropped; while it is a UTF-8 continuation byte, the cut
        // would split a character. With a three-byte character at 258 to 260, the cut moves from
        // 259 to 258 and the whole character goes.
        size_t cut = 259;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return name;
}

// Reads one four-digit hexadecimal id after `tag`; 0 when missing or unreadable.
uint32_t hexAfter(const std::string& id, const char* tag) {
    size_t at = id.find(tag);
    if (at == std::string::npos) return 0;
    unsigned value = 0;
    // %4x stops after four digits, so whatever follows the id in the string is not read into it.
    if (std::sscanf(id.c_str() + at + std::strlen(tag), "%4x", &value) != 1) return 0;
    return value;
}

// The device of this product GUID is an XInput pad: a plug-and-play device id
// with "IG_" and the same vendor and product.
bool isXinputDevice(const PadGuid& product) {
    std::vector<std::string> ids;
    // When the query fails, the device counts as not XInput and goes on through the DirectInput
    // checks.
    if (!padWmiPnpDeviceIds(&ids)) return false;
    for (const std::string& id : ids) {
        if (id.find("IG_") == std::string::npos) continue;
        uint32_t vid = hexAfter(id, "VID_"), pid = hexAfter(id, "PID_");
        // The product GUID's first field holds the product id in the high half and the vendor id
        // in the low half: vendor 054C with product 09CC compares as 0x09CC054C.
        if (pid * 65536u + vid == product.data1()) return true;
    }
    return false;
}

void enumDeviceCallBack(UiGamepadRegistry& r, const PadDiDeviceInstance& inst);

}  // namespace

const std::vector<UiGamepadProfile>& uiGamepadProfiles() {
    // Pads keep plain pointers to these rows, so the table is built once and must not change
    // afterwards.
    static const std::vector<UiGamepadProfile> profiles = {
        {"[BETOP CONTROLLER]", 0x550511C0u, {2, 1, 3, 0, 4, 5, 9, 8, 10, 11, 6, 7}, 0},
        {"Wireless Controller", 0x09CC054Cu, {1, 2, 0, 3, 4, 5, 9, 8, 10, 11, 6, 7}, 0},
        {"BETOP 2175 BFM", 0x550020BCu, {0, 1, 3, 4, 6, 7, 11, 10, 13, 14, 8, 9}, 0},
        {"Flydigi 2.4G Android", 0x241004B4u, {0, 1, 2, 3, 6, 7, 11, 10, 12, 13, 8, 9}, 0},
        {"Logitech Dual Action", 0x550020BCu, {1, 2, 0, 3, 4, 5, 9, 8, 10, 11, 6, 7}, 0},
    };
    return profiles;
}

const UiGamepadProfile* uiGamepadFindProfile(const std::string& name, uint32_t vidPid) {
    // The name pass covers the whole table before any id is tried, because ids are not unique
    // here: two rows carry 0x550020BC, and only the name tells them apart.
    for (const UiGamepadProfile& p : uiGamepadProfiles())
        if (p.name == name) return &p;
    for (const UiGamepadProfile& p : uiGamepadProfiles())
        if (p.vidPid == vidPid) return &p;
    return nullptr;
}

// The sub-type decides how a pad is driven: a DualSense is read over HID, the other two through
// DirectInput, and only the two Sony kinds rumble.
UiGamepadSubType uiGamepadSubTypeOf(uint32_t vidPid) {
    uint32_t vendor = vidPid & 0xFFFF, product = vidPid >> 16;
    if (vendor == 0x054C && (product == 0x05C4 || product == 0x09CC)) {
        XLOGI(kLogModule, "Dualshock Controller");
        return UI_GAMEPAD_DUALSHOCK;
    }
    if (vendor == 0x054C && product == 0x0CE6) {
        XLOGI(kLogModule, "Dualsense Controller");
        return UI_GAMEPAD_DUALSENSE;
    }
    XLOGI(kLogModule, "Genric Controller");
    return UI_GAMEPAD_GENERIC;
}

UiGamepadRawState uiGamepadFromJoystick(const DIJOYSTATE2& joy, const UiGamepadProfile& profile) {
    UiGamepadRawState s;
    // A hat number outside 0 to 3 falls back to the first hat, which keeps the array access in
    // range.
    int hat = profile.hat >= 0 && profile.hat < 4 ? profile.hat : 0;
    // The hat gives an angle in hundredths of a degree, clockwise from up. Read as signed, the
    // centred value 0xFFFFFFFF becomes -1, which matches no branch and sets no direction. An angle
    // of 4500 sets up and right, 0x0009.
    auto pov = static_cast<int32_t>(joy.rgdwPOV[hat]);
    if (pov == 0)
        s.buttons |= 0x0001;
    else if (pov > 0 && pov < 9000)
        s.buttons |= 0x0001 | 0x0008;
    else if (pov == 9000)
        s.buttons |= 0x0008;
    else if (pov > 9000 && pov < 18000)
        s.buttons |= 0x0002 | 0x0008;
    else if (pov == 18000)
        s.buttons |= 0x0002;
    else if (pov > 18000 && pov < 27000)
        s.buttons |= 0x0002 | 0x0004;
    else if (pov == 27000)
        s.buttons |= 0x0004;
    else if (pov > 27000)
        s.buttons |= 0x0001 | 0x0004;
    // DirectInput flags a pressed button in the high bit of its byte. A profile number outside 0
    // to 127 simply reads as not pressed.
    auto held = [&](int button) { return button >= 0 && button < 128 && (joy.rgbButtons[button] & 0x80) != 0; };
    // Same order as the first ten entries of a profile's button list; changing one without the
    // other remaps every pad.
    static constexpr uint16_t kBits[10] = {0x1000, 0x2000, 0x4000, 0x8000, 0x0100,
                                           0x0200, 0x0010, 0x0020, 0x0040, 0x0080};
    for (int i = 0; i < 10; ++i)
        if (held(profile.buttons[i])) s.buttons |= kBits[i];
    // These triggers are plain buttons here, so a pressed one reports 128, well over the threshold
    // of 30, and a released one 0.
    s.leftTrigger = held(profile.buttons[10]) ? 128 : 0;
    s.rightTrigger = held(profile.buttons[11]) ? 128 : 0;
    auto axis = [](int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); };
    s.leftStickX = axis(joy.lX);
    // DirectInput's Y grows downwards while the common state has positive Y up, hence the
    // negation; the clamp then keeps the result within 16 bits.
    s.leftStickY = axis(-joy.lY);
    s.rightStickX = axis(joy.lZ);
    s.rightStickY = axis(-joy.lRz);
    return s;
}

void UiGamepadDinput::readJoystick() {
    // Acquired anew on every read, so a pad that lost its acquisition can recover on a later tick
    // without a rebuild.
    int32_t hr = device->acquire();
    if (hr != PAD_DI_OK) {
        // An unplugged pad fails every tick until the next rebuild: logged once.
        if (!readFailing) XLOGE(kLogModule, "Failed to acquire game controller (0x%x)\n", static_cast<unsigned>(hr));
        readFailing = true;
        return;
    }
    DIJOYSTATE2 joy;
    hr = device->poll();
    if (hr == PAD_DI_OK) hr = device->getState(&joy);
    if (hr != PAD_DI_OK) {
        if (!readFailing) XLOGE(kLogModule, "Failed to get controller state (0x%x)\n", static_cast<unsigned>(hr));
        readFailing = true;
        return;
    }
    readFailing = false;
    UiGamepadRawState s = uiGamepadFromJoystick(joy, *profile);
    processState(s);
    // Stored only after processState, which compares against the old value. The failing paths
    // above return before this, so the next good read is compared with the last good one.
    previous = s;
}

void UiGamepadDinput::getDeviceState() {
    if (subType == UI_GAMEPAD_DUALSENSE)
        readDualSense();
    else if (device != nullptr && profile != nullptr)
        readJoystick();
}

void uiGamepadEnumerateDinput(UiGamepadRegistry& r) {
    XLOGI(kLogModule, "Enumerating Dinput device(s)...");
    if (r.directInput == nullptr) return;
    int32_t hr = r.directInput->enumDevices([&r](const PadDiDeviceInstance& inst) {
        enumDeviceCallBack(r, inst);
        // True keeps the enumeration going, even when this device was turned down.
        return true;
    });
    if (hr != PAD_DI_OK) XLOGE(kLogModule, "Failed to enumerate dinput8 devices");
}

void uiGamepadCreateDualSense(UiGamepadRegistry& r, std::unique_ptr<UiGamepadDinput> pad);

namespace {

void enumDeviceCallBack(UiGamepadRegistry& r, const PadDiDeviceInstance& inst) {
    XLOGI(kLogModule, "Received GamepadEnumDeviceCallback");
    auto skip = [] { XLOGI(kLogModule, "Some error in enumDeviceCallback"); };
    // A device already registered is recognised by its instance GUID, so two identical controllers
    // still count as two pads.
    for (const auto& pad : r.pads) {
        auto* d = dynamic_cast<const UiGamepadDinput*>(pad.get());
        if (d != nullptr && d->instance == inst.instance) return skip();
    }
    // Such a pad is served by the XInput side; letting it through would register it twice.
    if (isXinputDevice(inst.product)) return skip();
    std::unique_ptr<PadDiDevice> device;
    if (r.directInput->createDevice(inst.instance, &device) != PAD_DI_OK || device == nullptr) {
        XLOGI(kLogModule, "Couldn't create Dinput device");
        return;
    }
    // Nothing reserves the index until uiGamepadAdd, so a device rejected further down leaves it
    // free for the next one.
    int index = uiGamepadFreeIndex(r);
    if (index < 0) {
        XLOGW(kLogModule, "%s: four gamepads are registered; this one is left out", "enumDeviceCallBack");
        return skip();
    }
    auto pad = std::make_unique<UiGamepadDinput>(index, narrowName(inst.productName), inst.instance, std::move(device));
    PadDiCaps caps;
    // The profiles need two axes and eight buttons at the least; a rejected pad is destroyed here
    // together with its device.
    if (pad->device->getCapabilities(&caps) != PAD_DI_OK || caps.axes < 2 || caps.buttons < 8) return skip();
    if (pad->device->setDataFormatJoystick2() != PAD_DI_OK) return skip();
    uint32_t vidPid = 0;
    if (pad->device->getVidPid(&vidPid) != PAD_DI_OK) return skip();
    pad->subType = uiGamepadSubTypeOf(vidPid);
    // The range is fixed so that axis values map straight onto the 16-bit sticks without scaling.
    if (pad->device->setAxisRange(-32767, 32767) != PAD_DI_OK) return skip();
    if (pad->device->getGuidAndPath(&pad->path) != PAD_DI_OK) return skip();
    XLOGFI(kLogModule, "Controller device handle: path: {}", pad->path);
    // A DualSense leaves the chain here: it needs no button profile, and its link is told from the
    // HID report length instead of the port name.
    if (pad->subType == UI_GAMEPAD_DUALSENSE) {
        pad->file = padHidOpen(pad->path);
        uiGamepadCreateDualSense(r, std::move(pad));
        return;
    }
    std::u16string port;
    if (pad->device->getPortDisplayName(&port) != PAD_DI_OK) {
        XLOGFE(kLogModule, "Error in getting port display name -> {}", static_cast<unsigned>(errno));
        return skip();
    }
    pad->usb = port == u"USB Composite Device";
    XLOGFI(kLogModule, " Controller is connected through USB -> {}", pad->usb);
    // Without a profile the button numbers have no meaning, so the pad is left out rather than
    // registered with a guessed layout.
    pad->profile = uiGamepadFindProfile(pad->name, vidPid);
    if (pad->profile == nullptr) return skip();
    XLOGI(kLogModule, "GamePad ProductName: %s Type: DinputDevice PropertyData: %X", pad->name.c_str(), vidPid);
    pad->file = padHidOpen(pad->path);
    uiGamepadAdd(r, std::move(pad));
    uiGamepadCallConnected(r, true);
}

}  // namespace
