// The exit-promotions window of the real QML: the top bar's close opens it while the
// model is ready (the plain question otherwise); a row runs its action and closes it,
// "Close" closes the player, "Cancel" only the window. Screenshots under Xvfb.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "PlrQmlSupport.h"
#include "PlrStoreFakes.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "plr/PlrExitPromotionViewModel.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"

namespace {

bool onXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

using plrqml::pause;
using plrqml::scaled;

// A failed ASSERT leaves only this helper, not the calling test. The test is marked as failed but
// goes on with its next line.
void invoke(QObject* target, const char* function) {
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(target, function)) << function;
}

QObject* topbar() { return g_plr->mainWindow->findChild<QObject*>(QStringLiteral("topbar")); }

void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(target->window(), Qt::LeftButton, {}, centre.toPoint());
}

// By the visual tree: a repeater's rows have no object parent.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    // Depth first, starting with the item itself, so when a name occurs twice the first one in
    // tree order is found.
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// A null window gives null, the same as a name that is not found, so one check by the caller
// covers both.
QQuickItem* named(QQuickWindow* window, const char* name) {
    return window ? findItem(window->contentItem(), QString::fromLatin1(name)) : nullptr;
}

// A square icon of one colour with a letter, as a downloaded picture would be.
QString icon(const tvxtest::TempDir& dir, const char* name, QColor colour) {
    QImage image(80, 80, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(44);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(name).left(1));
    // Painting has to end before the image is saved, so that the file holds the finished picture.
    painter.end();
    const QString path = QString::fromStdString(dir.file(std::string(name) + ".png"));
    image.save(path);
    // Returned as a file URL, the form a QML image source takes. The file lives in the given
    // directory, which must therefore outlast the windows that show it.
    return QUrl::fromLocalFile(path).toString();
}

std::shared_ptr<PlrExitPromotionInfo> promotion(QString label, QString description, QString image, QString action,
                                                QString package, QString value) {
    auto info = std::make_shared<PlrExitPromotionInfo>();
    info->appLabel = std::move(label);
    info->description = std::move(description);
    info->imagePath = std::move(image);
    info->action = std::move(action);
    info->appPackage = std::move(package);
    info->actionValue = std::move(value);
    // The same value for each promotion: in these tests the position comes from the index passed
    // to setItem(), not from this field.
    info->order = QStringLiteral("1");
    return info;
}

// One main window serves the whole suite, while each test gets a new model. SetUp() puts the model
// behind the plrBackend context property that the QML reads, fill() loads it, and openExitWindow()
// goes through the top bar to the window under test. TearDown() has to undo what was changed on
// the shared window.
class PlrExitPromotionsWindowTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        RecordingTest::SetUp();
        model_ = std::make_shared<PlrExitPromotionViewModel>();
        backend_.setExitPromotionViewModel(model_);
        backend_.setTitle(QStringLiteral("Pie64 - Racing"));
        uiSetContextProperty(QStringLiteral("plrBackend"), &backend_);
        storefake::setApps(&apps_);
        g_plr->mainWindow->show();
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fUiHideBootProgressBar", Q_ARG(QVariant, QVariant(false)));
        plrtest::settle();
    }
    void TearDown() override {
        // Child windows are closed and the events settled before the fake apps and the context
        // property are taken away, so that no open window still uses them when they change.
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseAllChildWindows");
        g_plr->mainWindow->setProperty("pBooting", true);
        plrtest::settle();
        storefake::setApps(nullptr);
        uiSetContextProperty(QStringLiteral("plrBackend"), saved_);
        RecordingTest::TearDown();
    }
    // Three promotions in the order of the reply, the model ready as the parser leaves it.
    void fill(const QString& title) {
        model_->clear();
        model_->setPTitleString(title);
        // Four slots but only three items: slot 2 is never set. Dropping it moves the item of slot
        // 3 up, so Space Miner becomes row 2 and the model counts 3 rows.
        model_->resizeItems(4);
        model_->setItem(
            promotion("Racing Legends", "Race across six continents in the fastest cars ever built",
                      icon(dir_, "Racing", QColor(0xd9, 0x48, 0x3b)), "InstallPlay", "com.race.legends", ""),
            0);
        model_->setItem(promotion("Puzzle Garden", "Puzzle", icon(dir_, "Puzzle", QColor(0x2f, 0x9e, 0x63)),
                                  "UserBrowser", "com.puzzle.garden", "https://puzzle.test/play"),
                        1);
        // Its picture failed: the slot stays empty and is dropped.
        model_->setItem(promotion("Space Miner", "Strategy", icon(dir_, "Space", QColor(0x3b, 0x6e, 0xd9)),
                                  "OpenGuestUrl", "com.space.miner", "https://space.test/"),
                        3);
        // Set last, once all the items are in place, because a ready model is what makes the top
        // bar open the promotions instead of the plain question.
        model_->setPReady(true);
    }
    // Asks to close through the top bar's own function, so the choice between the two windows is
    // tested too. Null means that the promotions window did not appear, which callers must check.
    QQuickWindow* openExitWindow() {
        invoke(topbar(), "fShowClosePlrMsg");
        return plrqml::waitForWindow(QStringLiteral("plrExitPromotionsWindow"));
    }

    tvxtest::TempDir dir_;
    std::shared_ptr<PlrExitPromotionViewModel> model_;
    // Outlives the test: the window's boot-time data worker may list the apps after it.
    storefake::Apps& apps_ = tvxtest::keptForever<storefake::Apps>();
};

