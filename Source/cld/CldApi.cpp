// Start-up calls and statistics with paths of their own that are plain form
// POSTs on the common sets.
#include <QNetworkRequest>
#include <QUrlQuery>

#include "cld/CldInt.h"
#include "conf/Conf.h"

void cldGetConfUpdates(CldResponseCallback callback) {
    cldPostForm("/loft_player/get_conf_updates", false, CldFormSet::Common, {}, std::move(callback));
}

void cldGetCaCode(const std::string& imageName, CldResponseCallback callback) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    QNetworkRequest* request = cldNewRequest(g_cld.baseUrl + "/api/getcacode");
    QUrlQuery* form = cldAddLegacyFormFields();
    // The set brings its own image name; the argument's is the one sent.
    form->removeQueryItem(QStringLiteral("image_name"));
    cldFormAdd(form, QStringLiteral("image_name"), imageName);
    cldSendPostForm(request, form, std::move(callback));
}

int cldSendAppInstallStatsV2(const std::string& eventType, const std::string& appPackage, int versionCode,
                             const std::string& versionName, const std::string& appLabel, const std::string& source,
                             const std::string& sourceExtraData, const std::string& attemptId,
                             const std::string& eventStatus, const std::string& eventStatusCode,
                             const std::string& installType, const std::string& arg1) {
    if (!cldStarted()) return cldDropped(__func__);
    if (!confGetBool("tvx.feature.app_install_stats")) return -1;
    return cldPostForm("/loft_player/appinstall_stats_v2", true, CldFormSet::Common,
                       {{"app_package", appPackage},
                        {"app_versionCode", std::to_string(versionCode)},
                        {"app_versionName", versionName},
                        {"app_install_type", installType},
                        {"source", source},
                        {"event_type", eventType},
                        {"app_label", appLabel},
                        {"attempt_id", attemptId},
                        {"event_status", eventStatus},
                        {"event_status_code", eventStatusCode},
                        {"source_extra_data", sourceExtraData},
                        {"launcher_version", confGetString("tvx.launcher_version")},
                        {"launcher_guid", confGetString("tvx.launcher_guid")},
                        {"arg1", arg1},
                        {"campaign_name", confGetString("tvx.campaign_name")}});
}

int cldSendSettingStats(const std::string& eventType, const std::string& subEventType, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4,
                        const std::string& arg5, const std::string& appPackage) {
    return cldPostForm("/loft_player/setting_stats", false, CldFormSet::Common,
                       {{"event_type", eventType},
                        {"sub_event_type", subEventType},
                        {"arg1", arg1},
                        {"arg2", arg2},
                        {"arg3", arg3},
                        {"arg4", arg4},
                        {"arg5", arg5},
                        {"app_package", appPackage}});
}
