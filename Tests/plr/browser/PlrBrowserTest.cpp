// The in-player browser: the per-host User-Agent rule (a table, and a page served on
// 127.0.0.1 that records the header it got), the window over the guest view, its
// tabs across hide and show, and the functions the player invokes on it.
#include <gtest/gtest.h>

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include <filesystem>
#include <map>
#include <mutex>

#include "DiskTools.h"
#include "PlrQmlContract.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWeb.h"
#include "plr/PlrWindow.h"
#include "plr/browser/PlrWebUrlRequestInterceptor.h"

namespace {

// Qt WebEngine wants its set-up before the application exists; the player's
// web module, which the backend calls, comes from the product folder. It is
// loaded to the end here: a case that never asks for it would otherwise let the
// process exit while the load still ran its libraries' set-up.
const bool kWebEngineReady = [] {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QtWebEngineQuick::initialize();
    plrWebStartLoading(std::string(TVX_PRODUCT_DIR) + "/" + kPlrWebModuleName);
    (void)plrWebApi();
    return true;
}();

TEST(PlrUserAgent, TheFirstContainedHostTextInTheReplysOrderAppliesElseTheDefault) {
    const PlrUserAgentRules table = {{"example.com", "A"}};
    struct Case {
        const char* host;
        const char* agent;
    } cases[] = {
        {"example.com", "A"},    {"www.example.com", "A"},   {"example.com.evil.net", "A"},
        {"notexample.com", "A"}, {"Example.com", "default"}, {"example.org", "default"},
        {"", "default"},
    };
    for (const Case& c : cases) EXPECT_EQ(plrUserAgentForHost(c.host, table, "default"), c.agent) << c.host;
    EXPECT_EQ(plrUserAgentForHost("a.b", {}, "default"), "default");
    // Several hosts contained: the earlier entry wins, whatever the hosts' hash order.
    const PlrUserAgentRules ordered = {{"cdn.game.test", "first"}, {"game.test", "second"}, {".test", "third"}};
    EXPECT_EQ(plrUserAgentForHost("img.cdn.game.test", ordered, "default"), "first");
    EXPECT_EQ(plrUserAgentForHost("www.game.test", ordered, "default"), "second");
    const PlrUserAgentRules reversed = {{".test", "third"}, {"game.test", "second"}, {"cdn.game.test", "first"}};
    EXPECT_EQ(plrUserAgentForHost("img.cdn.game.test", reversed, "default"), "third");
}

// A page server that answers every GET with a small titled page and keeps each path's User-Agent.
class PageServer {
public:
    PageServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    buffer_[s] += s->readAll();
                    const QByteArray& in = buffer_[s];
                    if (!in.contains("\r\n\r\n")) return;
                    const QList<QByteArray> lines = in.split('\n');
                    const QByteArray path = lines.value(0).split(' ').value(1);
                    for (const QByteArray& line : lines)
                        if (line.toLower().startsWith("user-agent:")) {
                            std::lock_guard<std::mutex> lock(mutex_);
                            agents_[path.toStdString()] = line.mid(11).trimmed().toStdString();
                        }
                    if (path.endsWith(".txt")) {  // a file the page offers for download; "cut" ends short
                        const QByteArray file = "saved by the browser\n";
                        const int announced = path.contains("cut") ? 100 * file.size() : file.size();
                        s->write(
                            "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                            "Content-Disposition: attachment; filename=\"notes.txt\"\r\nConnection: close\r\n"
                            "Content-Length: " +
                            QByteArray::number(announced) + "\r\n\r\n" + file);
                        s->disconnectFromHost();
                        buffer_.erase(s);
                        return;
                    }
                    const QByteArray body = "<html><head><title>Page " + path +
                                            "</title></head><body style='background:#1B1E38;color:#F7FAFF;"
                                            "font:20px sans-serif'><h1>Served page " +
                                            path + "</h1></body></html>";
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    s->disconnectFromHost();
                    buffer_.erase(s);
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    std::string agent(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = agents_.find(path);
        return it == agents_.end() ? "" : it->second;
    }

private:
    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffer_;
    std::mutex mutex_;
    std::map<std::string, std::string> agents_;
};

class PlrBrowserXvfb : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The backend keeps each tab's profile in the data folder.
        disktest::dataDir();
        plrtest::startWindow();
    }
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    }
    static QQuickWindow* browser() { return qobject_cast<QQuickWindow*>(g_plr->browserWindow); }
    static int tabs() { return browser()->property("pTabCount").toInt(); }
};

