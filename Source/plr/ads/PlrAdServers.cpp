// The interstitial placement's two server kinds: cost per install (asked with
// the installed apps) and display ads (a landing page, an impression pixel and
// a click through the cloud's redirect link).
#include <QByteArray>
#include <QUrl>

#include <boost/json.hpp>

#include <cctype>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrAds.h"
#include "ui/UiLinks.h"
#include "utl/UtlText.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// Parses a reply body; null (logged) when it is not JSON.
bool parseReply(const char* what, const std::string& body, boost::json::value* out) {
    // The error_code overload reports bad text through ec instead of throwing, so both completions
    // can call this without a try block of their own.
    boost::system::error_code ec;
    boost::json::parse_options options;
    // Arrays and objects nested deeper than 32 levels make the parse fail through ec like any
    // other malformed text, which bounds the work done on a reply.
    options.max_depth = 32;
    *out = boost::json::parse(body, ec, {}, options);
    if (!ec) return true;
    XLOGFE(kLogModule, "{}: reply is not JSON: {}", what, ec.message());
    return false;
}

// Builds one creative per element; a bad element is logged and skipped, the others are kept.
template <typename Make>
std::vector<std::shared_ptr<IPlrCreative>> creativesOf(const char* what, const boost::json::array& elements,
                                                       Make make) {
    std::vector<std::shared_ptr<IPlrCreative>> out;
    for (size_t i = 0; i < elements.size(); ++i) {
        // The try stands inside the loop, so an exception from one creative's constructor costs
        // only that element. The result can therefore be shorter than the array, and the logged
        // index is the position in the reply.
        try {
            out.push_back(make(elements[i]));
        } catch (const std::exception& e) {
            XLOGFE(kLogModule, "{}: element {} skipped: {}", what, i, e.what());
        }
    }
    return out;
}
}  // namespace

// ---- Cost per install ----
CpiCreative::CpiCreative(const boost::json::value& e) {
    // The package name serves as the creative's name. plrAdsPerformClickAction launches it or
    // opens its store page, and the image file is named after it.
    name = xjsonGetString(e, "app_package");
    imageUrl = xjsonGetString(e, "banner_img_url");
    clickAction = xjsonGetString(e, "banner_click_action");
    clickActionValue = xjsonGetString(e, "banner_click_action_value");
    promotionId = xjsonGetString(e, "promotion_id");
    buttonText = xjsonGetString(e, "button_text");
    // Last: an element that throws above must not remove, as it goes, the image of a listed twin.
    imagePath = plrAdsImagePath("CpiFlyers", name);
}

// Builds the request body of the CPI fetch, for instance
// [{"app_package":"com.a"},{"app_package":"com.b"}]. Without an app cache the array stays empty
// and the body is [].
std::string plrAdsInstalledAppsJson() {
    boost::json::array apps;
    if (AppcInstance* cache = appcGetInstance())
        for (const auto& [package, info] : cache->getUserApps())
            apps.push_back(boost::json::object{{"app_package", package}});
    return boost::json::serialize(apps);
}

// The completion holds only a weak reference, so a reply that arrives after the server was
// released is dropped. The server must be owned by a shared_ptr before this call, or
// weak_from_this gives nothing to lock.
void CpiAdServer::fetch() {
    std::weak_ptr<IPlrAdServer> self = weak_from_this();
    cldFetchInterstitialAds(url, plrAdsInstalledAppsJson(), [self](int error, const QByteArray& body) {
        // The static cast is enough because the weak pointer was made from this very CpiAdServer.
        if (auto server = std::static_pointer_cast<CpiAdServer>(self.lock()))
            server->onFetched(error, body.toStdString());
    });
}

// Turns a finished request into creatives. A failed request, bad JSON or a reply that is not an
// array leaves the creatives already listed as they were.
void CpiAdServer::onFetched(int error, const std::string& body) {
    if (error != 0) return;
    boost::json::value reply;
    if (!parseReply("CpiAdServer::fetch", body, &reply)) return;
    const boost::json::array* elements = reply.if_array();
    if (!elements) {
        XLOGFE(kLogModule, "{}: reply is not an array", "CpiAdServer::fetch");
        return;
    }
    // creativesOf builds outside the list's lock. appendCreatives then drops the ads already
    // listed and starts the image downloads of the new ones.
    appendCreatives(creativesOf("CpiAdServer::fetch", *elements,
                                [](const boost::json::value& e) { return std::make_shared<CpiCreative>(e); }));
}

