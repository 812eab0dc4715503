// The ads and onboarding services are not built yet: no ad and no onboarding is
// ever shown.
#include "plr/PlrBackend.h"
#include "plr/PlrPromotions.h"
#include "xpl/Xpl.h"

XPL_PENDING void plrOnboardingTryShow(const std::string&, bool) {}
XPL_PENDING bool InterstitialAds::showAd(const std::string&, QQuickWindow*, const QRect&) { return false; }
