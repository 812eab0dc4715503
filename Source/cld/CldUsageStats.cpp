// The usage and camera statistics, a unit of their own: tests of the player replace them alone.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_CLD;
constexpr bool kInstance = true;
constexpr bool kCommon = false;
}  // namespace

// Packs one usage record into a JSON array and sends it as text in the form field "usage_report",
// beside fields about the machine and campaign.
int cldSendAppUsageStats(const std::string& package, int64_t activeSecs, int64_t inactiveSecs,
                         const std::string& event) {
    if (!cldStarted()) return cldDropped(__func__);
    // int64_t and qint64 can be different types of the same size; the casts pick the qint64
    // constructor of QJsonValue, where the call could otherwise be ambiguous.
    QJsonObject record{{"record_type", "app_usage"},
                       {"app_package", QString::fromStdString(package)},
                       {"record_active_duration_secs", static_cast<qint64>(activeSecs)},
                       {"record_inactive_duration_secs", static_cast<qint64>(inactiveSecs)},
                       {"action_trigger", QString::fromStdString(event)}};
    // An array even for one record: 60 active seconds appear as [{...
    // "record_active_duration_secs": 60 ...}], indented over several lines.
    const std::string report = QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Indented).toStdString();
    XLOGFD(kLogModule, "cldSendAppUsageStats: {}", report);
    // The ad id is read as an instance value, the campaign name as a global one.
    return cldPostForm("/loft_player/send_usage_stats", kInstance, CldFormSet::Common,
                       {{"android_google_ad_id", confGetInstanceString("android_google_ad_id")},
                        {"os", QSysInfo::prettyProductName().toStdString()},
                        {"campaign_name", confGetString("tvx.campaign_name")},
                        {"usage_report", report}});
}

// Returns nothing: the result of cldPostForm is dropped, so a caller cannot tell whether the post
// was accepted. The version code is already text here, unlike the integer of
// cldSendAppInstallStatsV2.
void cldSendCameraStats(const std::string& eventType, const std::string& subEventType, const std::string& package,
                        const std::string& versionCode, const std::string& arg1, const std::string& arg2,
                        const std::string& arg3, const std::string& arg4, const std::string& arg5,
                        const std::string& arg6, const std::string& arg7) {
    cldPostForm("/loft_player/camera_stats", kCommon, CldFormSet::Common,
                {{"event_type", eventType},
                 {"sub_event_type", subEventType},
                 {"app_package", package},
                 {"app_versionCode", versionCode},
                 {"arg1", arg1},
                 {"arg2", arg2},
                 {"arg3", arg3},
                 {"arg4", arg4},
                 {"arg5", arg5},
                 {"arg6", arg6},
                 {"arg7", arg7}});
}
