// Chat-service presence.
#pragma once

#include <string>

// Starts the presence when "tvx.enable_discord_integration" is set.
void dcrdInit();
// The presence's activity for the foreground package.
void dcrdUpdateActivity(const std::string& package);
