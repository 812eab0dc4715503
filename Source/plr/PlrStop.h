// Stopping and restarting the player.
#pragma once

#include <chrono>
#include <string>

// Callable from any thread. `reason` is free text for the log;
// `discardPendingConf` drops the configuration changes still pending first.
// The first request turns the player Stopping; later ones do nothing.
void plrStopPlayer(bool onlyIfHidden, const std::string& reason, bool discardPendingConf);
// Stops the player; main starts it again with "--restarted" at exit.
void plrRestartPlayer();

// How long the power-off watchdog of a stop gives the guest before it powers
// the machine off (20 s; tests shorten it).
void plrSetPowerOffWatchdogDelay(std::chrono::milliseconds delay);
