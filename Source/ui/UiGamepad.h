// Gamepads of the UI toolkit: the registry of attached pads, read every 16 ms
// on a polling thread of its own; each change of a pad's buttons, sticks and
// triggers becomes a gamepad key event for the GUI thread, and every read hands
// the pad's analog values to the player's state callback.
#pragma once

#include <cstdint>
#include <string>

#include "ui/UiKeyCode.h"

// One pad's analog values for the player's state callback: raw triggers and
// sticks, then the triggers as 0..1 (0 below 30) and the sticks normalised
// (0 inside the dead zone).
struct UiGamepadAnalogState {
    uint8_t leftTriggerRaw = 0;
    uint8_t rightTriggerRaw = 0;
    int16_t leftStickXRaw = 0;
    int16_t leftStickYRaw = 0;
    int16_t rightStickXRaw = 0;
    int16_t rightStickYRaw = 0;
    float leftTrigger = 0;
    float rightTrigger = 0;
    float leftStickX = 0;
    float leftStickY = 0;
    float rightStickX = 0;
    float rightStickY = 0;
};

// The player window's gamepad callbacks. `window` is the active native window
// (its Qt window id); `type` 1 press, 2 release; `flags` 0x800.
using UiGamepadKeyCallback = bool (*)(uintptr_t window, int type, UiKeyCode key, uint16_t flags, bool xinputPad,
                                      const std::string& padName);
using UiGamepadAnalogCallback = bool (*)(int pad, const UiGamepadAnalogState* state);
using UiGamepadsPresentCallback = void (*)(bool present);
using UiGamepadComboCallback = void (*)();

// One read of a pad, in XInput's state layout: packet number, buttons (XInput's
// bits; 0x0400 or 0x0800 marks a state to ignore), triggers 0..255, sticks with
// positive Y up.
struct UiGamepadRawState {
    uint32_t packetNumber = 0;
    uint16_t buttons = 0;
    uint8_t leftTrigger = 0;
    uint8_t rightTrigger = 0;
    int16_t leftStickX = 0;
    int16_t leftStickY = 0;
    int16_t rightStickX = 0;
    int16_t rightStickY = 0;
};
static_assert(sizeof(UiGamepadRawState) == 16);

enum UiGamepadKind : int { UI_GAMEPAD_XINPUT = 1, UI_GAMEPAD_DINPUT = 2 };

// One attached pad. Its index (0-3) picks its key codes and is what the state
// callback gets; its previous state is the read of the previous tick.
class UiGamepad {
public:
    UiGamepad(int index, UiGamepadKind kind, std::string name) : index(index), name(std::move(name)), kind(kind) {}
    virtual void setVibration(uint16_t left, uint16_t right) = 0;
    // Reads the pad once: processState with the state, then it becomes the previous state.
    virtual void getDeviceState() = 0;
    virtual ~UiGamepad() = default;
    UiGamepad(const UiGamepad&) = delete;
    UiGamepad& operator=(const UiGamepad&) = delete;

    // Turns one state into key events against the previous state (posted to the
    // GUI thread) and one call of the state callback on the calling thread.
    // Leaves the previous state to the caller.
    void processState(const UiGamepadRawState& state);

    const int index;
    UiGamepadRawState previous;
    const std::string name;  // the product name of a DirectInput pad; empty for an XInput pad
    const UiGamepadKind kind;
};

// Starts the gamepad layer once with the player's four callbacks (GUI thread):
// finds the pads, calls `connected` and starts the polling thread. `connected`
// runs with the registry locked, on the thread that enumerates: it must not
// call back into the layer, but for uiGamepadCount.
void uiGamepadInit(UiGamepadKeyCallback key, UiGamepadAnalogCallback state, UiGamepadsPresentCallback connected,
                   UiGamepadComboCallback combo);
// Rebuilds the list of pads on the layer's enumeration thread (after a device
// change); requests run one after another.
void uiGamepadReenumerate();
// Off drops every pad (polling goes on over none); on rebuilds the list.
void uiGamepadEnable(bool on);
// Rumbles every pad at full strength for `durationMs`, from the next tick on;
// returns at once. A new request restarts the clock.
void uiGamepadVibrate(int durationMs);
// Hands a raw state to the first pad of the registry as if it had sent it (key
// events and the state callback, as a read would); false without a pad.
bool uiGamepadInjectState(const UiGamepadRawState& state);
// The pads in the registry as of its last change; takes no lock.
int uiGamepadCount();
// Stops and joins the polling and enumeration threads and drops every pad; a
// later uiGamepadInit starts again. The registry's end at exit does the same.
void uiGamepadShutdown();
