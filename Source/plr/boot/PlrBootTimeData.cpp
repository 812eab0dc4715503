// The boot-time data: one request at start-up, and its reply applied in a fixed
// order of sections on the cloud client's thread. A section that fails is logged
// alone; the later ones still run.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <boost/json.hpp>

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrAds.h"
#include "plr/PlrAppImagePreference.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBoot.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrOnboarding.h"
#include "plr/PlrPayloadCipher.h"
#include "plr/PlrWindow.h"
#include "utl/UtlText.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int64_t kSecondsPerDay = 86400;
// A reply nested deeper than this fails to parse as a whole; both reply handlers use the limit.
constexpr unsigned kMaxDepth = 32;

// The name is written by the caller of plrGetBootTimeDataAsync and read while the reply is applied
// on another thread.
std::mutex g_instanceMutex;
std::string g_instanceName;

std::string instanceName() {
    std::lock_guard lock(g_instanceMutex);
    // Returns a copy made under the lock, so the caller holds no reference to the shared string.
    return g_instanceName;
}

// Integers of the reply are 32-bit values; a larger one is refused, not cut.
int int32Of(int64_t value) {
    // For example, 2147483648 throws here. The exception ends the section being applied, and scope
    // or quiet logs it.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("not an int32");
    return int(value);
}

int int32Member(const boost::json::value& object, const char* key) { return int32Of(xjsonGetInt64(object, key)); }
int int32Member(const boost::json::value& object, const char* key, int fallback) {
    return int32Of(xjsonGetInt64(object, key, fallback));
}

const boost::json::object& asObject(const boost::json::value& value) {
    // Throws for another type, so a bare call serves as a check before get_object. The result
    // refers into the value and lives no longer than it does.
    if (!value.is_object()) throw std::invalid_argument("not an object");
    return value.get_object();
}

const boost::json::array& asArray(const boost::json::value& value) {
    if (!value.is_array()) throw std::invalid_argument("array required");
    return value.get_array();
}

// Runs one section; an error inside it is logged with the section's message.
template <typename F>
void scope(const char* failure, F section) {
    try {
        section();
    } catch (const std::exception& e) {
        // The message is itself the format string, so each caller passes one "{}" for the
        // exception's text.
        XLOGFE(kLogModule, failure, e.what());
    }
}

// A section without a failure message of its own: logged in these words.
template <typename F>
void quiet(const char* name, F section) {
    try {
        section();
    } catch (const std::exception& e) {
        // Logged as a warning, where scope logs an error; in both cases the caller goes on with
        // the next section.
        XLOGFW(kLogModule, "Boot time data: {} skipped. exc {}", name, e.what());
    }
}

// The day of a "dd/MM/yyyy" setting; invalid when the text is not a date.
QDate settingDay(const std::string& text) {
    // "01/03/2024" is the first of March. Text in another order, such as "2024-03-01", gives an
    // invalid date, which the caller has to check.
    return QDate::fromString(QString::fromStdString(text), QStringLiteral("dd/MM/yyyy"));
}

void startWorker(const char* what, std::function<void()> work) { plrBackendStartWorker(what, std::move(work)); }

void applyForceReset(const boost::json::value& reply) {
    // Applied before the other sections, because applyAdInfoPopup and applySplitScreenAds read the
    // programmatic ads setting that is turned on here.
    if (!xjsonGetBool(reply, "force_reset_client_ad_setting", false)) return;
    confSetBool("tvx.enable_programmatic_ads", true);
    confSetInstanceBool("split_ad_enabled", true);
    confCommit();
}

// The section is handed over, not copied: no later section reads it.
void applyOnboardings(boost::json::value& reply) {
    asObject(reply);
    if (boost::json::value* onboardings = reply.get_object().if_contains("game_onboardings")) {
        asArray(*onboardings);
        // Moves the array out of the reply, which is why this section takes the reply as
        // non-const.
        plrOnboardingSetData(std::move(onboardings->get_array()));
    }
}

void applyExitPromotions(const boost::json::value& reply) {
    if (!reply.is_object()) return;
    const boost::json::value* section = reply.get_object().if_contains("exit_popup_apps");
    // A missing key and an unusable section differ: without the key the parser is not called,
    // while a section of the wrong type reaches it as an empty title and no apps.
    if (!section) return;
    // Static, so the default that apps points to outlives the call.
    static const boost::json::array kNoApps;
    std::string title;
    const boost::json::array* apps = &kNoApps;
    if (section->is_object()) {
        const boost::json::object& o = section->get_object();
        if (const auto* a = o.if_contains("apps"); a && a->is_array()) apps = &a->get_array();
        if (const auto* t = o.if_contains("title_string"); t && t->is_string()) title = std::string(t->get_string());
    }
    plrParseExitPromotionsData(title, *apps);
}

