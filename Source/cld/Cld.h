// The cloud client: every HTTP request of the player, on one thread of its own
// (`CldThread`) that owns the module's one network manager, with the common
// headers and form sets, the CDN rewrite of cached paths, the decoding of
// compressed replies and the statistics senders built on them.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QNetworkRequest;
class QUrlQuery;

// Called once, on the cloud thread, when the reply has finished: (0, body) on
// success; on failure an empty body with the reply's network error code (GET
// dispatchers) or -1 (POST dispatchers). Never called for a request abandoned
// at shutdown.
using CldResponseCallback = std::function<void(int, const QByteArray&)>;
// The reply headers of cldSendPostWithHeaders (name to value; a repeated name keeps the last).
using CldHeadersCallback = std::function<void(int, const QMap<QString, QString>&)>;
// Download progress: status 115 with (total, received), true aborts; 0 with the
// file's size twice on completion; -1 with zeros on failure.
using CldDownloadCallback = std::function<bool(int, qint64, qint64)>;

struct CldFilePart {
    QByteArray body;
    QString name;
    QString contentType;
    QString fileName;
};
using CldMultipartField = std::pair<QString, QString>;

// Starts the client: the thread, its network manager (made before this
// returns, so no early request is lost) and the one fetch of the CDN list. 0.
int cldInit(const std::string& vmName, bool warmBoot);
// Waits up to 1000 ms for pending requests, then ends the thread's event loop.
void cldDeinit();
// The HTTP status of the last reply that stores it (0 when it carried none).
int cldGetLastHttpStatusCode();
void cldBeginRequest();
void cldEndRequest();

// A new request for the URL (tolerant parsing) with the common headers; the
// identity headers go only to the product's own hosts.
QNetworkRequest* cldNewRequest(const QString& url);
QNetworkRequest* cldNewRequest(const std::string& url);
// cldNewRequest plus the instance headers (own hosts only, as above).
QNetworkRequest* cldSetInstanceHeaders(const QString& url);
void cldSetCommonHeaders(QNetworkRequest* request);

// Dispatchers: callable on any thread; each takes over the request (and form),
// returns 0 and reports only through its callbacks.
int cldSendGetDirect(QNetworkRequest* request, CldResponseCallback callback);
int cldSendGet(QNetworkRequest* request, CldResponseCallback callback);
int cldSendGetDecoded(QNetworkRequest* request, CldResponseCallback callback);
int cldSendPostForm(QNetworkRequest* request, QUrlQuery* form, CldResponseCallback callback);
int cldSendPostWithHeaders(QNetworkRequest* request, QUrlQuery* form, CldResponseCallback callback,
                           CldHeadersCallback headersCallback);
int cldSendPostJson(QNetworkRequest* request, QByteArray body, CldResponseCallback callback);
int cldSendMultipart(QNetworkRequest* request, std::vector<CldFilePart> files, std::vector<CldMultipartField> fields,
                     CldResponseCallback callback);
// The caller counts the request in first (cldBeginRequest).
void cldSendPostNoReply(QNetworkRequest* request, std::string body);
int cldDownloadFile(const std::string& url, const std::string& filePath, CldDownloadCallback callback);

int cldGetUrlAsync(const std::string& url, CldResponseCallback callback);
int cldGetCompressedAsync(const std::string& url, CldResponseCallback callback);
int cldGetWithUserAgent(const std::string& url, const std::string& userAgent, CldResponseCallback callback);

// The CDN list fetch that cldInit's start-up worker makes; 0.
int cldGetCDNCachedApis();
int cldGetCdnHost(CldResponseCallback callback);

// Form sets: a new heap form with the set's items, for the caller to extend and
// hand to a dispatcher.
QUrlQuery* cldAddCommonFormFields();
QUrlQuery* cldAddLegacyFormFields();
QUrlQuery* cldAddLauncherFormFields();
// Appends one item holding exactly `value` ('%' in it is kept as text).
void cldFormAdd(QUrlQuery* form, const QString& key, const std::string& value);
// The form as a request body: every byte but the unreserved ones percent-encoded ('+' as %2B).
QByteArray cldFormEncode(const QUrlQuery& form);
// `url` followed by the web-page query (values unencoded).
std::string cldGetCommonUrlQuery(const std::string& url, bool mapChineseLocale);

