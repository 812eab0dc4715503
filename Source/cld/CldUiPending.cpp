// The cloud calls of the UI backend until the cloud client lands: no request goes out, and the
// common query names only what needs no configuration.
#include "cld/CldUi.h"
#include "xpl/Xpl.h"

XPL_PENDING void cldGetSupportLinks(CldResponseCallback) {}

XPL_PENDING std::string cldGetCommonUrlQuery(const std::string& base, bool) {
    return base + "?oem=vrd&prod_ver=&eng_ver=&guid=&locale=&launcher_version=&installation_type=FullEdition";
}

XPL_PENDING int cldSendCustomResolutionStats(const std::string&, const std::string&) { return -1; }
