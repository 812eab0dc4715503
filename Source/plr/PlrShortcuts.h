// The player's keyboard and mouse-button shortcuts: the table built from the
// "tvx.shortcut.*" keys, the recorded combination of the settings page, and the
// boss key that hides and shows the whole player.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ui/UiKeyCode.h"

// One keyboard or mouse-button shortcut.
struct PlrShortcutItem {
    int key = UI_KEY_UNDEFINED;  // never matches while Undefined
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool win = false;
    std::function<void()> action;
    std::function<bool()> isEnabled;  // empty: always enabled
};

using PlrShortcutList = std::list<PlrShortcutItem>;

// The module's one record, built before main and never freed. The table and the
// boss key are replaced whole under `mutex`; a reader copies the pointer under it
// and walks its copy without the lock, so an action that rebuilds the table (or a
// test that calls QML) never runs with the lock held or on a list being replaced.
struct PlrShortcutGlobal {
    bool recording = false;     // GUI thread
    std::string recordedCombo;  // GUI thread
    std::shared_ptr<const PlrShortcutList> shortcuts = std::make_shared<PlrShortcutList>();
    std::shared_ptr<const PlrShortcutItem> bossKey = std::make_shared<PlrShortcutItem>();
    std::mutex mutex;
};
PlrShortcutGlobal& plrShortcutGlobal();

// Reads the configuration key and parses its combination ("Ctrl + Shift + Down").
PlrShortcutItem plrCreateShortcutItem(const std::string& confKey, std::function<void()> action,
                                      std::function<bool()> isEnabled);
// Appends a shortcut of the configuration key to the table.
void plrShortcutListAdd(const std::string& confKey, std::function<void()> action, std::function<bool()> isEnabled);
// Parses a combination text; unknown names log a W line and count as Undefined.
PlrShortcutItem plrParseShortcut(const std::string& combination);
// Rebuilds the table and the boss key from the configuration (GUI thread).
void plrShortcutListReinit();
// Snapshots for the readers.
std::shared_ptr<const PlrShortcutList> plrShortcutList();
std::shared_ptr<const PlrShortcutItem> plrShortcutBossKey();
// The combination the settings page recorded last.
std::string plrShortcutGetCombo();
// The settings page's shortcuts tab is (not) selected: presses are recorded instead of run.
void plrShortcutSetRecording(bool recording);
// The boss-key action: shows a hidden player, or hides the shown one and mutes it.
void plrShortcutBossKeyAction();
// The configuration keys of the 30 shortcuts in table order (the boss key last).
const std::vector<std::string>& plrShortcutConfKeys();
