// The player's parts that are not built yet: the window calls that only set
// their record fields or do nothing, and the game-rule dialog.
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "win/WinInput.h"
#include "xpl/Xpl.h"

XPL_PENDING void plrActivateInputWindow() {}
