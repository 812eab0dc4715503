// The cloud API calls: one request each from a fixed path, the configuration
// and the caller's values, handed to a dispatcher; the reply goes to the caller.
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <boost/json.hpp>

#include <sstream>

#include "appc/Appc.h"
#include "cld/CldInt.h"
#include "cld/CldUi.h"
#include "conf/Conf.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

// Turns each call into a request: a URL on the configured base, on a service base or from the
// caller, plus the call's own values, handed to a dispatcher that takes over the request and form.
// Plain form calls go through cldPostForm or cldPostFormTo; calls with special headers, bodies or
// replies build the request themselves. They test cldStarted() before they create one, and a
// dropped call never reaches its callback. The address lookup and the key-map fetch send a second
// request from inside the first one's reply.
constexpr int kLogModule = XLOG_MODULE_CLD;
// Names for the header switch of the form helpers: in cldPostFormTo true picks
// cldSetInstanceHeaders and false picks cldNewRequest.
constexpr bool kInstance = true;
constexpr bool kCommon = false;

const char* flag(bool value) { return value ? "true" : "false"; }

QString onBase(const char* path) { return g_cld.baseUrl + QString::fromLatin1(path); }

// The two texts are joined as they are, so a serviceBase that ends in a slash would put two
// slashes before the path.
QString onService(const std::string& serviceBase, const char* path) {
    return QString::fromStdString(serviceBase) + QString::fromLatin1(path);
}

// A value from a reply or the configuration inside a query: "&", "#" or "?" in it must not make a new field.
QString queryValue(const std::string& value) {
    // Letters, digits and "-", ".", "_", "~" stay; every other UTF-8 byte becomes %XX, so "a&b"
    // turns into "a%26b". The result is pure ASCII, which makes fromLatin1 exact. Encode single
    // values only: a whole query would lose its separators.
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(value)));
}

// The caller owns the returned form until it hands it to a dispatcher. Common is listed instead of
// a default label, so a compiler with switch warnings points here when a form set is added.
QUrlQuery* newSet(CldFormSet set) {
    switch (set) {
        case CldFormSet::Legacy: return cldAddLegacyFormFields();
        case CldFormSet::Launcher: return cldAddLauncherFormFields();
        case CldFormSet::Common: break;
    }
    return cldAddCommonFormFields();
}

// setRawHeader replaces a header of the same name, so this belongs after cldNewRequest, where
// nothing set earlier can win over the token.
void setBearer(QNetworkRequest* request, const std::string& token) {
    request->setRawHeader("Authorization", QByteArray("Bearer ") + QByteArray::fromStdString(token));
}

int getWithToken(const QString& url, const std::string& token, CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    QNetworkRequest* request = cldNewRequest(url);
    setBearer(request, token);
    return cldSendGet(request, std::move(callback));
}

// The video calls' body: every item of the common set and the call's own, as string members in order.
int postVideoJson(const QString& url, const std::string& token, CldFields fields, bool addTags, bool isMoment,
                  CldResponseCallback callback) {
    // Both video calls end here. The form never leaves this method: it only collects the fields,
    // and the dispatcher gets the finished JSON text, so the unique_ptr frees the form on return.
    if (!cldStarted()) return cldDropped(__func__);
    QNetworkRequest* request = cldNewRequest(url);
    setBearer(request, token);
    request->setRawHeader("Content-Type", "application/json");
    std::unique_ptr<QUrlQuery> form(cldAddCommonFormFields());
    for (const auto& [key, value] : fields) cldFormAdd(form.get(), QString::fromLatin1(key), value);
    boost::json::object body;
    // FullyDecoded undoes the form's percent-encoding, so a title "50%" arrives in the JSON as
    // "50%" and not as "50%25". Assigning through the key means that a call's own field replaces
    // an item of the same name from the common set, because the call's fields were appended later.
    for (const auto& [key, value] : form->queryItems(QUrl::FullyDecoded)) body[key.toStdString()] = value.toStdString();
    // The tag goes out as an array of one string, and isMoment has no effect other than choosing
    // it.
    if (addTags) body["tags"] = boost::json::array{isMoment ? "moments" : "fullRecording"};
    std::ostringstream text;
    xjsonWritePretty(body, text);
    return cldSendPostJson(request, QByteArray::fromStdString(text.str()), std::move(callback));
}

