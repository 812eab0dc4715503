// Banner placements: their servers and page lists, which server an app, the
// player's age and the last purchase allow, the display on the GUI thread, the
// page timer with its pause, the page change, and the entry points the guest
// calls and the purchase reach.
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include <boost/json.hpp>

#include <sstream>
#include <stdexcept>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "mns/MnsControl.h"
#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBannerAdUi.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "utl/UtlText.h"
#include "xpl/XguiThread.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

#ifndef TVX_PRODUCT_VERSION
#error "TVX_PRODUCT_VERSION (major.minor.build.revision) comes from the build"
#endif

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int64_t kSecondsPerDay = 86400;
// The length in milliseconds of one second of the page timer. It is atomic because refresh workers
// read it while another thread may set it.
std::atomic<int64_t> g_secondMs{1000};

std::chrono::milliseconds secondLength() { return std::chrono::milliseconds(g_secondMs.load()); }

std::string sha256Hex(const std::string& text) {
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256).toHex().toStdString();
}

// The app's title from the boot-time data's title map, else its package.
std::string gameTitle(const std::string& package) {
    if (!g_plr) return package;
    XplLock lock(g_plr->appNameCacheMutex);
    auto it = g_plr->appNameCache.find(package);
    return it != g_plr->appNameCache.end() ? it->second : package;
}

// True only when the app cache exists and has the package. Callers treat false as "not installed"
// and leave out what depends on the app.
bool userApp(const std::string& package, AppcAppInfo* app) {
    AppcInstance* cache = appcGetInstance();
    return cache && cache->getUserApp(package, *app) == 0;
}

// The split-screen strip takes part of the guest screen: no banner then.
bool splitAdsActive() { return g_plr && g_plr->plrBackend && g_plr->plrBackend->getAdsScreenWidth() != 0; }

// Null while the player or its ads backend does not exist. The GUI tasks below run later than they
// were posted, so they ask again and test the result.
PlrAdsBackend* adsBackend() { return g_plr ? g_plr->adsBackend.get() : nullptr; }

// The app the column last showed for (GUI thread): a refresh takes its next page for the
// app now in front, not for the one that started the chain.
std::string& columnPackage() {
    static std::string package;
    return package;
}
}  // namespace

void plrBannerAdsSetSecondLength(std::chrono::milliseconds length) {
    // Zero or a negative length restores the normal 1000 ms. With a length of 10 ms a page asking
    // for 30 seconds is changed after 300 ms.
    g_secondMs = length.count() <= 0 ? 1000 : length.count();
}

// ---- Creatives and pages ----
BannerAdCreative::BannerAdCreative(const boost::json::value& entry)
    : refreshAdsInterval(plrAdsInt32(xjsonGetInt64(entry, "refresh_ads_interval"), "refresh_ads_interval")),
      adUnitType(xjsonGetString(entry, "ad_unit_type")),
      adLocationText(xjsonGetString(entry, "ad_location")) {
    // The "email" parameter of the pages carries the SHA-256 of the account id in hex. Without an
    // account it stays empty instead of holding the hash of an empty text.
    const std::string accountId = confGetString("tvx.tarvix_account_id");
    const std::string email = accountId.empty() ? std::string() : sha256Hex(accountId);
    const boost::json::value* list = entry.is_object() ? entry.get_object().if_contains("ad_page_url_list") : nullptr;
    // Neither this constructor nor those of BannerAdServer and BannerAds catch this, so one entry
    // without the list stops the whole placement.
    if (!list) throw std::invalid_argument("ad_page_url_list required");
    for (const boost::json::value& element : list->as_array()) {
        const std::string text = xjsonGetString(element, "url");
        // An out-of-range time throws and fails the whole creative, unlike an unsuitable address
        // below, which costs only its own page.
        const int32_t refreshTime = plrAdsInt32(xjsonGetInt64(element, "refresh_time"), "refresh_time");
        QUrl url(QString::fromStdString(text));
        // The page runs in a web view of the player: only a web page may load there.
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
            url.host().isEmpty()) {
            XLOGFE(kLogModule, "Banner ad page {} is not a web page: skipped", text);
            continue;
        }
        BannerAdPage page;
        // The address's own query items go in first and the fixed parameters after them, so a
        // fixed one replaces an item of the same name. An address ending in ?a=1&geo=x keeps a=1,
        // while geo becomes the country setting.
        for (const auto& item : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
            page.params[item.first.toStdString()] = item.second.toStdString();
        page.params["ad_unit_type"] = adUnitType;
        page.params["ad_location"] = adLocationText;
        page.params["refresh_interval"] = std::to_string(refreshAdsInterval);
        page.params["email"] = email;
        page.params["geo"] = confGetString("tvx.country");
        page.params["locale"] = confGetString("tvx.locale");
        page.params["player_version"] = TVX_PRODUCT_VERSION;
        // The query now lives in params, and loadPage receives the two separately. Left in the
        // address as well, the items would be passed twice.
        url.setQuery(QString());
        // The display form also drops a password contained in the address, so it does not reach
        // the stored text.
        page.url = url.toDisplayString(QUrl::PrettyDecoded | QUrl::RemovePassword).toStdString();
        page.refreshTime = refreshTime;
        pages_.push_back(std::move(page));
    }
}

