// Shared by the core service thread and the stop path; not for other modules.
#pragma once

#include <Qt>

#include <chrono>
#include <functional>

#include "plr/PlrGui.h"

// Waits until g_plr holds no machine or `deadline` passes; true when it was released.
bool plrWaitForMachineRelease(std::chrono::steady_clock::time_point deadline);
// Records the core service thread's failure text in g_plr's stateReason, under
// stateMutex: a state change on another thread reads it.
void plrSetCoreSvcFailureReason(const char* reason);