// The currency calls' form: the caller's data text percent-encoded, then the install age.
int pebcoinData(const char* path, const std::string& data, int64_t installAge, CldResponseCallback callback) {
    // This encoding comes on top of the form's own, which keeps "%" as text: a "%3D" made here
    // travels as "%253D", and the server's form decoding yields "%3D" again. Dropping either step
    // changes what the server reads.
    return cldPostForm(path, kCommon, CldFormSet::Common,
                       {{"data", utlUrlEncode(data)}, {"player_install_age", std::to_string(installAge)}},
                       std::move(callback));
}

// Fills info in every case: a version code of -1 stands for an app that the cache does not know,
// or for no cache at all. The second reset throws away whatever a failed getUserApp may have
// written, so a caller may ignore the result and still send defined values.
bool userApp(const std::string& package, AppcAppInfo& info) {
    info = AppcAppInfo();
    info.versionCode = -1;
    AppcInstance* cache = appcGetInstance();
    if (cache == nullptr || cache->getUserApp(package, info) != 0) {
        info = AppcAppInfo();
        info.versionCode = -1;
        return false;
    }
    return true;
}

// The address lookup: one family's two services.
struct Lookup {
    // Only the pointer is kept and it is used when a reply arrives, so the text must outlive the
    // lookup; the callers pass string literals.
    const char* family;
    std::string primary;
    std::string fallback;
    CldAddressCallback onAddress;
};

// Goes round cldNewRequest, so the echo services do not get the common headers it would add. The
// raw pointer is taken over by the dispatcher.
QNetworkRequest* bareRequest(const std::string& url) {
    return new QNetworkRequest(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
}

// Both reply callbacks run after this method has returned, and the second may outlive the first.
// They share one heap copy of the lookup, which goes away with the last callback holding it.
int lookUp(Lookup lookup) {
    if (!cldStarted()) return cldDropped(__func__);
    auto shared = std::make_shared<Lookup>(std::move(lookup));
    return cldSendGetDirect(bareRequest(shared->primary), [shared](int error, const QByteArray& body) {
        if (error != 0) {
            XLOGE(kLogModule, "Error in receiving %s from %s : %d", shared->family, shared->primary.c_str(), error);
            cldSendGetDirect(bareRequest(shared->fallback), [shared](int fallbackError, const QByteArray& answer) {
                if (fallbackError != 0) {
                    XLOGE(kLogModule, "Error in receiving %s from %s : %d", shared->family, shared->fallback.c_str(),
                          fallbackError);
                    return;
                }
                if (shared->onAddress) shared->onAddress(answer.toStdString());
            });
        }
        // A failed first request also comes through here, after the fallback has been sent: its
        // body is empty, so onAddress gets "" at once and the fallback's answer in a later call.
        // The receiver must therefore accept two calls, and "" is all it gets when both services
        // fail.
        std::string address = QString::fromUtf8(body).toStdString();
        // An echo service may end its answer with a line feed, which would otherwise become part
        // of the address text.
        std::erase(address, '\n');
        if (shared->onAddress) shared->onAddress(address);
    });
}

// Seconds since 1970 from the reply's decimal text; 0 when it is none.
int64_t updateTime(const boost::json::object& info) {
    const boost::json::value* v = info.if_contains("last_updated_at");
    if (v == nullptr || !v->is_string()) return 0;
    const std::string text(v->get_string());
    // std::stoull alone would be too lenient: it skips leading blanks, reads "12a" as 12 and wraps
    // "-1" round to a huge number that would look newer than any file. Here all three give 0.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    try {
        const unsigned long long n = std::stoull(text);
        // The text can exceed the signed range: 10000000000000000000 still fits the unsigned type
        // and is cut to INT64_MAX. A text of 25 digits fits neither, makes stoull throw and ends
        // as 0.
        return n > static_cast<unsigned long long>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(n);
    } catch (const std::exception&) {
        return 0;
    }
}

