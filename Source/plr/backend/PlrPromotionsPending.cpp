// The onboarding service is not built yet: no onboarding is ever shown.
#include "plr/PlrBackend.h"
#include "plr/PlrPromotions.h"
#include "xpl/Xpl.h"

XPL_PENDING void plrOnboardingTryShow(const std::string&, bool) {}
