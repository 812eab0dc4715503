// Gamepads of the UI toolkit.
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

// Starts the gamepad layer once with the player's four callbacks (GUI thread).
void uiGamepadInit(UiGamepadKeyCallback key, UiGamepadAnalogCallback state, UiGamepadsPresentCallback connected,
                   UiGamepadComboCallback combo);
// Rebuilds the list of pads on a thread of its own (after a device change).
void uiGamepadReenumerate();
// Rumbles the connected gamepad for `durationMs`.
void uiGamepadVibrate(int durationMs);