// Second half of cldGetPackageCfgAsync, run as the reply callback of the info request. Each path
// either calls the callback once or passes it on to the file request, whose result then goes
// straight to the caller. An error of the info request is reported as -1 whatever its code was.
void onCfgInfo(int error, const QByteArray& body, int64_t cloudUpdateTime, const CldResponseCallback& callback) {
    if (error != 0) {
        if (callback) callback(-1, QByteArray());
        return;
    }
    boost::json::object reply;
    boost::system::error_code ec;
    boost::json::value doc = boost::json::parse(std::string_view(body.constData(), body.size()), ec);
    // With the error code argument a bad body does not throw. A body that is no JSON object leaves
    // the reply empty, so the lookups below find nothing and the test of "success" ends in -1.
    if (!ec && doc.is_object()) reply = doc.as_object();
    std::ostringstream text;
    xjsonWritePretty(reply, text);
    XLOGI(kLogModule, "%s", text.str().c_str());

    const boost::json::value* success = reply.if_contains("success");
    std::string url;
    int64_t updated = 0;
    if (const boost::json::value* info = reply.if_contains("cfg_file_url"); info != nullptr && info->is_object()) {
        if (const boost::json::value* normal = info->as_object().if_contains("normal");
            normal != nullptr && normal->is_string())
            url = std::string(normal->get_string());
        updated = updateTime(info->as_object());
    }
    // Only the JSON value true counts; the string "true" or the number 1 is treated like a missing
    // member.
    if (success == nullptr || !success->is_bool() || !success->get_bool()) {
        if (callback) callback(-1, QByteArray());
        return;
    }
    if (url.empty()) {
        if (callback) callback(0, QByteArray());
        return;
    }
    // An equal time counts as up to date: with 1700000000 on both sides nothing is fetched, with
    // 1700000001 in the reply the file is. A reply without a usable time has 0 here, so it leads
    // to no fetch for any cloudUpdateTime from 0 up.
    if (cloudUpdateTime >= updated) {
        XLOGFI(kLogModule, "Not fetching cfg as existing cfg already updated at {}", cloudUpdateTime);
        if (callback) callback(0, QByteArray());
        return;
    }
    // The file carries scripts and expressions: only from the product's own hosts, over https.
    const QUrl fileUrl(QString::fromStdString(url), QUrl::TolerantMode);
    // QUrl gives scheme and host in lower case, so "HTTPS" in the reply passes too. cldNewRequest
    // parses the same text in the same tolerant mode, so the host tested here is the host that
    // gets the request.
    if (fileUrl.scheme() != "https" || !cldHostMatches(g_cld.ownHosts, fileUrl.host())) {
        XLOGE(kLogModule, "%s: key-map file URL %s refused: not https on the product's hosts", __func__,
              cldLogUrl(fileUrl).toUtf8().constData());
        if (callback) callback(-1, QByteArray());
        return;
    }
    cldSendGet(cldNewRequest(QString::fromStdString(url)), callback);
}

}  // namespace

// Uses the standard alphabet with padding: "ab" becomes "YWI=". The result can hold "+", "/" and
// "=", so it needs percent-encoding before it goes into a query.
std::string cldBase64(const std::string& text) { return QByteArray::fromStdString(text).toBase64().toStdString(); }

// The fields are appended after the set's items and replace none of them: a key that the set
// already holds would be sent twice. The keys are read as Latin-1, so they should stay ASCII,
// while the values may be any UTF-8 text.
int cldPostFormTo(const QString& url, bool instanceHeaders, CldFormSet set, CldFields fields,
                  CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    QNetworkRequest* request = instanceHeaders ? cldSetInstanceHeaders(url) : cldNewRequest(url);
    QUrlQuery* form = newSet(set);
    for (const auto& [key, value] : fields) cldFormAdd(form, QString::fromLatin1(key), value);
    return cldSendPostForm(request, form, std::move(callback));
}

int cldGetConfUpdates(CldResponseCallback callback) {
    return cldPostForm("/loft_player/get_conf_updates", kCommon, CldFormSet::Common, {}, std::move(callback));
}

// Builds its form by hand because the form helpers only append, and here an item of the set has to
// be taken out first.
int cldGetCaCode(const std::string& imageName, CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    QNetworkRequest* request = cldNewRequest(onBase("/api/getcacode"));
    QUrlQuery* form = cldAddLegacyFormFields();
    // The set brings its own image name; the argument's is the one sent.
    form->removeQueryItem(QStringLiteral("image_name"));
    cldFormAdd(form, QStringLiteral("image_name"), imageName);
    return cldSendPostForm(request, form, std::move(callback));
}

// Both URLs are read before the first request goes out, so a change of the settings during a
// lookup does not affect its fallback.
int cldGetIpv4(CldAddressCallback onAddress) {
    return lookUp({"ipv4", confGetString("tvx.cloud_ipv4_url"), confGetString("tvx.cloud_ipv4_fallback_url"),
                   std::move(onAddress)});
}

