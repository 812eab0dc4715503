// The player module's interface.
#pragma once

#include <cstdint>

#include "plr/PlrGlobal.h"
#include "plr/PlrIpc.h"

// The memory performance mode that the four memory settings stand for: 1 with
// swap and both page-cache features off, 2 with swap and the pcr feature on at
// a limit of 96, 0 otherwise. Cloud rules compare it with their requirement.
int32_t plrGetPerformanceMode();
