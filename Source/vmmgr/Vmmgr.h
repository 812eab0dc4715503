// The VM manager: the device model the player's virtual devices are built on
// (a machine's devices, their shared memory, interrupts and callbacks,
// vmmgr/VmmgrDevice.h), the hypervisor interface that opens, starts, follows
// and stops the instance's machine (vmmgr/VmmgrHypervisor.h) and the exceptions
// it reports with. The engine's form of it is the library vmmgr_vbox.
#pragma once

#include "vmmgr/VmmgrDevice.h"
#include "vmmgr/VmmgrException.h"
#include "vmmgr/VmmgrHypervisor.h"