// The package name fills both of the last two arguments. The display ads below send their title
// once and leave the last argument empty.
void CpiAdServer::onImpression(std::shared_ptr<IPlrCreative> c) {
    if (!c) return;
    cldSendAdPromotionStats("tv5_interstitial_client_impression", c->promotionId, c->clickAction, c->clickActionValue,
                            c->name, c->name);
}

void CpiAdServer::onClick(std::shared_ptr<IPlrCreative> c) {
    if (!c) return;
    // The action runs before the filter below, so store and game-center clicks are still carried
    // out and only the statistic here is left out.
    IPlrAdServer::onClick(c);
    // Store and game-center clicks report through their own statistics.
    if (c->clickAction == "InstallPlay" || c->clickAction == "OpenGameCenter") return;
    cldSendAdPromotionStats("tv5_interstitial_clicked", c->promotionId, c->clickAction, c->clickActionValue, c->name,
                            "");
}

// ---- Display ads ----
std::string plrAdsWidestImage(const boost::json::object& macros) {
    // Keys look like IMAGE300X250, and the number between "IMAGE" and the "X" is the width. Given
    // IMAGE300X250 and IMAGE728X90, the widths read are 300 and 728 and the second value is
    // returned.
    const boost::json::value* best = nullptr;
    // Starting below zero lets a key whose width reads as 0, such as IMAGEX90, still win over
    // having no image.
    long long bestWidth = -1;
    for (const auto& member : macros) {
        const std::string_view key = member.key();
        if (key.rfind("IMAGE", 0) != 0) continue;
        const size_t x = key.find('X', 5);
        if (x == std::string_view::npos) continue;
        long long width = 0;
        // Reading stops at the first character that is not a digit, or once the width has reached
        // 1000000000. The largest possible result is 9999999999, which fits a long long however
        // many digits the key holds.
        for (size_t i = 5; i < x && std::isdigit(static_cast<unsigned char>(key[i])) && width < 1000000000; ++i)
            width = width * 10 + (key[i] - '0');
        // The strict comparison keeps the first of several images with equal width.
        if (width > bestWidth) {
            bestWidth = width;
            best = &member.value();
        }
    }
    // No usable key gives an empty address, and downloadCreativeImage then requests nothing. A
    // chosen value that is not a string throws, and creativesOf skips the element.
    return best ? std::string(best->as_string()) : std::string();
}

CpmCreative::CpmCreative(const boost::json::value& e, const std::string& serverPromotionId) {
    // The pixel is optional: an ad without one gets an empty address, which onImpression tests
    // before posting.
    impressionUrl = xjsonGetString(e, "px_cr", "");
    // An element without "creativemacros" or "TITLE" throws here and is skipped by creativesOf.
    const boost::json::object& macros = e.as_object().at("creativemacros").as_object();
    name = std::string(macros.at("TITLE").as_string());
    imageUrl = plrAdsWidestImage(macros);
    // The action is fixed, not read from the reply, so a click on these creatives takes the
    // redirect path in CpmAdServer::onClick.
    clickAction = "UserBrowser";
    clickActionValue = xjsonGetString(e, "click");
    promotionId = serverPromotionId;
    // Last, as for the CPI creative.
    imagePath = plrAdsImagePath("CpmFlyers", name);
}

CpmAdServer::CpmAdServer(const boost::json::value& entry)
    : IPlrAdServer(entry), promotionId(xjsonGetString(entry, "promotion_id", "")) {}

// Unlike the CPI request this one sends no app list, but it does send the server's user agent, as
// the pixel in onImpression does. The weak reference works as in CpiAdServer::fetch.
void CpmAdServer::fetch() {
    std::weak_ptr<IPlrAdServer> self = weak_from_this();
    cldGetWithUserAgent(url, userAgent, [self](int error, const QByteArray& body) {
        if (auto server = std::static_pointer_cast<CpmAdServer>(self.lock()))
            server->onFetched(error, body.toStdString());
    });
}

