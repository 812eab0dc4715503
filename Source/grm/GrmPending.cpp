// Until the rules module lands no rule counts instances.
#include "grm/Grm.h"

__attribute__((weak)) bool grmNeedsPackageSemaphore(std::string) { return false; }
__attribute__((weak)) GrmMessageWindow* grmEvaluateRules(const std::string&, const std::string&) { return nullptr; }
