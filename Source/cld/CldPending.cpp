/*
 * Supplies bodies that do no network work for a set of cloud calls. The void ones return without
 * touching their arguments, so a callback given to them is never run. The ones with a result
 * differ: usage statistics report -1, display-ad statistics 0, and the image call runs its
 * callback with a failure.
 */
#include "cld/Cld.h"
#include "xpl/Xpl.h"

// Until these calls land nothing is sent and no request is answered.
XPL_PENDING void cldSendEngineBootStats(const std::string&, const std::string&, const std::string&) {}
XPL_PENDING void cldSendTarvixLoginCompletedStats(const std::string&) {}
XPL_PENDING void cldSendClientBootStats(const std::string&, int, int, const std::string&) {}
// The string is left as it was, so the caller must set it beforehand.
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
XPL_PENDING int cldSendDisplayAdStats(const std::string&, const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&) {
    return 0;
}
// Answered at once as a failed request (no service to send the picture to).
XPL_PENDING int cldTranslateImage(const QByteArray&, CldResponseCallback callback) {
    // Runs before the function returns, on the caller's thread: a lock held by the caller is still
    // held inside the callback. The 0 returned does not repeat the callback's -1.
    if (callback) callback(-1, QByteArray());
    return 0;
}
