// The player: one process per Android instance. It starts and follows the
// instance's virtual machine (core service thread, plr/PlrCore.h), provides its
// devices' host side, shows the guest display in the main window with the
// product's UI (plr/PlrWindow.h), answers the guest's calls (plr/PlrHcall.h),
// the other processes' calls on its endpoint (plr/PlrIpc.h) and its command
// line (plr/PlrCmdLine.h). It owns the player record `g_plr` and its state
// (plr/PlrGlobal.h); each part is a library of its own under Source/plr. This
// header gathers the record, the endpoint and the calls that belong to no part.
#pragma once

#include <cstdint>

#include "plr/PlrGlobal.h"
#include "plr/PlrIpc.h"

// The memory performance mode that the four memory settings stand for: 1 with
// swap and both page-cache features off, 2 with swap and the pcr feature on at
// a limit of 96, 0 otherwise. Cloud rules compare it with their requirement.
int32_t plrGetPerformanceMode();
