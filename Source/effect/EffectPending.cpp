// Until the effect resources exist, no package has an events document.
#include "xpl/Xpending.h"
#include "effect/Effect.h"

XPL_PENDING boost::json::value effectResLoadImages(const std::string&) { return nullptr; }
