// Server-driven ads (plr/ads): the placement, server, creative, rotation and
// ad-window families that interstitial and banner placements share, the
// interstitial placement with its flyer window, and its two server kinds
// (cost per install, and display ads with an impression pixel).
#pragma once

#include <QPointer>
#include <QRect>
#include <QWindow>

#include <boost/json/fwd.hpp>
#include <boost/json/object.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "plr/PlrAdsHost.h"
#include "xpl/XheldMutex.h"

class IPlrAdServer;
class IPlrCreative;

// The ads module's state, one per process, never freed.
struct PlrAdsGlobal {
    XplMutex mutex;
    std::string instanceName XPL_GUARDED_BY(mutex);
    std::filesystem::path adsFolder XPL_GUARDED_BY(mutex);  // <data>/Engine/<instance>/Flyers
};
PlrAdsGlobal& plrAdsGlobal();
std::string plrAdsInstanceName();
std::filesystem::path plrAdsFolder();

// A JSON integer (absent: the fallback) that must fit 32 bits: a larger one is
// refused (std::out_of_range), not cut.
int32_t plrAdsInt32Of(const boost::json::value& entry, const char* key, int32_t fallback);
int32_t plrAdsInt32(int64_t value, const char* key);

// Empties the instance's ads folder (images of the previous start) and makes it
// again; throws std::filesystem::filesystem_error when it cannot be made.
void plrAdsInit(const std::string& instanceName);
// Builds the interstitial placement of the boot-time data and makes it the
// player's (the previous one's flyer is closed). Throws the JSON library's errors.
void plrInterstitialAdsReplace(const boost::json::value& showOnPackages, const boost::json::value& serverData,
                               int appLaunchCount, int adsInterval);

// What a rotation chose; empty when the creative is.
struct PlrAdChoice {
    std::shared_ptr<IPlrAdServer> server;
    std::shared_ptr<IPlrCreative> creative;
};

// One ad with its image downloaded below the ads folder.
class IPlrCreative : public std::enable_shared_from_this<IPlrCreative> {
public:
    IPlrCreative() = default;
    IPlrCreative(const IPlrCreative&) = delete;
    IPlrCreative& operator=(const IPlrCreative&) = delete;
    // Removes the image file.
    virtual ~IPlrCreative();
    // Starts the image download (cloud thread completes it); nothing without an image URL.
    void downloadCreativeImage();
    // The same ad (a refetch that answers it again adds nothing).
    bool sameAd(const IPlrCreative& other) const;

    std::string name;  // the advertised package (CPI) or the title (display ads)
    std::string imageUrl;
    std::string imagePath;  // UTF-8
    std::string clickAction;
    std::string clickActionValue;
    std::string promotionId;
};
// "<kind folder>/<name>.png" in the ads folder, the name made a single file-name component.
std::string plrAdsImagePath(const std::string& kindFolder, const std::string& name);

// One server of a placement with the creatives it fetched (a list that only grows).
class IPlrAdServer : public std::enable_shared_from_this<IPlrAdServer> {
public:
    // Reads the common keys of one server entry; throws the JSON library's errors.
    explicit IPlrAdServer(const boost::json::value& entry);
    IPlrAdServer(const IPlrAdServer&) = delete;
    IPlrAdServer& operator=(const IPlrAdServer&) = delete;
    virtual ~IPlrAdServer() = default;
    // A copy of the creative list.
    virtual std::vector<std::shared_ptr<IPlrCreative>> getCreatives();
    // (Re)loads the creatives from the endpoint; on a worker thread.
    virtual void fetch() = 0;
    virtual void onImpression(std::shared_ptr<IPlrCreative> creative) = 0;
    // The generic click actions.
    virtual void onClick(std::shared_ptr<IPlrCreative> creative);

    // Without copying the list (the rotation's reads): its length, and one element
    // (the list only grows, so an index read before stays valid).
    size_t creativeCount() const;
    std::shared_ptr<IPlrCreative> creativeAt(size_t index) const;
    // Appends the creatives not listed yet and starts their image downloads.
    void appendCreatives(std::vector<std::shared_ptr<IPlrCreative>> fresh);

