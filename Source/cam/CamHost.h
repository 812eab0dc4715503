// What the camera device needs of its host, the player.
#pragma once

// The guest display orientation that the player window applies (0 to 3).
int plrGetOrientation();
