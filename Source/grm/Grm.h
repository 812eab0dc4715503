// The game rules' calls that the player uses.
#pragma once

#include <string>

// Whether some rule counts the instances that run `package`, so that its
// launch semaphore must be taken.
bool grmNeedsPackageSemaphore(std::string package);
