// Until the rules module lands no rule counts instances.
#include "grm/Grm.h"
#include "xpl/Xpl.h"

XPL_PENDING bool grmNeedsPackageSemaphore(std::string) { return false; }
XPL_PENDING GrmMessageWindow* grmEvaluateRules(const std::string&, const std::string&) { return nullptr; }
// No translations yet: the key itself is shown.
XPL_PENDING int grmGetTranslatedString(const std::string& key, std::string& out) {
    out = key;
    return 0;
}
XPL_PENDING void grmPerformAction(const std::string&, const std::vector<GrmAction*>&, bool, const std::string&,
                                  const std::string&, const std::string&) {}