TEST_F(PlrBrowserXvfb, TheRuleOfTheHostIsTheUserAgentThePageServerSees) {
    ASSERT_TRUE(kWebEngineReady);
    PageServer server;
    ASSERT_NE(server.port(), 0);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    g_plr->plrBackend->setBrowserHomeUrl(base + "/home");
    plrSetUserAgentRules({{"127.0.0", "TvxRule/1.0"}});

    plrShowBrowserWindow(true);
    ASSERT_NE(browser(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser()));
    EXPECT_EQ(tabs(), 1) << "the first show opens a home tab";
    auto* profile = browser()->findChild<QQuickWebEngineProfile*>(QStringLiteral("browserProfile"));
    ASSERT_NE(profile, nullptr);
    // The player backend installs the interceptor on the profile; here the test does.
    ASSERT_NE(plrWebApi(), nullptr);
    profile->setUrlRequestInterceptor(qobject_cast<QWebEngineUrlRequestInterceptor*>(g_plr->urlInterceptor));
    QMetaObject::invokeMethod(browser(), "fGo", Q_ARG(QVariant, base + "/ruled"));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !server.agent("/ruled").empty(); }, std::chrono::seconds(60)));
    EXPECT_EQ(server.agent("/ruled"), "TvxRule/1.0");
    // Another host name of the same server matches no rule: the backend's default agent.
    QMetaObject::invokeMethod(browser(), "fGo",
                              Q_ARG(QVariant, QStringLiteral("http://localhost:%1/plain").arg(server.port())));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !server.agent("/plain").empty(); }, std::chrono::seconds(60)));
    EXPECT_EQ(QString::fromStdString(server.agent("/plain")),
              g_plr->plrBackend->property("pBrowserUserAgent").toString());

    // It lies over the guest view, also after the main window was resized.
    auto overGuest = [&] {
        const QRect guest(g_plr->inputWindow->mapToGlobal(QPoint(0, 0)), g_plr->inputWindow->size());
        const bool over = tvxtest::pumpUntil([&] { return browser()->geometry() == guest; }, std::chrono::seconds(5));
        EXPECT_TRUE(over) << browser()->geometry().x() << "," << browser()->geometry().y() << " " << browser()->width()
                          << "x" << browser()->height() << " guest " << guest.x() << "," << guest.y() << " "
                          << guest.width() << "x" << guest.height();
        return over;
    };
    ASSERT_TRUE(overGuest());
    const QSize guestSize = g_plr->inputWindow->size(), mainSize = g_plr->mainWindow->size();
    g_plr->mainWindow->resize(mainSize - QSize(120, 60));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return g_plr->inputWindow->size() != guestSize; }, std::chrono::seconds(5)));
    ASSERT_TRUE(overGuest());
    g_plr->mainWindow->resize(mainSize);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return g_plr->inputWindow->size() == guestSize; }, std::chrono::seconds(5)));
    ASSERT_TRUE(overGuest());

    // The server answering is not the page shown: wait until the view has drawn the second page.
    auto shows = [&](const QString& title) {
        std::vector<QQuickItem*> items{browser()->contentItem()};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            if (QByteArray(item->metaObject()->className()).contains("WebEngineView") && item->isVisible() &&
                item->property("title").toString() == title && !item->property("loading").toBool())
                return true;
            for (QQuickItem* child : item->childItems()) items.push_back(child);
        }
        return false;
    };
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return shows(QStringLiteral("Page /plain")); }, std::chrono::seconds(60)));
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    // The server's port changes from run to run: the picture shows the address without it.
    if (QObject* address = browser()->findChild<QObject*>(QStringLiteral("addressBar")))
        address->setProperty("text", QStringLiteral("http://localhost/plain"));
    plrtest::settle();
    plrtest::expectScreenshot(browser(), QStringLiteral("plr_browser_%1x").arg(plrGetQtScaleFactor()));

    // Hiding keeps the tabs; showing adds none while one is open and one after all were closed.
    plrShowBrowserWindow(false);
    EXPECT_FALSE(browser()->isVisible());
    plrShowBrowserWindow(true);
    EXPECT_TRUE(browser()->isVisible());
    EXPECT_EQ(tabs(), 1);
    QMetaObject::invokeMethod(browser(), "fCloseAllTabs");
    EXPECT_EQ(tabs(), 0);
    plrShowBrowserWindow(false);
    plrShowBrowserWindow(true);
    EXPECT_EQ(tabs(), 1);

    // Every function the player invokes on it exists with its arguments.
    for (const plrcontract::Row& row : plrcontract::rows()) {
        if (row.owner != plrcontract::Owner::Browser) continue;
        bool found = false;
        const QMetaObject* meta = browser()->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i)
            found =
                found || (meta->method(i).name() == row.member && meta->method(i).parameterCount() == row.arguments);
        EXPECT_TRUE(found) << row.member;
    }
    plrShowBrowserWindow(false);
}

