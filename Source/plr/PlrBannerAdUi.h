// The banner column's views (plr/backend): one QObject per ad web page with its
// size, column width, click settings and web channel, the list model the column
// repeats over, and the "ZiDoz" object through which a page reaches the player.
// GUI thread only. The placements that choose the pages live in plr/ads.
#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>

#include <boost/json/value.hpp>

#include <functional>
#include <string>
#include <vector>

class QQmlWebChannel;
Q_MOC_INCLUDE(<QtWebChannel / qqmlwebchannel.h>)

// The bridge object an ad page finds on its web channel under "ZiDoz": each gm slot
// re-emits its arguments as the signal of the same name without "gm".
class PlrZiDoz : public QObject {
    Q_OBJECT
public:
    explicit PlrZiDoz(QObject* parent = nullptr);
    ~PlrZiDoz() override;
    void setUrlParams(const boost::json::value& params) { urlParams = params; }
    const boost::json::value& getUrlParams() const { return urlParams; }

public slots:
    void gmAdSlotRendered(bool adFilled, const QString& adProvider, const QString& adUnit, const QString& adLocation,
                          const QString& adPageUrl);
    void gmAdAndWindowSize(const QString& location, const QString& type, int width, int height, int windowWidth,
                           int windowHeight);
    void gmAdIconClick();
    void gmAdLaunchBrowser(const QString& browserType, const QString& redirectionUrl);
    void gmEnableDisplayAdClickStats(bool flag);
    void gmEnableDisplayAdClickStats();
    // The page's parameters on one line ("null" before a page was loaded).
    QString gmGetUrlParams();

signals:
    void adSlotRendered(bool adFilled, const QString& adProvider, const QString& adUnit, const QString& adLocation,
                        const QString& adPageUrl);
    void adAndWindowSize(const QString& location, const QString& type, int adWidth, int adHeight, int windowWidth,
                         int windowHeight);
    void adIconClick();
    void adLaunchBrowser(const QString& browserType, const QString& redirectionUrl);
    void enableDisplayAdClickStats(bool flag);

private:
    boost::json::value urlParams;  // null until the view loads a page
};

// One banner page in the column at the window's left.
class PlrBannerAdUi : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QString pWebEngineViewUrl READ webEngineViewUrl WRITE setPWebEngineViewUrl NOTIFY webEngineViewUrlChanged)
    Q_PROPERTY(int pAdWidth MEMBER pAdWidth NOTIFY adWidthChanged)
    Q_PROPERTY(int pAdHeight MEMBER pAdHeight NOTIFY adHeightChanged)
    Q_PROPERTY(bool pAdVisible MEMBER pAdVisible NOTIFY adVisibleChanged)
    Q_PROPERTY(double pAdRatio MEMBER pAdRatio NOTIFY adRatioChanged)
    Q_PROPERTY(int pAdMaxWidth MEMBER pAdMaxWidth NOTIFY adMaxWidthChanged)
    Q_PROPERTY(int pAdHorizontalOffset MEMBER pAdHorizontalOffset NOTIFY adHorizontalOffsetChanged)
    Q_PROPERTY(int pAdVerticalOffset MEMBER pAdVerticalOffset NOTIFY adVerticalOffsetChanged)
    Q_PROPERTY(QString pAdClickBrowserPreference READ adClickBrowserPreference WRITE setPAdClickBrowserPreference NOTIFY
                   adClickBrowserPreferenceChanged)
    Q_PROPERTY(QString pAdClickRedirectionUrl READ adClickRedirectionUrl WRITE setPAdClickRedirectionUrl NOTIFY
                   adClickRedirectionUrlChanged)
    Q_PROPERTY(QQmlWebChannel* pWebChannel READ webChannel WRITE setPWebChannel NOTIFY webChannelChanged)
    Q_PROPERTY(int pExtendedBannerAdWidth MEMBER pExtendedBannerAdWidth NOTIFY extendedBannerAdWidthChanged)
    Q_PROPERTY(QString pWebEngineUserAgent READ webEngineUserAgent WRITE setPWebEngineUserAgent NOTIFY
                   webEngineUserAgentChanged)

