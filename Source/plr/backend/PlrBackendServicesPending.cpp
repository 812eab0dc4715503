// The ads, promotions and media-gallery calls that the backend's statistics,
// ads and media operations make, until those modules are built.
#include "plr/PlrAction.h"
#include "plr/PlrBackend.h"
#include "xpl/Xpl.h"

XPL_PENDING void InterstitialAds::handleAdClick(bool) {}
XPL_PENDING void plrBootPromotionButtonClicked() {}
// The click actions come with the promotions module.
XPL_PENDING PlrAction* plrNotificationActionParseFromJson(const std::string&) { return nullptr; }