int cldGetIpv6(CldAddressCallback onAddress) {
    return lookUp({"ipv6", confGetString("tvx.cloud_ipv6_url"), confGetString("tvx.cloud_ipv6_fallback_url"),
                   std::move(onAddress)});
}

int cldGetAppsImagePreference(CldResponseCallback callback) {
    return cldPostForm("/loft_player/get_apps_image_preference", kCommon, CldFormSet::Common,
                       {{"qlo_version", confGetString("tvx.launcher_version")}}, std::move(callback));
}

int cldCheckUpgrade(const std::string& osVersion, CldResponseCallback callback) {
    return cldPostForm("/tv3/check_upgrade", kInstance, CldFormSet::Legacy,
                       {{"installer_arch", "amd64"},
                        {"manual_check", "true"},
                        {"engine_mode", confGetBoolDefaultWhenEmpty("tvx.status.raw_mode", false) ? "raw" : "plus"},
                        {"os_ver", osVersion}},
                       std::move(callback));
}

int cldGetDefaultHomeLayout(CldResponseCallback callback) {
    return cldPostForm("/loft_player/get_default_home_layout", kCommon, CldFormSet::Common,
                       {{"location", "loft_player_topbar"}}, std::move(callback));
}

int cldClaimPebcoinRewards(const std::string& data, int64_t installAge, CldResponseCallback callback) {
    return pebcoinData("/loft_player/pebcoin/claim_rewards", data, installAge, std::move(callback));
}

int cldGetPebcoinGuestRewardData(const std::string& data, int64_t installAge, CldResponseCallback callback) {
    return pebcoinData("/loft_player/pebcoin/get_guest_reward_data", data, installAge, std::move(callback));
}

int cldGetPebcoinUserData(const std::string& data, int64_t installAge, CldResponseCallback callback) {
    return pebcoinData("/loft_player/pebcoin/get_user_data", data, installAge, std::move(callback));
}

// The data text is encoded twice for the wire as in pebcoinData, but this call sends the install
// date from the configuration where the others send an age.
int cldClaimPebcoinGiftCode(const std::string& data, const std::string& installedApps, CldResponseCallback callback) {
    return cldPostForm("/loft_player/pebcoin/claim_gift_code", kCommon, CldFormSet::Common,
                       {{"source", "loftplayer"},
                        {"data", utlUrlEncode(data)},
                        {"installed_apps", installedApps},
                        {"player_install_date", confGetString("tvx.install_date")}},
                       std::move(callback));
}

int cldLsgConnect(const std::string& streamerId, const std::string& appPackage, const std::string& streamType,
                  const std::string& agoraChannelId, bool isInitialConnect, CldResponseCallback callback) {
    return cldPostForm("/lsg/v1/connect", kInstance, CldFormSet::Common,
                       {{"streamer_id", streamerId},
                        {"app_pkg", appPackage},
                        {"is_initial_connect", flag(isInitialConnect)},
                        {"stream_type", streamType},
                        {"agora_channel_id", agoraChannelId}},
                       std::move(callback));
}

int cldLsgDisconnect(const std::string& streamerId, const std::string& streamType, const std::string& agoraChannelId,
                     CldResponseCallback callback) {
    return cldPostForm("/lsg/v1/disconnect", kInstance, CldFormSet::Common,
                       {{"streamer_id", streamerId}, {"stream_type", streamType}, {"agora_channel_id", agoraChannelId}},
                       std::move(callback));
}

int cldGetAppInfo(const std::string& package, CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    const std::string query = "?pkg=" + package + "&country=" + confGetString("tvx.country") +
                              "&include_fields=banner&locale=" + confGetString("tvx.locale");
    return cldSendGet(cldNewRequest(onBase("/app/info") + QString::fromStdString(query)), std::move(callback));
}

