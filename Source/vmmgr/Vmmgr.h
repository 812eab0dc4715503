// The VM manager's interface: the device model, the hypervisor and the exceptions.
#pragma once

#include "vmmgr/VmmgrDevice.h"
#include "vmmgr/VmmgrException.h"
#include "vmmgr/VmmgrHypervisor.h"
