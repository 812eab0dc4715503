// Gamepads of the UI toolkit.
#pragma once

// Rumbles the connected gamepad for `durationMs`.
void uiGamepadVibrate(int durationMs);
