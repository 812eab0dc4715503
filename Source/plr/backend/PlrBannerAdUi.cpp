// The banner column's views: the page's bridge object, one view per ad page
// (its size, the column width it claims, showing and hiding, the click with its
// macros and statistics) and the list the column repeats over.
#include <QtWebChannel/qqmlwebchannel.h>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>
#include <QtQml>

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/PlrBackend.h"
#include "plr/PlrBannerAdUi.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrLsgBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiLinks.h"
#include "utl/UtlImage.h"
#include "utl/UtlText.h"
#include "xpl/XguiThread.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

#ifndef TVX_PRODUCT_VERSION
#error "TVX_PRODUCT_VERSION (major.minor.build.revision) comes from the build"
#endif

namespace {
// Runs the banner column beside the guest view. Page script calls a bridge object over a web
// channel, the bridge re-emits the calls as signals, and its view turns them into sizes, click
// settings and statistics. A view's first size report marks it initialised and runs the ready
// callback; until then it cannot be shown. Showing or hiding a view shifts the recorded left
// inset, and outside full screen and the maximised state the window too, by the difference from
// currentBannerWidth, so that field must match what is on screen. The ads backend holds the views
// in a list model and applies closing, hiding and refresh changes to them in turn.
constexpr int kLogModule = XLOG_MODULE_PLR;
// Sizes a page reports are clamped to this many pixels.
constexpr int kMaxPageSize = 4096;

// Holds the replaceable link opener in a function-local static, so it exists from first use
// whatever the order of start-up. It stays empty until plrBannerAdsSetBrowserOpener fills it.
std::function<void(const QString&)>& browserOpener() {
    static std::function<void(const QString&)> open;
    return open;
}

// Zero and negative sizes become 1, which also keeps the ratio computed from two clamped sizes
// away from a division by zero.
int clampSize(int v) { return std::clamp(v, 1, kMaxPageSize); }

bool streamingOn() { return g_plr && g_plr->lsgBackend && g_plr->lsgBackend->isScreenStreamingOn(); }
bool fullScreen() { return g_plr && g_plr->isFullscreen; }
// Borrowed pointer, null before the ads backend exists; callers test it and do not keep it.
PlrAdsBackend* ads() { return g_plr ? g_plr->adsBackend.get() : nullptr; }

// Requiring a host as well as the scheme turns away relative addresses, local files and script
// links.
bool isWebUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Every occurrence of `from` (case-insensitive) becomes `to`.
void replaceAll(QString& text, const QString& from, const QString& to) { text.replace(from, to, Qt::CaseInsensitive); }

// A JavaScript string literal of `text` (JSON's quoting, which script reads the same).
QString jsString(const std::string& text) {
    // The serializer adds the surrounding quotes and escapes what is inside, so a"b becomes
    // "a\"b". Callers must not add quotes of their own.
    return QString::fromStdString(boost::json::serialize(boost::json::value(boost::json::string_view(text))));
}
}  // namespace

// Setting an empty function brings back the built-in browser window in openInPlayerBrowser.
void plrBannerAdsSetBrowserOpener(std::function<void(const QString& url)> open) { browserOpener() = std::move(open); }

void plrBannerAdsRegisterQmlTypes() {
    qmlRegisterType<PlrZiDoz>("PlrZiDoz", 1, 0, "ZiDoz");
    qmlRegisterType<PlrBannerAdUi>("BannerAdUi", 1, 0, "BannerAdUi");
    qmlRegisterType<PlrBannerAdUiModel>("BannerAdUiModel", 1, 0, "BannerAdUiModel");
}

// ---- The page's bridge ----
PlrZiDoz::PlrZiDoz(QObject* parent) : QObject(parent) {}
PlrZiDoz::~PlrZiDoz() = default;

