// The start-up bench's fair floor: a Qt Quick program that shows the player's own
// boot screen (Source/res/PlrBootScreen.qml) with the player's theme and fonts,
// and nothing else, in a window titled "bootfloor".
#pragma once

namespace tvxbench {

// Runs the program's event loop; 1 when the scene does not load.
int bootFloorProgram(int argc, char** argv);

}  // namespace tvxbench