size_t BannerAdCreative::pageCount() const {
    // Selection counts the pages on a worker thread while the GUI thread rotates them in nextPage,
    // hence the lock.
    XplLock lock(pagesMutex_);
    return pages_.size();
}

BannerAdPage BannerAdCreative::nextPage(const std::string& package) {
    BannerAdPage page;
    {
        XplLock lock(pagesMutex_);
        // With no pages the result has an empty address. canShowBannerServer refuses such a server
        // beforehand.
        if (pages_.empty()) return page;
        page = pages_.front();
        // The front page moves to the back: A, B, C gives A and leaves B, C, A. The number of
        // pages stays the same, and a single page comes up every time.
        pages_.pop_front();
        pages_.push_back(page);
    }
    // The values for this app go into the copy, not into the stored page, so the next call for
    // another app starts clean. The lock is already released, because gameTitle takes the app name
    // mutex.
    page.params["game"] = utlUrlEncode(gameTitle(package));
    page.params["package"] = utlUrlEncode(package);
    page.params["ipv4"] = g_plr ? g_plr->publicIpv4 : std::string();
    page.params["ipv6"] = g_plr ? g_plr->publicIpv6 : std::string();
    AppcAppInfo app;
    // An app that is not installed gets no "category" parameter at all.
    if (userApp(package, &app)) page.params["category"] = app.category;
    return page;
}

// ---- Servers ----
BannerAdServer::BannerAdServer(const boost::json::value& entry)
    : IPlrAdServer(entry),
      startFromAppInstallAge(plrAdsInt32Of(entry, "start_from_app_install_age", 0)),
      endOnAppInstallAge(plrAdsInt32Of(entry, "end_on_app_install_age", 9999)),
      startFromPlayerInstallAge(plrAdsInt32Of(entry, "start_from_player_install_age", 0)),
      endOnPlayerInstallAge(plrAdsInt32Of(entry, "end_on_player_install_age", 9999)),
      minIapAge(plrAdsInt32Of(entry, "min_iap_age", 60)) {
    // All pages of an entry sit in one creative, so creativeAt(0) in ConditionalBehavior reaches
    // them all. The page creative sets no image address here.
    appendCreatives({std::make_shared<BannerAdCreative>(entry)});
}

// ---- Placements ----
BannerAds::BannerAds(const boost::json::value& showOnPackages, const boost::json::value& serverConfig)
    : IPlrAds(showOnPackages) {
    if (!serverConfig.is_array()) throw std::invalid_argument("array required");
    for (const boost::json::value& entry : serverConfig.get_array()) {
        auto server = std::make_shared<BannerAdServer>(entry);
        servers.push_back(server);
        // The worker's lambda owns a reference to its server. The fetch can finish even if a later
        // entry throws and this placement is never completed.
        plrBackendStartWorker("banner server fetch", [server] { server->fetch(); });
    }
    // Servers are tried in configuration order, and the first one canShowBannerServer accepts is
    // used.
    nextBehavior = std::make_shared<ConditionalBehavior>();
}