// The gm methods hold no logic: they re-emit what the page sent, and the view that owns the bridge
// decides what to do with it.
void PlrZiDoz::gmAdSlotRendered(bool adFilled, const QString& adProvider, const QString& adUnit,
                                const QString& adLocation, const QString& adPageUrl) {
    emit adSlotRendered(adFilled, adProvider, adUnit, adLocation, adPageUrl);
}
void PlrZiDoz::gmAdAndWindowSize(const QString& location, const QString& type, int width, int height, int windowWidth,
                                 int windowHeight) {
    emit adAndWindowSize(location, type, width, height, windowWidth, windowHeight);
}
void PlrZiDoz::gmAdIconClick() { emit adIconClick(); }
void PlrZiDoz::gmAdLaunchBrowser(const QString& browserType, const QString& redirectionUrl) {
    emit adLaunchBrowser(browserType, redirectionUrl);
}
void PlrZiDoz::gmEnableDisplayAdClickStats(bool flag) { emit enableDisplayAdClickStats(flag); }
// A call without an argument means switching the statistics on.
void PlrZiDoz::gmEnableDisplayAdClickStats() { emit enableDisplayAdClickStats(true); }

// The page receives the parameters as one compact JSON text, which it has to parse itself.
// loadPage supplies them.
QString PlrZiDoz::gmGetUrlParams() {
    std::ostringstream out;
    xjsonWriteCompact(urlParams, out);
    return QString::fromStdString(out.str());
}

// ---- One banner view ----
PlrBannerAdUi::PlrBannerAdUi(QObject* parent) : QObject(parent) {
    // The view starts with a channel of its own. setPWebChannel can point the property at another
    // one, but the bridge stays registered on this channel.
    ownChannel = new QQmlWebChannel(this);
    pWebChannel = ownChannel;
    ziDoz = new PlrZiDoz(this);
    connect(ziDoz, &PlrZiDoz::adSlotRendered, this, &PlrBannerAdUi::onAdSlotRendered);
    connect(ziDoz, &PlrZiDoz::adAndWindowSize, this, &PlrBannerAdUi::onAdAndWindowSize);
    connect(ziDoz, &PlrZiDoz::adIconClick, this, [] {
        XLOGI(kLogModule, "ZiDoz - adIconClick");
        if (g_plr && g_plr->qmlRoot)
            QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowAdsInfoPrompt", Q_ARG(QVariant, false));
    });
    // Nothing opens here. The two values are kept for adClicked, where they decide whether and
    // through which address a click is opened.
    connect(ziDoz, &PlrZiDoz::adLaunchBrowser, this, [this](const QString& browserType, const QString& redirection) {
        XLOGFI(kLogModule, "ZiDoz - adLaunchBrowser: browserType {}, redirectionUrl {}", browserType.toStdString(),
               redirection.toStdString());
        setPAdClickBrowserPreference(browserType);
        setPAdClickRedirectionUrl(redirection);
    });
    connect(ziDoz, &PlrZiDoz::enableDisplayAdClickStats, this, [this](bool flag) {
        XLOGFI(kLogModule, "ZiDoz - enableDisplayAdClickStats: enableClickStats {}", flag);
        clickStatsEnabled = flag;
    });
    // The registered name is the one page script uses to look up the bridge, so changing it breaks
    // the pages.
    ownChannel->registerObject(QStringLiteral("ZiDoz"), ziDoz);
}

PlrBannerAdUi::~PlrBannerAdUi() = default;

QQmlWebChannel* PlrBannerAdUi::webChannel() const { return pWebChannel.data(); }

void PlrBannerAdUi::setPWebEngineViewUrl(const QString& url) {
    pWebEngineViewUrl = url;
    emit webEngineViewUrlChanged();
}
void PlrBannerAdUi::setPAdClickBrowserPreference(const QString& preference) {
    pAdClickBrowserPreference = preference;
    emit adClickBrowserPreferenceChanged();
}
void PlrBannerAdUi::setPAdClickRedirectionUrl(const QString& url) {
    pAdClickRedirectionUrl = url;
    emit adClickRedirectionUrlChanged();
}
void PlrBannerAdUi::setPWebChannel(QQmlWebChannel* channel) {
    pWebChannel = channel;
    emit webChannelChanged();
}
void PlrBannerAdUi::setPWebEngineUserAgent(const QString& userAgent) {
    pWebEngineUserAgent = userAgent;
    emit webEngineUserAgentChanged();
}
void PlrBannerAdUi::setAdVisible(bool visible) {
    pAdVisible = visible;
    emit adVisibleChanged();
}

