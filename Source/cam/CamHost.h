// What the camera device needs of its host, the player.
#pragma once

// The guest display orientation that the player window applies (0 to 3). Called
// by the frame conversion, today on the GUI thread (the capture callback's);
// it reads a value the GUI thread writes.
int plrGetOrientation();
