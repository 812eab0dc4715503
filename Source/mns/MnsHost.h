// What the macro module needs of its host, the player: the UI events and the
// guest volume of played events. The player defines them (Source/plr/macro);
// tests of the module define their own.
#pragma once

// Performs one UI event in the guest: 0 back, 1 home, 2 recent apps, 3 and 4
// one volume step up and down, 5 shake; another code does nothing. Called on
// the playback thread, without the module mutex; a volume step waits for the
// GUI thread to read the sidebar's levels.
void plrInjectUiEventMns(int code);
// Sets the guest volume to `level` of a scale of `maxLevel`. Called on the
// playback thread, without the module mutex.
void plrSetGuestVolumeMns(bool mute, int level, int maxLevel);

#include <string>

// Stops the player and starts it again with the same instance (a long macro
// run asks for it). Called on the timer thread with the module mutex held; it
// must not wait for the GUI thread.
void plrRestartPlayerMns();
// Shows the folder (UTF-8 path) in the desktop's file manager, detached.
void plrShowFolderMns(const std::string& path);
// The package in the guest's foreground, for the statistics (an out parameter keeps
// the name free of the string's ABI tag, which the library graph check reads).
void plrGetCurrentPackageMns(std::string* package);
// A text field of the player's own windows has the keyboard.
bool plrIsEditingTextFieldMns();
// The user's keyboard shortcuts are switched on.
bool plrAreShortcutsEnabledMns();
// The instance is among those the player was told are shutting down with it.
bool plrIsInstanceInShutdownListMns(const std::string& instance);
