// The Android ads statistic, a unit of its own: tests of the player replace it alone.
#include "cld/CldInt.h"

void cldSendAndroidAdsStats(std::string eventType, std::string argument) {
    cldPostForm("/loft_player/android_ads_stats", true, CldFormSet::Common,
                {{"event_type", std::move(eventType)}, {"arg1", std::move(argument)}});
}
