// Until the gamepad paths exist, native gamepad mode and analog input are dropped.
#include "imap/Imap.h"
#include "xpl/Xpl.h"

XPL_PENDING void ImapSetGamepadMode(int) {}
XPL_PENDING bool imapHandleEventGamepadAnalog(int, const UiGamepadAnalogState&, bool) { return false; }
