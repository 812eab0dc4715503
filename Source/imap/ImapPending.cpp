// Until the input-map runtime exists its entry points drop the input.
#include "imap/Imap.h"

__attribute__((weak)) int imapHandleEventKey(int, int, uint16_t) { return 0; }
__attribute__((weak)) int imapHandleEventMouse(int, int, float, float, int) { return 0; }
__attribute__((weak)) int imapHandleEventIme(const std::string&) { return 0; }
__attribute__((weak)) int imapHandleEventTouch(const std::vector<ImapTouchPoint>&) { return 0; }
__attribute__((weak)) int imapHandleEventTablet(const ImapTabletEvent&) { return 0; }
__attribute__((weak)) void ImapSetGamepadMode(int) {}
__attribute__((weak)) void imapSetTextEditMode(bool) {}
__attribute__((weak)) void imapSetKeyMappingState(bool) {}
__attribute__((weak)) int imapEnableNativeMouse(bool) { return 0; }
__attribute__((weak)) int imapEnableNativeMousePan(bool, bool) { return 0; }
