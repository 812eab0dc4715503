// The simulated guest: its bus to the devices, the machine that hosts them, the
// messaging driver and the input agent.
#pragma once

#include "guest/GuestBus.h"
#include "guest/GuestCall.h"
#include "guest/GuestInp.h"
#include "guest/GuestMachine.h"
#include "guest/GuestRender.h"
#include "guest/GuestVmsg.h"
