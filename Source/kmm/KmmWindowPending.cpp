// Until the overlay and the editor windows exist there is nothing to pin or to
// follow the player window, and the editor has no developer mode.
#include "kmm/Kmm.h"
#include "xpl/Xpending.h"

XPL_PENDING void kmmOverlaySetPinToTop(bool) {}
XPL_PENDING void kmmOnPlayerWindowResized(bool, bool) {}
XPL_PENDING bool kmmIsDevModeEnabled() { return false; }
