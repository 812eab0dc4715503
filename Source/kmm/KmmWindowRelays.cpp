// What the player backend's window state asks of the editor: in a unit of
// their own, so that the backend's tests can stand in for them.
#include "kmm/Kmm.h"

bool kmmIsDevModeEnabled() { return g_kmm->devModeEnabled; }

void kmmOnPlayerWindowResized(bool fromUser, bool refreshItems) { kmmEditorRelayout(fromUser, refreshItems); }
