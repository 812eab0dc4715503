// Until live streaming lands there is no stream to switch.
#include "lsg/Lsg.h"

__attribute__((weak)) void lsgSwitchStreamingPackage(const std::string&) {}