void PlrBannerAdUi::loadPage(const std::string& url, const std::string& userAgent, const std::string& provider,
                             const std::string& unit, const boost::json::value& params, std::function<void()> ready) {
    XPL_ASSERT_GUI_THREAD();
    setPWebEngineViewUrl(QString::fromStdString(url));
    // A starting size, in force until the page's first size report replaces it.
    pAdWidth = 160;
    emit adWidthChanged();
    pAdHeight = 625;
    emit adHeightChanged();
    setPWebEngineUserAgent(QString::fromStdString(userAgent));
    adProvider = QString::fromStdString(provider);
    adUnit = QString::fromStdString(unit);
    ziDoz->setUrlParams(params);
    // Kept for the first size report, which runs it once the page has told its real size.
    onAdReady = std::move(ready);
}

void PlrBannerAdUi::onAdSlotRendered(bool adFilled, const QString& provider, const QString& unit,
                                     const QString& location, const QString& pageUrl) {
    XLOGFI(kLogModule, "ZiDoz - adSlotRendered: adFilled {}, adProvider: {}, adUnit: {}, adLocation: {}, adPageUrl: {}",
           adFilled, provider.toStdString(), unit.toStdString(), location.toStdString(), pageUrl.toStdString());
    if (!confGetBool("tvx.feature.send_programmatic_ads_fill_stats") || !g_plr || !g_plr->plrBackend) return;
    g_plr->plrBackend->sendDisplayAdsStats(
        adFilled ? QStringLiteral("ad_impression_fill") : QStringLiteral("ad_impression_nofill"), provider, unit,
        location, pageUrl);
}

void PlrBannerAdUi::onAdAndWindowSize(const QString& location, const QString& type, int adWidth, int adHeight,
                                      int windowWidth, int windowHeight) {
    XLOGI(kLogModule,
          "ZiDoz - adAndWindowSize: location %s, type %s, width %d, height %d, windowWidth %d, windowHeight %d",
          qUtf8Printable(location), qUtf8Printable(type), adWidth, adHeight, windowWidth, windowHeight);
    // A page's numbers are outside input: sizes stay within the screen's range, and a
    // window without height keeps the last ratio.
    pAdMaxWidth = clampSize(windowWidth) + 100;
    emit adMaxWidthChanged();
    if (windowHeight > 0) pAdRatio = double(clampSize(windowWidth)) / double(clampSize(windowHeight));
    emit adRatioChanged();
    pAdWidth = clampSize(adWidth);
    emit adWidthChanged();
    pAdHeight = clampSize(adHeight);
    emit adHeightChanged();
    // From here on the click statistic names the reported type as its unit, in place of the one
    // given to loadPage.
    adUnit = type;
    // Later reports only try to show the view, and adUnhide returns at once if it is already
    // visible. This also brings back a view that was refused earlier, once the obstacle is gone.
    if (adInitialized) {
        adUnhide();
        return;
    }
    // Set before the callback, because adUnhide and updateGameInfo do nothing on a view that is
    // not initialised.
    adInitialized = true;
    if (onAdReady) onAdReady();
}

// The width follows from the height left for the ad. With a window height of 800, bottom inset 10,
// vertical offset 40 and ratio 0.5 it is 40 + 375 + 10 = 425, which a pAdMaxWidth of 400 cuts to
// 400. Without a main window it is 0.
int PlrBannerAdUi::wantedWidth() const {
    if (!g_plr || !g_plr->mainWindow) return 0;
    const double h = g_plr->mainWindow->height();
    const double b = g_plr->glContainerBottom;
    const double v = pAdVerticalOffset;
    const double w = v + std::round((h - b - v) * pAdRatio) + b;
    // Tested before the cast, since converting a NaN or an infinity to int is undefined.
    if (!std::isfinite(w)) return 0;
    // Never wider than the page allows nor than a screen is: the window is moved by it.
    return int(std::clamp(w, 0.0, double(std::min(pAdMaxWidth, kMaxPageSize))));
}