void CpmAdServer::onFetched(int error, const std::string& body) {
    if (error != 0) return;
    boost::json::value reply;
    if (!parseReply("CpmAdServer::fetch", body, &reply)) return;
    const boost::json::object* top = reply.if_object();
    // A reply that is not an object and one without the key both leave list null, so the single
    // test below covers each of them.
    const boost::json::value* list = top ? top->if_contains("creatives") : nullptr;
    if (!list || !list->is_array()) {
        XLOGFE(kLogModule, "{}: reply has no \"creatives\" array", "CpmAdServer::fetch");
        return;
    }
    // The lambda may hold this copy by reference because creativesOf calls it only before
    // returning.
    const std::string id = promotionId;
    appendCreatives(creativesOf("CpmAdServer::fetch", list->get_array(),
                                [&id](const boost::json::value& e) { return std::make_shared<CpmCreative>(e, id); }));
}

void CpmAdServer::onImpression(std::shared_ptr<IPlrCreative> c) {
    if (!c) return;
    // The pixel address exists only on CpmCreative. A creative of another kind is still reported
    // through the statistics below.
    if (auto* cpm = dynamic_cast<CpmCreative*>(c.get()); cpm && !cpm->impressionUrl.empty())
        cldPostWithUserAgent(cpm->impressionUrl, userAgent);
    cldSendAdPromotionStats("tv5_interstitial_client_impression", c->promotionId, c->clickAction, c->clickActionValue,
                            c->name, "");
}

std::string plrAdsCpmRedirectUrl(const IPlrCreative& c) {
    const std::string instance = plrAdsInstanceName();
    // The image name is the part before the first underscore, so "Abc_2" gives "Abc". Without an
    // underscore, find returns npos and substr keeps the whole name.
    const std::string image = instance.substr(0, instance.find('_'));
    // The pairs own their strings, so the temporaries from the settings stay valid until the loop
    // below has read them. The array order is the order in the query.
    const std::pair<const char*, std::string> items[] = {
        {"app_url", c.clickActionValue},
        {"type", "interstitial_cpm_star"},
        {"event_type", "tv5_interstitial_client_click"},
        {"promotion_action", "UserBrowser"},
        {"promotion_type_id", c.promotionId},
        {"app_label", c.name},
        {"app_icon_url", c.imageUrl},
        {"android_id", confGetInstanceString("android_id")},
        {"android_image", image},
        {"tarvix_account_id", confGetString("tvx.tarvix_account_id")},
        {"campaign_hash", confGetString("tvx.campaign_hash")},
        {"country", confGetString("tvx.country")},
        {"guid", confGetString("tvx.guid")},
        {"hypervisor", confGetString("tvx.status.hypervisor")},
        {"install_id", confGetString("tvx.install_id")},
        {"instance", instance},
        {"locale", confGetString("tvx.locale")},
        {"machine_id", confGetString("tvx.machine_id")},
        {"oem", "vrd"},
        {"player_version", TVX_PRODUCT_VERSION},
        {"session_id", std::to_string(confGetInstanceI64("status.session_id"))},
        {"version_machine_id", confGetString("tvx.version_machine_id")},
    };
    // Every value is encoded: a title or setting with "&" or "#" cannot add or cut query items.
    std::string link = confGetString("tvx.tarvix_cloud_url") + "/loft_player/redirect_to_url?";
    bool first = true;
    for (const auto& [key, value] : items) {
        if (!first) link += '&';
        first = false;
        link += key;
        link += '=';
        link += utlUrlEncode(value);
    }
    return link;
}

void CpmAdServer::onClick(std::shared_ptr<IPlrCreative> c) {
    if (!c) return;
    // Other actions go to the generic handler, which makes its own web link check for the browser.
    if (c->clickAction != "UserBrowser") {
        IPlrAdServer::onClick(c);
        return;
    }
    // The landing page must be a web link: the redirect would send the browser anywhere else.
    const QUrl landing(QString::fromStdString(c->clickActionValue), QUrl::StrictMode);
    // The finished link is checked as well as the landing page, because its first part comes from
    // a setting.
    const QUrl link(QString::fromStdString(plrAdsCpmRedirectUrl(*c)), QUrl::StrictMode);
    if (!uiIsWebLink(landing) || landing.host().isEmpty() || !uiIsWebLink(link)) {
        XLOGFW(kLogModule, "{}: not a web link, not opened: {}", __func__, c->clickActionValue);
        return;
    }
    // The browser gets the redirect link. The landing page travels inside it as app_url.
    uiOpenUrl(link);
}
