// Native keyboard and mouse input of the UI toolkit: the application's native
// event filter and the low-level keyboard hook turn the system's messages into
// the program's key and mouse events and hand them to the callbacks that the
// player window registers once; relative raw mouse input drives a virtual pointer
// while a control needs one.
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <string>

#include "ui/UiGamepad.h"
#include "ui/UiKeyCode.h"

// A native window: its Qt window id (QWindow::winId()).
using UiWindowHandle = uintptr_t;

// UiKeyFlags, 16 bits.
using UiKeyFlags = uint16_t;
// The key message's repeat count is not zero. The system sets it on every key
// message, so it says nothing about auto-repeat: read UI_KEY_FLAG_AUTO_REPEAT.
inline constexpr UiKeyFlags UI_KEY_FLAG_REPEAT_COUNT = 0x1;
inline constexpr UiKeyFlags UI_KEY_FLAG_CTRL = 0x2;
inline constexpr UiKeyFlags UI_KEY_FLAG_ALT = 0x4;
inline constexpr UiKeyFlags UI_KEY_FLAG_SHIFT = 0x8;
inline constexpr UiKeyFlags UI_KEY_FLAG_WIN = 0x10;
// A press of a key that was already down: the keyboard's auto-repeat.
inline constexpr UiKeyFlags UI_KEY_FLAG_AUTO_REPEAT = 0x20;
inline constexpr UiKeyFlags UI_KEY_FLAG_ALT_F4 = 0x400;
inline constexpr UiKeyFlags UI_KEY_FLAG_GAMEPAD = 0x800;
inline constexpr UiKeyFlags UI_KEY_FLAG_MODIFIERS =
    UI_KEY_FLAG_CTRL | UI_KEY_FLAG_ALT | UI_KEY_FLAG_SHIFT | UI_KEY_FLAG_WIN;

enum UiMouseEventType : int {
    UI_MOUSE_MOVE = 3,
    UI_MOUSE_LBUTTON_DOWN = 4,
    UI_MOUSE_LBUTTON_UP = 5,
    UI_MOUSE_MBUTTON_DOWN = 6,
    UI_MOUSE_MBUTTON_UP = 7,
    UI_MOUSE_RBUTTON_DOWN = 8,
    UI_MOUSE_RBUTTON_UP = 9,
    UI_MOUSE_XBUTTON1_DOWN = 10,
    UI_MOUSE_XBUTTON1_UP = 11,
    UI_MOUSE_XBUTTON2_DOWN = 12,
    UI_MOUSE_XBUTTON2_UP = 13,
    UI_MOUSE_WHEEL = 14,
};

// One pointer position in three forms. The window rectangle is the whole
// rectangle of the event's window, frame included; percentages are not clamped.
struct UiMouseEvent {
    int32_t screenX = 0;
    int32_t screenY = 0;
    int32_t windowX = 0;
    int32_t windowY = 0;
    float percentX = 0;
    float percentY = 0;
};

using UiKeyCallback = bool (*)(UiWindowHandle window, UiKeyEventType type, UiKeyCode key, UiKeyFlags flags);
using UiMouseCallback = bool (*)(UiWindowHandle window, UiMouseEventType type, const UiMouseEvent& event,
                                 int wheelDelta);
using UiDeviceChangeCallback = int (*)();
using UiActivationCallback = void (*)(UiWindowHandle window, bool active);
using UiGlobalKeyCallback = int (*)(UiKeyEventType type, UiKeyCode key, UiKeyFlags flags);

// The ten callbacks of the player window, in the order uiInputInit takes them.
struct UiEventCallbacks {
    UiKeyCallback key = nullptr;
    UiGamepadKeyCallback gamepadKey = nullptr;
    UiMouseCallback mouse = nullptr;
    UiGamepadAnalogCallback gamepadAnalog = nullptr;
    UiGamepadsPresentCallback gamepadsPresent = nullptr;
    UiDeviceChangeCallback deviceChange = nullptr;
    UiActivationCallback windowActivation = nullptr;
    UiActivationCallback appActivation = nullptr;
    UiGlobalKeyCallback globalKey = nullptr;
    UiGamepadComboCallback gamepadCombo = nullptr;
};

// Once, on the GUI thread, after the application object exists: keeps the
// callbacks, installs the native event filter and the low-level keyboard hook,
// loads the pointer-acceleration curve and starts the gamepad layer.
void uiInputInit(UiKeyCallback key, UiGamepadKeyCallback gamepadKey, UiMouseCallback mouse,
                 UiGamepadAnalogCallback gamepadAnalog, UiGamepadsPresentCallback gamepadsPresent,
                 UiDeviceChangeCallback deviceChange, UiActivationCallback windowActivation,
                 UiActivationCallback appActivation, UiGlobalKeyCallback globalKey,
                 UiGamepadComboCallback gamepadCombo);

// Switches relative raw mouse input for `window` on or off. On, the virtual
// pointer starts at `start`; off, it reads all zero. Always 0. GUI thread only
// (a caller elsewhere needs a lock around this and the filter).
int uiEnableRawMouse(UiWindowHandle window, bool enable, bool accelerate, const UiMouseEvent& start);

struct UiRawMouseState {
    UiMouseEvent pointer;
    bool accelerate = false;
};
const UiRawMouseState& uiGetRawMouseState();

// The toolkit's filter of the system's messages; the player's own filter is
// installed after it and so sees every message first.
class UiNativeEventFilter : public QAbstractNativeEventFilter {
public:
    ~UiNativeEventFilter() override = default;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

// The flag that the system is ending the session (log-off or shutdown); the UI
// backend reads it when the main window is about to close.
void uiSetOsShuttingDown(bool shuttingDown);
bool uiIsOsShuttingDown();
