// The interstitial placement: when a launch may get a flyer (launch count,
// interval, install day, patterns), the flyer 2 s later over the guest view,
// its click and close, and the window's closing, following and pinning.
#include <QDate>
#include <QDateTime>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimeZone>
#include <QVariant>

#include <boost/json.hpp>

#include <thread>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiNative.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kDateFormat = "dd/MM/yyyy";
// The text holds no zone, so canShowAd gives it the zone of the current time when it reads it
// back.
constexpr const char* kTimeFormat = "yyyyMMddTHHmmss";
// Atomic because the flyer's worker thread reads it while plrAdsSetShowDelay may store from
// another thread.
std::atomic<int64_t> g_showDelayMs{2000};

}  // namespace

// Closes the window before the object that owns it goes. It leaves flyerPending_ alone: showAd's
// GUI step calls this while it holds that claim, so whoever ends a flyer must clear the flag
// itself.
void plrAdsCloseFlyer(IPlrAds& ads) {
    XPL_ASSERT_GUI_THREAD();
    if (!ads.adUi) return;
    ads.adUi->close();
    ads.adUi.reset();
}

// A negative delay restores the default and zero is kept: -1 gives 2000 ms, 0 shows the flyer
// without a wait.
void plrAdsSetShowDelay(std::chrono::milliseconds delay) { g_showDelayMs = delay.count() < 0 ? 2000 : delay.count(); }

void plrInterstitialAdsReplace(const boost::json::value& showOnPackages, const boost::json::value& serverData,
                               int appLaunchCount, int adsInterval) {
    // The object must live in a shared_ptr, since showAd calls shared_from_this.
    auto ads = std::make_shared<InterstitialAds>(showOnPackages, serverData, appLaunchCount, adsInterval);
    // A flyer of the previous placement would no longer answer its clicks.
    plrInterstitialAdCloseUi(plrSetInterstitialAds(std::move(ads)));
}

InterstitialAds::InterstitialAds(const boost::json::value& showOnPackages, const boost::json::value& serverData,
                                 int32_t launchCount, int32_t interval)
    : IPlrAds(showOnPackages), appLaunchCount(launchCount), adsInterval(interval) {
    // serverData must be a JSON array. An entry whose provider is not "cpmstar" becomes a
    // CpiAdServer.
    for (const boost::json::value& entry : serverData.as_array()) {
        std::shared_ptr<IPlrAdServer> server;
        if (xjsonGetString(entry, "ad_provider") == "cpmstar")
            server = std::make_shared<CpmAdServer>(entry);
        else
            server = std::make_shared<CpiAdServer>(entry);
        servers.push_back(server);
        // The worker shares ownership of the server, so a fetch still running outlives a placement
        // that is replaced meanwhile.
        plrBackendStartWorker("ad server fetch", [server] { server->fetch(); });
    }
    nextBehavior = std::make_shared<IncrementalBehavior>();
}

// Counts the launch as well as judging it, so it must run once per launch; a second call would
// shift the count and with it the launches that are due.
bool InterstitialAds::canShowAd(const std::string& package) {
    const QDateTime now = plrBackendNow();
    const QDate today = now.date();
    // The day's launches: a new day (or an unreadable date) starts again at 1.
    const QDate lastDay = QDate::fromString(QString::fromStdString(confGetInstanceString("launch_date")), kDateFormat);
    int32_t n = 1;
    if (!lastDay.isValid() || lastDay < today)
        confSetInstanceString("launch_date", today.toString(kDateFormat).toStdString());
    else
        n = confGetInstanceI32("app_launch_count") + 1;
    confSetInstanceI32("app_launch_count", n);
    // With appLaunchCount 3, launches 1, 4 and 7 of a day are due. The value 1 needs its own test,
    // as n % 1 is 0 and would not match. Zero or less leaves the decision to the interval alone.
    const bool due = appLaunchCount > 0 && (appLaunchCount == 1 || n % appLaunchCount == 1);
    bool stamped = false;
    std::string shown = confGetInstanceString("ads_display_time");
    // The first launch that is not due starts the interval: elapsed is then 0, so a positive
    // adsInterval refuses this launch.
    if (!due && shown.empty()) {
        shown = now.toString(kTimeFormat).toStdString();
        confSetInstanceString("ads_display_time", shown);
        stamped = true;
    }
    // One commit per launch: the count and, when the interval starts now, its stamp.
    const int committed = confCommit();
    // Without a saved stamp the interval has no lasting start, so the launch is refused whatever
    // adsInterval says.
    if (stamped && committed != 0) return false;
    if (!due) {
        // Local time with its zone: a daylight-saving change cannot shorten the interval.
        QDateTime at = QDateTime::fromString(QString::fromStdString(shown), kTimeFormat);
        at.setTimeZone(now.timeZone());
        const int64_t elapsed = at.isValid() ? at.secsTo(now) : 0;
        // Both sides are in seconds: with adsInterval 3600, 3599 s refuses and 3600 s passes. A
        // due launch skips this test.
        if (elapsed < adsInterval) return false;
    }
    AppcAppInfo app;
    // Only a readable install date of today or later refuses. An app the cache does not know, or
    // one with an unreadable date, goes on to the patterns.
    if (AppcInstance* cache = appcGetInstance(); cache && cache->getUserApp(package, app) == 0) {
        const QDate installed = QDate::fromString(QString::fromStdString(app.installDate), "dd.MM.yyyy");
        if (installed.isValid() && installed >= today) return false;
    }
    return IPlrAds::canShowAd(package);
}