// Refits the column after a size change. The window keeps its own size here; the column and the
// guest view share it anew.
void PlrBannerAdUi::adResize() {
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr || !g_plr->plrBackend) return;
    if (fullScreen()) {
        // Nothing to fit in full screen: the width comes back with the normal geometry.
        if (currentBannerWidth > 0) keptByFullScreen = currentBannerWidth;
        // The width was saved above only when it was positive, so a second call in full screen
        // does not overwrite the saved value with 0.
        currentBannerWidth = 0;
        plrRepositionChildWindows();
        return;
    }
    const int c = wantedWidth();
    // The inset changes by the difference between new and old column: an inset of 450 with a
    // column going from 400 to 425 becomes 475. That is why currentBannerWidth is updated only
    // afterwards.
    g_plr->plrBackend->setBackendUiParams(g_plr->glContainerLeft + c - currentBannerWidth, g_plr->glContainerTop,
                                          g_plr->glContainerRight, g_plr->glContainerBottom, g_plr->minimumWidth);
    currentBannerWidth = c;
    plrRepositionChildWindows();
}

// Adds or removes the column's width. Outside full screen it adjusts the inset and, unless the
// window is maximised or coming back from full screen, widens or narrows the window by the same
// amount.
void PlrBannerAdUi::applyVisibility(bool hidden) {
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr || !g_plr->plrBackend || !g_plr->mainWindow) return;
    const int old = currentBannerWidth;
    if (fullScreen()) {
        // Full screen has no column and takes the whole screen: the window is left alone.
        if (hidden && old > 0) keptByFullScreen = old;
        // Zero records that no column is in the layout, so the next call in a normal window adds
        // the full width and not a difference.
        currentBannerWidth = 0;
        return;
    }
    // A saved width means the column was up when full screen began. It is taken again as it was,
    // not recomputed, to match the geometry the window returns to.
    const bool returning = !hidden && keptByFullScreen > 0;
    const int c = hidden ? 0 : (returning ? keptByFullScreen : wantedWidth());
    // Used up by this call, whether it shows or hides, so a later show computes a fresh width.
    keptByFullScreen = 0;
    g_plr->plrBackend->setBackendUiParams(g_plr->glContainerLeft + c - old, g_plr->glContainerTop,
                                          g_plr->glContainerRight, g_plr->glContainerBottom, g_plr->minimumWidth);
    currentBannerWidth = c;
    // Back from full screen the window takes the normal geometry it left, column included.
    if (returning || g_plr->isMaximized) {
        plrRepositionChildWindows();
        return;
    }
    const QRect cur = g_plr->mainWindow->geometry();
    // A window at x 500, 1200 wide, that gains a column of 400 becomes 1600 wide and starts at x
    // 100.
    const int width = cur.width() + c - old;
    // The left edge moves by the change of the column, so the guest view keeps its place, but
    // the window stays on its screen.
    int x = cur.x() + old - currentBannerWidth;
    if (currentBannerWidth < old) {
        // Undoes an earlier push to the right. If the screen edge held the window at x 200 instead
        // of 100, keptRightBy is 100; hiding the 400 column gives x 600, less 100, which is the
        // original 500. The minimum stops a smaller shrink from taking back more than its own
        // change.
        const int back = std::min(keptRightBy, old - currentBannerWidth);
        x -= back;
        keptRightBy -= back;
    } else if (const QScreen* screen = g_plr->mainWindow->screen(); screen && !g_plr->isMaximized) {
        // The frame's left border is added to the limit so that the border, not just the content,
        // stays within the available area.
        const int frameLeft = cur.x() - g_plr->mainWindow->frameGeometry().x();
        const int leftmost = screen->availableGeometry().left() + frameLeft;
        if (x < leftmost) {
            // The shift is added up, not replaced, because the column may grow in several steps
            // before it shrinks.
            keptRightBy += leftmost - x;
            x = leftmost;
        }
    }
    plrSetMainWindowGeometry(x, cur.y(), width, cur.height());
}

// Showing needs the backend's visible flag set, and no full screen, editor window or screen
// streaming. With withSplitAds set, a split ad that occupies width blocks the view as well.
bool PlrBannerAdUi::mayShow(bool withSplitAds) const {
    PlrAdsBackend* a = ads();
    if (!a || !a->currentBannerAdVisibile() || fullScreen() || a->editorWindowVisible() || streamingOn()) return false;
    return !withSplitAds || !g_plr->plrBackend || g_plr->plrBackend->getAdsScreenWidth() == 0;
}

