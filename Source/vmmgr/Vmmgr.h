// The VM manager's interface: the device model and the exceptions.
#pragma once

#include "vmmgr/VmmgrDevice.h"
#include "vmmgr/VmmgrException.h"
