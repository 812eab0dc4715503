// What split-screen ads ask of the banner ads, which are not built yet: with no
// such window there is nothing to hide.
#include "plr/PlrBackend.h"
#include "xpl/Xpending.h"

XPL_PENDING void plrAdsHideBannerAds() {}
