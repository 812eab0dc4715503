// Until the rules module lands no rule counts instances.
#include "grm/Grm.h"

__attribute__((weak)) bool grmNeedsPackageSemaphore(std::string) { return false; }
