// The player-side handlers of the guest's calls: the host interface of the
// guest-call service, which the player implements.
#pragma once

#include "hcall/HcallHost.h"
