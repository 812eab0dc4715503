#include "cld/Cld.h"
#include "xpl/Xpl.h"

// Until the cloud client lands nothing is sent and no request is answered.
XPL_PENDING void cldSendEngineBootStats(const std::string&, const std::string&, const std::string&) {}
XPL_PENDING void cldSendTarvixLoginCompletedStats(const std::string&) {}
XPL_PENDING void cldSendPopupStats(const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&) {}
XPL_PENDING void cldSendClientBootStats(const std::string&, int, int, const std::string&) {}
XPL_PENDING void cldSendAndroidAdsStats(std::string, std::string) {}
XPL_PENDING int cldInit(const std::string&, bool) {
    xplPendingNotice(XLOG_MODULE_CLD, "cld", __func__);
    return 0;
}
XPL_PENDING void cldDeinit() {}
XPL_PENDING void cldGetConfUpdates(CldResponseCallback) {}
XPL_PENDING void cldGetCaCode(const std::string&, CldResponseCallback) {}
XPL_PENDING void cldGetIpv4(std::string&) {}
XPL_PENDING void cldGetIpv6(std::string&) {}
XPL_PENDING void cldSendAppInstallStats(const std::string&, const std::string&, int, const std::string&, bool,
                                        const std::string&, CldResponseCallback) {}
XPL_PENDING void cldSendAppUninstallStats(const std::string&, const std::string&, int) {}
XPL_PENDING void cldSendMiscStats(const std::string&, const std::string&, const std::string&, const std::string&,
                                  const std::string&, const std::string&, const std::string&, const std::string&,
                                  const std::string&, const std::string&) {}
XPL_PENDING void cldSendOrientationChangedStats(const std::string&, const std::string&, const std::string&) {}
XPL_PENDING void cldSendQuestButtonClickedStats(const std::string&) {}
XPL_PENDING void cldSendGoogleLoginCompletedStats(const std::string&) {}
XPL_PENDING int cldSendAppInstallStatsV2(const std::string&, const std::string&, int, const std::string&,
                                         const std::string&, const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&, const std::string&,
                                         const std::string&) {
    return -1;
}
XPL_PENDING int cldSendNotificationStats(const std::string&, const std::string&, const std::string&, const std::string&,
                                         const std::string&) {
    return -1;
}
XPL_PENDING void cldSendGamepadStats(const std::string&, const std::string&, const std::string&) {}
XPL_PENDING int cldSendSettingStats(const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, const std::string&, const std::string&) {
    return -1;
}
XPL_PENDING void cldSendAppClickStats(const std::string&, const std::string&, int, const std::string&, bool,
                                      CldResponseCallback) {}
XPL_PENDING void cldSendCameraStats(const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, const std::string&) {}
XPL_PENDING int cldSendAppUsageStats(const std::string&, int64_t, int64_t, const std::string&) { return -1; }
