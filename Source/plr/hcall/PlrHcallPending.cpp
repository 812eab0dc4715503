// Least behaviour of the guest-call handlers until each one lands: nothing is
// done and nothing is known (no properties, every launch allowed).
#include "plr/PlrHcall.h"
#include "xpl/Xpl.h"

#define PENDING XPL_PENDING

PENDING void plrOnEffectControl(int, const std::string&, const std::string&) {}
