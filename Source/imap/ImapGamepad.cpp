// Gamepad input paths: in native gamepad mode keys and sticks go to the guest
// as gamepad events, in gamepad-mouse mode they drive the host pointer and
// buttons, and otherwise they reach the controls like any other input.
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>

#include "imap/ImapRuntime.h"
#include "imap/ImapUtils.h"
#include "ui/UiKeyNames.h"
#include "vmsg/Inp.h"
#include "xpl/Xpl.h"

namespace {

// Decides where gamepad input goes, using mode flags held in g_imap. Keys enter through
// imapGamepadKeyPath, whose result tells the caller whether to go on handling the key, and sticks
// and triggers through imapHandleEventGamepadAnalog. Both test native mode first, then
// gamepad-mouse mode. ImapSetGamepadMode switches native mode and announces it for all four pads,
// while the Start button toggles mouse mode when native mode is off.
constexpr int kLogModule = XLOG_MODULE_IMAP;
constexpr int kButton = 0, kAxis = 1, kPadState = 2;
// One nanosecond over 200 ms, so the >= comparison holds only once more than 200 ms have passed.
constexpr int64_t kFastAfterNs = 200'000'001;
// Host mouse-input flags of the button presses (SendInput's values).
constexpr uint32_t kLeftDown = 0x2, kLeftUp = 0x4, kRightDown = 0x8, kRightUp = 0x10;

using Lock = std::lock_guard<XplRecursiveMutex>;

// Keys are names without a pad suffix, so splitPadSuffix must run before the lookup. The D-pad is
// absent because it is sent as axis movement.
const std::unordered_map<std::string, int>& nativeGamepadButtonCode() {
    static const std::unordered_map<std::string, int> table = {
        {"GamepadStart", 315},
        {"GamepadBack", 314},
        {"GamepadLeftThumb", 317},
        {"GamepadRightThumb", 318},
        {"GamepadA", 304},
        {"GamepadB", 305},
        {"GamepadX", 307},
        {"GamepadY", 308},
        {"GamepadLeftShoulder", 310},
        {"GamepadRightShoulder", 311},
        {"GamepadLTrigger", 312},
        {"GamepadRTrigger", 313},
    };
    return table;
}

// "GamepadA.2" -> "GamepadA" and pad 2; a name without a '.' is pad 0.
int splitPadSuffix(std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return 0;
    int pad = 0;
    // Reading stops at the first character that is not a digit. The cast is needed because isdigit
    // is undefined for negative char values.
    for (size_t i = dot + 1; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        pad = pad * 10 + (name[i] - '0');
    name.resize(dot);
    return pad;
}

void hostMouseLeftButton(bool down) { imapSendHostMouseInput(down ? kLeftDown : kLeftUp, 0); }
void hostMouseRightButton(bool down) { imapSendHostMouseInput(down ? kRightDown : kRightUp, 0); }

void sendNativeGamepadKey(int, int key, uint16_t flags) {
    if (!(flags & IMAP_KEY_FLAG_GAMEPAD)) return;
    // Press or release is read from pressedKeys, so that set must be updated before this is
    // called.
    const bool down = g_imap->pressedKeys.count(key) > 0;
    std::string name = uiKeyDisplayName(key);
    const int pad = splitPadSuffix(name);
    if (name.starts_with("GamepadDpad")) {
        static const std::unordered_map<std::string, std::pair<int, int>> kDpad = {
            {"GamepadDpadUp", {17, -1}},
            {"GamepadDpadDown", {17, 1}},
            {"GamepadDpadLeft", {16, -1}},
            {"GamepadDpadRight", {16, 1}},
        };
        if (auto it = kDpad.find(name); it != kDpad.end()) {
            // Opposite directions share one axis: up sends -1 on axis 17, down sends 1, and
            // releasing either sends 0.
            inpSendGamepadEvent(kAxis, it->second.first, down ? it->second.second : 0, pad);
            return;
        }
    }
    const auto& buttons = nativeGamepadButtonCode();
    auto it = buttons.find(name);
    if (it == buttons.end()) {
        XLOGE(kLogModule, "Couldn't find guest key for Gamepad key %s", name.c_str());
        return;
    }
    inpSendGamepadEvent(kButton, it->second, down ? 1 : 0, pad);
}

void sendNativeGamepadAnalog(int pad, const UiGamepadAnalogState& s) {
    // Must come before the indexing below, which has one set of flags per pad.
    if (pad < 0 || pad > 3) return;
    auto& sent = g_imap->nativeAnalogNonZero[static_cast<size_t>(pad)];
    const auto trigger = [&](bool& flag, uint8_t raw, int axis) {
        // Triggers reach the guest as fully on or off: 127 sends 0 and 128 sends 255.
        const bool held = raw >= 128;
        // The flag remembers that a nonzero value was sent, so a release sends one final 0 and an
        // idle trigger sends nothing. The sticks follow the same rule.
        if (held || flag) inpSendGamepadEvent(kAxis, axis, held ? 255 : 0, pad);
        flag = held;
    };
    const auto stick = [&](bool& flag, int value, int axis) {
        if (value != 0 || flag) inpSendGamepadEvent(kAxis, axis, value, pad);
        flag = value != 0;
    };
    trigger(sent[0], s.leftTriggerRaw, 10);
    trigger(sent[1], s.rightTriggerRaw, 9);
    stick(sent[2], s.leftStickXRaw, 0);
    stick(sent[3], -int{s.leftStickYRaw}, 1);
    stick(sent[4], s.rightStickXRaw, 2);
    stick(sent[5], -int{s.rightStickYRaw}, 5);
}

void handleMouseMoveInGamepadMode(int, const UiGamepadAnalogState& s) {
    ImapGlobal& g = *g_imap;
    const double m2 = double(s.leftStickX) * s.leftStickX + double(s.leftStickY) * s.leftStickY;
    const int64_t now = imapNowNs();
    // Only an exactly centred stick ends the movement; the start time is taken once per movement
    // and not renewed while the stick stays off centre.
    if (m2 == 0) {
        g.gamepadMouseMoving = false;
    } else if (!g.gamepadMouseMoving) {
        g.gamepadMouseMoveStartNs = now;
        g.gamepadMouseMoving = true;
    }
    const int factor = g.gamepadMouseMoving && now - g.gamepadMouseMoveStartNs >= kFastAfterNs ? 2 : 1;
    // The step is 8, or 12 beyond a deflection of 0.8, and doubles after the delay. A stick at x
    // 0.5, y 0 moves the pointer 4 per call at first and 8 later.
    const int step = static_cast<int>((std::sqrt(m2) > 0.8 ? 12 : 8) * factor);
    // The casts drop fractions, so x 0.1 with step 8 gives 0.8 and no movement. Y is negated
    // because stick and pointer count it in opposite directions.
    const int dx = static_cast<int>(s.leftStickX * step), dy = -static_cast<int>(s.leftStickY * step);
    imapPlayerMoveHostCursor(dx, dy);
}

}  // namespace

// Returns true only when the key is left for the ordinary controls. It takes no lock itself,
// though ImapSetGamepadMode changes the modes it reads under imapMutex.
bool imapGamepadKeyPath(int type, int key, uint16_t flags) {
    ImapGlobal& g = *g_imap;
    if (!g.gamepadDetection) return false;
    if (g.nativeGamepadMode != 0) {
        sendNativeGamepadKey(type, key, flags);
        return false;
    }
    const bool down = g.pressedKeys.count(key) > 0;
    // Only the press toggles; acting on the release as well would undo the switch at once.
    if (key == UI_KEY_GAMEPAD_START && down) {
        g.gamepadMouseMode = !g.gamepadMouseMode;
        g.gamepadMouseMoving = false;
        // Once mouse mode is on, later key releases stop at this function, so controls still held
        // are let go now.
        if (g.gamepadMouseMode) imapReleaseAllControls();
        return false;
    }
    if (g.gamepadMouseMode) {
        if (key == UI_KEY_GAMEPAD_LEFT_THUMB || key == UI_KEY_GAMEPAD_A)
            hostMouseLeftButton(down);
        else if (key == UI_KEY_GAMEPAD_B)
            hostMouseRightButton(down);
        // Other keys are swallowed while mouse mode is on.
        return false;
    }
    return true;
}

bool imapHandleEventGamepadAnalog(int pad, const UiGamepadAnalogState& state, bool windowActive) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    // Mouse mode needs only an active window, so the stick can still move the pointer when
    // inputEnabled or gamepadDetection is off.
    if (!((g.inputEnabled && g.gamepadDetection) || (windowActive && g.gamepadMouseMode))) return false;
    if (g.nativeGamepadMode != 0) {
        sendNativeGamepadAnalog(pad, state);
    } else if (g.gamepadMouseMode) {
        handleMouseMoveInGamepadMode(pad, state);
    } else if (g.keyMappingEnabled) {
        imapForEachEnabledRt([&](ImapRt* rt) { rt->onGamepadAnalogEvent(pad, &state); });
    }
    // Also reached when key mapping is off and no branch acted.
    return true;
}

