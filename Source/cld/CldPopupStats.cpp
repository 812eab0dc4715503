// The popup statistic, a unit of its own: tests of the player replace it alone.
#include "cld/CldInt.h"

void cldSendPopupStats(const std::string& popupType, const std::string& eventType, const std::string& appPackage,
                       const std::string& popupUrl, const std::string& arg1) {
    cldPostForm("/loft_player/miscellaneousstats", true, CldFormSet::Common,
                {{"tag", "popup_stats"},
                 {"popup_type", popupType},
                 {"event_type", eventType},
                 {"app_pkg", appPackage},
                 {"popup_url", popupUrl},
                 {"arg1", arg1}});
}
