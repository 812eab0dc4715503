// The player's answer to the guest-call service's one question about its state.
#include "plr/Plr.h"
#include "plr/PlrHcall.h"

bool plrIsReadyHcall() { return plrGetState() == Ready; }
