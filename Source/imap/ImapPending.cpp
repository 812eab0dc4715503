// Until the pointer paths exist, mouse, touch and pen input is dropped.
#include "imap/Imap.h"

__attribute__((weak)) int imapHandleEventMouse(int, int, float, float, int) { return 0; }
__attribute__((weak)) int imapHandleEventTouch(const std::vector<ImapTouchPoint>&) { return 0; }
__attribute__((weak)) int imapHandleEventTablet(const ImapTabletEvent&) { return 0; }
