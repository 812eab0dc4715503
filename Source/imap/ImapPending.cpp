// Until the pointer paths exist, mouse, touch and pen input is dropped.
#include "imap/Imap.h"
#include "xpl/Xpl.h"

XPL_PENDING int imapHandleEventMouse(int, int, float, float, int) {
    xplPendingNotice(XLOG_MODULE_IMAP, "imap", __func__);
    return 0;
}
XPL_PENDING int imapHandleEventTouch(const std::vector<ImapTouchPoint>&) {
    xplPendingNotice(XLOG_MODULE_IMAP, "imap", __func__);
    return 0;
}
XPL_PENDING int imapHandleEventTablet(const ImapTabletEvent&) {
    xplPendingNotice(XLOG_MODULE_IMAP, "imap", __func__);
    return 0;
}
XPL_PENDING void ImapSetGamepadMode(int) {}
XPL_PENDING int imapEnableNativeMouse(bool) { return 0; }
XPL_PENDING int imapEnableNativeMousePan(bool, bool) { return 0; }
