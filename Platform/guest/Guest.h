// The simulated guest: its bus to the devices, the machine that hosts them, the
// messaging driver, the input agent and the call agents.
#pragma once

#include "guest/GuestAudio.h"
#include "guest/GuestBus.h"
#include "guest/GuestCall.h"
#include "guest/GuestCallMachine.h"
#include "guest/GuestGfx.h"
#include "guest/GuestInp.h"
#include "guest/GuestMachine.h"
#include "guest/GuestRender.h"
#include "guest/GuestVmsg.h"
