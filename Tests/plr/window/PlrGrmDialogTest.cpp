// The game-rule dialog: its kinds, colours and texts, one dialog at a time, the
// statistics of the preference window and what a pressed button passes on.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QThread>

#include "PlrQmlSupport.h"
#include "PlrStoreFakes.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "UiTestSupport.h"
#include "plr/PlrWindow.h"
#include "ui/UiWindow.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

using Calls = std::vector<std::string>;

GrmAction action(int type) {
    GrmAction a;
    a.actionType = type;
    return a;
}

// Builds a rule with one button for each inner list, whose numbers become that button's action
// types. Colours are matched by position and the list may be shorter than the buttons: with two
// buttons and {"Red"}, btn0 is red and btn1 falls back to "Blue". The text keys are fixed, so the
// tests know which texts to expect in the dialog.
GrmMessageWindow rule(std::vector<std::vector<int>> buttonActions, const std::string& type = "",
                      std::vector<std::string> colours = {}) {
    GrmMessageWindow r;
    r.headerStringKey = "hdr";
    r.messageStringKey = "msg";
    r.messageType = type;
    r.ruleId = "rule7";
    for (size_t i = 0; i < buttonActions.size(); ++i) {
        GrmButton b;
        b.buttonStringKey = "btn" + std::to_string(i);
        b.buttonColor = i < colours.size() ? colours[i] : "Blue";
        for (int t : buttonActions[i]) b.actions.push_back(action(t));
        r.buttons.push_back(b);
    }
    return r;
}

// An action type that selects no special dialog by itself. The tests use it for plain rules and as
// a companion to the types that do select one.
constexpr int kEditConf = 3;

TEST(PlrGrmKinds, TheKindFollowsTheUnionOfTheButtonsActionsAndColoursMapToTheTheme) {
    EXPECT_EQ(plrGrmDialogKind(rule({{kEditConf}})), nullptr);
    EXPECT_STREQ(plrGrmDialogKind(rule({{kEditConf, GRM_ACTION_CHANGE_ANDROID_IMAGE}})), "changeAndroidImage");
    EXPECT_STREQ(plrGrmDialogKind(rule({{GRM_ACTION_UPGRADE_ENGINE}, {kEditConf}})), "upgradeEngine");
    // The two types sit on different buttons and still give the combined kind, so the actions of
    // all buttons have to be gathered before the kind is chosen.
    EXPECT_STREQ(plrGrmDialogKind(rule({{GRM_ACTION_CHANGE_ANDROID_IMAGE}, {GRM_ACTION_UPGRADE_ENGINE}})),
                 "upgradeEngineWithChangeAndroidImage");
    // White and Red have theme sets of their own; Green and the empty word end up at the same set
    // as Blue.
    const std::pair<const char*, const char*> colours[] = {
        {"Blue", "accent"}, {"White", "secondary"}, {"Red", "danger"}, {"Green", "accent"}, {"", "accent"}};
    for (auto [word, set] : colours) EXPECT_EQ(plrGrmButtonColor(word), set) << word;
}

// The window is started once for the suite and g_plr is shared by its tests. SetUp therefore
// resets the state a dialog depends on, and TearDown removes any dialog a test left open, also
// when an assertion ended that test early.
class PlrGrmDialogTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        RecordingTest::SetUp();
        storefake::reset();
        // The flag marks a dialog as open. Left set by an earlier test, it could make the next
        // request be dropped as a second one.
        g_plr->grmDialogShowing = false;
        utlSetQelmoraRegString("run", "");
    }
    void TearDown() override {
        // The list of top-level windows also holds the main window, which the suite still needs,
        // so the cast limits the closing to dialogs.
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (qobject_cast<UiDialogWindow*>(w) && w->isVisible()) w->close();
        // Delivers the pending deletions now. Plain event processing outside a running event loop
        // can leave them queued, and the old dialog would then live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plrtest::settle();
        // Tests register the address of a local Apps object, which is gone by now, so the pointer
        // must not stay behind.
        storefake::setApps(nullptr);
        RecordingTest::TearDown();
    }
    // Processes events until a dialog is visible. The result is null if none appears before the
    // wait gives up, so callers check it before use. With several visible dialogs the last one in
    // the window list is returned.
    static UiDialogWindow* shownDialog() {
        UiDialogWindow* found = nullptr;
        tvxtest::pumpUntil([&] {
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (auto* d = qobject_cast<UiDialogWindow*>(w); d && d->isVisible()) found = d;
            return found != nullptr;
        });
        return found;
    }
    // Copies the model pointers so that tests can index and count them. The vector does not own
    // them, so they must not be used after the dialog is destroyed.
    static std::vector<UiDialogButtonModel*> buttons(UiDialogWindow* d) {
        std::vector<UiDialogButtonModel*> out;
        for (UiDialogButtonModel* b : d->buttonsList()->list()) out.push_back(b);
        return out;
    }
};

