// The stream's chat window of the real QML: every line of a burst is in its list,
// which ends scrolled to the last line, and later lines follow; the viewers' lines and
// count as the main window shows them, and the Feedback link only with a survey page.
// Screenshots under Xvfb.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <memory>
#include <vector>

#include "PlrQmlSupport.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "conf/Conf.h"
#include "lsg/LsgHost.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrLsgBackend.h"
#include "plr/PlrStreamHost.h"
#include "ui/Ui.h"

namespace {

class GameRoomChatWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/LsgGameRoomChatWindow.qml")));
        window_.reset(qobject_cast<QQuickWindow*>(component.create(uiGetQmlEngine()->rootContext())));
        ASSERT_NE(window_, nullptr) << component.errorString().toStdString();
        window_->setProperty("pShareUrl", QStringLiteral("https://watch.example/r1"));
        window_->show();
        list_ = window_->findChild<QQuickItem*>(QStringLiteral("chatList"));
        ASSERT_NE(list_, nullptr);
    }
    void append(const QString& sender, const QString& text) {
        ASSERT_TRUE(
            QMetaObject::invokeMethod(window_.get(), "fAppendChat", Q_ARG(QVariant, sender), Q_ARG(QVariant, text)));
    }
    // A burst as one snapshot brings it: appended in one turn, no event handled between.
    void burst(int lines) {
        for (int i = 1; i <= lines; ++i)
            append(QStringLiteral("viewer%1").arg(i % 3), QStringLiteral("line %1").arg(i));
    }
    int count() const { return list_->property("count").toInt(); }
    // The line at the list's bottom edge.
    int lastShown() const {
        int index = -1;
        const qreal y = list_->property("contentY").toReal() + list_->height() - 1;
        QMetaObject::invokeMethod(list_, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, 4), Q_ARG(qreal, y));
        return index;
    }
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* list_ = nullptr;
};

TEST_F(GameRoomChatWindowTest, ABurstEndsScrolledToItsLastLineAndLaterLinesFollow) {
    burst(40);
    EXPECT_EQ(count(), 40);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return lastShown() == 39; })) << lastShown();
    append(QStringLiteral("ana"), QStringLiteral("one more"));
    EXPECT_EQ(count(), 41);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return lastShown() == 40; })) << lastShown();
}

TEST_F(GameRoomChatWindowTest, ScreenshotGameRoomChatAfterABurst) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    burst(12);
    append(QStringLiteral("ana"), QStringLiteral("A longer line that wraps: the view keeps its last line in sight."));
    append(QStringLiteral("<b>bo</b>"), QStringLiteral("<i>shown as typed</i> & kept"));
    plrqml::pause();
    plrtest::expectScreenshot(window_.get(), plrqml::scaled("lsg_game_room_chat"));
}

// The main window's chat window as a running stream has it (made with the share URL when the
// streamer continues from the prompt), over the player's own live-stream backend; the pages it
// opens are recorded.
class GameRoomFromViewers : public testing::Test {
protected:
    void SetUp() override {
        plrtest::startWindow();
        ASSERT_NE(g_plr->lsgBackend, nullptr);
        plrSetUrlOpener([this](const QUrl& url) {
            opened_.push_back(url);
            return true;
        });
        confSetString("tvx.live_stream_survey_url", "");
        // A window of an earlier case goes first: this one has the share URL.
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseStreamingPopups");
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fCreateChatRoomWindow",
                                  Q_ARG(QVariant, QStringLiteral("https://watch.example/r1")));
        plrGameRoomChatPublish(QStringLiteral("ana"), QStringLiteral("chat_msg"), QStringLiteral("hello"));
        chat_ = plrqml::waitForWindow(QStringLiteral("lsgGameRoomChatWindow"));
        ASSERT_NE(chat_, nullptr);
        link_ = chat_->findChild<QQuickItem*>(QStringLiteral("feedbackLink"));
        ASSERT_NE(link_, nullptr);
    }
    void TearDown() override {
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseStreamingPopups");
        g_plr->lsgBackend->setBootSurveyUrl(QString());
        plrSetUrlOpener({});
    }
    void clickLink() {
        QTest::mouseClick(chat_, Qt::LeftButton, {},
                          link_->mapToScene(QPointF(link_->width() / 2, link_->height() / 2)).toPoint());
        plrtest::settle();
    }
    QQuickWindow* chat_ = nullptr;
    QQuickItem* link_ = nullptr;
    std::vector<QUrl> opened_;
};

