// Until the effects land there is nothing to load.
#include "effect/Effect.h"

__attribute__((weak)) int effectInit(QObject*) { return 0; }
__attribute__((weak)) void effectOnActivityDisplayed(const std::string&, bool) {}