void applyAdInfoPopup(const boost::json::value& reply) {
    // The flag is only ever raised here; a reply that does not ask for the popup leaves it as it
    // is.
    if (xjsonGetBool(reply, "html_ads_reenable_popup", false) && !confGetBool("tvx.enable_programmatic_ads"))
        g_plr->bootDataFlag = true;
}

void applyInterstitialAds(const boost::json::value& reply) {
    const boost::json::object& top = asObject(reply);
    const boost::json::value* section = top.if_contains("interstitial_ads");
    if (!section) return;
    // Runs as soon as the section exists, before its content is checked, so a section without
    // server_data still initialises the ads.
    plrAdsInit(instanceName());
    const boost::json::object& ads = asObject(*section);
    const boost::json::value* serverData = ads.if_contains("server_data");
    if (!serverData) return;
    // Both numbers are read before the replacement, so one that is out of range throws while the
    // current ads are still in place.
    const int adsInterval = int32Member(*section, "ads_interval");
    const int appLaunchCount = int32Member(*section, "app_launch_count");
    plrInterstitialAdsReplace(ads.at("show_on_packages"), *serverData, appLaunchCount, adsInterval);
}

void applyLumioData(const boost::json::value& reply) {
    asObject(reply);
    // A missing key is no early return: an empty text then goes through the same decryption and on
    // to plrLumioApplyBootData.
    const std::string cipherText = xjsonGetString(reply, "lumio_data", "");
    plrLumioApplyBootData(plrDecryptPayload(cipherText));
}

void applyBannerAds(const boost::json::value& reply) {
    const boost::json::object& top = asObject(reply);
    if (const boost::json::value* section = top.if_contains("banner_ads_during_gameplay")) {
        for (const boost::json::value& element : asArray(*section)) {
            const boost::json::object& banner = asObject(element);
            const boost::json::value* serverConfig = banner.if_contains("server_config");
            // A banner without server_config is passed over and the loop goes on; one without
            // show_on_packages makes at() throw and ends the section.
            if (!serverConfig) continue;
            plrBannerAdsAppend(banner.at("show_on_packages"), *serverConfig);
        }
    }
    // Asked for even when the reply has no banner section. The answer arrives in
    // plrHandleAppPackageCustomInfo, which fills the app name cache.
    cldGetAppPackageCustomInfo(plrHandleAppPackageCustomInfo);
}

// The browser's pages and user agents. The setters post to the GUI thread; a
// missing page keeps the current one (without the query the setter adds again).
void applySocialHub(const boost::json::value& reply) {
    if (!reply.is_object()) return;
    const boost::json::value* section = reply.get_object().if_contains("social_hub_url");
    if (!section) return;
    asObject(*section);
    struct Page {
        const char* key;
        std::optional<QString> value;
    };
    // The order matters, as the posted call below picks the entries by index. An empty optional
    // means that the key was absent, while a key with an empty text still counts as a value.
    Page pages[] = {{"engagement_url", {}}, {"onboarding_url", {}}, {"default_user_Agent", {}}};
    for (Page& page : pages)
        if (section->get_object().contains(page.key))
            page.value = QString::fromStdString(xjsonGetString(*section, page.key));
    PlrBackend* backend = g_plr->plrBackend;
    if (backend) {
        // Everything is captured by value, because the call may run after this function and the
        // reply are gone.
        plrPostToGui([backend, home = pages[0].value, welcome = pages[1].value, agent = pages[2].value] {
            // Cuts at the first question mark: "page?a=1" becomes "page". Without this, handing
            // the current address back to the setter would add the query a second time.
            auto bare = [](const QString& url) { return url.section(QLatin1Char('?'), 0, 0); };
            backend->setBrowserHomeUrl(home ? *home : bare(backend->property("pBrowserHomeUrl").toString()));
            backend->setBrowserWelcomeUrl(welcome ? *welcome
                                                  : bare(backend->property("pBrowserWelcomeUrl").toString()));
            backend->setBrowserUserAgent(agent ? *agent : backend->property("pBrowserUserAgent").toString());
        });
    }
    const boost::json::value* agents = section->get_object().if_contains("user-agents");
    if (!agents) return;
    for (const boost::json::value& element : asArray(*agents)) {
        asObject(element);
        // Both texts are read before the lock is taken, so a member that throws does so without
        // holding the mutex.
        std::string host = xjsonGetString(element, "host", "");
        std::string agent = xjsonGetString(element, "user-agent", "");
        XplLock lock(g_plr->userAgentRulesMutex);
        // The browser takes the first entry that matches: a host keeps its place in the reply's order.
        auto& rules = g_plr->userAgentRules;
        // A repeated host gets the later agent but keeps its first position: hosts A, B, A end as
        // A, B, with A carrying the agent of the third entry.
        auto known = std::find_if(rules.begin(), rules.end(), [&](const auto& rule) { return rule.first == host; });
        if (known != rules.end())
            known->second = std::move(agent);
        else
            rules.emplace_back(std::move(host), std::move(agent));
    }
}

