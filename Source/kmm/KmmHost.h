// What the key-map editor needs of its host, the player window: leaving and
// restoring the maximised state, placing the window beside the editor's panel,
// telling the ads that the editor closed, and showing a folder. The player
// defines them (Source/plr/kmm); tests of the module define their own. GUI thread.
#pragma once

#include <string>

// True when the window was maximised; it then shows normal.
bool plrLeaveMaximizedKmm();
void plrShowMaximizedKmm();
// Marked as the program's own change.
void plrSetMainWindowGeometryKmm(int x, int y, int width, int height);
void plrAdsOnEditorWindowClosed();
// Shows the folder (UTF-8, native separators) in the desktop's file manager.
void plrShowFolderKmm(const std::string& folder);
