// The cloud calls of the UI backend's help links and custom resolutions.
#pragma once

#include <string>

#include "cld/Cld.h"

// "/loft_player/get_support_links" (oem, player_version); the reply is a JSON object with "support_url".
void cldGetSupportLinks(CldResponseCallback callback);
// `base` followed by the query of the product's browser pages: oem, prod_ver, eng_ver, guid, locale,
// launcher_version and installation_type, each value percent-encoded; with `mapChineseLocale` a locale
// of "zh-CN" is sent as "zh-TW".
std::string cldGetCommonUrlQuery(const std::string& base, bool mapChineseLocale);
// The miscellaneous statistic "CustomResolution" of a saved resolution and the instance's image.
int cldSendCustomResolutionStats(const std::string& resolution, const std::string& imageName);
