// The ads and promotions objects' calls that the backend's statistics and ads
// operations make, until the promotions module is built.
#include "plr/PlrBackend.h"
#include "xpl/Xpl.h"

XPL_PENDING void InterstitialAds::handleAdClick(bool) {}
XPL_PENDING void plrBootPromotionButtonClicked() {}
