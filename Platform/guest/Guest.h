// The simulated guest: its bus to the devices and the machine that hosts them.
#pragma once

#include "guest/GuestBus.h"
#include "guest/GuestMachine.h"
