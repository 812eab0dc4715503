// The shortcut table and its recording come with the shortcut module.
#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

XPL_PENDING void plrShortcutSetRecording(bool) {}
XPL_PENDING std::string plrShortcutGetCombo() { return std::string(); }
XPL_PENDING void plrShortcutListReinit() {}
