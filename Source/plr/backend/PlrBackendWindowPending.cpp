// What the window state and split-screen ads ask of the interstitial ad and
// the banner ads, which are not built yet: with no such window there is
// nothing to hide, pin or take away.
#include "plr/PlrBackend.h"
#include "xpl/Xpending.h"

XPL_PENDING void plrInterstitialAdSetStayOnTop(InterstitialAds*, bool) {}
XPL_PENDING void plrAdsHideBannerAds() {}