void applyAndroidInterstitialAds(const boost::json::value& reply) {
    if (!reply.is_object()) return;
    const boost::json::value* section = reply.get_object().if_contains("android_interstitial_ads");
    // The frequency list is the condition for the whole section: without it the timeouts and the
    // skip button values below are not read either.
    if (!section || !section->is_object() || !section->get_object().contains("frequency")) return;
    for (const boost::json::value& element : asArray(section->get_object().at("frequency"))) {
        // An entry with fewer than two elements is skipped silently; elements after the second are
        // ignored.
        if (!element.is_array() || element.get_array().size() < 2) continue;
        const boost::json::array& pair = element.get_array();
        if (!pair[0].is_int64() || !pair[1].is_int64()) {
            XLOGFW(kLogModule, "{}: a frequency pair that is not two integers is skipped", __func__);
            continue;
        }
        // Unlike a pair of the wrong type, a number outside 32 bits throws and ends the section;
        // pairs stored before it stay.
        const int days = int32Of(pair[0].get_int64()), limit = int32Of(pair[1].get_int64());
        XplLock lock(g_plr->programmaticAdRangesMutex);
        // The pair [7, 3] stores 3 under key 7. A later pair with the same first number overwrites
        // it, and entries that this reply does not name are kept.
        g_plr->programmaticAdRanges[days] = limit;
    }
    const int loadTimeout = int32Member(*section, "ad_load_timeout_msecs", 15000);
    const int bootIncrease = int32Member(*section, "boot_increase_time_msecs", 25000);
    const bool skipVisible = xjsonGetBool(*section, "skip_btn_visible", true);
    const int skipTimer = int32Member(*section, "skip_btn_timer_msecs", 25000);
    const int minIapAge = int32Member(*section, "min_iap_age", 60);
    // Stored before the check for a backend, so the age reaches the ads side even when no check
    // can be started.
    if (g_plr->adsBackend) g_plr->adsBackend->androidAdsMinIapAgeDays = minIapAge;
    PlrBackend* backend = g_plr->plrBackend;
    if (!backend) return;
    // The check runs on its own worker, so this thread can go on to the next section. The values
    // are copied, but backend is a plain pointer and has to outlive the worker.
    startWorker("android ads check", [=] {
        XLOGI(kLogModule, "Executing check for android programmatic ads");
        backend->checkAndroidProgrammaticAds(loadTimeout, bootIncrease, skipVisible, skipTimer, minIapAge);
    });
}

void applySplitScreenAds(const boost::json::value& reply) {
    if (!reply.is_object()) return;
    const boost::json::value* section = reply.get_object().if_contains("split_screen_ads");
    if (!section) return;
    // Starts as the server's answer. The local setting and the purchase window below can turn it
    // off but never on.
    bool enable = xjsonGetBool(*section, "enable_ads", false);
    const int minAge = int32Member(*section, "min_iap_age", 60);
    if (g_plr->adsBackend) {
        // The ads side receives the server's answer as sent, before the local conditions change
        // it.
        g_plr->adsBackend->splitAdsPermitted = enable;
        g_plr->adsBackend->splitAdsMinIapAgeDays = minAge;
    }
    if (!confGetBool("tvx.enable_programmatic_ads")) {
        enable = false;
    } else if (minAge >= 1) {
        // The purchase time and the window are on the cloud's clock.
        const int64_t windowEnd = confGetI64("tvx.iap_date") + int64_t(minAge) * kSecondsPerDay;
        // The offset is the local time minus the server's, so adding it moves the window's end
        // onto the local clock. Without an ads backend the two clocks are taken as equal.
        const int64_t offset = g_plr->adsBackend ? g_plr->adsBackend->serverClockOffset.load() : 0;
        // With a purchase at second 1,000,000 and an age of 60 days, the window ends at 6,184,000.
        // An offset of 100 makes that 6,184,100 on the local clock: at 6,184,099 one second is
        // left and ads go off, at 6,184,100 they stay allowed.
        if (windowEnd + offset - plrBackendNow().toSecsSinceEpoch() >= 1) enable = false;
    }
    PlrBackend* backend = g_plr->plrBackend;
    if (!backend) return;
    // Started for both outcomes, so a reply can also switch split ads off again.
    startWorker("split ads decision", [backend, enable] {
        XLOGFI(kLogModule, "calling enableSplitAds: {}", enable ? "true" : "false");
        backend->enableSplitAds(enable);
    });
}

