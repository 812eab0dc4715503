// What the player window needs of the cloud-gaming library above it (plr/lumio).
// plr_lumio defines it; a program that links the window without it says so with
// the target property TVX_OWN_LUMIO_HOST and brings its own.
#pragma once

// GUI thread, at UI start before the main QML loads: makes the backend ("lumioBackend"),
// registers its enum type and starts the recorder's encoder choice.
void plrLumioUiInit();
// GUI thread, when the guest display turned: a running moments recording restarts in the new shape.
void plrLumioOnOrientationChanged();