bool BannerAds::canShowBannerServer(const std::string& package, std::shared_ptr<IPlrAdServer> server) {
    // A null server or one of another kind fails the cast and is refused.
    auto* banner = dynamic_cast<BannerAdServer*>(server.get());
    if (!banner || !IPlrAds::canShowAd(package)) return false;
    // A server without a page has nothing to show.
    auto creative = std::dynamic_pointer_cast<BannerAdCreative>(banner->creativeAt(0));
    if (!creative || creative->pageCount() == 0) return false;
    const QDateTime now = plrBackendNow();
    const QDate today = now.date();
    // Both ends are inclusive. With a start date of 1 March, start 2 and end 5, the server is
    // allowed from 3 March to 6 March.
    auto within = [&today](const QDate& from, int32_t start, int32_t end) {
        return from.addDays(start) <= today && from.addDays(end) >= today;
    };
    AppcAppInfo app;
    // A package that is not in the app cache has no install date, so the app age test is left out
    // for it. An installed app whose date cannot be read is refused.
    if (userApp(package, &app)) {
        const QDate installed = QDate::fromString(QString::fromStdString(app.installDate), "dd.MM.yyyy");
        if (!installed.isValid() || !within(installed, banner->startFromAppInstallAge, banner->endOnAppInstallAge))
            return false;
    }
    // The player's date uses slashes where the app's uses dots. The formats must match the stored
    // text exactly, or the date is invalid and no banner shows.
    const QDate player = QDate::fromString(QString::fromStdString(confGetString("tvx.install_date")), "dd/MM/yyyy");
    if (!player.isValid() || !within(player, banner->startFromPlayerInstallAge, banner->endOnPlayerInstallAge))
        return false;
    // The purchase is kept in server time: compare with the server's estimated now.
    const int64_t iapDate = confGetI64("tvx.iap_date");
    // The offset is the local clock minus the server's, since adding it turns a server time into a
    // local one. Without a backend it counts as 0.
    const int64_t offset = adsBackend() ? adsBackend()->serverClockOffset.load() : 0;
    const int64_t allowedFrom = iapDate + int64_t(banner->minIapAge) * kSecondsPerDay;
    // With a purchase at 1000000, a minimum age of 60 days (5184000 seconds) and an offset of 100,
    // banners are allowed once the local time reaches 6184100. A purchase date of 0 puts the bound
    // far in the past.
    return allowedFrom + offset - now.toSecsSinceEpoch() <= 0;
}

bool BannerAds::showAd(const std::string& package, QWindow*, const QRect&) {
    PlrAdChoice choice;
    {
        // canShowBannerServer runs while refreshMutex_ is held, so it must not call methods that
        // take this lock, such as currentChoice or refreshPaused.
        std::lock_guard lock(refreshMutex_);
        if (nextBehavior)
            choice = nextBehavior->findNext(
                servers, [this, &package](std::shared_ptr<IPlrAdServer> s) { return canShowBannerServer(package, s); });
    }
    if (!choice.creative) return false;
    std::weak_ptr<BannerAds> self = weak_from_this();
    // The result says whether the display task was posted, not that a page is visible. displayTask
    // makes its own checks on the GUI thread and may still show nothing.
    return plrPostToGui([self, package, choice] {
        if (auto ads = self.lock()) ads->displayTask(package, choice);
    });
}

// Gives the server chosen by the last successful showAd without running the conditions again. The
// refresh timer and the purchase handler use it from other threads, hence the lock.
PlrAdChoice BannerAds::currentChoice() {
    std::lock_guard lock(refreshMutex_);
    return nextBehavior ? nextBehavior->current(servers) : PlrAdChoice{};
}

