// The app store road: the app-install pop-up with its cloud data and picture cache,
// the checks before a store page opens, the companion launcher and the start-up
// install command.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <filesystem>

#include "InstallDir.h"
#include "PlrQmlSupport.h"
#include "PlrStoreFakes.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "UiTestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrWindow.h"
#include "ui/UiLaunchAppWindow.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

using Calls = std::vector<std::string>;
namespace fs = std::filesystem;

const QString kPopup = QStringLiteral("plrLaunchAppWindow");

// Closes the pop-up and lets its deferred deletion happen (processEvents alone does not).
void closePopup() {
    // Closing goes through the window's own QML function, found by its name at run time.
    QMetaObject::invokeMethod(g_plr->mainWindow, "fCloseFlePopup");
    plrtest::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The suite shares one started window. Each test therefore begins with empty fakes and ends with
// the pop-up closed and the configuration changes discarded, so nothing leaks into the next one.
class PlrStoreTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { storefake::startWindowWithData(); }
    void SetUp() override {
        RecordingTest::SetUp();
        storefake::reset();
    }
    void TearDown() override {
        // Closed first, while the test's settings and the recorder are still in place.
        closePopup();
        confDiscard();
        RecordingTest::TearDown();
    }
    // Reads the pop-up from the main window's property on each call. It gives null when there is
    // none, and a pointer kept from an earlier call must not be used after closePopup(), which
    // deletes the window.
    static UiLaunchAppWindow* popup() {
        QObject* p = g_plr->mainWindow->property("pFlePopup").value<QObject*>();
        return qobject_cast<UiLaunchAppWindow*>(p);
    }
    // Goes straight to the QML function, past the checks of plrLaunchAppStore(); the pop-up it
    // makes stays hidden.
    static void create(const QString& package) {
        QMetaObject::invokeMethod(g_plr->mainWindow, "fCreateFlePopup", Q_ARG(QVariant, package),
                                  Q_ARG(QVariant, QStringLiteral("Pie64")));
    }
};

// Takes the bare members without outer braces: "title":"A" becomes {"app_info":{"title":"A"}}.
QByteArray appInfo(const char* members) { return QByteArray("{\"app_info\":{") + members + "}}"; }

