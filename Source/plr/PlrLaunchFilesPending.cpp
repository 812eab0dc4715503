// Until the interprocess files land another player counts as running, so
// nothing is removed.
#include "plr/PlrLaunch.h"

__attribute__((weak)) bool plrIsOtherPlayerRunning() { return true; }
__attribute__((weak)) void plrRemoveBoostInterprocessFiles() {}