// Reply decoding by the Content-Encoding text, last coding first. A corrupt or
// cut-short body, or one that decodes past 64 MiB, is a failure: empty result
// and *ok false.
QByteArray cldDecodeBody(const QByteArray& body, const QString& contentEncoding, bool* ok = nullptr);
QByteArray cldGzipDecompress(const QByteArray& body, bool* ok = nullptr);
// The HTTP "deflate" coding (zlib-wrapped).
QByteArray cldDeflateDecompress(const QByteArray& body, bool* ok = nullptr);
QByteArray cldBrotliDecompress(const QByteArray& body, bool* ok = nullptr);
constexpr qsizetype CLD_DECODED_BODY_MAX = 64 * 1024 * 1024;

// "/tv3/stats/engine_activity"; `arg3` is sent only for some operations.
void cldSendEngineBootStats(const std::string& op, const std::string& arg3, const std::string& status);
// The sign-in statistics; the address is logged as "xxxxx".
void cldSendTarvixLoginCompletedStats(const std::string& emailId);
// "/tv3/stats/emulator_activity": the frame's shape, the machine, and the renderer modes for "init".
void cldSendClientBootStats(const std::string& op, int rendererKind, int configuredRendererKind,
                            const std::string& extra);
int cldSendSilentBootTimerStats(int duration);
// The boot banners shown, a JSON array text.
int cldSendClientBootPromotionStats(const QString& bootBanners);
void cldSendAndroidAdsStats(std::string eventType, std::string argument);
int cldGetConfUpdates(CldResponseCallback callback);
int cldGetCaCode(const std::string& imageName, CldResponseCallback callback);
// The host's public address from an IP-echo service, a second service when the
// first fails. `onAddress` runs on the cloud thread with each value the lookup
// settles on (empty after the first service failed, until the second answers).
using CldAddressCallback = std::function<void(const std::string&)>;
int cldGetIpv4(CldAddressCallback onAddress);
int cldGetIpv6(CldAddressCallback onAddress);

// The cloud API calls: one request each, the reply to the callback on the cloud thread; 0 once queued.
int cldGetAppsImagePreference(CldResponseCallback callback);
int cldCheckUpgrade(const std::string& osVersion, CldResponseCallback callback);
int cldGetDefaultHomeLayout(CldResponseCallback callback);
int cldClaimPebcoinRewards(const std::string& data, int64_t installAge, CldResponseCallback callback);
int cldLsgConnect(const std::string& streamerId, const std::string& appPackage, const std::string& streamType,
                  const std::string& agoraChannelId, bool isInitialConnect, CldResponseCallback callback);
int cldLsgDisconnect(const std::string& streamerId, const std::string& streamType, const std::string& agoraChannelId,
                     CldResponseCallback callback);
int cldGetAppInfo(const std::string& package, CldResponseCallback callback);
int cldGetBootTimeData(const std::string& installedApps, int64_t daysSinceInstall, const std::string& hostUserAgent,
                       CldResponseCallback callback, CldHeadersCallback headersCallback);
int cldGetLumioChannel(const std::string& serviceBase, const std::string& token, CldResponseCallback callback);
int cldGetMimCloudInstanceSpecs(CldResponseCallback callback);
int cldFetchInterstitialAds(const std::string& url, const std::string& installedApps, CldResponseCallback callback);
int cldGetDeviceProfileList(CldResponseCallback callback);
int cldGetGuestAuth(const std::string& serviceBase, CldResponseCallback callback);
int cldGetPebcoinBalance(const std::string& serviceBase, const std::string& token, CldResponseCallback callback);
int cldGetPebcoinGuestRewardData(const std::string& data, int64_t installAge, CldResponseCallback callback);
int cldGetPebcoinUserData(const std::string& data, int64_t installAge, CldResponseCallback callback);
int cldCreateLumioVideo(const std::string& serviceBase, const std::string& token, const std::string& appPackageName,
                        const std::string& appName, const std::string& title, bool isMoment,
                        CldResponseCallback callback);
int cldGetLumioToken(const std::string& serviceBase, const std::string& codeOrRefreshToken, const std::string& clientId,
                     const std::string& clientSecret, bool isAuthorizationCode, CldResponseCallback callback);
int cldGetLumioUserInfo(const std::string& serviceBase, const std::string& token, CldResponseCallback callback);
int cldGetLumioVideoList(const std::string& serviceBase, const std::string& cursor, CldResponseCallback callback);
int cldGetAppPackageCustomInfo(CldResponseCallback callback);
// The key-map file of the package: asks for its info, then fetches the file only
// when the cloud's copy is newer than `cloudUpdateTime` (seconds since 1970) and
// its URL is https on the product's hosts. (0, empty) means nothing to fetch.
int cldGetPackageCfgAsync(int parserVersion, const std::string& package, int64_t cloudUpdateTime,
                          CldResponseCallback callback);