TEST_F(PlrGrmDialogTest, AnErrorRuleOpensTheDescriptiveDialogOnceWithTheTextsOfTheTable) {
    GrmMessageWindow r = rule({{kEditConf}, {kEditConf}}, "Error", {"Red", "Green"});
    plrShowGrmDialog("com.not.installed", std::make_shared<GrmMessageWindow>(r));
    UiDialogWindow* d = shownDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->dialogType(), UiDialogWindow::Descriptive);
    EXPECT_EQ(d->dialogImageSource(), "ErrorLarge");
    // The "T:" prefix comes from the faked translation and shows that the key went through the
    // text table. With no installed app to name, the header is the title and the message the
    // subtitle, which leaves the description empty.
    EXPECT_EQ(d->title(), "T:hdr");
    EXPECT_EQ(d->subtitle(), "T:msg");
    EXPECT_EQ(d->description(), "");
    EXPECT_EQ(d->checkBoxText(), "") << "no don't-show option, no check box";
    ASSERT_EQ(buttons(d).size(), 2u);
    EXPECT_EQ(buttons(d)[0]->text(), "T:btn0");
    EXPECT_EQ(buttons(d)[0]->color(), plrThemeButtonMember("colors", "danger"));
    EXPECT_EQ(buttons(d)[1]->color(), plrThemeButtonMember("colors", "accent"));
    EXPECT_EQ(buttons(d)[0]->size(), plrThemeButtonMember("sizes", "medium"));
    // A second request while it is open is dropped.
    plrShowGrmDialog("com.not.installed", std::make_shared<GrmMessageWindow>(r));
    plrtest::settle();
    int open = 0;
    // Counts all visible dialogs, because shownDialog() returns a single window even when two are
    // open.
    for (QWindow* w : QGuiApplication::topLevelWindows()) open += qobject_cast<UiDialogWindow*>(w) && w->isVisible();
    EXPECT_EQ(open, 1);
    emit buttons(d)[1]->clicked();
    plrtest::settle();
    // The number after the package is 1 for this button with one action and 2 in the preference
    // window test, where the button has two. The empty field is the selected option, which this
    // dialog does not have, and the last field is the rule's message type.
    EXPECT_EQ(plrfake::callsOf("grmPerformAction"), (Calls{"grmPerformAction(com.not.installed,1,0,rule7,,Error)"}));
    EXPECT_FALSE(g_plr->grmDialogShowing);
    EXPECT_TRUE(plrfake::callsOf("popup(").empty());
    EXPECT_EQ(r.messageType, "Error");
    // After it closed, the next request is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    plrShowGrmDialog("com.not.installed", std::make_shared<GrmMessageWindow>(r));
    EXPECT_NE(shownDialog(), nullptr);
}

// Closed by the window system (its title bar, Alt+F4) as by its buttons: the dialog is destroyed, and
// the next rule shows.
TEST_F(PlrGrmDialogTest, ADialogTheWindowSystemClosesIsDestroyed) {
    const GrmMessageWindow r = rule({{kEditConf}}, "Info", {"Blue"});
    plrShowGrmDialog("com.not.installed", std::make_shared<GrmMessageWindow>(r));
    // QPointer turns null when the dialog is deleted, so the test can watch for the deletion
    // without touching a dangling pointer.
    QPointer<UiDialogWindow> d = shownDialog();
    ASSERT_NE(d, nullptr);
    // Sends the close the way a platform plugin does, not through a button or close(). Synchronous
    // delivery means it has been handled when the call returns; the deletion may follow later,
    // hence the wait below.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(d.data());
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return d.isNull(); })) << "destroyed";
    EXPECT_FALSE(g_plr->grmDialogShowing);
    EXPECT_TRUE(plrfake::callsOf("grmPerformAction").empty()) << "no button's actions";
    plrShowGrmDialog("com.not.installed", std::make_shared<GrmMessageWindow>(r));
    EXPECT_NE(shownDialog(), nullptr);
}

TEST_F(PlrGrmDialogTest, AnInstalledAppsLabelIsTheTitleAndInfoHasItsImage) {
    storefake::Apps apps;
    // The entry makes the app known to the faked store. Its label takes the title, and the rule's
    // texts each move down one place: "hdr" to the subtitle and "msg" to the description.
    apps.apps["com.game"].appLabel = "Racer";
    storefake::setApps(&apps);
    GrmMessageWindow r = rule({{kEditConf}}, "Info");
    r.dontShowOption = true;
    plrShowGrmDialog("com.game", std::make_shared<GrmMessageWindow>(r));
    UiDialogWindow* d = shownDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title(), "Racer");
    EXPECT_EQ(d->subtitle(), "T:hdr");
    EXPECT_EQ(d->description(), "T:msg");
    EXPECT_EQ(d->dialogImageSource(), "Info");
    EXPECT_EQ(d->checkBoxText(), "Do not show again");
}

