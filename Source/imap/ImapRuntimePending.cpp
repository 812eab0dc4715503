// Parts of the runtime that are not built yet: the host's mouse input and the
// key-map overlay. Each gives its least behaviour.
#include "imap/Imap.h"
#include "imap/ImapExpr.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapUtils.h"
#include "xpl/Xpending.h"

// The key-map overlay (kmm/Kmm.h) is not built: nothing is redrawn.
void kmmPostOverlayUpdate();
XPL_PENDING void kmmPostOverlayUpdate() {}
// The overlay's crosshair and swipe popup are not drawn.
XPL_PENDING void imapShowCrosshair(bool) {}
XPL_PENDING void imapShowSmartScrollPopup(const std::vector<int>&, int) {}
XPL_PENDING void imapSendHostMouseInput(uint32_t, uint32_t) {}
