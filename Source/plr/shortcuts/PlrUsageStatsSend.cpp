// The stop path's usage report. Its own unit, so that a test may bring its own.
#include "plr/PlrUsageStats.h"
#include "plr/PlrWindow.h"

void plrUsageStatsSend(std::string event) { plrUsageStatsReport(event); }
