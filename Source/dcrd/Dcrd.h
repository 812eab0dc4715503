// Chat-service presence: what the instance is playing, shown in the user's client.
#pragma once

#include <string>

// Switches the presence on or off as "tvx.enable_discord_integration" says.
void dcrdInit();
// The presence runs: a client core was made and its thread pumps it.
bool dcrdIsRunning();
// The presence's activity for the foreground package; nothing while it is off.
void dcrdUpdateActivity(const std::string& package);
