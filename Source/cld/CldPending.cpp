#include "cld/Cld.h"

// Until the cloud client lands nothing is sent and no request is answered.
__attribute__((weak)) void cldSendEngineBootStats(const std::string&, const std::string&, const std::string&) {}
__attribute__((weak)) void cldSendTarvixLoginCompletedStats(const std::string&) {}
__attribute__((weak)) void cldSendPopupStats(const std::string&, const std::string&, const std::string&,
                                             const std::string&, const std::string&) {}
__attribute__((weak)) void cldSendClientBootStats(const std::string&, int, int, const std::string&) {}
__attribute__((weak)) void cldSendAndroidAdsStats(std::string, std::string) {}
__attribute__((weak)) int cldInit(const std::string&, bool) { return 0; }
__attribute__((weak)) void cldDeinit() {}
__attribute__((weak)) void cldGetConfUpdates(CldResponseCallback) {}
__attribute__((weak)) void cldGetCaCode(const std::string&, CldResponseCallback) {}
__attribute__((weak)) void cldGetIpv4(std::string&) {}
__attribute__((weak)) void cldGetIpv6(std::string&) {}
__attribute__((weak)) void cldSendAppInstallStats(const std::string&, const std::string&, int, const std::string&,
                                                 bool, const std::string&, CldResponseCallback) {}
__attribute__((weak)) void cldSendAppUninstallStats(const std::string&, const std::string&, int) {}
__attribute__((weak)) void cldSendMiscStats(const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, const std::string&,
                                           const std::string&) {}
__attribute__((weak)) void cldSendOrientationChangedStats(const std::string&, const std::string&,
                                                         const std::string&) {}
__attribute__((weak)) void cldSendQuestButtonClickedStats(const std::string&) {}