// The caller also wants the reply's headers, which cldPostForm has no callback for, so the form is
// filled here and goes to cldSendPostWithHeaders. The processor and memory values come from the
// instance's configuration and travel as decimal text.
int cldGetBootTimeData(const std::string& installedApps, int64_t daysSinceInstall, const std::string& hostUserAgent,
                       CldResponseCallback callback, CldHeadersCallback headersCallback) {
    if (!cldStarted()) return cldDropped(__func__);
    QNetworkRequest* request = cldNewRequest(onBase("/loft_player/get_boot_time_data"));
    QUrlQuery* form = cldAddCommonFormFields();
    for (const auto& [key, value] : CldFields{{"installed_apps", installedApps},
                                              {"host_user_agent", hostUserAgent},
                                              {"days_since_install", std::to_string(daysSinceInstall)},
                                              {"cpu", std::to_string(confGetInstanceI32("cpus"))},
                                              {"ram", std::to_string(confGetInstanceI32("ram"))}})
        cldFormAdd(form, QString::fromLatin1(key), value);
    return cldSendPostWithHeaders(request, form, std::move(callback), std::move(headersCallback));
}

int cldGetMimCloudInstanceSpecs(CldResponseCallback callback) {
    return cldPostForm("/loft_player/mim_cloud_instance_specs", kCommon, CldFormSet::Legacy, {}, std::move(callback));
}

// The caller gives the whole URL, so this goes through cldPostFormTo and does not touch the
// configured base.
int cldFetchInterstitialAds(const std::string& url, const std::string& installedApps, CldResponseCallback callback) {
    return cldPostFormTo(QString::fromStdString(url), kCommon, CldFormSet::Common,
                         {{"installed_apps", installedApps}, {"campaign_type", "interstitial_ads"}},
                         std::move(callback));
}

int cldGetDeviceProfileList(CldResponseCallback callback) {
    return cldPostForm(
        "/tv4/get_device_profile_list", kInstance, CldFormSet::Legacy,
        {{"ca_code", confGetInstanceString("device_country_code")}, {"country", confGetString("tvx.country")}},
        std::move(callback));
}

int cldGetAppPackageCustomInfo(CldResponseCallback callback) {
    return cldPostForm("/loft_player/app_package_custom_info", kCommon, CldFormSet::Common, {}, std::move(callback));
}

int cldGetExitPopupApps(const std::string& installedApps, CldResponseCallback callback) {
    return cldPostForm("/loft_player/get_exit_popup_apps", kCommon, CldFormSet::Common,
                       {{"installed_apps", installedApps}, {"campaign_type", "exit_popup"}}, std::move(callback));
}

int cldGetGuestAuth(const std::string& serviceBase, CldResponseCallback callback) {
    return cldPostFormTo(onService(serviceBase, "/accounts/auth/v2/guest-auth"), kCommon, CldFormSet::Common, {},
                         std::move(callback));
}

// One argument serves two grants. With an authorization code it goes out as "code", and the
// request asks for a refresh token and an access token together. Otherwise it goes out as
// "refresh_token" and only "token" is asked for, so the caller should keep the refresh token it
// has. Passing the wrong flag puts the text under the wrong key.
int cldGetLumioToken(const std::string& serviceBase, const std::string& codeOrRefreshToken, const std::string& clientId,
                     const std::string& clientSecret, bool isAuthorizationCode, CldResponseCallback callback) {
    const QString url = onService(serviceBase, "/accounts/oauth2/v1/token");
    if (isAuthorizationCode)
        return cldPostFormTo(url, kCommon, CldFormSet::Common,
                             {{"client_id", clientId},
                              {"client_secret", clientSecret},
                              {"grant_type", "code"},
                              {"token_type", "refresh_token token"},
                              {"code", codeOrRefreshToken}},
                             std::move(callback));
    return cldPostFormTo(url, kCommon, CldFormSet::Common,
                         {{"client_id", clientId},
                          {"client_secret", clientSecret},
                          {"grant_type", "refresh_token"},
                          {"token_type", "token"},
                          {"refresh_token", codeOrRefreshToken}},
                         std::move(callback));
}

int cldRevokeLumioToken(const std::string& serviceBase, const std::string& refreshToken, CldResponseCallback callback) {
    return cldPostFormTo(onService(serviceBase, "/accounts/oauth2/v1/revoke"), kCommon, CldFormSet::Common,
                         {{"token_type", "refresh_token"}, {"token", refreshToken}}, std::move(callback));
}

int cldGetLumioChannel(const std::string& serviceBase, const std::string& token, CldResponseCallback callback) {
    return getWithToken(onService(serviceBase, "/api/vid/v1/getChannel"), token, std::move(callback));
}

int cldGetPebcoinBalance(const std::string& serviceBase, const std::string& token, CldResponseCallback callback) {
    return getWithToken(onService(serviceBase, "/wallet/pebcoin/v1/check-balance"), token, std::move(callback));
}