// A page's download lands in the profile's folder; the bar under the page names it and its button shows the
// folder in the file manager.
TEST_F(PlrBrowserXvfb, ADownloadEndsInTheBarWhoseButtonOpensItsFolder) {
    ASSERT_TRUE(kWebEngineReady);
    PageServer server;
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    g_plr->plrBackend->setBrowserHomeUrl(base + "/home");
    std::vector<std::string> opened;
    plrSetFolderOpener([&opened](const QString& path, bool) { opened.push_back(path.toStdString()); });
    tvxtest::TempDir dir;
    plrShowBrowserWindow(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser()));
    auto* profile = browser()->findChild<QQuickWebEngineProfile*>(QStringLiteral("browserProfile"));
    ASSERT_NE(profile, nullptr);
    profile->setDownloadPath(QString::fromStdString(dir.path()));
    QMetaObject::invokeMethod(browser(), "fGo", Q_ARG(QVariant, base + "/notes.txt"));
    const std::string saved = dir.file("notes.txt");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return std::filesystem::exists(saved); }, std::chrono::seconds(60)));
    QQuickItem* button = browser()->findChild<QQuickItem*>(QStringLiteral("openDownloadFolderButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return button->isVisible(); }, std::chrono::seconds(30)));
    EXPECT_EQ(browser()->findChild<QQuickItem*>(QStringLiteral("downloadText"))->property("text").toString(),
              QStringLiteral("notes.txt downloaded"));
    EXPECT_EQ(tvxtest::readFile(saved), "saved by the browser\n");
    plrtest::settle();
    QQuickItem* bar = browser()->findChild<QQuickItem*>(QStringLiteral("downloadBar"));
    const qreal dpr = browser()->devicePixelRatio();
    const QRectF r(bar->mapToScene(QPointF(0, 0)), QSizeF(bar->width(), bar->height()));
    plrtest::expectImage(browser()->grabWindow().copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toRect()),
                         QStringLiteral("plr_browser_download_bar_%1x").arg(plrGetQtScaleFactor()));
    QTest::mouseClick(browser(), Qt::LeftButton, {},
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    EXPECT_EQ(opened, std::vector<std::string>{dir.path()});
    // Cut short: the bar says so and offers no folder.
    QMetaObject::invokeMethod(browser(), "fGo", Q_ARG(QVariant, base + "/cut.txt"));
    QQuickItem* text = browser()->findChild<QQuickItem*>(QStringLiteral("downloadText"));
    ASSERT_TRUE(tvxtest::pumpUntil(
        [&] { return text->property("text").toString().contains(QStringLiteral("was not downloaded")); },
        std::chrono::seconds(60)))
        << text->property("text").toString().toStdString();
    EXPECT_FALSE(button->isVisible());
    // The bar's own close.
    QQuickItem* closeBar = nullptr;
    for (QQuickItem* child :
         browser()->findChild<QQuickItem*>(QStringLiteral("downloadBar"))->findChildren<QQuickItem*>())
        if (child->property("pToolTipText").toString() == QStringLiteral("Close")) closeBar = child;
    ASSERT_NE(closeBar, nullptr);
    QTest::mouseClick(browser(), Qt::LeftButton, {},
                      closeBar->mapToScene(QPointF(closeBar->width() / 2, closeBar->height() / 2)).toPoint());
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return !bar->isVisible(); }));
    plrSetFolderOpener(nullptr);
    QMetaObject::invokeMethod(browser(), "fCloseAllTabs");
    plrShowBrowserWindow(false);
}