    std::string adProvider;
    std::string userAgent;
    int32_t weight = 1;
    std::string url;
    int32_t crossButtonDelay = -1;  // ms before the flyer's close icon shows

private:
    mutable XplMutex creativesMutex_;
    std::vector<std::shared_ptr<IPlrCreative>> creatives_ XPL_GUARDED_BY(creativesMutex_);
};

// The generic click actions of a creative (store page or launch, game center,
// host browser, guest browser); GUI thread.
void plrAdsPerformClickAction(const IPlrCreative& creative);

// Chooses the next (server, creative) pair.
class INextBehavior {
public:
    virtual ~INextBehavior() = default;
    virtual PlrAdChoice findNext(const std::vector<std::shared_ptr<IPlrAdServer>>& servers,
                                 std::function<bool(std::shared_ptr<IPlrAdServer>)> condition) = 0;
    // The pair chosen last, without advancing.
    virtual PlrAdChoice current(const std::vector<std::shared_ptr<IPlrAdServer>>& servers) = 0;
};

// Rotates over every server's creatives, each server `weight` rounds in a row.
class IncrementalBehavior : public INextBehavior {
public:
    PlrAdChoice findNext(const std::vector<std::shared_ptr<IPlrAdServer>>& servers,
                         std::function<bool(std::shared_ptr<IPlrAdServer>)> condition) override;
    PlrAdChoice current(const std::vector<std::shared_ptr<IPlrAdServer>>& servers) override;
    int counter() const { return counter_.load(); }

private:
    std::mutex mutex_;  // one choice at a time
    std::atomic<int32_t> counter_{-1};
};

// The first server the condition accepts, with its first creative.
class ConditionalBehavior : public INextBehavior {
public:
    PlrAdChoice findNext(const std::vector<std::shared_ptr<IPlrAdServer>>& servers,
                         std::function<bool(std::shared_ptr<IPlrAdServer>)> condition) override;
    PlrAdChoice current(const std::vector<std::shared_ptr<IPlrAdServer>>& servers) override;
    int currentIndex() const { return currentIndex_.load(); }

private:
    std::atomic<int32_t> currentIndex_{-1};
};

// The window of one ad choice; GUI thread only.
class IAdUi {
public:
    explicit IAdUi(PlrAdChoice choice) : server(std::move(choice.server)), creative(std::move(choice.creative)) {}
    IAdUi(const IAdUi&) = delete;
    IAdUi& operator=(const IAdUi&) = delete;
    virtual ~IAdUi() = default;
    virtual void show(QWindow* parent, const QRect& rect) = 0;
    virtual void reposition() {}
    // Closes the window and schedules its deletion.
    void close();

    QPointer<QWindow> window;
    uintptr_t windowHandle = 0;
    std::shared_ptr<IPlrAdServer> server;
    std::shared_ptr<IPlrCreative> creative;
};

// One placement: package patterns, servers, rotation and the ad it shows.
class IPlrAds {
public:
    // Reads "show_on_packages" (an array of strings); throws the JSON library's errors.
    explicit IPlrAds(const boost::json::value& showOnPackages);
    IPlrAds(const IPlrAds&) = delete;
    IPlrAds& operator=(const IPlrAds&) = delete;
    virtual ~IPlrAds() = default;
    virtual bool showAd(const std::string& package, QWindow* parent, const QRect& rect) = 0;
    // The package-pattern test.
    virtual bool canShowAd(const std::string& package);

    std::vector<std::string> showOnPackages;
    std::vector<std::shared_ptr<IPlrAdServer>> servers;
    std::shared_ptr<INextBehavior> nextBehavior;
    std::shared_ptr<IAdUi> adUi;  // GUI thread only

protected:
    IPlrAds() = default;
};
// GUI thread: closes the placement's flyer and drops it.
void plrAdsCloseFlyer(IPlrAds& ads);
// "~*" refuses, "*" accepts, "~P" refuses a match, "P" accepts one (a trailing "*"
// matches a prefix); the first pattern that decides wins, none refuses.
bool plrAdsPackageMatches(const std::vector<std::string>& patterns, const std::string& package);

