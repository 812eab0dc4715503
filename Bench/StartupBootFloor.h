// The start-up bench's fair floors, each a Qt Quick program that shows part of
// the player's first frame and nothing else:
// - the boot-screen floor: the player's own boot screen (Source/res/PlrBootProgressBar.qml)
//   with the player's theme and fonts, in a window titled "bootfloor";
// - the scene floor: the player's whole first frame (top bar, side bar and boot
//   screen as plr.qml lays them out) on the toolkit's own start-up, with the web
//   engine initialised at the player's step, in a window titled "scenefloor".
#pragma once

#include <string>

namespace tvxbench {

// Each runs the program's event loop; 1 when the scene does not load.
int bootFloorProgram(int argc, char** argv);
// `webModule`: the player's web module, loaded as the player loads it.
int sceneFloorProgram(int argc, char** argv, const std::string& webModule);

}  // namespace tvxbench
