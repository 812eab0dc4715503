// The game rules' calls that the player uses.
#pragma once

#include <string>

// Whether some rule counts the instances that run `package`, so that its
// launch semaphore must be taken.
bool grmNeedsPackageSemaphore(std::string package);

// The message window of the first rule set that matched a trigger.
struct GrmMessageWindow {
    // The matching rule uses the left operand "AppRunningCountAcrossInstances".
    bool countsRunningInstances = false;
};
// The message window of the first rule set of `package` that matches `trigger`, or null.
GrmMessageWindow* grmEvaluateRules(const std::string& package, const std::string& trigger);