// Does nothing for a view that is already visible, so its width is not added twice, or for one
// whose page has not reported a size.
void PlrBannerAdUi::adUnhide() {
    XPL_ASSERT_GUI_THREAD();
    if (pAdVisible || !adInitialized) return;
    if (!mayShow(true)) {
        // A page that may not be shown is told to stop its refresh counter.
        setRefreshCounterEnabled(false);
        return;
    }
    // Room is made before the view turns visible; adHide goes the other way round and hides the
    // view before its room is taken back.
    applyVisibility(false);
    setAdVisible(true);
    setRefreshCounterEnabled(true);
}

void PlrBannerAdUi::adHide() {
    XPL_ASSERT_GUI_THREAD();
    // A hidden view has no width to give back, so a second call must not reach applyVisibility.
    if (!pAdVisible) return;
    setAdVisible(false);
    applyVisibility(true);
    setRefreshCounterEnabled(false);
}

void PlrBannerAdUi::adClose() {
    XPL_ASSERT_GUI_THREAD();
    // Hiding comes first so that the window gets its width back while the view still knows it.
    if (pAdVisible) adHide();
    emit adCloseClicked();
    // The next size report counts as a first one again and runs the ready callback.
    adInitialized = false;
}

// The lock wins over the argument: a locked view sends the disabling script even when asked to
// enable.
void PlrBannerAdUi::setRefreshCounterEnabled(bool enabled) {
    // Two fixed scripts: every size report of a shown page sends one.
    emit runJsFuncInWebEngineView(enabled && !refreshCounterLocked
                                      ? QStringLiteral("enableDisableRefreshCounter(true)")
                                      : QStringLiteral("enableDisableRefreshCounter(false)"));
}

// Tells the page which app is in front. The title falls back to the package name, and the category
// stays empty when the app is not found. Title and package are URL-encoded before they are quoted;
// the category is only quoted.
void PlrBannerAdUi::updateGameInfo(const std::string& package) {
    if (!adInitialized) return;
    std::string title = package;
    if (g_plr) {
        // The name is copied while the cache is locked, and the lock ends with this block, before
        // the app lookup.
        XplLock lock(g_plr->appNameCacheMutex);
        auto it = g_plr->appNameCache.find(package);
        if (it != g_plr->appNameCache.end()) title = it->second;
    }
    std::string category;
    AppcAppInfo app;
    if (AppcInstance* cache = appcGetInstance(); cache && cache->getUserApp(package, app) == 0) category = app.category;
    // Each value is a script string literal: nothing the guest named can end it.
    emit runJsFuncInWebEngineView(
        QStringLiteral("updateGameInfo(%1,%2,%3)")
            .arg(jsString(utlUrlEncode(title)), jsString(utlUrlEncode(package)), jsString(category)));
}