// No survey page from the boot-time data: no link; one that arrives shows it and it opens the
// page; a later reply without one takes it away again.
TEST_F(GameRoomFromViewers, TheFeedbackLinkShowsOnlyWithASurveyPageAndOpensIt) {
    g_plr->lsgBackend->setBootSurveyUrl(QString());
    plrtest::settle();
    EXPECT_FALSE(link_->isVisible());
    clickLink();
    EXPECT_TRUE(opened_.empty());
    g_plr->lsgBackend->setBootSurveyUrl(QStringLiteral("https://survey.example/live"));
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return link_->isVisible(); }));
    clickLink();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].toString(QUrl::RemoveQuery), QStringLiteral("https://survey.example/live"));
    g_plr->lsgBackend->setBootSurveyUrl(QString());
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return !link_->isVisible(); }));
}

// The setting changed by another instance or a cloud rule while the window is open: the link follows
// the configuration change, whatever the boot-time data had.
TEST_F(GameRoomFromViewers, TheFeedbackLinkFollowsTheSurveySettingOnAConfigurationChange) {
    g_plr->lsgBackend->setBootSurveyUrl(QString());
    plrtest::settle();
    ASSERT_FALSE(link_->isVisible());
    confSetString("tvx.live_stream_survey_url", "https://survey.example/form");
    plrStreamConfigurationChanged();
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return link_->isVisible(); }));
    clickLink();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].toString(QUrl::RemoveQuery), QStringLiteral("https://survey.example/form"));
    confSetString("tvx.live_stream_survey_url", "");
    plrStreamConfigurationChanged();
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return !link_->isVisible(); }));
}

TEST_F(GameRoomFromViewers, ScreenshotAViewersLinesInTheGameRoom) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    g_plr->lsgBackend->setBootSurveyUrl(QStringLiteral("https://survey.example/live"));
    plrGameRoomViewerPublish("added", "Robin");
    plrGameRoomChatPublish(QStringLiteral("Robin"), QStringLiteral("chat_msg"),
                           QStringLiteral("Hi! Nice run, try the left lane"));
    plrGameRoomChatPublish(QStringLiteral("Robin"), QStringLiteral("comment"), QStringLiteral("gg"));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return chat_->property("pViewerCount").toInt() == 1; }));
    plrqml::pause();
    plrtest::expectScreenshot(chat_, plrqml::scaled("lsg_game_room_viewer"));
}

// The main window's functions that the viewers' documents reach: a line opens the window, a viewer
// who joins and leaves counts in it.
TEST(GameRoomChatFromViewers, ALineOpensTheWindowAndViewersCount) {
    plrtest::startWindow();
    plrGameRoomChatPublish(QStringLiteral("Robin"), QStringLiteral("chat_msg"), QStringLiteral("Hi!"));
    QQuickWindow* chat = plrqml::waitForWindow(QStringLiteral("lsgGameRoomChatWindow"));
    ASSERT_NE(chat, nullptr);
    plrGameRoomViewerPublish("added", "Robin");
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return chat->property("pViewerCount").toInt() == 1; }));
    plrGameRoomViewerPublish("removed", "Robin");
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return chat->property("pViewerCount").toInt() == 0; }));
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseStreamingPopups");
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("lsgGameRoomChatWindow")));
}

}  // namespace
