// How long the user spends in each foreground app, reported to the cloud as
// active and inactive seconds ("app_playtime" at each app change and at the
// stop, "periodic_update" every interval while one is set).
#pragma once

#include <cstdint>
#include <string>

// Time in the foreground app counts as reported for the launcher, the product's
// own apps and the user's installed apps; not for other preinstalled apps.
bool plrUsageStatsIsReportedApp(const std::string& package);

// A report for a caller that holds no lock of this module (plrUsageStatsSend,
// the stop path's call, is this).
void plrUsageStatsReport(const std::string& event);

// For tests: the steady clock in nanoseconds (null: the real one), whether the
// first app change starts the thread, and the state back to its start.
void plrUsageStatsSetClock(int64_t (*now)());
void plrUsageStatsSetThreadEnabled(bool enabled);
void plrUsageStatsReset();
// One pass of the thread: moves a running idle gap into the inactive counters and
// sends the periodic report when it is due. The nanoseconds until the next pass.
int64_t plrUsageStatsTick();
