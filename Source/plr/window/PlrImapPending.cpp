// Until the input-map runtime defines them: no focus to track, no edge
// scrolling, no key held, the analog state dropped.
#include "plr/window/PlrImapCalls.h"
#include "xpl/Xpending.h"

XPL_PENDING void imapSetWindowFocus(bool) {}
XPL_PENDING void imapEnableScrollOnEdge(bool) {}
XPL_PENDING bool imapIsTextEditMode() { return false; }
XPL_PENDING bool imapIsGamepadMouseMode() { return false; }
XPL_PENDING bool imapIsKeyPressed(int) { return false; }
XPL_PENDING bool imapHandleEventGamepadAnalog(int, const UiGamepadAnalogState&, bool) { return false; }