// True means that the delayed showing was started, not that a flyer appeared: the step on the GUI
// thread can still drop it.
bool InterstitialAds::showAd(const std::string& package, QWindow* parent, const QRect& rect) {
    // One flyer at a time: none while one shows or waits (the launch still counts).
    if (flyerPending_.load()) {
        canShowAd(package);
        return false;
    }
    if (!canShowAd(package)) return false;
    PlrAdChoice choice = nextBehavior ? nextBehavior->findNext(servers, {}) : PlrAdChoice{};
    if (!choice.creative) return false;
    bool expected = false;
    // Two calls can both pass the load at the top; only the one that turns false into true goes
    // on. From here every path that shows nothing has to give the claim back.
    if (!flyerPending_.compare_exchange_strong(expected, true)) return false;
    std::shared_ptr<InterstitialAds> self = shared_from_this();
    // The window may be destroyed during the delay; the QPointer then reads null and the flyer is
    // shown without a parent.
    QPointer<QWindow> owner(parent);
    // Closing raises generation_, and the delayed step compares it with this copy. On a mismatch
    // that step leaves flyerPending_ as it is, because the close clears it in its own GUI step.
    const uint64_t generation = generation_.load();
    const bool started = plrBackendStartWorker("interstitial flyer", [self, choice, owner, rect, generation] {
        const int delay = static_cast<int>(g_showDelayMs.load());
        const bool posted = plrBackendSleepThenPost(delay, [self, choice, owner, rect, generation] {
            // Closed meanwhile (a portrait turn, the stop), or a placement replaced: nothing shows.
            if (self->generation_.load() != generation) return;
            if (plrGetInterstitialAds() != self || (g_plr && g_plr->displayAspect < 1.0f)) {
                self->flyerPending_ = false;
                return;
            }
            plrAdsCloseFlyer(*self);
            self->adUi = std::make_shared<FullWindowAdUi>(choice);
            self->adUi->show(owner.data(), rect);
            // The window stays null when show() gave up, and the claim is then released below.
            if (QWindow* w = self->adUi->window.data()) {
                // Closed by the window manager (Alt+F4, the task bar): that is the flyer's close,
                // or the next flyers would wait for it for the rest of the run.
                std::weak_ptr<InterstitialAds> placement = self;
                // The window is also the context object, so the connection ends with it. The weak
                // pointer keeps a lingering window from holding the placement alive.
                QObject::connect(w, &QWindow::visibleChanged, w, [placement, w](bool visible) {
                    std::shared_ptr<InterstitialAds> ads = placement.lock();
                    // Only the window of the flyer held now counts; a late signal from an earlier
                    // one is ignored.
                    if (visible || !ads || !ads->adUi || ads->adUi->window.data() != w) return;
                    XLOGI(kLogModule, "%s: the flyer window was closed from outside", "InterstitialAds");
                    ads->handleAdClick(true);
                });
            } else {
                self->flyerPending_ = false;
            }
            // The next interval runs from this moment, after the delay, and not from the launch.
            confSetInstanceString("ads_display_time", plrBackendNow().toString(kTimeFormat).toStdString());
            confCommit();
        });
        // The GUI step will not run, so the worker itself releases the claim.
        if (!posted) self->flyerPending_ = false;
    });
    if (!started) flyerPending_ = false;
    return started;
}