TEST_F(PlrGrmDialogTest, ThePreferenceWindowSendsItsStatisticsAndPassesItsKindAndOption) {
    // One button with the image action is enough to open the preference window in place of the
    // descriptive dialog, although the message type is still "Info".
    GrmMessageWindow r = rule({{kEditConf, GRM_ACTION_CHANGE_ANDROID_IMAGE}}, "Info");
    plrShowGrmDialog("com.game", std::make_shared<GrmMessageWindow>(r));
    UiDialogWindow* d = shownDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), "plrAppImagePreferenceWindow");
    EXPECT_FALSE(d->property("pIsQloInstalled").toBool());
    EXPECT_EQ(d->property("pSelectedOption").toString(), "secondary") << "the manual download without the launcher";
    // The impression is recorded when the window is shown, before any button is pressed. Comparing
    // the whole list also shows that it is sent once.
    EXPECT_EQ(plrfake::callsOf("popup("), (Calls{"popup(changeAndroidImage|impression|com.game||)"}));
    EXPECT_EQ(r.messageType, "Info") << "the rules engine's record is not written";
    emit buttons(d)[0]->clicked();
    plrtest::settle();
    // Here the selected option is filled in, and the dialog's kind takes the place of the message
    // type "Info".
    EXPECT_EQ(plrfake::callsOf("grmPerformAction"),
              (Calls{"grmPerformAction(com.game,2,0,rule7,secondary,changeAndroidImage)"}));
    EXPECT_FALSE(g_plr->grmDialogShowing);

    // The close button: its statistic, no action.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Empties the log, so the lists checked below hold the calls of the second dialog alone.
    plrfake::reset();
    const std::string launcher = tvxtest::testRoot() + "/qelmora";
    tvxtest::writeFile(launcher, "x");
    // The registry value now names a file that exists, so the window finds the launcher and
    // preselects "primary" where it chose "secondary" before.
    utlSetQelmoraRegString("run", launcher);
    GrmMessageWindow both = rule({{GRM_ACTION_CHANGE_ANDROID_IMAGE}, {GRM_ACTION_UPGRADE_ENGINE}});
    plrShowGrmDialog("com.game", std::make_shared<GrmMessageWindow>(both));
    d = shownDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->property("pIsQloInstalled").toBool());
    EXPECT_EQ(d->property("pSelectedOption").toString(), "primary");
    // fClose is a function of the QML window, so it is called by name. It records close_clicked
    // after the impression and runs no button's actions.
    QMetaObject::invokeMethod(d, "fClose");
    plrtest::settle();
    EXPECT_EQ(plrfake::callsOf("popup("),
              (Calls{"popup(upgradeEngineWithChangeAndroidImage|impression|com.game||)",
                     "popup(upgradeEngineWithChangeAndroidImage|close_clicked|com.game||)"}));
    EXPECT_TRUE(plrfake::callsOf("grmPerformAction").empty());
    EXPECT_FALSE(g_plr->grmDialogShowing);
}

// Under Xvfb (plr_window_screenshots_xvfb runs it at QT_SCALE_FACTOR 1 and 2).
TEST_F(PlrGrmDialogTest, ScreenshotGameRuleDialogs) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    storefake::Apps apps;
    apps.apps["com.game"].appLabel = "Example Racer";
    storefake::setApps(&apps);
    // Readable texts for the pictures in place of the bare keys the other tests compare.
    storefake::knobs().translations = {{"hdr", "This game needs a newer Android"},
                                       {"msg", "Switch to an instance with Android 11 to play it smoothly."},
                                       {"btn0", "Get Android 11"},
                                       {"btn1", "Play anyway"}};
    struct Shot {
        GrmMessageWindow rule;
        const char* name;
    } shots[] = {
        {rule({{kEditConf}, {kEditConf}}, "Error", {"Red", "White"}), "plr_grm_dialog"},
        {rule({{GRM_ACTION_CHANGE_ANDROID_IMAGE}, {kEditConf}}, "Info", {"Blue", "White"}), "plr_grm_image_window"},
    };
    for (Shot& s : shots) {
        s.rule.dontShowOption = true;
        plrShowGrmDialog("com.game", std::make_shared<GrmMessageWindow>(s.rule));
        UiDialogWindow* d = shownDialog();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        // Handles events for at least 30 times 10 ms, about 0.3 s, so that the dialog can finish
        // loading and drawing before the picture is taken.
        for (int i = 0; i < 30; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        // The scale factor is part of the name, which gives the runs at 1 and 2 a reference
        // picture each.
        plrtest::expectScreenshot(d, QStringLiteral("%1_%2x").arg(s.name).arg(plrGetQtScaleFactor()));
        // The first dialog must be closed and deleted before the next turn of the loop, since a
        // request made while one is open is dropped.
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plrtest::settle();
    }
}

}  // namespace