void PlrBannerAdUi::adClicked(const QString& clickUrl) {
    XPL_ASSERT_GUI_THREAD();
    QString url = clickUrl;
    // With the preference "tvx" this method opens nothing and leaves the address untouched; the
    // statistic below is still sent.
    if (pAdClickBrowserPreference != QLatin1String("tvx")) {
        const std::string instance = g_plr ? g_plr->instanceName : std::string();
        // Values and names are matched by position, so a new macro needs an entry at the same
        // place in both arrays and a higher bound in both loops.
        const QString values[] = {
            QString::fromStdString(confGetString("tvx.guid")),
            QStringLiteral("vrd"),
            QStringLiteral(TVX_PRODUCT_VERSION),
            QString::fromStdString(UtlAndroidImageTraits::get(instance).name),
            QString::fromStdString(confGetInstanceString("android_google_ad_id")),
            QString::fromStdString(confGetInstanceString("android_id")),
        };
        const char* names[] = {"TVX_GUID", "TVX_OEM", "TVX_VERSION", "TVX_IMAGE", "TVX_GAID", "TVX_AID"};
        for (int i = 0; i < 6; ++i) replaceAll(url, QStringLiteral("{%1}").arg(names[i]), values[i]);
        // Second pass for addresses whose braces arrive percent-encoded, such as %7BTVX_GUID%7D.
        // arg fills the lowest-numbered marker, %1, so the two %7 sequences survive.
        for (int i = 0; i < 6; ++i) replaceAll(url, QStringLiteral("%7B%1%7D").arg(names[i]), values[i]);
        // The finished click address goes into the redirection address in place of {CLICK_URL}. It
        // is URL-encoded because it becomes part of another address, and its macros must be filled
        // before that. The redirection address gets no other macro replaced.
        if (!pAdClickRedirectionUrl.isEmpty()) {
            QString redirected = pAdClickRedirectionUrl;
            replaceAll(redirected, QStringLiteral("{CLICK_URL}"),
                       QString::fromStdString(utlUrlEncode(url.toStdString())));
            url = redirected;
        }
        const QUrl target(url, QUrl::TolerantMode);
        // Page-given addresses open only as web pages, in the guest or on the host.
        if (!isWebUrl(target)) {
            XLOGFW(kLogModule, "Banner ad click {} is not a web link: not opened", url.toStdString());
        } else if (url.contains(QLatin1String("tvx_click_target=tvx_loftplayer"), Qt::CaseInsensitive) ||
                   url.contains(QLatin1String("tvx_click_target%3Dtvx_loftplayer"))) {
            // A click address carrying the marker, plain or with an encoded equals sign as it
            // looks after the encoding above, opens in the guest. Other web links open on the
            // host.
            gcallLaunchUrlRpc(url.toStdString());
        } else {
            uiOpenUrl(target);
        }
    }
    // Sent whether or not a link was opened, and with the address as it stands after the
    // replacements.
    if (confGetBool("tvx.feature.send_programmatic_ads_click_stats") && clickStatsEnabled && g_plr && g_plr->plrBackend)
        g_plr->plrBackend->sendDisplayAdsStats(QStringLiteral("ad_click"), adProvider, adUnit, QStringLiteral("left"),
                                               url);
}

void PlrBannerAdUi::openInPlayerBrowser(const QString& url) {
    XPL_ASSERT_GUI_THREAD();
    // The check precedes both ways of opening, so an installed opener too receives nothing but web
    // addresses.
    if (!isWebUrl(QUrl(url, QUrl::TolerantMode))) {
        XLOGFW(kLogModule, "Banner ad click {} is not a web link: not opened", url.toStdString());
        return;
    }
    if (browserOpener()) {
        browserOpener()(url);
        return;
    }
    if (!g_plr) return;
    // The window is made on first use and its geometry set only then; later links reuse it where
    // the user left it.
    if (!g_plr->browserWindow) {
        plrShowBrowserWindow(true);
        if (QWindow* created = g_plr->browserWindow) created->setGeometry(300, 50, 1000, 800);
    }
    // Read again, because the call above may not have produced a window.
    QWindow* browser = g_plr->browserWindow;
    if (!browser) return;
    QMetaObject::invokeMethod(browser, "fOpenTab", Q_ARG(QVariant, url), Q_ARG(QVariant, false));
    // Showing by the current state keeps a maximised window maximised, while a minimised one comes
    // back at normal size.
    if (browser->windowState() == Qt::WindowMaximized)
        browser->showMaximized();
    else
        browser->showNormal();
    // Raising changes the stacking order; the activation request that follows asks for keyboard
    // focus.
    browser->raise();
    browser->requestActivate();
}

// ---- The column's list ----
PlrBannerAdUiModel::PlrBannerAdUiModel(QObject* parent) : QAbstractListModel(parent) {}

// The list is flat: a valid parent is a row, and rows have no children.
int PlrBannerAdUiModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant PlrBannerAdUiModel::data(const QModelIndex& index, int role) const {
    if (role != DataObjectRole || !index.isValid() || index.row() >= count()) return {};
    return QVariant::fromValue(items[size_t(index.row())]);
}

QHash<int, QByteArray> PlrBannerAdUiModel::roleNames() const { return {{DataObjectRole, "dataObject"}}; }

