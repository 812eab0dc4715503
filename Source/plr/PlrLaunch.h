// The package launch semaphores shared by the players of this user.
#pragma once

#include <string>

// Takes one count of the package's semaphore without waiting; when none is
// left, stops the package in the guest.
void plrAcquirePackageSemaphore(const std::string& package);
// Gives back the count this player holds, if any.
void plrReleasePackageSemaphore();

// Whether another player process of this user runs.
bool plrIsOtherPlayerRunning();
// Removes the interprocess files that crashed players left behind.
void plrRemoveBoostInterprocessFiles();