void BannerAds::displayTask(const std::string& package, PlrAdChoice choice) {
    XPL_ASSERT_GUI_THREAD();
    PlrAdsBackend* ads = adsBackend();
    auto creative = std::dynamic_pointer_cast<BannerAdCreative>(choice.creative);
    // Checked again here because the backend or the split-screen strip can change between the post
    // and this run.
    if (!ads || !creative || !choice.server || splitAdsActive()) return;
    // Set only after the checks above. pageChangeTask reads it to ask for a page for the app now
    // in front.
    columnPackage() = package;
    // An existing column is reused: its views learn the new app and the first one is shown again.
    // No page is taken from the rotation and the running timer chain is left alone.
    if (PlrBannerAdUiModel* model = ads->pLeftAds(); model && model->count() > 0) {
        for (PlrBannerAdUi* view : model->views()) view->updateGameInfo(package);
        model->get(0)->adUnhide();
        return;
    }
    const BannerAdPage page = creative->nextPage(package);
    auto* model = new PlrBannerAdUiModel(ads);
    auto* view = new PlrBannerAdUi(model);
    // The load finishes later, when the view or the placement may be gone. QPointer turns null
    // with the view and the weak pointer fails to lock, so a late completion does nothing.
    QPointer<PlrBannerAdUi> viewRef(view);
    std::weak_ptr<BannerAds> self = weak_from_this();
    const int32_t refreshTime = page.refreshTime;
    view->loadPage(page.url, choice.server->userAgent, choice.server->adProvider, creative->adUnitType, page.params,
                   [self, viewRef, creative, package, refreshTime] {
                       XLOGI(kLogModule, "BannerAd page loaded successfully");
                       if (viewRef) viewRef->adUnhide();
                       auto banner = self.lock();
                       // A single page has nothing to change to, so no timer is started for it.
                       // Otherwise a new chain begins, which ends the one of an earlier display.
                       if (banner && creative->pageCount() > 1)
                           banner->startRefresh(package, refreshTime, banner->startRefreshChain());
                   });
    model->append(view);
    ads->setPLeftAds(model);
}

uint64_t BannerAds::startRefreshChain() {
    std::lock_guard lock(refreshMutex_);
    // The number identifies the chain. A refreshAd or pageChangeTask that carries an older number
    // sees the difference and stops. The change is made under the lock so that a waiting timer
    // cannot miss it between its test and its sleep.
    const uint64_t generation = ++refreshGeneration_;
    refreshCondition_.notify_all();  // the chain before ends at once
    return generation;
}

void BannerAds::startRefresh(const std::string& package, int32_t seconds, uint64_t generation) {
    std::weak_ptr<BannerAds> self = weak_from_this();
    // The timer blocks its worker for the whole interval. While refreshAd runs, the locked pointer
    // keeps the placement alive, so the wait can use its members.
    plrBackendStartWorker("banner refresh timer", [self, package, seconds, generation] {
        if (auto ads = self.lock()) ads->refreshAd(package, seconds, generation);
    });
}

void BannerAds::refreshAd(const std::string& package, int32_t seconds, uint64_t generation) {
    using Clock = std::chrono::steady_clock;
    // Waits out the interval on a worker, then hands the page change to the GUI thread. The lock
    // is held except while waiting, so the pause flag and the generation are read consistently.
    std::unique_lock lock(refreshMutex_);
    XLOGI(kLogModule, "BannerAd page refresh timer started");
    // A page that asks for less than a second waits one: the chain must not spin.
    Clock::duration remaining = secondLength() * std::max<int32_t>(seconds, 1);
    auto ended = [this, generation] { return refreshGeneration_.load() != generation; };
    while (!ended()) {
        if (refreshPaused_) {
            XLOGI(kLogModule, "BannerAd page refresh timer paused");
            // No time limit applies here: only a resume or a newer chain ends the wait. The paused
            // time is not taken from the remaining interval.
            refreshCondition_.wait(lock, [&] { return !refreshPaused_ || ended(); });
            XLOGI(kLogModule, "BannerAd page refresh timer resumed");
            continue;
        }
        const Clock::time_point start = Clock::now();
        // Returns early on a pause or a newer chain, otherwise when the time is up.
        refreshCondition_.wait_for(lock, remaining, [&] { return refreshPaused_ || ended(); });
        // Only the time really waited is subtracted. A 30 second page paused after 12 seconds
        // waits another 18 after the resume.
        remaining -= Clock::now() - start;
        if (remaining <= Clock::duration::zero()) break;
    }
    if (ended()) return;  // a newer chain (a new display) took over
    XLOGI(kLogModule, "BannerAd page refresh timer ended");
    // currentChoice takes the same mutex, so it must be released first or this thread would block
    // on itself.
    lock.unlock();
    PlrAdChoice choice = currentChoice();
    if (!choice.creative) return;
    std::weak_ptr<BannerAds> self = weak_from_this();
    // The generation travels with the task, because a new display can start before the GUI thread
    // gets to it.
    plrPostToGui([self, package, choice, generation] {
        if (auto ads = self.lock()) ads->pageChangeTask(package, choice, generation);
    });
}