void ImapSetGamepadMode(int mode) {
    ImapGlobal& g = *g_imap;
    // The comparison and the log line are outside the lock, as callers on the
    // guest-call worker must not wait for a tick to learn nothing changed.
    if (mode == g.lastGamepadMode.load()) return;
    XLOGFI(kLogModule, "ImapSetGamepadMode: {}", mode);
    Lock lock(g.imapMutex);
    // Every real mode change also leaves mouse mode, so the new mode does not start with keys
    // still driving the pointer.
    g.gamepadMouseMode = false;
    g.nativeGamepadMode = mode;
    // This copy is the one compared before the lock is taken; it is set together with
    // nativeGamepadMode.
    g.lastGamepadMode = mode;
    for (int pad = 0; pad < 4; ++pad) inpSendGamepadEvent(kPadState, 0, mode, pad);
}

void imapInjectGamepadState(uint32_t packet, uint16_t buttons, uint8_t leftTrigger, uint8_t rightTrigger,
                            int16_t thumbLX, int16_t thumbLY, int16_t thumbRX, int16_t thumbRY) {
    // Filled by position, so the order here must match the fields of UiGamepadRawState.
    const UiGamepadRawState state{packet, buttons, leftTrigger, rightTrigger, thumbLX, thumbLY, thumbRX, thumbRY};
    // If the state is not accepted it is dropped with a debug message, and the caller is not told.
    if (!uiGamepadInjectState(state)) XLOGD(kLogModule, "%s: no gamepad to take the state", __func__);
}
