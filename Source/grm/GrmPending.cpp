// Until the rule actions land, a pressed button runs nothing.
#include "grm/Grm.h"
#include "xpl/Xpl.h"

XPL_PENDING void grmPerformAction(const std::string&, const std::vector<GrmAction*>&, bool, const std::string&,
                                  const std::string&, const std::string&) {}
