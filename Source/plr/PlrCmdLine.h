// The player's command line and its actions.
#pragma once

// Performs the action the command line asks for: in handover mode for the
// running player, else for this one once Android is up.
void plrPerformCommandLineAction(bool handover);
