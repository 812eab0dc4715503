// Until live streaming lands there is no stream to switch.
#include "lsg/Lsg.h"
#include "xpl/Xpending.h"

XPL_PENDING void lsgSwitchStreamingPackage(const std::string&) {}
XPL_PENDING bool lsgIsStreaming() { return false; }
XPL_PENDING void lsgFini() {}
