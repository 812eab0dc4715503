// The boot screen with two promotion images from the promotions folder, and the button's
// click through the backend's slot: the image's action and the message in the button's place.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "PlrQmlSupport.h"
#include "PlrStoreFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "plr/PlrBootPromotions.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/UiLinks.h"

namespace {

using plrqml::scaled;

// Returns null both when the boot screen is missing and when no child has that object name, so
// callers assert on the result before using it. The lookup runs again on each call.
QQuickItem* item(const char* name) {
    QObject* boot = plrMainChild("bootScreen");
    return boot ? boot->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
}

std::string promo(const char* name) { return std::string(TVX_SOURCE_DIR "/../Tests/fakecloud/promos/") + name; }

// The function lives in QML, so it is called by name and its arguments travel as QVariant, the
// type QML functions take. All three strings are sent each time; an empty image goes with empty
// texts to clear the promotion.
void change(const std::string& image, const char* button, const char* message) {
    QMetaObject::invokeMethod(g_plr->mainWindow, "fChangeBootPromotion", Q_ARG(QVariant, QString::fromStdString(image)),
                              Q_ARG(QVariant, QString::fromUtf8(button)), Q_ARG(QVariant, QString::fromUtf8(message)));
}

// Loading may finish after change() has returned, so the test polls this through pumpUntil instead
// of checking once. A missing image item counts as not ready.
bool imageReady() {
    QQuickItem* image = item("bootPromotionImage");
    return image && image->property("status").toInt() == 1;  // Image.Ready
}

TEST(PlrBootProgressBarTest, ScreenshotTwoPromotionsAndTheClickMessage) {
    storefake::startWindowWithData();
    // The skip comes before the URL opener is installed, so a skipped run leaves no callback
    // behind.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    g_plr->mainWindow->setProperty("pBooting", true);
    std::vector<std::string> opened;
    // The callback holds a reference to the local vector, so it must be replaced before this test
    // returns; the last line does that.
    uiSetUrlOpener([&opened](const QUrl& url) { opened.push_back(url.toString().toStdString()); });

    change(promo("racing.png"), "Play Racing Legends", "Racing Legends opens once Android has started");
    ASSERT_NE(item("bootPromotionImage"), nullptr);
    ASSERT_TRUE(tvxtest::pumpUntil(imageReady))
        << item("bootPromotionImage")->property("source").toString().toStdString() << " "
        << item("bootPromotionImage")->property("status").toInt();
    plrtest::settle();
    plrtest::expectScreenshot(g_plr->mainWindow, scaled("plr_boot_promotion_first"));

    change(promo("puzzle.png"), "See the puzzle news", "Opening the page in your browser");
    ASSERT_TRUE(tvxtest::pumpUntil(imageReady));
    plrtest::settle();
    plrtest::expectScreenshot(g_plr->mainWindow, scaled("plr_boot_promotion_second"));

    // The image on screen has a host-browser action: the click opens it at once.
    {
        // The mutex guards the state pointer while it is swapped. The block ends before the click
        // is sent, so the lock is not held while the click is handled.
        XplLock lock(g_plr->bootPromotionMutex);
        delete g_plr->bootPromotionState;
        g_plr->bootPromotionState = new PlrBootPromotionState;
        auto* action = new PlrActionUserBrowser;
        action->url = "https://example.com/puzzle";
        g_plr->bootPromotionState->currentAction.reset(action);
    }
    QQuickItem* button = item("bootPromotionButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    // The middle is computed in the button's own coordinates and then mapped to the scene, because
    // the simulated click takes a position within the window.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(g_plr->mainWindow, Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !opened.empty(); }));
    // Comparing the whole list also catches a click that opens the page twice.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/puzzle"});
    EXPECT_FALSE(button->isVisible());
    ASSERT_NE(item("bootPromotionMessage"), nullptr);
    EXPECT_TRUE(item("bootPromotionMessage")->isVisible());
    plrtest::settle();
    plrtest::expectScreenshot(g_plr->mainWindow, scaled("plr_boot_promotion_clicked"));

    // A new image brings the button back; none gives the plain loading screen.
    change(promo("space.png"), "Visit Space Colony", "");
    plrtest::settle();
    EXPECT_TRUE(button->isVisible());
    change("", "", "");
    plrtest::settle();
    EXPECT_FALSE(button->isVisible());
    plrBootPromotionsFree();
    // Drops the lambda that refers to the local list before that list is destroyed.
    uiSetUrlOpener({});
}

}  // namespace
