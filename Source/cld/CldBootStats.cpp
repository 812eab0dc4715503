// Install, launch, sign-in and boot statistics on the older per-event paths:
// the legacy set with app fields in Base64 and the set's own fields replaced.
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUrlQuery>

#include <boost/json.hpp>

#include <chrono>

#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_CLD;

// One legacy-set form under construction, posted with the instance headers.
class Event {
public:
    explicit Event(const char* path)
        : request_(cldSetInstanceHeaders(g_cld.baseUrl + QString::fromLatin1(path))), form_(cldAddLegacyFormFields()) {}
    Event& add(const char* key, const std::string& value) {
        cldFormAdd(form_, QString::fromLatin1(key), value);
        return *this;
    }
    Event& add64(const char* key, const std::string& value) { return add(key, cldBase64(value)); }
    Event& remove(const char* key) {
        form_->removeAllQueryItems(QString::fromLatin1(key));
        return *this;
    }
    // The app's name, package and version code, each in Base64.
    Event& app(const std::string& label, const std::string& package, int versionCode) {
        return add64("app_name", label).add64("app_pkg", package).add64("app_ver", std::to_string(versionCode));
    }
    // The set's account, campaign and version go; the install events send their own.
    Event& dropSetIdentity() { return remove("email").remove("utm_campaign").remove("client_ver"); }
    int send(CldResponseCallback callback = {}) { return cldSendPostForm(request_, form_, std::move(callback)); }

private:
    QNetworkRequest* request_;
    QUrlQuery* form_;
};

std::string now() {
    using namespace std::chrono;
    return std::to_string(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

std::string hypervisor() { return confGetString("tvx.status.hypervisor"); }
std::string osName() { return QSysInfo::prettyProductName().toStdString(); }
std::string bootKind() { return g_cld.warmBoot ? "warm_boot" : "user_boot"; }
std::string engineMode() {
    return confGetBoolDefaultWhenEmpty("tvx.status.raw_mode", false) ? "engine_mode_raw" : "engine_mode_plus";
}

// The sign-in events carry the address; the log line never does.
void sendLogin(const char* event, const std::string& email, const char* logText) {
    Event(("/tv3/stats/unified_install_stats"))
        .add("event", event)
        .add("os", osName())
        .remove("email")
        .add("email", email)
        .add("hypervisor", hypervisor())
        .send();
    XLOGI(kLogModule, logText, email.empty() ? "" : "xxxxx");
}

}  // namespace

void cldSendAppClickStats(const std::string& appLabel, const std::string& package, int versionCode,
                          const std::string& source, bool alreadyRunning, CldResponseCallback reply) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    Event e("/stats/appclickstats");
    e.app(appLabel, package, versionCode)
        .add64("user_time", now())
        .add64("app_type", "app")
        .add("app_ver_name", "")
        .add64("home_app_ver", "HomeVersionNotKnown")
        .add64("hypervisor", hypervisor());
    if (!source.empty()) e.add64("source", source).add64("arg1", alreadyRunning ? "already_running" : "fresh_launch");
    e.remove("email").add64("email", confGetString("tvx.tarvix_account_id"));
    XLOGI(kLogModule, "Sending App Click Stats app_name : %s app_pkg : %s version_code : %d", appLabel.c_str(),
          package.c_str(), versionCode);
    e.send(std::move(reply));
}

void cldSendAppInstallStats(const std::string& appLabel, const std::string& package, int versionCode,
                            const std::string& source, bool isUpdate, const std::string& attemptId,
                            CldResponseCallback reply) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    Event e("/stats/appinstallstats");
    e.app(appLabel, package, versionCode)
        .add64("is_install", "true")
        .add64("is_update", isUpdate ? "true" : "false")
        .add64("user_time", now())
        .add64("install_source", source)
        .add("apk_type", "")
        .add("app_ver_name", "")
        .dropSetIdentity()
        .add64("email", confGetString("tvx.tarvix_account_id"))
        .add64("utm_campaign", confGetString("tvx.campaign_name"))
        .add64("client_ver", cldProductVersion())
        .add64("hypervisor", hypervisor())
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
    Event e("/stats/appinstallstats");
    e.app(appLabel, package, versionCode)
        .add64("is_install", "false")
        .add64("is_update", "false")
        .add64("user_time", now())
        .add("install_source", "")
        .add("apk_type", "")
        .add("app_ver_name", "")
        .dropSetIdentity()
        .add64("hypervisor", hypervisor())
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
    if (!cldStarted()) return cldDropped(__func__);
    return Event("/tv3/stats/unified_install_stats")
        .add("event", "install_silentboot_shutdown_timer_expired")
        .add("os", osName())
        .add("duration", std::to_string(duration))
        .add("hypervisor", hypervisor())
        .send();
}

void cldSendClientBootStats(const std::string& op, int rendererKind, int configuredRendererKind,
                            const std::string& extra) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    const int w = confGetInstanceI32("fb_width");
    const int h = confGetInstanceI32("fb_height");
    const char* shape = w < h                                                   ? "portrait"
                        : static_cast<int64_t>(w) > 2 * static_cast<int64_t>(h) ? "ultrawide"
                                                                                : "landscape";
    Event e("/tv3/stats/emulator_activity");
    e.add("op", op)
        .add("status", "success")
        .add("resolution", std::to_string(w) + "x" + std::to_string(h))
        .add("resolution_type", shape)
        .add("cpu", std::to_string(confGetInstanceI32("cpus")))
        .add("ram", std::to_string(confGetInstanceI32("ram")))
        .add("gpu", g_cld.gpuName)
        .add("hypervisor", hypervisor());
    if (op == "init")
        e.add("glMode", std::to_string(rendererKind)).add("glRenderMode", std::to_string(configuredRendererKind));
    if (op == "vm_started") e.add("arg1", engineMode());
    e.add("arg2", bootKind()).add("arg3", extra);
    XLOGI(kLogModule, "Sending Client Boot Stats op : %s", op.c_str());
    e.send();
}

void cldSendEngineBootStats(const std::string& op, const std::string& arg3, const std::string& status) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    Event e("/tv3/stats/engine_activity");
    e.add("op", op)
        .add("status", status)
        .add("arg1", engineMode())
        .add("arg2", bootKind())
        .add("hypervisor", hypervisor());
    if (op == "first_app_displayed" || op == "init" || op == "vtx_state" || op == "graphics_init_failed")
        e.add("arg3", arg3);
    XLOGI(kLogModule, "Sending Engine Boot Stats op : %s", op.c_str());
    e.send();
}

int cldSendClientBootPromotionStats(const QString& bootBanners) {
    if (!cldStarted()) return cldDropped(__func__);
    // Both members carry the campaign name, as the cloud reads them.
    const std::string campaign = confGetString("tvx.campaign_name");
    const boost::json::object json{{"campaign_name", campaign}, {"exit_utm_campaign", campaign}};
    return Event("/tv4/stats/client_boot_promotion_stats")
        .add("campaign_json", boost::json::serialize(json))
        .add("boot_banners", bootBanners.toStdString())
        .send();
}
