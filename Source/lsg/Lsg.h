// Live streaming.
#pragma once

#include <string>

// Shuts live streaming down at exit (stream, channel, thread).
void lsgFini();

// Re-runs the live-stream connect for the new foreground package (GUI thread).
void lsgSwitchStreamingPackage(const std::string& package);

// A live stream runs (not built yet).
bool lsgIsStreaming();
