#include "ui/UiGamepad.h"

// Until gamepads land there are no pads: nothing starts, rumbles or re-enumerates.
__attribute__((weak)) void uiGamepadInit(UiGamepadKeyCallback, UiGamepadAnalogCallback, UiGamepadsPresentCallback,
                                         UiGamepadComboCallback) {}
__attribute__((weak)) void uiGamepadReenumerate() {}
__attribute__((weak)) void uiGamepadVibrate(int) {}
