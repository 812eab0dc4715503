// What the rule engine needs of its host, the player: the context of the live
// values and the player-side effects of the button actions. The player defines
// them (Source/plr/launch); tests and tools of the module define their own.
#pragma once

#include <string>

class GrmContext;

// The player's context, alive for the whole process.
GrmContext& grmHostContext();

// Stops the player and starts it again for the same instance (GUI thread).
void grmHostRestartPlayer();
// Tells the launcher bridge that this instance's configuration changed.
void grmHostNotifyInstanceConfigurationChanged();
// Starts the companion launcher with the one argument; false when it could not.
bool grmHostLaunchQlo(const std::string& argument);
// Opens the URL (http or https, checked by the caller) with the host's default handler.
bool grmHostOpenUrl(const std::string& url);