// The full-window flyer of an interstitial: qrc:/PlrAdsWindow.qml over the guest view.
class FullWindowAdUi : public IAdUi {
public:
    using IAdUi::IAdUi;
    void show(QWindow* parent, const QRect& rect) override;
    void reposition() override;
};

// The interstitial placement of the boot-time data (g_plr's, plrGetInterstitialAds).
class InterstitialAds : public IPlrAds, public std::enable_shared_from_this<InterstitialAds> {
public:
    // Builds the servers ("ad_provider" "cpmstar": display ads, any other: CPI) and
    // starts one fetch each. Throws the JSON library's errors.
    InterstitialAds(const boost::json::value& showOnPackages, const boost::json::value& serverData,
                    int32_t appLaunchCount, int32_t adsInterval);
    // Launch count, interval, install day, then the patterns (commits once).
    bool canShowAd(const std::string& package) override;
    // App-launch worker: true when a flyer follows 2 s later.
    bool showAd(const std::string& package, QWindow* parent, const QRect& rect) override;
    // GUI thread: the flyer's click (its action unless closeOnly), refetch, close.
    virtual void handleAdClick(bool closeOnly);
    // Guest-call worker: refetches when the current creative advertises the package.
    virtual void onAppInstalled(const std::string& package);
    // A flyer shows or waits to.
    bool flyerPending() const { return flyerPending_.load(); }

    int32_t appLaunchCount = 0;
    int32_t adsInterval = 0;

protected:
    // An empty placement (no patterns, no servers) for tests' fakes.
    InterstitialAds() = default;

private:
    friend void plrInterstitialAdCloseUi(std::shared_ptr<InterstitialAds> ads);
    std::atomic<bool> flyerPending_{false};
    std::atomic<uint64_t> generation_{0};  // each closing ends the waits begun before it
};

// ---- The two server kinds ----
// Cost per install: asked with the installed apps, answers flyers of other apps.
class CpiCreative : public IPlrCreative {
public:
    // One reply element; every key required and a string. Throws the JSON library's errors.
    explicit CpiCreative(const boost::json::value& element);
    std::string buttonText;
};
class CpiAdServer : public IPlrAdServer {
public:
    using IPlrAdServer::IPlrAdServer;
    void fetch() override;
    void onImpression(std::shared_ptr<IPlrCreative> creative) override;
    void onClick(std::shared_ptr<IPlrCreative> creative) override;
    // Applies one reply body (cloud thread).
    void onFetched(int error, const std::string& body);
};
// The installed user apps as [{"app_package":"<package>"},...], "[]" without any.
std::string plrAdsInstalledAppsJson();

// Display ads: an image, a title, a landing URL and an impression pixel.
class CpmCreative : public IPlrCreative {
public:
    // One element of "creatives". Throws the JSON library's errors.
    CpmCreative(const boost::json::value& element, const std::string& serverPromotionId);
    std::string impressionUrl;
};
// The value of the widest "IMAGE<w>X<h>" member; "" without one.
std::string plrAdsWidestImage(const boost::json::object& macros);
class CpmAdServer : public IPlrAdServer {
public:
    explicit CpmAdServer(const boost::json::value& entry);
    void fetch() override;
    void onImpression(std::shared_ptr<IPlrCreative> creative) override;
    void onClick(std::shared_ptr<IPlrCreative> creative) override;
    void onFetched(int error, const std::string& body);
    std::string promotionId;
};
// The cloud's redirect link that records a display ad's click and leads to its landing page.
std::string plrAdsCpmRedirectUrl(const IPlrCreative& creative);

