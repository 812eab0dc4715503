// Key names both ways, and the texts shown for keys. The tables are built on
// first use (thread-safe) and only read afterwards.
#pragma once

#include <string>
#include <string_view>

#include "ui/UiKeyCode.h"
#include "ui/UiKeys.h"

// The code whose name is exactly `name` (case-sensitive, nothing trimmed);
// UI_KEY_UNDEFINED for any other text, UI_KEY_NONE for the empty text.
UiKeyCode uiKeyCodeFromName(const std::string& name);
// The code's name; "Undefined" for a value outside 0..233.
std::string uiKeyNameFromCode(int code);
// The same name without a copy; it stays valid while the program runs.
std::string_view uiKeyNameView(int code);
// What the user sees for a key: the character a layout key types, the
// translation of a named key, otherwise the name itself.
std::string uiKeyDisplayName(int code);
// Whether the key types a character (Space, digits, letters, the numeric pad's
// digits and operators but Separator and Decimal, Oem1..Oem8).
bool uiIsCharacterKey(int code);
