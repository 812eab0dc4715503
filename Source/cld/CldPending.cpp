#include "cld/Cld.h"
#include "xpl/Xpl.h"

// Until these calls land nothing is sent and no request is answered.
XPL_PENDING void cldSendEngineBootStats(const std::string&, const std::string&, const std::string&) {}
XPL_PENDING void cldSendTarvixLoginCompletedStats(const std::string&) {}
XPL_PENDING void cldSendClientBootStats(const std::string&, int, int, const std::string&) {}
XPL_PENDING int cldGetAppInfo(const std::string&, CldResponseCallback) { return 0; }
XPL_PENDING int cldGetExitPopupApps(const std::string&, CldResponseCallback) { return 0; }
XPL_PENDING void cldGetIpv4(std::string&) {}
XPL_PENDING void cldGetIpv6(std::string&) {}
XPL_PENDING void cldSendAppInstallStats(const std::string&, const std::string&, int, const std::string&, bool,
                                        const std::string&, CldResponseCallback) {}
XPL_PENDING void cldSendAppUninstallStats(const std::string&, const std::string&, int) {}
XPL_PENDING void cldSendGoogleLoginCompletedStats(const std::string&) {}
XPL_PENDING void cldSendAppClickStats(const std::string&, const std::string&, int, const std::string&, bool,
                                      CldResponseCallback) {}
XPL_PENDING void cldSendCameraStats(const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, const std::string&) {}
XPL_PENDING int cldSendAppUsageStats(const std::string&, int64_t, int64_t, const std::string&) { return -1; }
