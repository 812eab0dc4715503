/*
 * Converts between Windows virtual keys and the program's key codes, and derives scan codes and
 * typed characters from them. Both lookup maps are expanded once from a short list of runs, on
 * first use and under a once flag, so later calls only read them. The scan code and text functions
 * go from key code to virtual key first.
 */
#include "ui/UiKeys.h"

#include <QString>

#include <map>
#include <mutex>
#include <set>

#include "win/WinInput.h"

namespace {

// Runs of virtual keys and key codes that both step by one.
struct KeyRun {
    int firstVk;
    int lastVk;
    int firstCode;
};
// Keys in the gaps between runs have no code. The letter run ends one past Z, at the left Windows
// key; the next run starts with the right one and gives it the same code.
constexpr KeyRun kKeyRuns[] = {
    {0x08, 0x09, UI_KEY_BACKSPACE}, {0x0C, 0x0D, UI_KEY_CLEAR}, {0x10, 0x15, UI_KEY_SHIFT},
    {0x17, 0x19, UI_KEY_JUNJA},     {0x1B, 0x39, UI_KEY_ESC},   {0x41, 0x5B, UI_KEY_A},
    {0x5C, 0x5D, UI_KEY_WINCMD},    {0x5F, 0x87, UI_KEY_SLEEP}, {0x90, 0x91, UI_KEY_NUMLOCK},
    {0xBA, 0xC0, UI_KEY_OEM1},      {0xDB, 0xDF, UI_KEY_OEM4},  {0xE2, 0xE2, UI_KEY_OEM_BACKSLASH},
};

struct KeyTables {
    std::map<int, int> vkToCode;
    std::map<int, int> codeToVk;
};

const KeyTables& tables() {
    static std::once_flag once;
    static KeyTables t;
    std::call_once(once, [] {
        for (const KeyRun& r : kKeyRuns)
            for (int vk = r.firstVk; vk <= r.lastVk; ++vk) {
                // For example 0x43 lies two after 0x41, so it becomes UI_KEY_A + 2, the code of C.
                int code = r.firstCode + (vk - r.firstVk);
                t.vkToCode.emplace(vk, code);
                t.codeToVk.emplace(code, vk);  // the first pair of a code wins: WinCmd is the left key
            }
    });
    return t;
}

// Keys whose scan code carries the 0xE0 prefix; built before main.
const std::set<int> kExtendedKeys = {UI_KEY_WINCMD, UI_KEY_APPS, UI_KEY_HOME,  UI_KEY_END, UI_KEY_PGUP,
                                     UI_KEY_PGDN,   UI_KEY_LEFT, UI_KEY_RIGHT, UI_KEY_UP,  UI_KEY_DOWN};

}  // namespace

int uiVirtualKeyToKeyCode(int virtualKey) {
    const auto& m = tables().vkToCode;
    auto it = m.find(virtualKey);
    return it == m.end() ? UI_KEY_UNDEFINED : it->second;
}

int uiKeyCodeToVirtualKey(int keyCode) {
    const auto& m = tables().codeToVk;
    auto it = m.find(keyCode);
    return it == m.end() ? 0 : it->second;
}

int uiGetScanCode(int keyCode) {
    int vk = uiKeyCodeToVirtualKey(keyCode);
    int scan = static_cast<int>(winMapVirtualKey(static_cast<uint32_t>(vk), WIN_MAPVK_VK_TO_VSC));
    // A scan code of 0x47 for Home becomes 0xE047.
    if (kExtendedKeys.count(uiVirtualKeyToKeyCode(vk)) != 0) scan |= 0xE000;
    return scan;
}

std::string uiGetKeyText(int keyCode) {
    int vk = uiKeyCodeToVirtualKey(keyCode);
    // No key is marked as held, so the text is the unshifted character.
    uint8_t state[256] = {};
    char16_t buffer[4] = {};
    // Writing at most three units leaves the fourth for the terminator.
    winToUnicodeEx(static_cast<uint32_t>(vk), static_cast<uint32_t>(uiGetScanCode(keyCode)), state, buffer, 3, 0,
                   winGetKeyboardLayout(0));
    buffer[3] = 0;
    std::u16string text(buffer);
    return QString::fromStdU16String(text).toStdString();
}
