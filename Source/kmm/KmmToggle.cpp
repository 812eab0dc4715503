// The player's key-mapping shortcut, in a unit of its own so that the
// shortcut tests can stand in for it.
#include "kmm/Kmm.h"

bool kmmToggleKeyMapping() {
    const bool on = !g_kmm->keyMappingEnabled;
    kmmSetKeyMappingState(on);
    return on;
}