// Every way out leaves the game uncovered and the window kept for the next show, which
// opens a home tab when none is left: the close button, Esc, the last tab's close, and
// a close by the window manager.
TEST_F(PlrBrowserXvfb, TheBrowserClosesByItsButtonEscItsLastTabAndTheWindowManager) {
    ASSERT_TRUE(kWebEngineReady);
    g_plr->plrBackend->setBrowserHomeUrl(QStringLiteral("about:blank"));
    auto showAgain = [] {
        plrShowBrowserWindow(true);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(browser()));
        EXPECT_EQ(tabs(), 1);
        plrtest::settle();
    };
    auto clickOn = [](QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(browser(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    };
    auto hidden = [] { return tvxtest::pumpUntil([] { return !browser()->isVisible(); }, std::chrono::seconds(5)); };
    showAgain();
    clickOn(browser()->findChild<QQuickItem*>(QStringLiteral("browserCloseButton")));
    EXPECT_TRUE(hidden()) << "the close button";
    showAgain();
    QTest::keyClick(browser(), Qt::Key_Escape);
    EXPECT_TRUE(hidden()) << "Esc";
    showAgain();
    QQuickItem* tabClose = nullptr;
    for (std::vector<QQuickItem*> items{browser()->contentItem()}; !items.empty();) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (item->property("pToolTipText").toString() == QStringLiteral("Close tab") && item->isVisible())
            tabClose = item;
        for (QQuickItem* child : item->childItems()) items.push_back(child);
    }
    clickOn(tabClose);
    EXPECT_TRUE(hidden()) << "the last tab's close";
    EXPECT_EQ(tabs(), 0);
    showAgain();
    QPointer<QQuickWindow> kept(browser());
    browser()->close();
    EXPECT_TRUE(hidden()) << "the window manager's close";
    EXPECT_FALSE(kept.isNull()) << "kept for the next show";
    showAgain();
    plrShowBrowserWindow(false);
}

// The main window's store window: a web page opens in a tab of the in-player browser; any other
// link (a file, a script, the product's own scheme) gets the store's home page, never the link.
TEST_F(PlrBrowserXvfb, TheStoreWindowShowsItsPageInATabOfTheBrowser) {
    ASSERT_TRUE(kWebEngineReady);
    PageServer server;
    ASSERT_NE(server.port(), 0);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    g_plr->plrBackend->setBrowserHomeUrl(base + "/store");
    const int before = browser() ? tabs() : 1;  // a window made now shows its home page first
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fOpenTarvixStoreWindow", Q_ARG(QVariant, base + "/shop?item=7"));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return browser() && browser()->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser()));
    auto currentUrl = [] {
        QObject* view = browser()->property("pView").value<QObject*>();
        return view ? view->property("url").toUrl().toString() : QString();
    };
    EXPECT_EQ(currentUrl(), base + "/shop?item=7");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !server.agent("/shop?item=7").empty(); }, std::chrono::seconds(60)));
    EXPECT_EQ(tabs(), before + 1);
    ASSERT_TRUE(tvxtest::pumpUntil(
        [] {
            QObject* view = browser()->property("pView").value<QObject*>();
            return view && view->property("title").toString() == QLatin1String("Page /shop?item=7") &&
                   !view->property("loading").toBool();
        },
        std::chrono::seconds(60)));
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    if (QObject* address = browser()->findChild<QObject*>(QStringLiteral("addressBar")))
        address->setProperty("text", QStringLiteral("http://localhost/shop"));
    plrtest::settle();
    plrtest::expectScreenshot(browser(), QStringLiteral("plr_store_window_%1x").arg(plrGetQtScaleFactor()));
    const int tabsWithShop = tabs();
    for (const QString& link : {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
                                QStringLiteral("tarvix://store/live-stream-games"), QString()}) {
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fOpenTarvixStoreWindow", Q_ARG(QVariant, link));
        plrtest::settle();
        EXPECT_TRUE(currentUrl().startsWith(base + "/store"))
            << link.toStdString() << ": " << currentUrl().toStdString();
    }
    EXPECT_EQ(tabs(), tabsWithShop + 4) << "each request a tab of its own";
    plrShowBrowserWindow(false);
}

}  // namespace
