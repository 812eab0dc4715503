// The program's own key codes (0..233): keyboard keys, mouse buttons, wheel
// directions, the shake gesture and the controls of four gamepads. Files store
// keys by name (ImapKeyNames.h), never by number.
#pragma once

#include <cstdint>

enum UiKeyCode : int32_t {
    UI_KEY_NONE = 0,        // the empty name: no key
    UI_KEY_UNDEFINED = 1,   // a name that is not a key
    UI_KEY_GAMEPAD_FIRST = 138,
    UI_KEY_GAMEPAD_KEYS_PER_PAD = 24,
    UI_KEY_COUNT = 234,
};
