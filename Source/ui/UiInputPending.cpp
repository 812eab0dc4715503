// Until the toolkit's state record keeps it, the session-end flag lives here.
#include "ui/UiInput.h"

namespace {
bool g_osShuttingDown = false;
}

__attribute__((weak)) void uiSetOsShuttingDown(bool shuttingDown) { g_osShuttingDown = shuttingDown; }
__attribute__((weak)) bool uiIsOsShuttingDown() { return g_osShuttingDown; }