void BannerAds::pageChangeTask(const std::string& chainPackage, PlrAdChoice choice, uint64_t generation) {
    XPL_ASSERT_GUI_THREAD();
    const std::string package = columnPackage().empty() ? chainPackage : columnPackage();
    PlrAdsBackend* ads = adsBackend();
    auto creative = std::dynamic_pointer_cast<BannerAdCreative>(choice.creative);
    // A return here also ends the chain: the next timer is started only by the load callback
    // below.
    if (!ads || !creative || !choice.server || refreshGeneration_.load() != generation || splitAdsActive()) return;
    PlrBannerAdUiModel* model = ads->pLeftAds();
    if (!model || model->count() == 0) return;
    const BannerAdPage page = creative->nextPage(package);
    PlrBannerAdUi* old = model->get(0);
    // The old page stays on show until the new one has loaded, but its counter is turned off and
    // locked from now on.
    old->refreshCounterLocked = true;
    old->setRefreshCounterEnabled(false);
    // The new view is appended behind the old one, so the column holds two views during the load.
    // The callback relies on that when it tests the count and the first entry.
    auto* view = new PlrBannerAdUi(model);
    QPointer<PlrBannerAdUi> viewRef(view), oldRef(old);
    QPointer<PlrBannerAdUiModel> modelRef(model);
    std::weak_ptr<BannerAds> self = weak_from_this();
    const int32_t refreshTime = page.refreshTime;
    view->loadPage(
        page.url, choice.server->userAgent, choice.server->adProvider, creative->adUnitType, page.params,
        [self, viewRef, oldRef, modelRef, package, refreshTime, generation] {
            XLOGI(kLogModule, "BannerAd page refresh successfully");
            PlrAdsBackend* backend = adsBackend();
            // Closed meanwhile: the column no longer holds the two pages.
            if (!backend || !viewRef || !oldRef || !modelRef || modelRef->count() < 2 || modelRef->get(0) != oldRef)
                return;
            // The width is taken over before the old view leaves the column.
            viewRef->currentBannerWidth = oldRef->currentBannerWidth;
            // After this the new view is at index 0, the place from which displayTask and the next
            // page change take the current view.
            modelRef->removeFirst();
            oldRef->deleteLater();
            auto banner = self.lock();
            // While the banner is hidden the pages are still swapped, but the new one is not made
            // visible.
            if (backend->currentBannerAdVisibile() && viewRef->mayShow(false)) {
                viewRef->setAdVisible(true);
                // The page now shown runs its own counter while the window is active, as the first page did.
                viewRef->setRefreshCounterEnabled(!(banner && banner->refreshPaused()));
            }
            // The same generation continues the chain. If another display began during the load,
            // the numbers differ and its own chain carries on alone.
            if (banner && banner->refreshGeneration() == generation)
                banner->startRefresh(package, refreshTime, generation);
        });
    model->append(view);
}

bool BannerAds::refreshPaused() const {
    std::lock_guard lock(refreshMutex_);
    return refreshPaused_;
}

void BannerAds::setRefreshPaused(bool paused) {
    std::lock_guard lock(refreshMutex_);
    refreshPaused_ = paused;
    // Wakes both waits in refreshAd: a pause stops the countdown and keeps the rest, a resume lets
    // it go on.
    refreshCondition_.notify_all();
}

void BannerAds::onIapCompleted() {
    PlrAdChoice choice = currentChoice();
    if (!choice.creative) return;
    auto server = std::dynamic_pointer_cast<BannerAdServer>(choice.server);
    plrPostToGui([server] {
        // Closes the banner at once, since the server's minimum age after a purchase now applies.
        // With a minimum of 0 or less the purchase does not restrict the server and the banner
        // stays.
        if (server && server->minIapAge > 0 && adsBackend()) adsBackend()->closeBannerAds();
    });
}

