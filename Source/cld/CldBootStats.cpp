// Install, launch, sign-in and boot statistics on the older per-event paths:
// the legacy set with app fields in Base64 and the set's own fields replaced.
#include <QNetworkRequest>
#include <QUrlQuery>

#include <boost/json.hpp>

#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "xpl/Xpl.h"

namespace {

// Reports app installs and uninstalls, completed sign-ins, the silent boot timer and the boot
// promotion. Each public function first checks cldStarted and otherwise ends in cldDropped, then
// chains fields onto a CldLegacyEvent and sends it. The two sign-in functions make that check
// themselves and share sendLogin, which does not repeat it.
constexpr int kLogModule = XLOG_MODULE_CLD;

// The sign-in events carry the address; the log line never does.
void sendLogin(const char* event, const std::string& email, const char* logText) {
    // The email is removed before it is added, so that the event carries the address passed in;
    // the other order would take out the new value. The whole chain runs on a temporary, which
    // lives until send() has returned.
    CldLegacyEvent("/tv3/stats/unified_install_stats")
        .add("event", event)
        .add("os", cldOsPrettyName())
        .remove("email")
        .add("email", email)
        .add("hypervisor", cldHypervisor())
        .send();
    // logText is used as the format string, so it must hold exactly one %s. The mask still shows
    // whether an address was given: "xxxxx" for one, nothing for an empty string.
    XLOGI(kLogModule, logText, email.empty() ? "" : "xxxxx");
}

}  // namespace

void cldSendAppInstallStats(const std::string& appLabel, const std::string& package, int versionCode,
                            const std::string& source, bool isUpdate, const std::string& attemptId,
                            CldResponseCallback reply) {
    // On this early return reply is neither called nor passed on.
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    CldLegacyEvent e("/stats/appinstallstats");
    e.app(appLabel, package, versionCode)
        .add64("is_install", "true")
        .add64("is_update", isUpdate ? "true" : "false")
        .add64("user_time", cldNowSeconds())
        .add64("install_source", source)
        .add("apk_type", "")
        .add("app_ver_name", "")
        .dropSetIdentity()
        .add64("email", confGetString("tvx.tarvix_account_id"))
        .add64("utm_campaign", confGetString("tvx.campaign_name"))
        .add64("client_ver", cldProductVersion())
        .add64("hypervisor", cldHypervisor())
        .add64("attempt_id", attemptId);
    XLOGI(kLogModule,
          "Sending App Install Stats app_name : %s app_pkg : %s version_code : %d source : %s isUpdate : %d "
          "attemptId : %s",
          appLabel.c_str(), package.c_str(), versionCode, source.c_str(), isUpdate ? 1 : 0, attemptId.c_str());
    e.send(std::move(reply));
}

void cldSendAppUninstallStats(const std::string& appLabel, const std::string& package, int versionCode) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    // Uninstalls go to the same path as installs; is_install "false" tells them apart. The install
    // source is sent empty, and no attempt_id is added.
    CldLegacyEvent e("/stats/appinstallstats");
    e.app(appLabel, package, versionCode)
        .add64("is_install", "false")
        .add64("is_update", "false")
        .add64("user_time", cldNowSeconds())
        .add("install_source", "")
        .add("apk_type", "")
        .add("app_ver_name", "")
        .dropSetIdentity()
        .add64("hypervisor", cldHypervisor())
        .add64("email", confGetString("tvx.tarvix_account_id"))
        .add64("utm_campaign", confGetString("tvx.campaign_name"))
        .add64("client_ver", cldProductVersion());
    XLOGI(kLogModule, "Sending App Uninstall Stats app_name : %s app_pkg : %s version_code : %d", appLabel.c_str(),
          package.c_str(), versionCode);
    e.send();
}

void cldSendTarvixLoginCompletedStats(const std::string& emailId) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    sendLogin("tarvix_login_completed", emailId, "Sending Tarvix Login Stats email : %s");
}

void cldSendGoogleLoginCompletedStats(const std::string& emailId) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    sendLogin("google_login_completed", emailId, "Sending Google Login Stats email : %s");
}

int cldSendSilentBootTimerStats(int duration) {
    // The caller gets the result of cldDropped here, and that of send() otherwise.
    if (!cldStarted()) return cldDropped(__func__);
    return CldLegacyEvent("/tv3/stats/unified_install_stats")
        .add("event", "install_silentboot_shutdown_timer_expired")
        .add("os", cldOsPrettyName())
        .add("duration", std::to_string(duration))
        .add("hypervisor", cldHypervisor())
        .send();
}

int cldSendClientBootPromotionStats(const QString& bootBanners) {
    if (!cldStarted()) return cldDropped(__func__);
    // Both members carry the campaign name, as the cloud reads them.
    const std::string campaign = confGetString("tvx.campaign_name");
    // The object is serialized to text and travels as one field: a campaign "spring" gives
    // {"campaign_name":"spring","exit_utm_campaign":"spring"}.
    const boost::json::object json{{"campaign_name", campaign}, {"exit_utm_campaign", campaign}};
    return CldLegacyEvent("/tv4/stats/client_boot_promotion_stats")
        .add("campaign_json", boost::json::serialize(json))
        .add("boot_banners", bootBanners.toStdString())
        .send();
}
