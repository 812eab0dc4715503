#pragma once

// Replaces Xlib's I/O error handler (set by Qt's X11 platform) with one that
// logs the lost display and ends the process without exit()'s destructors.
// After the application object exists, on the X11 platform only.
void plrEndAtOnceOnLostDisplay();
