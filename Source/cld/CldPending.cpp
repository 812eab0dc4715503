#include "cld/Cld.h"

// Until the cloud client lands no event is sent.
__attribute__((weak)) void cldSendEngineBootStats(const std::string&, const std::string&, const std::string&) {}
__attribute__((weak)) void cldSendTarvixLoginCompletedStats(const std::string&) {}