int cldGetLumioUserInfo(const std::string& serviceBase, const std::string& token, CldResponseCallback callback) {
    return getWithToken(onService(serviceBase, "/accounts/users/v1/userinfo"), token, std::move(callback));
}

int cldGetLumioVideoInfo(const std::string& serviceBase, const std::string& token, const std::string& videoId,
                         CldResponseCallback callback) {
    // Only the id is encoded; the "?" and "=" of the fixed part have to stay as they are to form
    // the query.
    return getWithToken(onService(serviceBase, "/api/vid/v1/getVideoInfo?videoId=") + queryValue(videoId), token,
                        std::move(callback));
}

// Sends no token: the channel is named by the handle in the configuration. Each call asks for at
// most 100 entries, and the caller pages on by passing a cursor; an empty one still goes out, as a
// bare "cursor=".
int cldGetLumioVideoList(const std::string& serviceBase, const std::string& cursor, CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    const QString query = "?channelHandle=" + queryValue(confGetString("tvx.channel_handle")) + "&limit=100" +
                          "&cursor=" + queryValue(cursor);
    return cldSendGet(cldNewRequest(onService(serviceBase, "/api/vid/v1/getVideoList") + query), std::move(callback));
}

int cldCreateLumioVideo(const std::string& serviceBase, const std::string& token, const std::string& appPackageName,
                        const std::string& appName, const std::string& title, bool isMoment,
                        CldResponseCallback callback) {
    return postVideoJson(onService(serviceBase, "/api/vid/v1/createVideo"), token,
                         {{"mimeType", "video/mp4"},
                          {"creatorPlatform", "TV5"},
                          {"appPackageName", appPackageName},
                          {"appName", appName},
                          {"title", title}},
                         true, isMoment, std::move(callback));
}

int cldUpdateLumioVideo(const std::string& serviceBase, const std::string& token, const std::string& videoId,
                        const std::string& state, const std::string& title, CldResponseCallback callback) {
    // The first false leaves the tags out, so the second, isMoment, is not looked at.
    return postVideoJson(onService(serviceBase, "/api/vid/v1/updateVideo"), token,
                         {{"state", state}, {"videoId", videoId}, {"title", title}}, false, false, std::move(callback));
}

int cldGetPackageCfgAsync(int parserVersion, const std::string& package, int64_t cloudUpdateTime,
                          CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    AppcAppInfo info;
    // The result is ignored on purpose of the -1 that userApp leaves behind: a package that is not
    // installed is still asked for, with "-1" as its version code.
    userApp(package, info);
    QNetworkRequest* request = cldNewRequest(onBase("/get_cfg_info"));
    QUrlQuery* form = cldAddLegacyFormFields();
    for (const auto& [key, value] : CldFields{{"country", confGetString("tvx.country")},
                                              {"parser_version", std::to_string(parserVersion)},
                                              {"package_name", package},
                                              {"package_version_code", std::to_string(info.versionCode)}})
        cldFormAdd(form, QString::fromLatin1(key), value);
    // The caller's callback does not see this first reply. It is kept in the closure together with
    // the time to compare, and onCfgInfo decides whether it gets an immediate result or that of
    // the file request.
    return cldSendPostForm(request, form,
                           [callback = std::move(callback), cloudUpdateTime](int error, const QByteArray& body) {
                               onCfgInfo(error, body, cloudUpdateTime, callback);
                           });
}

int cldGetPromotions(int height, int width, const std::vector<std::string>& packages, const std::string& package,
                     CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    // App labels come from the guest: the texts are written by the JSON library, never pasted together.
    boost::json::array apps;
    // Each known app adds an object with one member, its package as the key and its label as the
    // value, as in [{"com.a":"A"}]. Packages that the cache does not know are left out, so the
    // array can be shorter than the list, or empty.
    for (const std::string& p : packages) {
        AppcAppInfo info;
        if (userApp(p, info)) apps.push_back(boost::json::object{{p, info.appLabel}});
    }
    const boost::json::object campaign{{"campaign_name", confGetString("tvx.campaign_name")},
                                       {"exit_utm_campaign", confGetString("tvx.exit_utm_campaign")}};
    QNetworkRequest* request = cldSetInstanceHeaders(onBase("/tv3/promotions"));
    QUrlQuery* form = cldAddLegacyFormFields();
    // The method takes the height first, but the text has the width first: a call with (1080,
    // 1920) sends "1920x1080" and "landscape". A square screen counts as "portrait". Fields
    // without a value are sent empty and not left out.
    for (const auto& [key, value] : CldFields{{"campaign_json", boost::json::serialize(campaign)},
                                              {"installed_apps", boost::json::serialize(apps)},
                                              {"all_installed_apps", ""},
                                              {"resolution", std::to_string(width) + "x" + std::to_string(height)},
                                              {"resolution_type", width > height ? "landscape" : "portrait"},
                                              {"discord_version", ""},
                                              {"samsung_store_present", "false"},
                                              {"package", package}})
        cldFormAdd(form, QString::fromLatin1(key), value);
    return cldSendPostForm(request, form, std::move(callback));
}

