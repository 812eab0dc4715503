// Stopping and restarting the player.
#pragma once

#include <string>

// Callable from any thread. `reason` is free text for the log;
// `discardPendingConf` drops the configuration changes still pending first.
void plrStopPlayer(bool onlyIfHidden, const std::string& reason, bool discardPendingConf);
// Stops the player; main starts it again with "--restarted" at exit.
void plrRestartPlayer();
