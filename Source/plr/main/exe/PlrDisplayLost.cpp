// Xlib's I/O error handler is process-wide: the renderer's own display
// connection meets a dead X server on its presenting thread, and Xlib's default
// (and Qt's, which ends in it) calls exit() there, running the static
// destructors under the GUI thread and the workers. End at once instead.
#include <X11/Xlib.h>

#include <unistd.h>

#include "PlrDisplayLost.h"
#include "xpl/Xlog.h"

namespace {

int onIoError(Display*) {
    XLOGE(XLOG_MODULE_PLR, "Player state : Exiting from the thread that met it (the display connection was lost)");
    _exit(1);
}

}  // namespace

void plrEndAtOnceOnLostDisplay() { XSetIOErrorHandler(onIoError); }