int cldGetPromotions(int height, int width, const std::vector<std::string>& packages, const std::string& package,
                     CldResponseCallback callback);
int cldGetExitPopupApps(const std::string& installedApps, CldResponseCallback callback);
// The image's translation; the token's shared text is the setting "tvx.cloud_translate_secret".
int cldTranslateImage(const QByteArray& jpegBytes, CldResponseCallback callback);
int cldGetLumioVideoInfo(const std::string& serviceBase, const std::string& token, const std::string& videoId,
                         CldResponseCallback callback);
int cldRevokeLumioToken(const std::string& serviceBase, const std::string& refreshToken, CldResponseCallback callback);
int cldClaimPebcoinGiftCode(const std::string& data, const std::string& installedApps, CldResponseCallback callback);
int cldUpdateLumioVideo(const std::string& serviceBase, const std::string& token, const std::string& videoId,
                        const std::string& state, const std::string& title, CldResponseCallback callback);
// The file as a multipart POST under its base name; -1 (nothing sent) when it cannot be opened.
int cldUploadFile(const std::string& url, const std::string& filePath, CldResponseCallback callback);

// "/tv3/stats/..." statistics of the guest's apps and the player's features.
void cldSendAppInstallStats(const std::string& appLabel, const std::string& package, int versionCode,
                            const std::string& source, bool isUpdate, const std::string& attemptId,
                            CldResponseCallback reply);
void cldSendAppUninstallStats(const std::string& appLabel, const std::string& package, int versionCode);
// The install statistics event "google_login_completed"; the address is logged as "xxxxx".
void cldSendGoogleLoginCompletedStats(const std::string& emailId);
// "/loft_player/appinstall_stats_v2" when "tvx.feature.app_install_stats" is set; -1 (nothing sent) otherwise.
int cldSendAppInstallStatsV2(const std::string& eventType, const std::string& appPackage, int versionCode,
                             const std::string& versionName, const std::string& appLabel, const std::string& source,
                             const std::string& sourceExtraData, const std::string& attemptId,
                             const std::string& eventStatus, const std::string& eventStatusCode,
                             const std::string& installType, const std::string& arg1);
// "/loft_player/setting_stats": event_type, sub_event_type, arg1 to arg5 and app_package.
int cldSendSettingStats(const std::string& eventType, const std::string& subEventType, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4,
                        const std::string& arg5, const std::string& appPackage);

// The app-click statistic; "source" and "already_running" / "fresh_launch" only with a source text.
void cldSendAppClickStats(const std::string& appLabel, const std::string& package, int versionCode,
                          const std::string& source, bool alreadyRunning, CldResponseCallback reply);
// The camera statistic: event, sub-event, package, version code text and seven argument texts.
void cldSendCameraStats(const std::string& eventType, const std::string& subEventType, const std::string& package,
                        const std::string& versionCode, const std::string& arg1, const std::string& arg2,
                        const std::string& arg3, const std::string& arg4, const std::string& arg5,
                        const std::string& arg6, const std::string& arg7);
// "/loft_player/send_usage_stats": one "app_usage" record whose "action_trigger" is the event.
int cldSendAppUsageStats(const std::string& package, int64_t activeSecs, int64_t inactiveSecs,
                         const std::string& event);
int cldSendDisplayAdStats(const std::string& eventType, const std::string& appPackage, const std::string& arg1,
                          const std::string& arg2, const std::string& arg3, const std::string& arg4);
int cldSendPromotionStats(const std::string& source, const std::string& hashTags, const std::string& eventType,
                          const std::string& promotionAction, const std::string& appPosition,
                          const std::string& promotionActionValue, const std::string& promotionTypeId,
                          const std::string& appImageUrl, const std::string& appLabel);
int cldSendAdPromotionStats(const std::string& eventType, const std::string& promotionTypeId,
                            const std::string& promotionAction, const std::string& promotionActionValue,
                            const std::string& appLabel, const std::string& appPackage);
int cldSendPebcoinStats(const std::string& eventType, const std::string& data, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4);
int cldSendLiveStreamStats(const std::string& event, const std::string& eventData, const std::string& appPackage,
                           const std::string& streamerId, const std::string& streamType, const std::string& gameRoomId);
// The wallet service's notification; -1 (nothing sent) without an https wallet host or an authorization.
int cldSendServicesNotifyStats(const std::string& eventName, const std::string& source,
                               const std::string& triggerPoint);
