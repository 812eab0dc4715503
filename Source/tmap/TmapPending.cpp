// Until the texture maps land there is nothing to load.
#include "tmap/Tmap.h"

__attribute__((weak)) void tmapOnActivityDisplayed(const std::string&, bool) {}