void applyLiveStream(const boost::json::value& reply) {
    if (!reply.is_object()) return;
    const boost::json::value* section = reply.get_object().if_contains("live_stream_config");
    if (!section || !section->is_object()) return;
    if (const boost::json::value* survey = section->get_object().if_contains("survey_url")) {
        // The survey page is no part of the packages: a bad one is skipped alone.
        quiet("live_stream_config survey_url", [&] {
            if (!survey->is_string()) throw std::invalid_argument("not a string");
            const boost::json::string& s = survey->get_string();
            const QString url = QString::fromUtf8(s.data(), qsizetype(s.size()));
            plrPostToGui([url] { plrLsgSetSurveyUrl(url); });
        });
    }
    // The survey address above is handled by then, so a section with only that address is still of
    // use.
    if (!section->get_object().contains("supported_packages")) return;
    QStringList packages;
    for (const boost::json::value& element : asArray(section->get_object().at("supported_packages"))) {
        // The names are collected before anything is posted, so one bad element leaves the current
        // list untouched.
        if (!element.is_string()) throw std::invalid_argument("not a string");
        const boost::json::string& s = element.get_string();
        packages.push_back(QString::fromUtf8(s.data(), qsizetype(s.size())));
    }
    // The list is a QML-bound property: it changes on the GUI thread only.
    plrPostToGui([packages] { plrLsgUpdateStreamingSupportedPackages(packages); });
}

}  // namespace

void plrGetBootTimeDataAsync(const std::string& instanceName) {
    {
        std::lock_guard lock(g_instanceMutex);
        // Stored before the worker starts, because applyInterstitialAds reads the name when the
        // reply arrives.
        g_instanceName = instanceName;
    }
    // The name is captured by value, since the caller's string may be gone when the worker runs.
    startWorker("boot-time data", [instanceName] {
        plrGetBootTimeData();
        plrLoadInstanceAppImagePreference(instanceName);
    });
}

