// Matching key and mouse-button presses against the shortcut table, recording
// combinations for the settings page, and the boss key.
#include <string>

#include "gr/Gr.h"
#include "plr/PlrShortcuts.h"
#include "plr/PlrWindow.h"
#include "ui/UiInput.h"
#include "ui/UiKeyNames.h"
#include "win/WinInput.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

bool isModifierKey(int key) {
    return key == UI_KEY_SHIFT || key == UI_KEY_CTRL || key == UI_KEY_ALT || key == UI_KEY_WINCMD;
}

bool modifiersMatch(const PlrShortcutItem& item, uint16_t flags) {
    return item.ctrl == ((flags & UI_KEY_FLAG_CTRL) != 0) && item.alt == ((flags & UI_KEY_FLAG_ALT) != 0) &&
           item.shift == ((flags & UI_KEY_FLAG_SHIFT) != 0) && item.win == ((flags & UI_KEY_FLAG_WIN) != 0);
}

bool enabled(const PlrShortcutItem& item) { return !item.isEnabled || item.isEnabled(); }

bool guardsPass() { return !plrIsEditingTextField() && plrAreShortcutsEnabled() && !g_plr->textEditMode; }

// The first enabled item that `matches` runs. The combination is compared before
// the enabled test: the tests are QML calls without side effects, and a press
// that matches nothing then costs no QML call at all.
template <typename Match>
bool runFirst(Match matches, const char* logLine) {
    const std::shared_ptr<const PlrShortcutList> list = plrShortcutList();
    for (const PlrShortcutItem& item : *list) {
        if (!matches(item) || !enabled(item)) continue;
        if (logLine) XLOGI(kLogModule, "%s", logLine);
        if (item.action) item.action();
        return true;
    }
    return false;
}

// Ctrl+Alt+Shift with F, O or T: the renderer's debug keys, by scan code.
bool renderDebugKey(int key) {
    const int virtualKey = uiKeyCodeToVirtualKey(key);
    const uint32_t scanCode = winMapVirtualKey(static_cast<uint32_t>(virtualKey), WIN_MAPVK_VK_TO_VSC);
    // The table stays zero until the renderer library is loaded.
    if (GrApi* api = grGetApi(); api && api->onDebugKey) api->onDebugKey(static_cast<int>(scanCode));
    return true;
}

int mouseButtonKey(int mouseEvent) {
    switch (mouseEvent) {
        case UI_MOUSE_MBUTTON_DOWN: return UI_KEY_MOUSE_MBUTTON;
        case UI_MOUSE_XBUTTON1_DOWN: return UI_KEY_MOUSE_XBUTTON1;
        case UI_MOUSE_XBUTTON2_DOWN: return UI_KEY_MOUSE_XBUTTON2;
        default: return UI_KEY_UNDEFINED;
    }
}
}  // namespace

std::string plrShortcutGetCombo() { return plrShortcutGlobal().recordedCombo; }

void plrShortcutSetRecording(bool recording) { plrShortcutGlobal().recording = recording; }

bool plrShortcutsOnKeyEvent(PlrWindowHandle, int type, int key, uint16_t flags) {
    if (type != UI_KEY_EVENT_PRESS) return false;
    PlrShortcutGlobal& g = plrShortcutGlobal();
    if (g.recording) {
        g.recordedCombo.clear();
        if (isModifierKey(key)) return false;
        static const std::pair<uint16_t, int> kModifiers[] = {
            {UI_KEY_FLAG_CTRL, UI_KEY_CTRL},
            {UI_KEY_FLAG_ALT, UI_KEY_ALT},
            {UI_KEY_FLAG_SHIFT, UI_KEY_SHIFT},
            {UI_KEY_FLAG_WIN, UI_KEY_WINCMD},
        };
        for (const auto& [bit, code] : kModifiers)
            if (flags & bit) g.recordedCombo += uiKeyNameFromCode(code) + " + ";
        g.recordedCombo += uiKeyNameFromCode(key);
        return false;
    }
    if (!guardsPass()) return false;
    if (key != UI_KEY_UNDEFINED &&
        runFirst([&](const PlrShortcutItem& item) { return item.key == key && modifiersMatch(item, flags); }, nullptr))
        return true;
    const uint16_t ctrlAltShift = UI_KEY_FLAG_CTRL | UI_KEY_FLAG_ALT | UI_KEY_FLAG_SHIFT;
    if ((flags & ctrlAltShift) != ctrlAltShift) return false;
    if (key == UI_KEY_F || key == UI_KEY_O || key == UI_KEY_T) return renderDebugKey(key);
    if (key == UI_KEY_I) {
        g_plr->imageProbe = !g_plr->imageProbe;
        return true;
    }
    return false;
}

bool plrShortcutsOnMouseEvent(PlrWindowHandle, int mouseEventType) {
    const int key = mouseButtonKey(mouseEventType);
    if (key == UI_KEY_UNDEFINED) return false;
    PlrShortcutGlobal& g = plrShortcutGlobal();
    if (g.recording) {
        g.recordedCombo = uiKeyNameFromCode(key);
        return false;
    }
    if (!guardsPass()) return false;
    // A mouse button fires whatever modifiers are held.
    return runFirst([&](const PlrShortcutItem& item) { return item.key == key; },
                    "Mouse Shortcut combo pressed! Executing.");
}

bool plrShortcutsCheckBossKey(int type, int key, uint16_t flags) {
    // A held boss key would toggle the player with every repeat: only the first press counts.
    if (type != UI_KEY_EVENT_PRESS || (flags & UI_KEY_FLAG_AUTO_REPEAT)) return false;
    if (plrIsEditingTextField()) return false;
    const std::shared_ptr<const PlrShortcutItem> boss = plrShortcutBossKey();
    if (!enabled(*boss)) return false;
    if (key == UI_KEY_UNDEFINED || key != boss->key || !modifiersMatch(*boss, flags)) return false;
    if (boss->action) boss->action();
    return true;
}