// ---- The player's entry points ----
void plrBannerAdsAppend(const boost::json::value& showOnPackages, const boost::json::value& serverConfig) {
    // Built before the lock is taken, because the constructor parses the configuration, starts
    // workers and may throw. The mutex then guards only the append.
    auto ads = std::make_shared<BannerAds>(showOnPackages, serverConfig);
    if (!g_plr) return;
    XplLock lock(g_plr->bannerAdsMutex);
    g_plr->bannerAdsList.push_back(std::move(ads));
}

std::vector<std::shared_ptr<IPlrAds>> plrBannerAdsList() {
    if (!g_plr) return {};
    XplLock lock(g_plr->bannerAdsMutex);
    // A copy, so that plrBannerAdsSelect can call showAd on each placement without holding the
    // mutex.
    return g_plr->bannerAdsList;
}

std::shared_ptr<BannerAds> plrBannerAdsCurrent() {
    if (!g_plr) return nullptr;
    XplLock lock(g_plr->bannerAdsMutex);
    const int32_t at = g_plr->currentBannerAdsIndex;
    // A negative index means no placement is selected. The range test covers a list shorter than
    // the index.
    if (at < 0 || size_t(at) >= g_plr->bannerAdsList.size()) return nullptr;
    return std::dynamic_pointer_cast<BannerAds>(g_plr->bannerAdsList[at]);
}

void plrBannerAdsOnAppChanged(const std::string& package) {
    // Both settings must be on, otherwise an app change starts no selection.
    if (!confGetBool("tvx.feature.programmatic_ads") || !confGetBool("tvx.enable_programmatic_ads")) return;
    if (mnsIsBeingSynced()) return;
    // For "system" the previous selection and the column stay as they are; nothing is hidden.
    if (package == "system") return;
    // The selection reads settings and the app cache, so it runs on a worker and not on the
    // caller's thread.
    plrBackendStartWorker("banner selection", [package] { plrBannerAdsSelect(package); });
}

void plrBannerAdsSelect(const std::string& package) {
    const std::vector<std::shared_ptr<IPlrAds>> list = plrBannerAdsList();
    for (size_t i = 0; i < list.size(); ++i) {
        // Placements are tried in list order and the first whose showAd succeeds ends the search.
        if (!list[i] || !list[i]->showAd(package, g_plr ? g_plr->mainWindow : nullptr, QRect())) continue;
        {
            // g_plr needs no test here, because plrBannerAdsList returns an empty list without it
            // and the loop is then not entered.
            XplLock lock(g_plr->bannerAdsMutex);
            g_plr->currentBannerAdsIndex = int32_t(i);
        }
        if (PlrAdsBackend* ads = adsBackend()) ads->setCurrentBannerAdVisibile(true);
        return;
    }
    PlrAdsBackend* ads = adsBackend();
    if (!ads) return;
    // No placement fits this app. The flag is cleared before the hiding is posted, so a page
    // change that finishes in between does not make its view visible. The stored index keeps its
    // last value.
    ads->setCurrentBannerAdVisibile(false);
    plrPostToGui([] {
        if (PlrAdsBackend* a = adsBackend()) a->hideBannerAds();
    });
}

void plrBannerAdsSetRefreshPaused(bool paused) {
    // Only the selected placement is told. The pause flag belongs to each placement, so the others
    // keep theirs.
    if (auto current = plrBannerAdsCurrent()) current->setRefreshPaused(paused);
}

void plrAdsOnIapCompleted(PlrAdsBackend* ads) {
    if (auto current = plrBannerAdsCurrent()) current->onIapCompleted();
    // The banner step above does not need the backend, but the settings below are read from it, so
    // without one the rest is skipped.
    if (!ads) return;
    boost::json::object settings;
    settings["source"] = "iap";
    // Interstitials stay enabled only when no waiting time after a purchase is configured: 0 gives
    // true, 60 gives false.
    settings["isInterstitialAdEnabled"] = ads->androidAdsMinIapAgeDays.load() <= 0;
    const std::string text = boost::json::serialize(settings);
    plrBackendSendToGuest([text] { gcallEnableAndroidAdsRpc(false, text); });
    // The split-screen ads are turned off only if a purchase is meant to delay them. The backend
    // is tested again inside the task, as it may be gone by then.
    if (ads->splitAdsMinIapAgeDays.load() > 0)
        plrPostToGui([] {
            if (g_plr && g_plr->plrBackend) g_plr->plrBackend->enableSplitAds(false);
        });
}