// Returns nothing, so the caller cannot tell a dropped call from a queued one by the result.
void cldGetSupportLinks(CldResponseCallback callback) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    // On the service base: a bare path would reach no host unless the CDN list names it.
    QNetworkRequest* request = cldSetInstanceHeaders(onBase("/loft_player/get_support_links"));
    // Starts from an empty form and not from one of the sets, so the oem and the player version
    // are all the form carries.
    auto* form = new QUrlQuery;
    cldFormAdd(form, QStringLiteral("oem"), "vrd");
    cldFormAdd(form, QStringLiteral("player_version"), cldProductVersion());
    cldSendPostForm(request, form, std::move(callback));
}

int cldTranslateImage(const QByteArray& jpegBytes, CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    QNetworkRequest* request = cldSetInstanceHeaders(onBase("/translate/postimage"));
    // Keeps the language alone: "en-US" becomes "en". An empty setting stays empty, since substr
    // from position 0 does not throw.
    const std::string locale = confGetString("tvx.locale").substr(0, 2);
    const std::string guid = confGetString("tvx.guid");
    QCryptographicHash md5(QCryptographicHash::Md5);
    // The digest covers the image's base64 text, the guid and the shared text, joined in this
    // order without separators. The server can only arrive at the same token from the same bytes,
    // so the order and the base64 step must stay, although the file part below carries the raw
    // image.
    md5.addData(jpegBytes.toBase64());
    // This is the same string that goes out as the "guid" field; reading the setting once keeps
    // the two from differing.
    md5.addData(QByteArray::fromStdString(guid));
    md5.addData(QByteArray::fromStdString(confGetString("tvx.cloud_translate_secret")));
    const QString token = QString::fromLatin1(md5.result().toHex());
    std::vector<CldMultipartField> fields = {{"locale", QString::fromStdString(locale)},
                                             {"oem", "vrd"},
                                             {"guid", QString::fromStdString(guid)},
                                             {"prod_ver", cldProductVersion()},
                                             {"token", token}};
    std::vector<CldFilePart> files = {{jpegBytes, "inputImage", "image/jpg", "image.jpg"}};
    return cldSendMultipart(request, std::move(files), std::move(fields), std::move(callback));
}

// The file is read before the request is created, so the early return has nothing to free. On -1
// the callback is not called, and the caller has to handle the failure from the result.
int cldUploadFile(const std::string& url, const std::string& filePath, CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    const QString path = QString::fromStdString(filePath);
    QFile file(path);
    XLOGFI(kLogModule, "File size: {}", file.exists() ? file.size() : 0);
    if (!file.open(QIODevice::ReadOnly)) {
        XLOGI(kLogModule, "Error opening file:%s", file.errorString().toUtf8().constData());
        return -1;
    }
    // Holds the whole file in memory, so its size matters. In return the file is closed before the
    // upload starts, and the upload no longer depends on it.
    const QByteArray body = file.readAll();
    file.close();
    QNetworkRequest* request = cldNewRequest(QString::fromStdString(url));
    std::vector<CldMultipartField> fields = {{"locale", QString::fromStdString(confGetString("tvx.locale"))},
                                             {"oem", "vrd"},
                                             {"guid", QString::fromStdString(confGetString("tvx.guid"))},
                                             {"prod_ver", cldProductVersion()}};
    // The local path stays on this machine: the server gets the file's name only.
    std::vector<CldFilePart> files = {{body, "file", "video/mp4", QFileInfo(path).fileName()}};
    return cldSendMultipart(request, std::move(files), std::move(fields), std::move(callback));
}
