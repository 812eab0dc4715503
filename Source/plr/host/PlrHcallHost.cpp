// The player's side of the guest-call service's host interface.
#include "plr/Plr.h"
#include "plr/PlrHcall.h"


// The handlers built in the player's archive. Naming them here, in a unit every
// program linking the player compiles, makes the linker take their objects from
// that archive before it reaches the call service's, which comes later on the
// link line; a test's own definition of one still takes its place.
namespace {
__attribute__((used)) const void* const kHandlers[] = {
    reinterpret_cast<const void*>(&plrGetPropsHcall),
    reinterpret_cast<const void*>(&plrIsAppLaunchAllowedHcall),
    reinterpret_cast<const void*>(&plrOnActivityDisplayedHcall),
    reinterpret_cast<const void*>(&plrOnTextEditModeChangedHcall),
};
}  // namespace
