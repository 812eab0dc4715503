// Until the overlay window exists there is nothing to pin.
#include "kmm/Kmm.h"
#include "xpl/Xpending.h"

XPL_PENDING void kmmOverlaySetPinToTop(bool) {}
