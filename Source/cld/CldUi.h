// The cloud call of the UI backend's help links (the rest it uses is in Cld.h).
#pragma once

#include <string>

#include "cld/Cld.h"

// "/loft_player/get_support_links" (oem, player_version); the reply is a JSON object with "support_url".
void cldGetSupportLinks(CldResponseCallback callback);
