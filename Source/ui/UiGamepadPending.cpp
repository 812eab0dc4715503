#include "ui/UiGamepad.h"
#include "xpl/Xpl.h"

// Until gamepads land nothing rumbles.
XPL_PENDING void uiGamepadVibrate(int) {}