TEST_F(PlrExitPromotionsWindowTest, CloseShowsThePromotionsOnlyWhileTheListIsReady) {
    // The model is new and has not been filled yet, so this request must lead to the plain
    // question.
    invoke(topbar(), "fShowClosePlrMsg");
    EXPECT_NE(plrqml::waitForWindow(QStringLiteral("closePlayerPrompt")), nullptr) << "an empty list: the question";
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseAllChildWindows");
    // The question must be gone before the next part, which later checks that no such window is
    // shown; a leftover one would fail that check.
    ASSERT_TRUE(plrqml::waitGone(QStringLiteral("closePlayerPrompt")));

    fill(QStringLiteral("Try these"));
    ASSERT_EQ(model_->rowCount(), 3);
    // Starts before the window is opened, so that messages logged while its QML is created are
    // captured as well.
    tvxtest::LogCapture log;
    QQuickWindow* window = openExitWindow();
    ASSERT_NE(window, nullptr);
    pause();
    // The streamed part is evaluated only when the check fails, which means that the list has an
    // entry, so front() is never called on an empty list.
    EXPECT_TRUE(uitest::problems(log).empty()) << uitest::problems(log).front();
    EXPECT_EQ(window->title(), QStringLiteral("Tarvix Exit Window"));
    EXPECT_EQ(window->modality(), Qt::ApplicationModal);
    ASSERT_NE(named(window, "header"), nullptr);
    EXPECT_EQ(named(window, "header")->property("text").toString(), QStringLiteral("Close Pie64 - Racing"));
    EXPECT_EQ(named(window, "titleText")->property("text").toString(), QStringLiteral("Try these"));
    EXPECT_NE(named(window, "exitPromotionRow2"), nullptr);
    // The last promotion was put in slot 3, but rows are numbered after the empty slot is dropped:
    // 0, 1 and 2 exist, 3 does not.
    EXPECT_EQ(named(window, "exitPromotionRow3"), nullptr);
    // A second close request raises the open window instead of another one.
    invoke(topbar(), "fShowClosePlrMsg");
    pause();
    EXPECT_EQ(plrqml::shownWindow(QStringLiteral("closePlayerPrompt")), nullptr);

    click(named(window, "cancelButton"));
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("plrExitPromotionsWindow")));

    // Clearing also ends the ready state, so the next close request falls back to the question
    // although promotions were shown a moment ago.
    model_->clear();  // a new list is being fetched
    invoke(topbar(), "fShowClosePlrMsg");
    EXPECT_NE(plrqml::waitForWindow(QStringLiteral("closePlayerPrompt")), nullptr);
}

TEST_F(PlrExitPromotionsWindowTest, ARowRunsItsActionAndCloseEndsThePlayer) {
    // With an empty title the window shows its own default sentence, checked below.
    fill(QString());
    QQuickWindow* window = openExitWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(named(window, "titleText"), nullptr);
    EXPECT_EQ(named(window, "titleText")->property("text").toString(),
              QStringLiteral("Would you like to try these popular games before you go?"));
    // Drops what was recorded while the window opened, so that a match below can only come from
    // the click or later.
    plrfake::clear();
    click(named(window, "exitPromotionRow0"));
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("plrExitPromotionsWindow")));
    // The call may arrive after the window has gone, so events are pumped until it is recorded
    // instead of checking once.
    EXPECT_TRUE(tvxtest::pumpUntil([] {
        return !plrfake::callsOf("gcallLaunchAppStore(com.android.vending,com.race.legends,,exit_popup)").empty();
    }));

    // Once the app is in the list, the same InstallPlay row starts its activity and no longer
    // opens the store page.
    apps_.apps["com.race.legends"] = AppcAppInfo{"com.race.legends", "com.race.legends.Main", "Racing Legends"};
    window = openExitWindow();
    ASSERT_NE(window, nullptr);
    plrfake::clear();
    click(named(window, "exitPromotionRow0"));
    EXPECT_TRUE(tvxtest::pumpUntil(
        [] { return !plrfake::callsOf("gcallLaunchActivity(com.race.legends,com.race.legends.Main,)").empty(); }));

    std::vector<std::string> reasons;
    // The hook stores the reason in a local vector by reference, so the hooks are emptied again
    // before that vector goes out of scope.
    plrSetStopHooks({[&](bool, const std::string& reason, bool) { reasons.push_back(reason); }, {}});
    window = openExitWindow();
    ASSERT_NE(window, nullptr);
    click(named(window, "closePlayerButton"));
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("plrExitPromotionsWindow")));
    plrSetStopHooks({});
    // Comparing the whole list also shows that the button asked for the stop exactly once.
    EXPECT_EQ(reasons, std::vector<std::string>{"Close_by_user"});
}

TEST_F(PlrExitPromotionsWindowTest, ScreenshotExitPromotionsWindow) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    fill(QStringLiteral("Before you go, try these games"));
    QQuickWindow* window = openExitWindow();
    ASSERT_NE(window, nullptr);
    // Gives the window time to settle before the picture is taken.
    pause();
    plrtest::expectScreenshot(window, scaled("plr_exit_promotions"));
}

}  // namespace
