// Until the effect resources exist, no package has an events document.
#include "effect/Effect.h"
#include "xpl/Xpending.h"

XPL_PENDING boost::json::value effectResLoadImages(const std::string&) { return nullptr; }
XPL_PENDING int effectInit(QObject*) { return 0; }
XPL_PENDING void effectOnActivityDisplayed(const std::string&, bool) {}
XPL_PENDING void effectOnWindowActivate(bool) {}
XPL_PENDING void effectUpdateDetectedInfo(const std::unordered_map<std::string, EffectTagPoint>&) {}
XPL_PENDING void effectGetShareData(const std::string&, const std::string&) {}
