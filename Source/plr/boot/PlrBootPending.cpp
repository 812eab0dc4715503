// Consumers of boot-time sections whose modules are not built yet: onboardings.
#include <boost/json.hpp>

#include "plr/PlrBoot.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

XPL_PENDING void plrOnboardingSetData(const boost::json::array&) {
    xplPendingNotice(kLogModule, "onboarding", __func__);
}