public:
    explicit PlrBannerAdUi(QObject* parent = nullptr);
    ~PlrBannerAdUi() override;

    void loadPage(const std::string& url, const std::string& userAgent, const std::string& adProvider,
                  const std::string& adUnit, const boost::json::value& params, std::function<void()> onAdReady);
    // Hands the page the app's title, package and category (nothing before the page reported its size).
    void updateGameInfo(const std::string& package);
    // Asks the page to run or stop its own refresh counter (always stopped once locked).
    void setRefreshCounterEnabled(bool enabled);
    // Hides or shows the column: the window moves its left edge so the guest view keeps its place.
    void applyVisibility(bool hidden);
    // The width the column wants at the window's current height.
    int wantedWidth() const;

    QString webEngineViewUrl() const { return pWebEngineViewUrl; }
    void setPWebEngineViewUrl(const QString& url);
    QString adClickBrowserPreference() const { return pAdClickBrowserPreference; }
    void setPAdClickBrowserPreference(const QString& preference);
    QString adClickRedirectionUrl() const { return pAdClickRedirectionUrl; }
    void setPAdClickRedirectionUrl(const QString& url);
    QQmlWebChannel* webChannel() const;
    void setPWebChannel(QQmlWebChannel* channel);
    QString webEngineUserAgent() const { return pWebEngineUserAgent; }
    void setPWebEngineUserAgent(const QString& userAgent);
    PlrZiDoz* zidoz() const { return ziDoz; }

    bool isAdVisible() const { return pAdVisible; }
    bool isInitialized() const { return adInitialized; }
    void setAdVisible(bool visible);
    // The tests adUnhide makes before a banner may show (the split-screen test optional).
    bool mayShow(bool withSplitAds) const;

    bool adInitialized = false;
    int currentBannerWidth = 0;
    // How far right of its place the widened window was kept so that it stays on its screen;
    // given back as the column narrows.
    int keptRightBy = 0;
    // The column's width when full screen hid it: the normal geometry the window returns to
    // still holds it, so showing it again there widens nothing.
    int keptByFullScreen = 0;
    bool refreshCounterLocked = false;
    QString adProvider;
    QString adUnit;
    bool clickStatsEnabled = true;

public slots:
    void adResize();
    void adClose();
    void adUnhide();
    void adHide();
    void adClicked(const QString& clickUrl);
    // The ad slot's "tvx" browser preference: the click's page in a tab of the player's own browser.
    void openInPlayerBrowser(const QString& url);

signals:
    void webEngineViewUrlChanged();
    void adWidthChanged();
    void adHeightChanged();
    void adVisibleChanged();
    void adRatioChanged();
    void adMaxWidthChanged();
    void adHorizontalOffsetChanged();
    void adVerticalOffsetChanged();
    void adClickBrowserPreferenceChanged();
    void adClickRedirectionUrlChanged();
    void webChannelChanged();
    void extendedBannerAdWidthChanged();
    void webEngineUserAgentChanged();
    void runJsFuncInWebEngineView(const QString& script);
    void adCloseClicked();

private:
    void onAdSlotRendered(bool adFilled, const QString& provider, const QString& unit, const QString& location,
                          const QString& pageUrl);
    void onAdAndWindowSize(const QString& location, const QString& type, int adWidth, int adHeight, int windowWidth,
                           int windowHeight);
    QString pWebEngineViewUrl = QStringLiteral("about:blank");
    int pAdWidth = -1;
    int pAdHeight = -1;
    bool pAdVisible = false;
    double pAdRatio = 0.256;
    int pAdMaxWidth = 260;
    int pAdHorizontalOffset = 8;
    int pAdVerticalOffset = 8;
    QString pAdClickBrowserPreference = QStringLiteral("default");
    QString pAdClickRedirectionUrl;
    QPointer<QQmlWebChannel> pWebChannel;
    int pExtendedBannerAdWidth = 0;
    QString pWebEngineUserAgent;
    QQmlWebChannel* ownChannel = nullptr;
    PlrZiDoz* ziDoz = nullptr;
    std::function<void()> onAdReady;
};

// The column's list of views: normally one, two while a refresh replaces a page.
class PlrBannerAdUiModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int pCount READ count NOTIFY countChanged)
    Q_PROPERTY(QQmlListProperty<PlrBannerAdUi> pBannerAdUis READ bannerAdUis CONSTANT)
public:
    enum Roles { DataObjectRole = Qt::UserRole + 1 };
    explicit PlrBannerAdUiModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(items.size()); }
    QQmlListProperty<PlrBannerAdUi> bannerAdUis();
    const std::vector<PlrBannerAdUi*>& views() const { return items; }

    static void bannerAdUiAppend(QQmlListProperty<PlrBannerAdUi>* list, PlrBannerAdUi* o);
    static qsizetype bannerAdUiCount(QQmlListProperty<PlrBannerAdUi>* list);
    static PlrBannerAdUi* bannerAdUiAt(QQmlListProperty<PlrBannerAdUi>* list, qsizetype i);
    static void bannerAdUiClear(QQmlListProperty<PlrBannerAdUi>* list);
    static void bannerAdUiReplace(QQmlListProperty<PlrBannerAdUi>* list, qsizetype i, PlrBannerAdUi* o);
    static void bannerAdUiRemoveLast(QQmlListProperty<PlrBannerAdUi>* list);

public slots:
    void append(PlrBannerAdUi* o);
    void insert(PlrBannerAdUi* o, int i);
    void removeFirst();
    void clear();
    PlrBannerAdUi* get(int i) const;

signals:
    void countChanged(int count);

private:
    std::vector<PlrBannerAdUi*> items;
};

// Registers ZiDoz, BannerAdUi and BannerAdUiModel with QML (once, before the main window loads).
void plrBannerAdsRegisterQmlTypes();
// For tests: the in-player browser's opener of the "tvx" preference (empty restores it).
void plrBannerAdsSetBrowserOpener(std::function<void(const QString& url)> open);