// Encodes a plain picture in memory, so a download can be answered with real PNG bytes and no file
// is needed.
QByteArray png(Qt::GlobalColor colour, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

fs::path cache() { return UiLaunchAppWindow::cacheFolder("Pie64"); }

// Follows the whole chain: the package request, its reply, then one download for each picture
// address in that reply. The quotes around the package must be gone both in the window and in the
// request.
TEST_F(PlrStoreTest, ThePopUpAsksForTheUnquotedPackageAndShowsTheReplyAndItsPictures) {
    create(QStringLiteral("\"com.example.game\""));
    UiLaunchAppWindow* window = popup();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());  // made in advance, hidden
    EXPECT_EQ(window->appPackage(), "com.example.game");
    ASSERT_EQ(storefake::pending().size(), 1u);
    EXPECT_EQ(storefake::pending()[0].argument, "com.example.game");
    // Noted before any reply, as the value the cover must keep until its download is stored.
    const QString builtIn = window->coverImage();
    // The localised category is present but empty, so the plain category "Racing" is the one
    // expected below.
    ASSERT_TRUE(storefake::answer("com.example.game", 0,
                                  appInfo(R"("title":"Example Racer","localised_category":"","category":"Racing",)"
                                          R"("banner_url":"http://cdn/b.png","icon_url":"http://cdn/i.png")")));
    // The reply ran on another thread, so the title is awaited while events are processed instead
    // of being checked at once.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return window->appName() == "Example Racer"; }));
    EXPECT_EQ(window->appCategory(), "Racing");
    EXPECT_EQ(window->coverImage(), builtIn);  // until the picture is written
    ASSERT_TRUE(storefake::answer("http://cdn/b.png", 0, png(Qt::darkGreen, 400, 200)));
    ASSERT_TRUE(storefake::answer("http://cdn/i.png", 0, png(Qt::yellow, 128, 128)));
    // The icon is answered last, so once it shows, the banner answered before it is expected to be
    // in place too.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !window->appIconImage().isEmpty(); }));
    const fs::path banner = cache() / "com.example.game_bannerurl.png";
    EXPECT_EQ(window->coverImage(), QUrl::fromLocalFile(QString::fromStdString(banner.string())).toString());
    EXPECT_TRUE(fs::exists(banner));
    EXPECT_TRUE(fs::exists(cache() / "com.example.game_iconurl.png"));
}

// The four replies cover a localised category that wins, one that is absent, a category that is a
// number instead of text, and none at all. The last two must give an empty category, not an error.
TEST_F(PlrStoreTest, CategoryFallsBackAndMissingOrFailedPicturesKeepTheDefaults) {
    struct Case {
        const char* reply;
        const char* category;
    } cases[] = {
        {R"("title":"A","localised_category":"Arcade","category":"Racing")", "Arcade"},
        {R"("title":"A","category":"Racing")", "Racing"},
        {R"("title":"A","category":5)", ""},
        {R"("title":"A")", ""},
    };
    for (const Case& c : cases) {
        create(QStringLiteral("com.example.a"));
        UiLaunchAppWindow* window = popup();
        ASSERT_NE(window, nullptr);
        const QString builtIn = window->coverImage();
        ASSERT_TRUE(storefake::answer("com.example.a", 0, appInfo(c.reply)));
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return window->appName() == "A"; })) << c.reply;
        EXPECT_EQ(window->appCategory(), c.category) << c.reply;
        EXPECT_TRUE(storefake::pending().empty()) << "no picture address, no download";
        EXPECT_EQ(window->coverImage(), builtIn);
        // Makes the next case start with a new window; otherwise the title "A" of this one would
        // satisfy its wait at once.
        closePopup();
    }
    // A failed download and a reply that is not an app info leave the defaults.
    create(QStringLiteral("com.example.b"));
    UiLaunchAppWindow* window = popup();
    const QString builtIn = window->coverImage();
    ASSERT_TRUE(storefake::answer("com.example.b", 0, appInfo(R"("title":"B","banner_url":"http://cdn/x")")));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return window->appName() == "B"; }));
    // A non-zero error with an empty body is a failed download: the built-in cover stays and no
    // file may appear in the cache.
    ASSERT_TRUE(storefake::answer("http://cdn/x", 203, {}));
    plrtest::settle();
    EXPECT_EQ(window->coverImage(), builtIn);
    EXPECT_FALSE(fs::exists(cache() / "com.example.b_bannerurl.png"));
    closePopup();
    create(QStringLiteral("com.example.c"));
    for (const char* body : {"not json", "[1]", "{\"app_info\":3}"}) {
        storefake::answer("com.example.c", 0, body);
        plrtest::settle();
    }
    EXPECT_EQ(popup()->appName(), "");
}

// The cache is emptied when the second window's own reply arrives, not when that window is made.
// The steps check the first game's banner both before and after that reply to pin down the moment.
TEST_F(PlrStoreTest, ASecondPopUpEmptiesTheCacheAndALateReplyTouchesNoWindow) {
    create(QStringLiteral("com.first.game"));
    ASSERT_TRUE(storefake::answer("com.first.game", 0, appInfo(R"("title":"First","banner_url":"http://cdn/1")")));
    // answer() has already removed the app info request, so the single one left is the banner
    // download.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return storefake::pending().size() == 1; }));
    ASSERT_TRUE(storefake::answer("http://cdn/1", 0, png(Qt::red, 40, 20)));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return fs::exists(cache() / "com.first.game_bannerurl.png"); }));
    closePopup();

    // Closed before its reply: the reply and its download change neither window.
    create(QStringLiteral("com.gone.game"));
    closePopup();
    create(QStringLiteral("com.second.game"));
    UiLaunchAppWindow* second = popup();
    ASSERT_NE(second, nullptr);
    // Closing the window does not withdraw its request, so it can still be answered although its
    // window is gone.
    ASSERT_TRUE(storefake::answer("com.gone.game", 0, appInfo(R"("title":"Gone","banner_url":"http://cdn/g")")));
    plrtest::settle();
    EXPECT_EQ(second->appName(), "");
    // The one counted download is the first game's banner; the reply for the closed window would
    // have made it two.
    EXPECT_EQ(storefake::requestCount("url"), 1u) << "the late reply started no download";
    EXPECT_TRUE(fs::exists(cache() / "com.first.game_bannerurl.png")) << "nor emptied the cache";

    // This is the first reply that belongs to a living second window, and it has no picture
    // address. The folder must exist afterwards, but without the old banner.
    ASSERT_TRUE(storefake::answer("com.second.game", 0, appInfo(R"("title":"Second")")));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return second->appName() == "Second"; }));
    EXPECT_TRUE(fs::exists(cache()));
    EXPECT_FALSE(fs::exists(cache() / "com.first.game_bannerurl.png"));
}

// The package becomes part of the picture's file name, and "../.." in it would lead out of the
// cache folder. The title is still shown, but the download is not even requested.
TEST_F(PlrStoreTest, APackageThatIsNoAndroidNameStoresNoPicture) {
    create(QStringLiteral("../../evil"));
    ASSERT_TRUE(storefake::answer("../../evil", 0, appInfo(R"("title":"E","banner_url":"http://cdn/e")")));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return popup() && popup()->appName() == "E"; }));
    EXPECT_EQ(storefake::requestCount("url"), 0u);
}

TEST_F(PlrStoreTest, TheStoreChecksDecideBetweenThePopUpTheGuestCallAndNothing) {
    // The knobs hold only a pointer to this rule, so it is declared outside the loop and outlives
    // every row that uses it.
    GrmMessageWindow rule;
    // The pop-up needs all of these: the check is on, the store is com.android.vending, no account
    // is signed in, and neither the image preference nor a rule steps in. The image preference and
    // the rule end the launch without a guest call, the rule even with the check off. The
    // remaining rows go straight to the guest.
    struct Case {
        const char* store;
        bool check;
        bool signedIn;
        bool imagePreference;
        bool ruleMatches;
        Calls expected;
        bool popupShown;
    } cases[] = {
        {"com.android.vending", true, false, false, false, {}, true},
        {"com.android.vending",
         false,
         false,
         false,
         false,
         {"gcallLaunchAppStore(com.android.vending,com.x.y,{},src)"},
         false},
        {"com.android.vending",
         true,
         true,
         false,
         false,
         {"gcallLaunchAppStore(com.android.vending,com.x.y,{},src)"},
         false},
        {"com.tarvix.gamecenter",
         true,
         false,
         false,
         false,
         {"gcallLaunchAppStore(com.tarvix.gamecenter,com.x.y,{},src)"},
         false},
        {"com.android.vending", true, false, true, false, {}, false},
        {"com.android.vending", false, false, false, true, {}, false},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.store) + " check " + (c.check ? "1" : "0") + " in " +
                                 (c.signedIn ? "1" : "0") + " image " + (c.imagePreference ? "1" : "0") + " rule " +
                                 (c.ruleMatches ? "1" : "0");
        // Both the recorded calls and the knobs would otherwise carry over from the row before,
        // and the comparison below expects only this row's calls.
        plrfake::reset();
        storefake::reset();
        storefake::knobs().imagePreference = c.imagePreference;
        storefake::knobs().rule = c.ruleMatches ? &rule : nullptr;
        // A single entry in the account list is what makes a row count as signed in; the empty
        // list clears the entry of an earlier row.
        confSetInstanceList("google_account_logins",
                            c.signedIn ? std::vector<std::string>{"a@b.c"} : std::vector<std::string>{});
        create(QStringLiteral("com.other"));  // an open pop-up that a finished launch closes
        plrLaunchAppStore(c.store, "com.x.y", "{}", "src", c.check);
        plrtest::settle();
        EXPECT_EQ(plrfake::callsOf("gcall"), c.expected) << name;
        if (c.popupShown) {
            ASSERT_NE(popup(), nullptr) << name;
            EXPECT_TRUE(popup()->isVisible()) << name;
            // The launch asked for com.x.y, so com.other here shows that the open window was
            // reused without changing its package.
            EXPECT_EQ(popup()->appPackage(), "com.other") << name << ": an existing pop-up stays";
        } else {
            EXPECT_EQ(popup(), nullptr) << name << ": closed";
        }
        closePopup();
    }
}

TEST_F(PlrStoreTest, ThePopUpsInstallButtonSendsTheGuestCallAndItsStatistics) {
    // With no account signed in and the check on, the launch takes the pop-up road instead of
    // calling the guest directly.
    confSetInstanceList("google_account_logins", {});
    plrLaunchAppStore("com.android.vending", "com.x.y", "{\"a\":1}", "notification", true);
    plrtest::settle();
    QQuickWindow* shown = plrqml::waitForWindow(kPopup);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    // The impression is recorded when the pop-up is shown, before anything is clicked.
    EXPECT_EQ(plrfake::callsOf("popup("), (Calls{"popup(fle_gp|impression|com.x.y||)"}));
    QQuickItem* install = uitest::find(shown, QStringLiteral("installButton"));
    ASSERT_NE(install, nullptr);
    // Emits the button's signal directly, so the test does not depend on where the button lies or
    // on mouse events.
    QMetaObject::invokeMethod(install, "clicked");
    EXPECT_TRUE(plrqml::waitGone(kPopup));
    Calls seen;
    // Keeps both kinds of record in one list in the order they happened. Two separate lists could
    // not show that the store call comes between the impression and the click statistics.
    for (const std::string& c : plrfake::calls())
        if (c.rfind("backend.", 0) == 0 || c.rfind("popup(", 0) == 0) seen.push_back(c);
    EXPECT_EQ(seen, (Calls{"popup(fle_gp|impression|com.x.y||)",
                           "backend.launchAppStore(com.android.vending,com.x.y,{\"a\":1},notification)",
                           "popup(fle_gp|install_clicked|com.x.y||)"}));
    EXPECT_EQ(popup(), nullptr);
}

// The command is compared with its case, so "installapp" makes nothing, and neither does a command
// without a store. The pop-up is only prepared here and must stay hidden.
TEST_F(PlrStoreTest, TheInstallCommandMakesTheHiddenPopUpOnlyForExactlyInstallAppWithAStore) {
    struct Case {
        QStringList args;
        bool made;
    } cases[] = {
        {{"p", "--cmd", "installApp", "--store", "com.android.vending", "--package", "com.x.y"}, true},
        {{"p", "--cmd", "installapp", "--store", "com.android.vending", "--package", "com.x.y"}, false},
        {{"p", "--cmd", "installApp", "--package", "com.x.y"}, false},
        {{"p"}, false},
    };
    for (const Case& c : cases) {
        QCommandLineParser& parser = g_plr->cmdLineParser;
        if (parser.optionNames().isEmpty() && !parser.parse({"p"})) FAIL();
        // The parser belongs to the shared g_plr. From the second row on the names are already
        // taken and Qt refuses them, which leaves the first definitions in force.
        parser.addOptions({{"cmd", "", "v"}, {"store", "", "v"}, {"package", "", "v"}});
        // Parsing replaces the values of the previous row, and the last row leaves the shared
        // parser without a command.
        ASSERT_TRUE(parser.parse(c.args)) << parser.errorText().toStdString();
        plrHandleInstallAppCommand();
        plrtest::settle();
        EXPECT_EQ(popup() != nullptr, c.made) << c.args.join(' ').toStdString();
        if (popup()) {
            EXPECT_FALSE(popup()->isVisible());
            EXPECT_EQ(popup()->appPackage(), "com.x.y");
        }
        closePopup();
    }
}

TEST_F(PlrStoreTest, TheCompanionLauncherStartsWithItsArgumentAndWithoutThePlayersScale) {
    // Gives the player a scale of its own, so that its absence in the launched program means it
    // was removed on purpose.
    ASSERT_EQ(qputenv("QT_SCALE_FACTOR", "1.5"), true);
    // An empty path and, below, a path without a file must both report a failed start.
    utlSetQelmoraRegString("run", "");
    EXPECT_FALSE(plrLaunchQlo(""));
    utlSetQelmoraRegString("run", tvxtest::testRoot() + "/no-such-launcher");
    EXPECT_FALSE(plrLaunchQlo(""));

    const std::string script = tvxtest::testRoot() + "/launcher.sh";
    const std::string out = tvxtest::testRoot() + "/launcher.out";
    // The script writes to a temporary name and then renames it, so the output file is complete as
    // soon as it exists and the wait below cannot read half a line. The shell form
    // ${QT_SCALE_FACTOR-unset} prints "unset" only when the variable is missing; an empty value
    // would print nothing.
    tvxtest::writeFile(script, "#!/bin/sh\necho \"$1 scale=${QT_SCALE_FACTOR-unset}\" > \"" + out + ".tmp\"\nmv \"" +
                                   out + ".tmp\" \"" + out + "\"\n");
    // Without the execute permission the script could not be started.
    fs::permissions(script, fs::perms::owner_all);
    utlSetQelmoraRegString("run", script);
    for (const char* arg : {"", "-fle=com.x.y"}) {
        // The file of the previous round would end the wait before this round's launcher has
        // written anything.
        fs::remove(out);
        EXPECT_TRUE(plrLaunchQlo(arg));
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return fs::exists(out); }));
        // An empty argument is replaced by "-cloudgames", while "-fle=com.x.y" is passed on as it
        // is.
        EXPECT_EQ(tvxtest::readFile(out), std::string(*arg ? arg : "-cloudgames") + " scale=unset\n");
    }
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5") << "the player's own environment is untouched";
    // A program that exists but cannot start is a failed start.
    const std::string notExecutable = tvxtest::testRoot() + "/launcher.txt";
    tvxtest::writeFile(notExecutable, "text");
    utlSetQelmoraRegString("run", notExecutable);
    EXPECT_FALSE(plrLaunchQlo(""));
    // Clears the launcher path again, so that no later test starts the file set here.
    utlSetQelmoraRegString("run", "");
}

// Under Xvfb (plr_window_screenshots_xvfb runs it at QT_SCALE_FACTOR 1 and 2).
TEST_F(PlrStoreTest, ScreenshotAppInstallPopUp) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    confSetInstanceList("google_account_logins", {});
    plrLaunchAppStore("com.android.vending", "com.example.racer", "", "", true);
    plrtest::settle();
    UiLaunchAppWindow* window = popup();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(storefake::answer("com.example.racer", 0,
                                  appInfo(R"("title":"Example Racer","localised_category":"Racing",)"
                                          R"("icon_url":"http://cdn/i.png")")));
    // Answered without processing events in between, so the icon request must already be queued
    // when the app info callback returns.
    ASSERT_TRUE(storefake::answer("http://cdn/i.png", 0, png(Qt::darkYellow, 128, 128)));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !window->appIconImage().isEmpty(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Gives the window at least 300 ms (30 rounds of 10 ms) with events processed, so that the new
    // texts and the icon are drawn before the picture is taken.
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    // The scale factor is part of the name, so each scale is compared with a picture of its own.
    plrtest::expectScreenshot(window, QStringLiteral("plr_app_install_popup_%1x").arg(plrGetQtScaleFactor()));
}

}  // namespace