void InterstitialAds::handleAdClick(bool closeOnly) {
    XPL_ASSERT_GUI_THREAD();
    // The flyer's own pair: the rotation may have moved on since it was chosen.
    PlrAdChoice choice;
    // Copied before plrAdsCloseFlyer drops adUi, which holds the pair.
    if (adUi) choice = PlrAdChoice{adUi->server, adUi->creative};
    if (choice.creative && choice.server) {
        // A plain close skips the click, but the server fetches anew in both cases.
        if (!closeOnly) choice.server->onClick(choice.creative);
        std::shared_ptr<IPlrAdServer> server = choice.server;
        plrBackendStartWorker("ad server refetch", [server] { server->fetch(); });
    }
    plrAdsCloseFlyer(*this);
    flyerPending_ = false;
}

// Fetches anew only when the installed package is the creative the rotation points at now.
void InterstitialAds::onAppInstalled(const std::string& package) {
    if (!nextBehavior) return;
    PlrAdChoice c = nextBehavior->current(servers);
    if (c.creative && c.server && c.creative->name == package) c.server->fetch();
}

// Works once per object. Each early return before the window is stored leaves it null, which is
// how showAd learns that nothing came up.
void FullWindowAdUi::show(QWindow* parent, const QRect& rect) {
    XPL_ASSERT_GUI_THREAD();
    if (window || !creative || !server) return;
    XLOGFI(kLogModule, "Showing cpi ad for title: {}", creative->name);
    QQmlEngine* engine = uiGetQmlEngine();
    if (!engine) return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/PlrAdsWindow.qml")));
    if (!component.isReady()) {
        XLOGFE(kLogModule, "{}: no flyer window: {}", __func__, component.errorString().toStdString());
        return;
    }
    QObject* object = component.createWithInitialProperties(
        {{QStringLiteral("transientParent"), QVariant::fromValue(static_cast<QObject*>(parent))},
         {QStringLiteral("width"), rect.width()},
         {QStringLiteral("height"), rect.height()},
         {QStringLiteral("x"), rect.left()},
         {QStringLiteral("y"), rect.top()}});
    for (const QQmlError& error : component.errors())
        XLOGE(kLogModule, "%s: %s", __func__, error.toString().toUtf8().constData());
    auto* w = qobject_cast<QWindow*>(object);
    if (!w) {
        delete object;
        return;
    }
    window = w;
    // Asking for winId creates the native window if there is none yet, so the handle is known
    // before the flyer is shown.
    windowHandle = w->winId();
    const bool cpm = dynamic_cast<CpmCreative*>(creative.get()) != nullptr;
    const auto* cpi = dynamic_cast<CpiCreative*>(creative.get());
    QMetaObject::invokeMethod(w, "fSetFlyerImage", Q_ARG(QVariant, QString::fromStdString(creative->imagePath)),
                              Q_ARG(QVariant, server->crossButtonDelay), Q_ARG(QVariant, cpm),
                              Q_ARG(QVariant, QString::fromStdString(cpi ? cpi->buttonText : std::string())));
    w->show();
    const bool onTop = parent && (parent->flags().testFlag(Qt::WindowStaysOnTopHint) ||
                                  (parent == g_plr->mainWindow && plrMainPinnedToTop()));
    w->setFlag(Qt::WindowStaysOnTopHint, onTop);
    // Reached only after the window was created and shown, so a failed attempt counts no
    // impression.
    server->onImpression(creative);
}

void FullWindowAdUi::reposition() {
    XPL_ASSERT_GUI_THREAD();
    QWindow* w = window.data();
    if (!w || !g_plr || g_plr->inputWindowHandle == 0) return;
    const UiWindowRect r = uiGetWindowRect(g_plr->inputWindowHandle);
    if (r.right <= r.left || r.bottom <= r.top) return;
    const double d = w->devicePixelRatio() > 0 ? w->devicePixelRatio() : 1.0;
    // Native pixels become Qt's logical units. At a ratio of 1.5, a rectangle from 300,150 to
    // 2220,1230 gives position 200,100 and size 1280x720.
    w->setGeometry(QRect(int(r.left / d), int(r.top / d), int((r.right - r.left) / d), int((r.bottom - r.top) / d)));
    w->requestUpdate();
}

void plrInterstitialAdRepositionUi(std::shared_ptr<InterstitialAds> ads) {
    if (!ads) return;
    plrPostToGui([ads] {
        // Tested inside the posted step, as the flyer may close before the GUI thread gets to it.
        if (ads->adUi) ads->adUi->reposition();
    });
}

void plrInterstitialAdSetStayOnTop(std::shared_ptr<InterstitialAds> ads, bool pin) {
    if (!ads) return;
    plrPostToGui([ads, pin] {
        if (ads->adUi && ads->adUi->window) ads->adUi->window->setFlag(Qt::WindowStaysOnTopHint, pin);
    });
}
