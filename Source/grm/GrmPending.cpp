// Until the rules module lands no rule counts instances.
#include "grm/Grm.h"
#include "xpl/Xpl.h"

XPL_PENDING bool grmNeedsPackageSemaphore(std::string) { return false; }
XPL_PENDING GrmMessageWindow* grmEvaluateRules(const std::string&, const std::string&) { return nullptr; }
