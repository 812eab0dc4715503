// Its own unit, so that a test may bring its own plrClearDesktopNotifications.
#include "plr/PlrWindow.h"

void plrClearDesktopNotifications() {
    if (auto clear = plrGetFileServices().clearDesktopNotifications) clear();
}
