#include "ui/UiGamepad.h"
#include "xpl/Xpl.h"

// Until gamepads land there are no pads: nothing starts, rumbles or re-enumerates.
XPL_PENDING void uiGamepadInit(UiGamepadKeyCallback, UiGamepadAnalogCallback, UiGamepadsPresentCallback,
                               UiGamepadComboCallback) {}
XPL_PENDING void uiGamepadReenumerate() {}
XPL_PENDING void uiGamepadVibrate(int) {}