// A met quest rule, reported to `path` (a path on the cloud base) with the values
// in a fully encoded query; `callback` tells the tracker whether it arrived.
int cldSendQuestRuleComplete(const std::string& path, const std::string& questName, const std::string& ruleId,
                             const std::string& appPackage, const std::string& usageTime,
                             const std::string& userInteractions, const std::string& usageData,
                             CldResponseCallback callback);
// An empty form POST to an ad's tracking URL with the caller's User-Agent.
int cldPostWithUserAgent(const std::string& url, const std::string& userAgent);
// The miscellaneous statistics: one form POST each to "/loft_player/miscellaneousstats"
// (or "/stats/miscellaneousstats" for the legacy ones), fire and forget; 0 once queued
// (the senders the player called before the client existed return nothing).
// "tag", "arg1".."arg8" and, when not empty, "app_package".
void cldSendMiscStats(const std::string& appPackage, const std::string& tag, const std::string& arg1,
                      const std::string& arg2, const std::string& arg3, const std::string& arg4,
                      const std::string& arg5, const std::string& arg6, const std::string& arg7,
                      const std::string& arg8);
// "arg1" is "tvx.guid", an empty arg2 becomes the product version.
int cldSendLegacyMiscStats(const std::string& tag, const std::string& arg2, const std::string& arg3,
                           const std::string& arg4, const std::string& arg5, const std::string& arg6,
                           const std::string& arg7, const std::string& arg8, const std::string& attemptId);
int cldSendAirplaneModeStats(const std::string& appPackage, const std::string& value);
int cldSendAiChatStats(const std::string& appPackage, const std::string& subEventType, const std::string& arg1);
void cldSendOrientationChangedStats(const std::string& package, const std::string& orientation,
                                    const std::string& previousOrientation);
int cldSendCrosshairStats(const std::string& eventType, const std::string& appPackage, const std::string& arg1,
                          const std::string& arg2);
int cldSendMacroActionStats(const std::string& macroName, const std::string& eventType, const std::string& instance,
                            const std::string& appPackage, bool viaShortcut);
int cldSendMacroStats(const std::string& eventType, const std::string& macroName, const std::string& instance,
                      const std::string& arg1, const std::string& arg2);
int cldSendMacroPlayStats(const std::string& macroName, const std::string& instance, const std::string& appPackage,
                          const std::string& arg1);
int cldSendMacroManagerStats(const std::string& eventType, const std::string& arg1);
int cldSendMacroStopOnHomeStats(const std::string& macroName, const std::string& instance,
                                const std::string& appPackage, bool stopOnHome);
int cldSendSyncStats(const std::string& appPackage, const std::string& sourceInstance,
                     const std::string& targetInstances);
int cldSendMiniModeStats(const std::string& appPackage, bool disablePinToTop);
int cldSendMomentsStats(const std::string& eventType, const std::string& appPackage, const std::string& arg1,
                        const std::string& arg2);
// -1 (nothing sent) unless "tvx.feature.send_notification_stats" is set.
int cldSendNotificationStats(const std::string& eventType, const std::string& packageName,
                             const std::string& promotionId, const std::string& arg1, const std::string& arg2);
int cldSendGameOnboardingStats(const std::string& eventType, const std::string& onboardingId,
                               const std::string& onboardingAction);
void cldSendPopupStats(const std::string& popupType, const std::string& eventType, const std::string& appPackage,
                       const std::string& popupUrl, const std::string& arg1);
void cldSendQuestButtonClickedStats(const std::string& eventType);
int cldSendWebshopStats(const std::string& eventType, const std::string& arg2, const std::string& arg3,
                        const std::string& appPackage);
// The gamepad activity statistic (tag "gamepad_stats", event "gamepad_activity").
void cldSendGamepadStats(const std::string& appPackage, const std::string& padKind, const std::string& detail);
int cldSendDiskFormatOptimiseStats(const std::string& kind, const std::string& oldDiskFormat);
int cldSendMimFolderStats(const std::string& arg1);
int cldSendMimStats(const std::string& eventType, const std::string& androidImage, const std::string& instanceAbi,
                    const std::string& instance, const std::string& arg1, const std::string& arg2,
                    const std::string& arg3, const std::string& arg4);
int cldSendBootPromotionStats(const QString& actionJson, const std::string& actionValue);
int cldSendCustomResolutionStats(const std::string& resolutionList, const std::string& imageName);
// The "os" value of the disk-format statistic for a "major.minor.build" version text.
std::string cldOsName(const std::string& osVersion);
