// Consumers of boot-time sections whose modules are not built yet: ads and live
// streaming.
#include <boost/json.hpp>

#include "plr/PlrBoot.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

XPL_PENDING void plrBannerAdsAppend(const boost::json::value&, const boost::json::value&) {
    xplPendingNotice(kLogModule, "ads", __func__);
}