void PlrBannerAdUiModel::append(PlrBannerAdUi* o) {
    // Views must learn the position before the vector changes, so begin and end enclose the
    // change. The new row's index is the old count.
    beginInsertRows({}, count(), count());
    items.push_back(o);
    emit countChanged(count());
    endInsertRows();
}

void PlrBannerAdUiModel::insert(PlrBannerAdUi* o, int i) {
    // An index out of range goes to the nearest end: 9 in a list of 3 appends.
    i = std::clamp(i, 0, count());
    beginInsertRows({}, i, i);
    items.insert(items.begin() + i, o);
    // Inserting makes the model the owner of the view, which append does not do.
    if (o) o->setParent(this);
    emit countChanged(count());
    endInsertRows();
}

void PlrBannerAdUiModel::removeFirst() {
    if (items.empty()) return;
    beginRemoveRows({}, 0, 0);
    // Drops the pointer alone; the view object is not destroyed.
    items.erase(items.begin());
    endRemoveRows();
    emit countChanged(count());
}

// The views outlive this call. closeBannerAds, which calls it, deletes them itself.
void PlrBannerAdUiModel::clear() {
    beginResetModel();
    items.clear();
    endResetModel();
}

PlrBannerAdUi* PlrBannerAdUiModel::get(int i) const { return i >= 0 && i < count() ? items[size_t(i)] : nullptr; }

QQmlListProperty<PlrBannerAdUi> PlrBannerAdUiModel::bannerAdUis() {
    // The vector's address travels as the list's data pointer, so the returned property must not
    // outlive the model.
    return QQmlListProperty<PlrBannerAdUi>(this, &items, &bannerAdUiAppend, &bannerAdUiCount, &bannerAdUiAt,
                                           &bannerAdUiClear, &bannerAdUiReplace, &bannerAdUiRemoveLast);
}

namespace {
std::vector<PlrBannerAdUi*>& listOf(QQmlListProperty<PlrBannerAdUi>* list) {
    // The cast holds because bannerAdUis stores exactly this vector type in data; the two must
    // change together.
    return *static_cast<std::vector<PlrBannerAdUi*>*>(list->data);
}
}  // namespace

void PlrBannerAdUiModel::bannerAdUiAppend(QQmlListProperty<PlrBannerAdUi>* list, PlrBannerAdUi* o) {
    listOf(list).push_back(o);
}
qsizetype PlrBannerAdUiModel::bannerAdUiCount(QQmlListProperty<PlrBannerAdUi>* list) {
    return qsizetype(listOf(list).size());
}
PlrBannerAdUi* PlrBannerAdUiModel::bannerAdUiAt(QQmlListProperty<PlrBannerAdUi>* list, qsizetype i) {
    auto& v = listOf(list);
    // An index out of range yields null and, in the replacing callback below, no change.
    return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : nullptr;
}
void PlrBannerAdUiModel::bannerAdUiClear(QQmlListProperty<PlrBannerAdUi>* list) { listOf(list).clear(); }
void PlrBannerAdUiModel::bannerAdUiReplace(QQmlListProperty<PlrBannerAdUi>* list, qsizetype i, PlrBannerAdUi* o) {
    auto& v = listOf(list);
    if (i >= 0 && size_t(i) < v.size()) v[size_t(i)] = o;
}
void PlrBannerAdUiModel::bannerAdUiRemoveLast(QQmlListProperty<PlrBannerAdUi>* list) {
    auto& v = listOf(list);
    if (!v.empty()) v.pop_back();
}

// ---- The ads backend's banner column ----
PlrAdsBackend::PlrAdsBackend(QObject* parent) : QObject(parent), leftAds_(new PlrBannerAdUiModel(this)) {}
PlrAdsBackend::~PlrAdsBackend() = default;

void PlrAdsBackend::setPExtendedBannerAdWidth(int width) {
    // Relaxed order makes the number itself readable from other threads, but promises nothing
    // about other data written around it.
    extendedBannerAdWidth_.store(width, std::memory_order_relaxed);
    emit extendedBannerAdWidthChanged();
}