// ---- Banner ads: web pages in a column at the window's left ----
// One ad page: its address without the query, the parameters the page reads
// back through its ZiDoz object, and the seconds before the next page.
struct BannerAdPage {
    std::string url;
    boost::json::object params;  // string members
    int32_t refreshTime = 0;
};
enum class BannerAdLocation { Left = 0 };

// The creative of a banner server: its pages, taken in turn.
class BannerAdCreative : public IPlrCreative {
public:
    // Reads "refresh_ads_interval", "ad_unit_type", "ad_location" and "ad_page_url_list";
    // throws the JSON library's errors.
    explicit BannerAdCreative(const boost::json::value& entry);
    // GUI thread: the page at the front (moved to the back) with the app's members added.
    BannerAdPage nextPage(const std::string& package);
    size_t pageCount() const;

    int32_t refreshAdsInterval = 0;
    std::string adUnitType;
    BannerAdLocation adLocation = BannerAdLocation::Left;
    std::string adLocationText;

private:
    mutable XplMutex pagesMutex_;
    std::deque<BannerAdPage> pages_ XPL_GUARDED_BY(pagesMutex_);
};

// A banner server: the day windows of the app's and the player's install ages,
// the days after a purchase, and its one creative.
class BannerAdServer : public IPlrAdServer {
public:
    explicit BannerAdServer(const boost::json::value& entry);
    void fetch() override {}
    void onImpression(std::shared_ptr<IPlrCreative>) override {}

    int32_t startFromAppInstallAge = 0;
    int32_t endOnAppInstallAge = 9999;
    int32_t startFromPlayerInstallAge = 0;
    int32_t endOnPlayerInstallAge = 9999;
    int32_t minIapAge = 60;
};

// One banner placement of the boot-time data (g_plr->bannerAdsList).
class BannerAds : public IPlrAds, public std::enable_shared_from_this<BannerAds> {
public:
    // Throws the JSON library's errors ("array required" when serverConfig is not an array).
    BannerAds(const boost::json::value& showOnPackages, const boost::json::value& serverConfig);
    // Selection worker: posts the display task for the first eligible server.
    bool showAd(const std::string& package, QWindow* parent, const QRect& rect) override;
    bool canShowBannerServer(const std::string& package, std::shared_ptr<IPlrAdServer> server);
    // Body of a refresh timer thread; `generation` is the chain it belongs to.
    void refreshAd(const std::string& package, int32_t seconds, uint64_t generation);
    void setRefreshPaused(bool paused);
    void onIapCompleted();
    // GUI thread: a new chain starts (the running one ends at its next step).
    uint64_t startRefreshChain();
    bool refreshPaused() const;
    uint64_t refreshGeneration() const { return refreshGeneration_.load(); }

private:
    void displayTask(const std::string& package, PlrAdChoice choice);
    void pageChangeTask(const std::string& package, PlrAdChoice choice, uint64_t generation);
    void startRefresh(const std::string& package, int32_t seconds, uint64_t generation);
    PlrAdChoice currentChoice();

    mutable std::mutex refreshMutex_;
    std::condition_variable refreshCondition_;
    bool refreshPaused_ = false;
    std::atomic<uint64_t> refreshGeneration_{0};
};

// Boot-time reader: appends one placement to g_plr->bannerAdsList.
void plrBannerAdsAppend(const boost::json::value& showOnPackages, const boost::json::value& serverConfig);
// The app-change worker: the first placement that shows a banner for the package.
void plrBannerAdsSelect(const std::string& package);
// A copy of the placements and the index of the one that showed last (-1 for none).
std::vector<std::shared_ptr<IPlrAds>> plrBannerAdsList();
std::shared_ptr<BannerAds> plrBannerAdsCurrent();

// ---- Seams for tests ----
// The length of the banner timer's second (1 s); a zero or negative value restores it.
void plrBannerAdsSetSecondLength(std::chrono::milliseconds length);
// The wait between an eligible launch and its flyer (2 s); a negative value restores it.
void plrAdsSetShowDelay(std::chrono::milliseconds delay);
