// Statistics with cloud paths of their own: form POSTs on the common set, the
// JSON-carrying usage and live-stream events, the wallet service's notification
// and the quest report.
#include <QNetworkRequest>
#include <QUrlQuery>

#include <boost/json.hpp>

#include <sstream>

#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_CLD;
// Names for the second argument of cldPostForm, so that a call shows which of the two kinds it
// uses instead of a bare true or false.
constexpr bool kInstance = true;
constexpr bool kCommon = false;

// Per-user registry key, read under HKEY_CURRENT_USER, from which cldSendServicesNotifyStats takes
// the wallet's host and token.
const std::string kWalletKey = "Software\\Tarvix_vrd";

}  // namespace

// Mixes the caller's values with launcher and campaign values read from the configuration at the
// time of the call. The parameters are nearly all strings and stand in another order than the form
// fields, so two swapped arguments still compile; match them by field name when changing either
// list.
int cldSendAppInstallStatsV2(const std::string& eventType, const std::string& appPackage, int versionCode,
                             const std::string& versionName, const std::string& appLabel, const std::string& source,
                             const std::string& sourceExtraData, const std::string& attemptId,
                             const std::string& eventStatus, const std::string& eventStatusCode,
                             const std::string& installType, const std::string& arg1) {
    // Tested before the feature switch, so a call made before the start is reported through
    // cldDropped even when the feature is off.
    if (!cldStarted()) return cldDropped(__func__);
    // With the switch off no form is built. The caller gets -1, which therefore does not have to
    // mean a network failure.
    if (!confGetBool("tvx.feature.app_install_stats")) return -1;
    return cldPostForm("/loft_player/appinstall_stats_v2", kInstance, CldFormSet::Common,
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

// Has no start check of its own and hands back whatever cldPostForm returns. Empty arguments are
// still listed as fields, not left out.
int cldSendSettingStats(const std::string& eventType, const std::string& subEventType, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4,
                        const std::string& arg5, const std::string& appPackage) {
    return cldPostForm("/loft_player/setting_stats", kCommon, CldFormSet::Common,
                       {{"event_type", eventType},
                        {"sub_event_type", subEventType},
                        {"arg1", arg1},
                        {"arg2", arg2},
                        {"arg3", arg3},
                        {"arg4", arg4},
                        {"arg5", arg5},
                        {"app_package", appPackage}});
}

// The package goes out as "app_pkg" here, while the settings and install statistics call it
// "app_package"; the field names belong to the endpoint and cannot be unified on this side alone.
int cldSendDisplayAdStats(const std::string& eventType, const std::string& appPackage, const std::string& arg1,
                          const std::string& arg2, const std::string& arg3, const std::string& arg4) {
    return cldPostForm("/loft_player/display_ad_stats", kCommon, CldFormSet::Common,
                       {{"event_type", eventType},
                        {"app_pkg", appPackage},
                        {"arg1", arg1},
                        {"arg2", arg2},
                        {"arg3", arg3},
                        {"arg4", arg4}});
}

// Shares its path with cldSendAdPromotionStats but posts with kInstance and adds the source, hash
// tags, position and image URL; it carries no package name.
int cldSendPromotionStats(const std::string& source, const std::string& hashTags, const std::string& eventType,
                          const std::string& promotionAction, const std::string& appPosition,
                          const std::string& promotionActionValue, const std::string& promotionTypeId,
                          const std::string& appImageUrl, const std::string& appLabel) {
    return cldPostForm("/loft_player/promotionstats", kInstance, CldFormSet::Common,
                       {{"source", source},
                        {"hash_tags", hashTags},
                        {"event_type", eventType},
                        {"promotion_action", promotionAction},
                        {"app_position", appPosition},
                        {"promotion_action_value", promotionActionValue},
                        {"promotion_type_id", promotionTypeId},
                        {"app_image_url", appImageUrl},
                        {"app_label", appLabel}});
}

// The counterpart of cldSendPromotionStats on the same path: posted with kCommon, with the package
// name and without the source, hash tags, position and image. The type id is the second parameter
// here but the seventh there.
int cldSendAdPromotionStats(const std::string& eventType, const std::string& promotionTypeId,
                            const std::string& promotionAction, const std::string& promotionActionValue,
                            const std::string& appLabel, const std::string& appPackage) {
    return cldPostForm("/loft_player/promotionstats", kCommon, CldFormSet::Common,
                       {{"event_type", eventType},
                        {"promotion_action", promotionAction},
                        {"promotion_action_value", promotionActionValue},
                        {"promotion_type_id", promotionTypeId},
                        {"app_label", appLabel},
                        {"app_package", appPackage}});
}

// Of the values, data alone goes through utlUrlEncode before it joins the form; arg1 to arg4 are
// passed on as given. Callers hand data over unencoded.
int cldSendPebcoinStats(const std::string& eventType, const std::string& data, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4) {
    return cldPostForm("/loft_player/pebcoin/stats", kInstance, CldFormSet::Common,
                       {{"event_type", eventType},
                        {"data", utlUrlEncode(data)},
                        {"arg1", arg1},
                        {"arg2", arg2},
                        {"arg3", arg3},
                        {"arg4", arg4}});
}

// Wraps the one event in a JSON array and sends that text as the single form field "events". Event
// "start" with data "x" gives [{"event_data":"x","event":"start"}], apart from the white space.
int cldSendLiveStreamStats(const std::string& event, const std::string& eventData, const std::string& appPackage,
                           const std::string& streamerId, const std::string& streamType,
                           const std::string& gameRoomId) {
    boost::json::object o;
    // The data is stored as a JSON string, not parsed: {"a":1} arrives as text with its quotes
    // escaped. Without data the key is absent rather than empty.
    if (!eventData.empty()) o["event_data"] = eventData;
    o["event"] = event;
    std::ostringstream events;
    xjsonWritePretty(boost::json::array{o}, events);
    return cldPostForm("/lsg/v1/stats", kInstance, CldFormSet::Common,
                       {{"events", events.str()},
                        {"app_pkg", appPackage},
                        {"streamer_id", streamerId},
                        {"stream_type", streamType},
                        {"game_room_id", gameRoomId}});
}

// Goes to the wallet's host instead of the usual base URL, so it builds its own request, headers
// and JSON body rather than using cldPostForm. Host and token are checked before anything is
// allocated.
int cldSendServicesNotifyStats(const std::string& eventName, const std::string& source,
                               const std::string& triggerPoint) {
    if (!cldStarted()) return cldDropped(__func__);
    // The configured host is the fallback for a missing registry value.
    const std::string host =
        xregGetString(WIN_HKEY_CURRENT_USER, kWalletKey, "LumioHost", confGetString("tvx.cloud_wallet_host"));
    const QUrl hostUrl(QString::fromStdString(host), QUrl::TolerantMode);
    if (hostUrl.scheme() != "https" || hostUrl.host().isEmpty()) {
        XLOGW(kLogModule, "%s: the wallet host %s is not an https URL; nothing sent", __func__,
              cldLogUrl(hostUrl).toUtf8().constData());
        return -1;
    }
    // The authorization is the wallet installation's or a configured one; none is built in.
    const std::string token =
        xregGetString(WIN_HKEY_CURRENT_USER, kWalletKey, "LumioToken", confGetString("tvx.cloud_wallet_token"));
    if (token.empty()) {
        XLOGW(kLogModule, "%s: no wallet authorization configured; nothing sent", __func__);
        return -1;
    }
    // Allocated after the last early return, so none of those has a request to free. The path is
    // appended as plain text: the host must come without a trailing slash, or the URL gets two in
    // a row.
    auto* request = new QNetworkRequest(QUrl(QString::fromStdString(host + "/notify/v1/stats"), QUrl::TolerantMode));
    // Version 1.2 and guid abc give "Tarvix/1.2/abc gzip".
    request->setRawHeader("User-Agent", QByteArray("Tarvix/") + cldProductVersion() + "/" +
                                            QByteArray::fromStdString(confGetString("tvx.guid")) + " gzip");
    request->setRawHeader("Content-Type", "application/json");
    request->setRawHeader("Authorization", QByteArray::fromStdString(token));
    // The three guid and version pairs come from different places: this product's from the
    // configuration and cldProductVersion, the others from the registry. A value that is not found
    // there is sent as an empty string, so the set of keys stays the same.
    boost::json::object entry;
    entry["event_name"] = eventName;
    entry["tv5_guid"] = confGetString("tvx.guid");
    entry["qlo_guid"] = utlGetQelmoraRegString("guid", "");
    entry["wallet_guid"] = xregGetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\TarvixServices", "Guid", "");
    entry["tv5_version"] = cldProductVersion();
    entry["qlo_version"] = utlGetQelmoraRegString("version", "");
    // Read from the uninstall entry, not from the key that holds the guid, so one of the two can
    // be empty while the other is filled.
    entry["wallet_version"] =
        xregGetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TarvixServices",
                      "DisplayVersion", "");
    entry["geo"] = confGetString("tvx.country");
    entry["lang"] = confGetString("tvx.locale");
    entry["source"] = source;
    entry["trigger_point"] = triggerPoint;
    // The service gets an object whose "data" is an array, here with one entry: {"data":[{...}]}.
    const boost::json::object body{{"data", boost::json::array{entry}}};
    cldBeginRequest();
    // No callback is passed, so the 0 below says that the request was handed over, not that the
    // service accepted it.
    cldSendPostNoReply(request, boost::json::serialize(body));
    return 0;
}

// Sends the completed rule as a GET with its values in the query; the reply goes to the callback,
// which is moved into cldSendGet.
int cldSendQuestRuleComplete(const std::string& path, const std::string& questName, const std::string& ruleId,
                             const std::string& appPackage, const std::string& usageTime,
                             const std::string& userInteractions, const std::string& usageData,
                             CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    // The values come from the guest's quest: every one fully encoded, none can add a parameter.
    QUrlQuery query;
    for (const auto& [key, value] : CldFields{{"prod_ver", cldProductVersion()},
                                              {"email", confGetString("tvx.tarvix_account_id")},
                                              {"quest_name", questName},
                                              {"rule_id", ruleId},
                                              {"app_pkg", appPackage},
                                              {"usage_time", usageTime},
                                              {"user_interactions", userInteractions},
                                              {"usage_data", usageData},
                                              {"guid", confGetString("tvx.guid")}})
        cldFormAdd(&query, QString::fromLatin1(key), value);
    // The path is joined to the base URL as text. setQuery then replaces the whole query, so
    // parameters written into the path would be lost.
    QUrl url(g_cld.baseUrl + QString::fromStdString(path), QUrl::TolerantMode);
    // cldFormEncode has already encoded the text; strict mode keeps QUrl from repairing it a
    // second time, as tolerant mode would.
    url.setQuery(QString::fromLatin1(cldFormEncode(query)), QUrl::StrictMode);
    // Fully encoded, because the default string form decodes some of the percent sequences again.
    auto* request = cldNewRequest(url.toString(QUrl::FullyEncoded));
    // The account id, the guid and the usage data are left out of this line.
    XLOGFI(kLogModule, "cldSendQuestRuleComplete: {}, usage_time: {} and interections: {}", appPackage, usageTime,
           userInteractions);
    return cldSendGet(request, std::move(callback));
}

// Takes a complete URL, not a path below the base URL, and posts a form to which it adds no
// fields. The empty callback means that the caller learns nothing of the reply.
int cldPostWithUserAgent(const std::string& url, const std::string& userAgent) {
    if (!cldStarted()) return cldDropped(__func__);
    QNetworkRequest* request = cldNewRequest(url);
    // Redirects are followed except from https to http.
    request->setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Set after cldNewRequest, so it replaces a User-Agent the request may already have.
    request->setRawHeader("User-Agent", QByteArray::fromStdString(userAgent));
    return cldSendPostForm(request, new QUrlQuery, CldResponseCallback());
}