void PlrAdsBackend::setCurrentBannerAdVisibile(bool visible) {
    // The flag changes at once, while the signal comes later when the caller is on another thread.
    bannerAdVisible_ = visible;
    // The selection worker writes it: QML hears of it on its own thread.
    QMetaObject::invokeMethod(
        this, [this] { emit currentBannerAdVisibileChanged(); }, Qt::AutoConnection);
}

void PlrAdsBackend::setEditorWindowVisible(bool visible) {
    editorWindowVisible_ = visible;
    emit editorWindowVisibleChanged();
}

void PlrAdsBackend::setPLeftAds(PlrBannerAdUiModel* model) {
    XPL_ASSERT_GUI_THREAD();
    PlrBannerAdUiModel* previous = leftAds_;
    // Replaced before the signal, so bindings that re-evaluate move to the new model while the old
    // one still exists. Its deletion waits for the event loop, and setting the same model again
    // deletes nothing.
    leftAds_ = model;
    emit leftAdsChanged();
    // The previous model's views went with its rows; nothing refers to them now.
    if (previous && previous != model) previous->deleteLater();
}

void PlrAdsBackend::setPSplitBannerAdWidth(int width) {
    splitBannerAdWidth_ = width;
    emit splitBannerAdWidthChanged();
}

void PlrAdsBackend::closeBannerAds() {
    XPL_ASSERT_GUI_THREAD();
    if (!leftAds_) return;
    // A copy is needed because clear empties the model's list and the views are still to be
    // deleted. Each is closed first, while it is still in the column and can return its width, and
    // deletion is deferred until the rows are gone.
    const std::vector<PlrBannerAdUi*> views = leftAds_->views();
    for (PlrBannerAdUi* view : views) view->adClose();
    leftAds_->clear();
    for (PlrBannerAdUi* view : views) view->deleteLater();
}

void PlrAdsBackend::hideBannerAds() {
    XPL_ASSERT_GUI_THREAD();
    if (!leftAds_) return;
    for (PlrBannerAdUi* view : leftAds_->views()) view->adHide();
}

void PlrAdsBackend::setBannerRefreshEnabled(bool enabled) {
    // The pause is recorded even when no banner can be shown; the early return below only spares
    // the scripts to the pages.
    plrBannerAdsSetRefreshPaused(!enabled);
    if (!currentBannerAdVisibile() || fullScreen() || editorWindowVisible_ || streamingOn() || !leftAds_) return;
    for (PlrBannerAdUi* view : leftAds_->views()) view->setRefreshCounterEnabled(enabled);
}

void PlrAdsBackend::updateSplitBannerAdWidth() {
    // A width of 0 means there is no split strip, so there is nothing to recompute.
    if (splitBannerAdWidth_ == 0 || !g_plr || !g_plr->mainWindow) return;
    const int h = g_plr->mainWindow->height();
    // The strip is the difference between two window widths for the same height: the one the
    // current layout asks for and the one for the aspect without the strip. 1600 against 1280
    // gives a strip of 320.
    const double w = plrWindowWidthForHeight(h) - uiWidthForHeight(h, g_plr->glContainerLeft, g_plr->glContainerRight,
                                                                   g_plr->glContainerTop, g_plr->glContainerBottom,
                                                                   displayAspectWithoutStrip);
    splitBannerAdWidth_ = std::isfinite(w) ? int(std::lround(w)) : 0;
    emit splitBannerAdWidthChanged();
}

void PlrAdsBackend::updateGameInfo(const QString& package) {
    XPL_ASSERT_GUI_THREAD();
    if (!leftAds_) return;
    // Views whose page has not reported a size yet ignore the call.
    for (PlrBannerAdUi* view : leftAds_->views()) view->updateGameInfo(package.toStdString());
}

void plrAdsHideBannerAds() {
    plrPostToGui([] {
        // Looked up when the posted step runs, not when it is posted, since the backend may have
        // changed in between.
        PlrAdsBackend* a = ads();
        if (!a || !a->currentBannerAdVisibile()) return;
        // Cleared before hiding, so that a size report arriving later finds mayShow refusing and
        // does not bring the view back.
        a->setCurrentBannerAdVisibile(false);
        a->hideBannerAds();
    });
}
