// Its own unit, so that a test may bring its own plrGetDropFiles.
#include "plr/PlrWindow.h"
#include "win/WinInput.h"

void plrGetDropFiles(uintptr_t* drop) {
    if (auto worker = plrGetFileServices().getDropFiles)
        worker(drop);
    else if (drop)
        winDragFinish(*drop);
}
