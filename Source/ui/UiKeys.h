// Key codes against the system's virtual keys, and a key's scan code and typed
// text under the current keyboard layout.
#pragma once

#include <string>

#include "ui/UiKeyCode.h"

// UI_KEY_UNDEFINED for a virtual key without a code (the side-specific Shift,
// Ctrl and Alt keys among them). Both Windows keys give UI_KEY_WINCMD.
int uiVirtualKeyToKeyCode(int virtualKey);
// 0 for a code without a virtual key (0, 1, mouse, shake, gamepad); WinCmd gives
// the left Windows key.
int uiKeyCodeToVirtualKey(int keyCode);
// The scan code under the current layout, with 0xE000 for the extended keys
// (WinCmd, Apps, Home, End, PgUp, PgDn and the arrows).
int uiGetScanCode(int keyCode);
// UTF-8 text the key types without modifiers under the calling thread's layout;
// empty when it types nothing.
std::string uiGetKeyText(int keyCode);
