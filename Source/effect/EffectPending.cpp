// Until the effect resources exist, no package has an events document.
#include "effect/Effect.h"

__attribute__((weak)) boost::json::value effectResLoadImages(const std::string&) { return nullptr; }
