// The click actions come with the promotions module.
#include "plr/PlrAction.h"
#include "xpl/Xpl.h"

XPL_PENDING PlrAction* plrNotificationActionParseFromJson(const std::string&) { return nullptr; }
