// Until the ads backend tracks the editor window: nothing to tell it.
#include "kmm/KmmHost.h"
#include "xpl/Xpending.h"

XPL_PENDING void plrAdsOnEditorWindowClosed() {}
