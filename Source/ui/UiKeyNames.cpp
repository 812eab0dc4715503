/*
 * Maps key codes to names and back, and chooses the text shown to the user for a key. One table
 * indexed by code serves both directions: the names of the first pad are extended to the other
 * pads, and the reverse map is then filled from the result. The numeric ranges used further down
 * are positions in that table, so inserting or moving a name means adjusting them all. Names are
 * fixed identifiers, while display texts depend on the keyboard layout and the translation.
 */
#include "ui/UiKeyNames.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <string_view>
#include <unordered_map>

namespace {

// clang-format off
constexpr const char* kPadKeys[UI_KEY_GAMEPAD_STRIDE] = {
    "GamepadDpadUp",      "GamepadDpadDown",     "GamepadDpadLeft",   "GamepadDpadRight",  "GamepadStart",
    "GamepadBack",        "GamepadLeftThumb",    "GamepadRightThumb", "GamepadLeftShoulder",
    "GamepadRightShoulder", "GamepadA",          "GamepadB",          "GamepadX",          "GamepadY",
    "GamepadLStickUp",    "GamepadLStickDown",   "GamepadLStickLeft", "GamepadLStickRight", "GamepadRStickUp",
    "GamepadRStickDown",  "GamepadRStickLeft",   "GamepadRStickRight", "GamepadLTrigger",  "GamepadRTrigger",
};
// clang-format on

// Codes 0..137, then the first pad's keys; the other pads are derived.
// clang-format off
constexpr const char* kNames[] = {
    "", "Undefined", "Backspace", "Tab", "Clear", "Enter", "Shift", "Ctrl", "Alt", "Pause", "CapsLock", "Kana",
    "Junja", "Final", "Hanja", "Esc", "Convert", "Nonconvert", "Accept", "Modechange", "Space", "PgUp", "PgDn",
    "End", "Home", "Left", "Up", "Right", "Down", "Select", "Print", "Execute", "Snapshot", "Insert", "Delete",
    "Help", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
    "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "WinCmd", "Apps", "Sleep",
    "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9", "Mul", "Add", "Separator",
    "Sub", "Decimal", "Div", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13",
    "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24", "NumLock", "ScrlLock", "Oem1",
    "OemPlus", "OemComma", "OemMinus", "OemPeriod", "Oem2", "Oem3", "Oem4", "Oem5", "Oem6", "Oem7", "Oem8",
    "OemBackSlash", "MouseLButton", "MouseMButton", "MouseRButton", "MouseXButton1", "MouseXButton2", "Shake",
    "MouseWheelUp", "MouseWheelDown",
};
// clang-format on
static_assert(std::size(kNames) == UI_KEY_GAMEPAD_FIRST);

struct Tables {
    std::array<std::string, UI_KEY_COUNT> names;
    std::unordered_map<std::string_view, UiKeyCode> codes;  // views into `names`
};

const Tables& tables() {
    static const Tables t = [] {
        Tables out;
        for (int c = 0; c < UI_KEY_GAMEPAD_FIRST; ++c) out.names[c] = kNames[c];
        // The first pad's names have no suffix; the others add their index. GamepadA is entry 10
        // of its block, so on pad 2 its code is 138 + 24 * 2 + 10 = 196 and its name GamepadA.2.
        for (int pad = 0; pad < 4; ++pad)
            for (int k = 0; k < UI_KEY_GAMEPAD_STRIDE; ++k)
                out.names[UI_KEY_GAMEPAD_FIRST + UI_KEY_GAMEPAD_STRIDE * pad + k] =
                    pad == 0 ? std::string(kPadKeys[k]) : std::string(kPadKeys[k]) + "." + std::to_string(pad);
        out.codes.reserve(UI_KEY_COUNT);
        // emplace keeps an existing entry, so if two codes ever shared a name, the lower code
        // would be found.
        for (int c = 0; c < UI_KEY_COUNT; ++c) out.codes.emplace(out.names[c], static_cast<UiKeyCode>(c));
        return out;
    }();
    return t;
}

bool isLayoutKey(int code) { return code >= 117 && code <= 129; }  // Oem1 .. OemBackSlash

// Keys with a translatable name. Those not listed, such as Tab, Esc and the function keys, are
// shown by their plain name.
bool isTranslatedKey(int code) {
    switch (code) {
        // clang-format off
        case 2: case 4: case 5: case 9: case 10: case 20: case 21: case 22: case 23: case 24: case 25: case 26:
        case 27: case 28: case 29: case 30: case 31: case 32: case 33: case 34: case 35: case 74: case 85: case 86:
        case 87: case 88: case 89:
            // clang-format on
            return true;
        default: return false;
    }
}

}  // namespace

UiKeyCode uiKeyCodeFromName(const std::string& name) {
    const auto& codes = tables().codes;
    auto it = codes.find(name);
    return it == codes.end() ? UI_KEY_UNDEFINED : it->second;
}

std::string uiKeyNameFromCode(int code) { return std::string(uiKeyNameView(code)); }

std::string_view uiKeyNameView(int code) {
    // The check keeps the array index in range; the literal returned instead lives as long as the
    // program.
    if (code < 0 || code >= UI_KEY_COUNT) return "Undefined";
    return tables().names[code];
}

std::string uiKeyDisplayName(int code) {
    std::string name = uiKeyNameFromCode(code);
    if (isLayoutKey(code)) return uiGetKeyText(code);
    if (isTranslatedKey(code)) {
        // Delete is looked up under a source text of its own, apart from the bare word. Without a
        // translation that text is what appears: "Delete key".
        const char* source = code == 34 ? "Delete key" : name.c_str();
        return QCoreApplication::translate("QObject", source).toStdString();
    }
    return name;
}

bool uiIsCharacterKey(int code) {
    // Codes 36 to 71 are the digits and letters, 75 to 86 Num0 to Add. Separator (87) and Decimal
    // (89) are left out between the operators.
    return code == 20 || (code >= 36 && code <= 71) || (code >= 75 && code <= 86) || code == 88 || code == 90 ||
           (code >= 117 && code <= 128);
}
