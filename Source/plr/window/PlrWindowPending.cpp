// The player's parts that are not built yet: the window calls that only set
// their record fields or do nothing, the onboarding and the game-rule dialog.
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "win/WinInput.h"
#include "xpl/Xpl.h"

XPL_PENDING void plrActivateInputWindow() {}

XPL_PENDING bool plrOnboardingIsShowing() { return false; }
XPL_PENDING void plrOnboardingCloseWindow() {}
