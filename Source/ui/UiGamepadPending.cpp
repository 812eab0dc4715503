#include "ui/UiGamepad.h"

// Until gamepads land nothing rumbles.
__attribute__((weak)) void uiGamepadVibrate(int) {}
