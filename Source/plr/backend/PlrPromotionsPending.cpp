// The boot-promotion and onboarding services are not built yet: no boot
// promotion and no onboarding is ever shown.
#include "plr/PlrBackend.h"
#include "plr/PlrPromotions.h"
#include "xpl/Xpl.h"

XPL_PENDING int plrGetNextBootPromotion(std::string*, std::string*, std::string*, int*) { return -1; }
XPL_PENDING void plrBootPromotionMarkShown(const std::string&) {}
XPL_PENDING void plrOnboardingTryShow(const std::string&, bool) {}
