// The device's entry points for the core service thread and the stop path, in
// a unit of their own: tests of the player replace them with recording fakes.
#include "aud/AudInt.h"
#include "vmmgr/Vmmgr.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_AUD;
}  // namespace

void audLibInit(VmmgrMachine* machine) {
    if (!audStartCommandHandler()) {
        XLOGE(kLogModule, "Failed to init audio slab allocator\n");
        XPL_THROW(kLogModule, VmmgrMachineDeviceInitFailed);
    }
    audDeviceAttach(machine);
}

int audPlaybackStop() { return audPlaybackStopCommand(); }
