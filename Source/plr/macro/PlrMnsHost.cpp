// The macro module's host functions: played UI and volume events go the way
// the player's own do.
#include "mns/MnsHost.h"
#include "plr/PlrWindow.h"

void plrInjectUiEventMns(int code) { plrInjectUiEvent(code); }

void plrSetGuestVolumeMns(bool mute, int level, int maxLevel) { plrSetGuestVolume(mute, level, maxLevel); }