// Gathers what the request sends, and has a side effect: without a recorded install date it writes
// today's.
PlrBootTimeDataRequest plrBuildBootTimeDataRequest() {
    PlrBootTimeDataRequest request;
    request.installedApps = plrInstalledAppsJson();
    request.hostUserAgent = utlUrlEncode(confGetString("tvx.host_user_agent"));
    const QDate today = plrBackendNow().date();
    const std::string installDate = confGetString("tvx.install_date");
    // On the first run there is no date to count from, so daysSinceInstall keeps its default. The
    // same holds for a recorded date that cannot be read.
    if (installDate.empty()) {
        confSetString("tvx.install_date", today.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    } else if (const QDate installed = settingDay(installDate); installed.isValid()) {
        // From 01/03/2024 to 11/03/2024 this gives 10. It is negative when the clock now stands
        // before the recorded day.
        request.daysSinceInstall = installed.daysTo(today);
    }
    return request;
}

void plrGetBootTimeData() {
    const PlrBootTimeDataRequest request = plrBuildBootTimeDataRequest();
    // One request with two callbacks: the body goes to the sections, and the headers give the
    // clock offset that applySplitScreenAds uses.
    cldGetBootTimeData(request.installedApps, request.daysSinceInstall, request.hostUserAgent, plrHandleBootTimeData,
                       plrHandleBootTimeDataHeaders);
}

// Returns how many seconds the local clock is ahead of the server's, negative when it is behind.
// If the header says 10:00:00 GMT and the local clock stands at 10:00:30 GMT, the result is 30. A
// date that cannot be read gives 0, the same as equal clocks.
int plrServerClockOffsetFromDate(const QString& date, int64_t nowSecs) {
    // The header is in GMT: read with its zone, the offset is the real skew of the two clocks.
    QDateTime server = QDateTime::fromString(date.trimmed(), Qt::RFC2822Date);
    if (!server.isValid()) {
        QString bare = date.trimmed();
        // The second attempt takes the zone name off, because the pattern below has no place for
        // it.
        bare.replace(QLatin1String(" GMT"), QString());
        // The C locale keeps the English day and month names readable whatever the user's language
        // is.
        server = QLocale::c().toDateTime(bare, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
        if (!server.isValid()) return 0;
        // Parsed without a zone, the time would count as local; the same date and time are
        // therefore rebuilt as UTC.
        server = QDateTime(server.date(), server.time(), QTimeZone::utc());
    }
    // Keeps the low 32 bits of the difference. A small negative one survives: -5 becomes
    // 4294967295 - 4 as unsigned, and -5 again as int.
    return int(static_cast<uint32_t>(nowSecs - server.toSecsSinceEpoch()));
}

void plrHandleBootTimeDataHeaders(int error, const QMap<QString, QString>& headers) {
    // A failed request stores 0 as well, so an offset from an earlier reply does not linger.
    int offset = 0;
    if (error == 0) {
        QString date;
        // Header names are case-insensitive; HTTP/1.1 servers send "Date", HTTP/2 "date".
        for (auto it = headers.begin(); it != headers.end(); ++it)
            if (it.key().compare(QLatin1String("date"), Qt::CaseInsensitive) == 0) date = it.value();
        offset = plrServerClockOffsetFromDate(date, QDateTime::currentSecsSinceEpoch());
    }
    if (g_plr && g_plr->adsBackend) g_plr->adsBackend->serverClockOffset = offset;
}

void plrHandleBootTimeData(int error, const QByteArray& body) {
    if (error != 0 || !g_plr) return;
    XLOGI(kLogModule, "getBootTimeData response received");
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::system::error_code ec;
    // The view refers to the body without copying it; the parsed value owns its own data. With an
    // error code passed in, bad JSON is reported through ec and nothing is applied.
    boost::json::value reply =
        boost::json::parse(std::string_view(body.constData(), size_t(body.size())), ec, {}, options);
    if (ec) {
        XLOGFE(kLogModule, "Failed to parse boot time data. exc {}", ec.message());
        return;
    }
    // Each section has its own wrapper, so an exception in one does not keep the next from
    // running.
    quiet("force_reset_client_ad_setting", [&] { applyForceReset(reply); });
    scope("Failed to parse onboardings data. exc {}", [&] { applyOnboardings(reply); });
    scope("Failed to parse exit popup apps data. exc {}", [&] { applyExitPromotions(reply); });
    quiet("html_ads_reenable_popup", [&] { applyAdInfoPopup(reply); });
    scope("Failed to parse interstitial ads data. exc {}", [&] { applyInterstitialAds(reply); });
    scope("Failed to parse lumio data. exc {}", [&] { applyLumioData(reply); });
    // Only the instance that holds the cross-instance display-ads lock goes on.
    if (!g_plr->displayAdsLock.owns_lock()) return;
    scope("Failed to parse banner ads data. exc {}", [&] { applyBannerAds(reply); });
    quiet("social_hub_url", [&] { applySocialHub(reply); });
    scope("Failed to parse android interstitial ads data. exc {}", [&] { applyAndroidInterstitialAds(reply); });
    scope("Failed to parse split screen ads data. exc {}", [&] { applySplitScreenAds(reply); });
    scope("Failed to parse live stream data. exc {}", [&] { applyLiveStream(reply); });
}

void plrHandleAppPackageCustomInfo(int error, const QByteArray& body) {
    if (error != 0 || !g_plr) return;
    quiet("app_package_custom_info", [&] {
        boost::json::parse_options options;
        options.max_depth = kMaxDepth;
        // This form of parse throws on bad JSON, and quiet turns that into a warning.
        const boost::json::value reply =
            boost::json::parse(std::string_view(body.constData(), size_t(body.size())), {}, options);
        const bool success = xjsonGetBool(reply, "success");
        asObject(reply);
        if (!success) return;
        const boost::json::value* map = reply.get_object().if_contains("pkg_name_map");
        if (!map) return;
        // Titles are stored as the loop meets them: a bad entry stops it, but the names before
        // that entry stay in the cache.
        for (const auto& [package, value] : asObject(*map)) {
            const boost::json::object& info = asObject(value);
            const boost::json::value* title = info.if_contains("title");
            if (!title) continue;
            if (!title->is_string()) throw std::invalid_argument("not a string");
            // Locked for one entry at a time, so readers such as plrChatUpdateGameInfo wait only
            // briefly.
            XplLock lock(g_plr->appNameCacheMutex);
            g_plr->appNameCache[std::string(package)] = std::string(title->get_string());
        }
    });
}
