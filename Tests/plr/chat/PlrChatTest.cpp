// The chat page's bridge through a web channel on an in-memory transport (the
// page's requests, hostile ones included), the JavaScript the player runs in the
// page, the chat window's toggle and pop-out rules, the browser's URLs and
// profile, and the real chat window under Xvfb with a page served on 127.0.0.1.
#include <gtest/gtest.h>

#include <QtWebChannel/qqmlwebchannel.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QWebChannelAbstractTransport>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "DiskTools.h"
#include "LogCapture.h"
#include "PlrChatFakes.h"
#include "PlrGuardedState.h"
#include "PlrQmlContract.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWeb.h"
#include "plr/browser/PlrAiChat.h"
#include "ui/Ui.h"
#include "ui/UiLinks.h"
#include "utl/UtlDirs.h"

namespace {

using Calls = std::vector<std::string>;

// Qt WebEngine wants its set-up before the application exists; the player's
// web module, which the backend calls, comes from the product folder. It is
// loaded to the end here: a case that never asks for it would otherwise let the
// process exit while the load still ran its libraries' set-up.
const bool kWebEngineReady = [] {
    // As the initialiser of a namespace-scope constant, this lambda runs before main can build the
    // application object. Chromium reads the flags from the environment when the engine comes up,
    // so they are set before anything starts it.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QtWebEngineQuick::initialize();
    plrWebStartLoading(std::string(TVX_PRODUCT_DIR) + "/" + kPlrWebModuleName);
    (void)plrWebApi();
    return true;
}();

// A stand-in chat window with the functions the player calls on the real one.
const char* kFakeChatWindow = R"QML(
import QtQuick
import QtQuick.Window
Window {
    width: 252; height: 218
    property string pLog: ""
    function fSetChatWindowSize(w, h) { pLog += "size(" + w + "x" + h + ")"; width = w; height = h }
    function fRunJavaScriptMethod(s) { pLog += "js(" + s + ")" }
    function fSetLoacleInHomeTabs() { pLog += "locale()" }
}
)QML";

// What the page's side of a web channel would send, delivered at once.
class MemoryTransport : public QWebChannelAbstractTransport {
public:
    // The channel calls this with whatever it would send to the page, replies and signal messages
    // alike. They are kept as JSON objects, so no socket or serialising is involved.
    void sendMessage(const QJsonObject& message) override { sent.push_back(message); }
    // QWebChannel listens to this signal once connectTo has run, so emitting it hands the message
    // straight to the channel's handler. Passing this object as the transport tells the channel
    // where a reply belongs.
    void deliver(const QJsonObject& message) { emit messageReceived(message, this); }
    std::vector<QJsonObject> sent;
};

// Each test gets its own fake window and transport, while the bridge, the backend, the player's
// state and the pop-out lock live as long as the process. SetUp therefore puts every shared value
// it relies on into a known state, and TearDown takes back each pointer to an object that dies
// with the test.
class PlrChatTest : public ::testing::Test {
protected:
    // Because derived suites run this again in the same process, each step has to bear repeating:
    // the bridge is made only when there is none, and the lock is taken only when it is not held
    // yet.
    static void SetUpTestSuite() {
        ASSERT_TRUE(kWebEngineReady);
        chatfake::startWindow();
        if (!plrChatState().bridge) plrChatState().bridge = new PlrChatZiDoz();
        // The suites that derive from this one run this again: one mutex, taken once.
        static XmutexNamed* popout = [] {
            // The mutex stays on the heap for good because the lock in g_plr keeps pointing at it
            // after the suite. A mutex destroyed earlier would leave that lock unlocking a dead
            // object.
            auto* m = new XmutexNamed();
            EXPECT_EQ(m->init("test_plrPopupChatWindow"), 0);
            return m;
        }();
        // The new lock would be built before the assignment let the old one go, so repeating this
        // while the lock is held would try the same mutex twice. With try_to_lock, a mutex held
        // elsewhere fails the assertion below instead of hanging the run.
        if (!g_plr->chatWindowLock.owns_lock())
            g_plr->chatWindowLock = std::unique_lock<XmutexNamed>(*popout, std::try_to_lock);
        ASSERT_TRUE(g_plr->chatWindowLock.owns_lock());
    }
    // The app and the foreground package are in place before the window, and the transport is
    // connected last, so the first message of a test finds everything it can touch.
    void SetUp() override {
        chatfake::reset();
        disktest::resetTools();
        // The only cached app. Its category and version come back in the updateGameInfo calls, and
        // its first-launch mark is one of the conditions of the pop-out.
        apps_.user["com.game.one"] = AppcAppInfo{};
        apps_.user["com.game.one"].category = "Action";
        apps_.user["com.game.one"].versionCode = 42;
        apps_.user["com.game.one"].isFirstLaunch = true;
        chatfake::setApps(&apps_);
        plrtest::setForegroundPackage("com.game.one");
        g_plr->isFullscreen = false;
        window_.reset(makeFake());
        // The player's state holds a plain pointer and window_ stays the owner, which is why
        // TearDown clears the pointer before it deletes the window.
        plrChatState().window.store(window_.get());
        // The flag is shared by the whole process and makes the first size request count as a mere
        // report. Left set by an earlier test, it would let the first request of this one resize
        // the window.
        plrChatState().pageSizeReported = false;
        // Links for the host's browser land in the same list as the calls to the guest, so one
        // comparison covers their order and number, and no real browser starts.
        uiSetUrlOpener([](const QUrl& url) { chatfake::record("open(" + url.toString().toStdString() + ")"); });
        transport_ = std::make_unique<MemoryTransport>();
        bridge()->webChannel()->connectTo(transport_.get());
    }
    // The transport is still alive here, so the long-lived channel can drop it. Were it left
    // connected, the channel would keep a transport that is destroyed with the fixture.
    void TearDown() override {
        bridge()->webChannel()->disconnectFrom(transport_.get());
        plrChatState().window.store(nullptr);
        window_.reset();
        // The URL test points this at the fake window, which has just been deleted.
        g_plr->browserWindow = nullptr;
        uiSetUrlOpener(nullptr);
        plrtest::setForegroundPackage("");
        {
            XplLock lock(g_plr->appNameCacheMutex);
            g_plr->appNameCache.clear();
        }
        // Drops the settings the test changed but did not commit, so that the next test starts
        // from the stored ones.
        confDiscard();
    }
    // Inline QML compiles at once, so create() can follow setData directly. The caller owns the
    // result. A QML Window starts hidden unless told otherwise, and the toggle tests count on
    // that. On a QML error the result is null and the failure prints the engine's message.
    static QQuickWindow* makeFake() {
        QQmlComponent component(uiGetQmlEngine());
        component.setData(kFakeChatWindow, QUrl());
        auto* window = qobject_cast<QQuickWindow*>(component.create());
        EXPECT_NE(window, nullptr) << component.errorString().toStdString();
        return window;
    }
    static PlrChatZiDoz* bridge() { return plrChatState().bridge; }
    // The fake's functions append to one string without separators, so comparing it checks which
    // calls came, in what order and how often.
    std::string log() const { return window_->property("pLog").toString().toStdString(); }
    // The page calls the slot of `signature` with `args` through the channel.
    void call(const char* signature, const QJsonArray& args) {
        // The channel addresses methods by their index in the full meta-object, inherited ones
        // included. The signature must be in normalised form, without spaces, or the index is -1;
        // the assertion then leaves only this helper and the test goes on.
        const int index = bridge()->metaObject()->indexOfMethod(signature);
        ASSERT_GE(index, 0) << signature;
        // Type 6 is the web channel protocol's request to invoke a method. The object is named by
        // its registered id, and the growing message id is what a page would use to match the
        // reply to its request.
        transport_->deliver({{"type", 6}, {"object", "ChatZiDoz"}, {"method", index}, {"args", args}, {"id", ++id_}});
        // A slot may queue its work to the event loop, so the loop runs before the caller looks at
        // the results.
        plrtest::settle();
    }
    // Each test's cache outlives the test: the window's start-up leaves a boot-time data worker
    // that lists the cached apps whenever it gets to run, perhaps after the test that set them.
    chatfake::Apps& apps_ = tvxtest::keptForever<chatfake::Apps>();
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<MemoryTransport> transport_;
    int id_ = 0;
};

// ---- The bridge ----

TEST_F(PlrChatTest, TheSixSignalsComeFirstThenTheirSixSlots) {
    const QMetaObject* meta = bridge()->metaObject();
    // The offset skips what QObject brings along, so index 0 below is the bridge's own first
    // method.
    const int first = meta->methodOffset();
    const char* expected[] = {"setChatWindowSize(int,int)",   "chatLaunchBrowser(QString,QString)",
                              "chatInstallApp(QString)",      "chatOpenReportProblem()",
                              "chatLaunchQLO(QString)",       "chatMinimize()",
                              "gmSetChatWindowSize(int,int)", "gmChatLaunchBrowser(QString,QString)",
                              "gmChatInstallApp(QString)",    "gmChatOpenReportProblem()",
                              "gmChatLaunchQLO(QString)",     "minimizeChat()"};
    // Signals and public slots of a registered object can be reached from the page, so the exact
    // count makes any addition to the bridge show up here.
    ASSERT_EQ(meta->methodCount() - first, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(meta->method(first + i).methodSignature().toStdString(), expected[i]) << i;
        EXPECT_EQ(meta->method(first + i).methodType(), i < 6 ? QMetaMethod::Signal : QMetaMethod::Slot) << i;
    }
    // One registered object means the page can reach nothing but the bridge through this channel.
    EXPECT_EQ(static_cast<QWebChannel*>(bridge()->webChannel())->registeredObjects().size(), 1);
    EXPECT_EQ(g_plr->plrBackend->chatWebChannel(), bridge()->webChannel());
}

TEST_F(PlrChatTest, TheFirstSizeOnlyMarksTheLaterOnesApplyAndNoSizeBelowOneIsTaken) {
    tvxtest::LogCapture capture;
    // SetUp cleared pageSizeReported, so this request is the first one: it is logged and marked,
    // but fSetChatWindowSize is not called. The log line gives the height before the width, the
    // reverse of the arguments.
    call("gmSetChatWindowSize(int,int)", {300, 260});
    EXPECT_EQ(log(), "") << "the first request keeps the window's size";
    EXPECT_TRUE(capture.contains(XLOG_MODULE_PLR, "ZiDoz - setChatWindowSize: height: 260, width: 300"));
    call("gmSetChatWindowSize(int,int)", {320, 200});
    EXPECT_EQ(log(), "size(320x200)");
    // Hostile sizes: zero, negative, a text, missing or extra arguments.
    for (const QJsonArray& args : {QJsonArray{0, 100}, QJsonArray{100, -1}, QJsonArray{-2147483647 - 1, 5},
                                   QJsonArray{"abc", 10}, QJsonArray{}, QJsonArray{10}}) {
        // The log is not cleared between the cases, so an accepted request would append to it and
        // fail the comparison, whether it was the channel or the slot that let it through. The
        // smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
        // the minus applies.
        call("gmSetChatWindowSize(int,int)", args);
        EXPECT_EQ(log(), "size(320x200)") << QJsonDocument(args).toJson().toStdString();
    }
    // This is width 0 and height 100 joined by an x, from the first case, and not a hexadecimal
    // number.
    EXPECT_TRUE(capture.contains(XLOG_MODULE_PLR, "refusing the size 0x100"));
    // Unknown objects and methods are the channel's errors, not the player's.
    transport_->deliver({{"type", 6}, {"object", "Other"}, {"method", 1}, {"args", QJsonArray{}}, {"id", 99}});
    // The object is known here but the index lies far beyond its method table, while the message
    // before it fails on the object's name and the one after it has no usable type at all.
    transport_->deliver(
        {{"type", 6}, {"object", "ChatZiDoz"}, {"method", 100000}, {"args", QJsonArray{}}, {"id", 100}});
    transport_->deliver({{"type", "junk"}});
    EXPECT_EQ(log(), "size(320x200)");
    // Size requests concern the window alone, so nothing may have reached the guest or the host's
    // browser.
    EXPECT_TRUE(chatfake::calls().empty());
}

// The window's relayout: a shown chat taller than the guest view is shrunk to one pixel less than
// it (its width kept); a shorter one, a hidden one and one beside a maximised window stay.
TEST_F(PlrChatTest, TheRelayoutShrinksAShownChatTallerThanTheGuestView) {
    window_->show();
    plrtest::settle();
    // The limit is the height of the guest's view. With a view of 600, the chat is made 640 high
    // below and the expected call is size(252x599).
    const int view = g_plr->inputWindow->height();
    ASSERT_GT(view, 100);
    window_->resize(252, view + 40);
    // The resize went to the window directly and not through the fake's function. Clearing the log
    // still makes sure that what follows comes from the relayout.
    window_->setProperty("pLog", QString());
    plrRepositionChildWindows();
    plrtest::settle();
    EXPECT_EQ(log(), "size(252x" + std::to_string(view - 1) + ")");
    window_->setProperty("pLog", QString());
    // The fake really took the new height, view - 1, so this second pass finds a chat that fits
    // and must not call it again.
    plrRepositionChildWindows();
    plrtest::settle();
    EXPECT_EQ(log(), "") << "it fits now: never grown";
    window_->resize(252, view + 40);
    // The chat is too tall again, so only the maximised state can hold the relayout back. The flag
    // is shared with later tests and is set just for this one call.
    g_plr->isMaximized = true;
    plrRepositionChildWindows();
    g_plr->isMaximized = false;
    // The height is still too large, so here it is the hidden state that counts. The settle below
    // covers both this pass and the maximised one.
    window_->hide();
    plrRepositionChildWindows();
    plrtest::settle();
    EXPECT_EQ(log(), "");
}

TEST_F(PlrChatTest, OnlyHttpAndHttpsLinksOpenEitherInTheHostsBrowserOrInTheGuest) {
    const char* launch = "gmChatLaunchBrowser(QString,QString)";
    // The first argument picks the route: UserBrowser goes to the URL opener, ApplicationBrowser
    // to the guest.
    call(launch, {"UserBrowser", "https://example.test/a b?x=1"});
    // QUrl turns the scheme into lower case, so HTTP passes the check and reaches the guest as
    // http.
    call(launch, {"ApplicationBrowser", "HTTP://example.test/p"});
    // Links of any other kind, and other browser types, do nothing.
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "", "intent://x#Intent;end",
                            "data:text/html,<b>x</b>", "example.test/no-scheme"}) {
        // Each link is tried on both routes, so a check made on only one of them would show.
        call(launch, {"UserBrowser", url});
        call(launch, {"ApplicationBrowser", url});
    }
    call(launch, {"OtherBrowser", "https://example.test/"});
    // A number and a null in place of the two texts must not open anything either.
    call(launch, {42, QJsonValue()});
    // The list is compared once, after all the calls, so exactly two entries also proves that the
    // rejected links did nothing. The space appears as typed because toString gives the readable
    // form of the URL.
    EXPECT_EQ(chatfake::calls(),
              (Calls{"open(https://example.test/a b?x=1)", "gcallLaunchUrl(http://example.test/p)"}));
}

TEST_F(PlrChatTest, TheLauncherGetsOnlyAKnownRequestAndInstallDoesNothing) {
    const char* qlo = "gmChatLaunchQLO(QString)";
    // No launcher installed: a known request ends in the guest's game center.
    call(qlo, {"kelvane"});
    // The recorded fields are the package, the activity and an argument, which is empty here.
    const std::string center = "gcallLaunchActivity(com.tarvix.gamecenter|com.tarvix.gamecenter.AppCenterActivity|)";
    EXPECT_EQ(chatfake::calls(), Calls{center});
    chatfake::clear();
    // These look like options, add text to a known word, or end in a line break or consist of a
    // blank. A request has to match a known word as a whole, so none of them may start anything.
    for (const char* hostile : {"--uninstall", "-kelvane --evil", "Qelmora:{\"event\":\"x\"}", "kelvane\n", " "}) {
        call(qlo, {hostile});
    }
    call("gmChatInstallApp(QString)", {"com.evil.app"});
    EXPECT_TRUE(chatfake::calls().empty());
    struct Case {
        const char* request;
        const char* param;
    } cases[] = {{"", ""}, {"cloudgames", "-cloudgames"}, {"-cloudgames", "-cloudgames"}, {"-kelvane", "-kelvane"}};
    // The conversion is called directly because the bridge does not give its result back. A
    // missing dash is added and an existing one is not doubled: cloudgames and -cloudgames both
    // become -cloudgames. An empty request is valid and gives an empty parameter.
    for (const Case& c : cases) {
        // Starts with a value no case expects, so a parameter that was never written shows up,
        // above all for the empty request.
        QString param = QStringLiteral("unset");
        ASSERT_TRUE(plrChatLauncherParam(QString::fromLatin1(c.request), &param)) << c.request;
        EXPECT_EQ(param, QString::fromLatin1(c.param)) << c.request;
    }
}

TEST_F(PlrChatTest, TheReportButtonStartsTheLogCollectorForTheInstanceAndMinimizeHides) {
    disktest::installTool("QV-LogCollector");
    call("gmChatOpenReportProblem()", {});
    // The run is recorded some time after the slot returns, so the test pumps events until it
    // appears.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !disktest::toolRuns().empty(); }));
    EXPECT_EQ(disktest::toolRuns(), (std::vector<std::vector<std::string>>{{"QV-LogCollector", "-instance=Pie64"}}));
    disktest::installTool("QV-LogCollector", false);
    // Created after the successful start, so the capture sees only what the failing one logs.
    tvxtest::LogCapture capture;
    call("gmChatOpenReportProblem()", {});
    EXPECT_TRUE(capture.contains(XLOG_MODULE_PLR, "Failed to launch LogCollector: 2"));

    // A new window is hidden, so it has to be shown first for the hiding to prove anything.
    window_->show();
    call("minimizeChat()", {});
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(chatfake::calls(), Calls{"aiChat(com.game.one|minimize|user_action)"});
}

// ---- What the player tells the page ----

TEST_F(PlrChatTest, JavaScriptArgumentsAreJsonStringsThatNoGuestTextCanEnd) {
    EXPECT_EQ(plrChatJsCall("updateLocale", {QStringLiteral("en")}).toStdString(), R"(updateLocale("en"))");
    // The text tries to close the string and the call, then adds a quote, a backslash, a line feed
    // and U+2028, which older JavaScript treats as a line end inside a string.
    const QString hostile = QStringLiteral("a\"); alert(1); (\"\\\n") + QChar(0x2028) + QStringLiteral("</script>");
    EXPECT_EQ(
        plrChatJsCall("updateGameInfo", {hostile, QString(), QStringLiteral("x"), QStringLiteral("-1")}).toStdString(),
        R"(updateGameInfo("a\"); alert(1); (\"\\\n\u2028</script>", "", "x", "-1"))");
}

TEST_F(PlrChatTest, GameInfoNamesTheCachedAppWithItsTitleOrPackageAndTheLocaleItsLanguage) {
    // No title is cached yet, so the package name takes its place as the second argument.
    plrChatUpdateGameInfo("com.game.one");
    {
        // The block lets the lock go before the next call, which looks the title up in this cache.
        XplLock lock(g_plr->appNameCacheMutex);
        g_plr->appNameCache["com.game.one"] = "Game One & Co";
    }
    plrChatUpdateGameInfo("com.game.one");
    plrChatUpdateGameInfo("com.not.cached");
    plrChatUpdateLocale("zh-TW");
    plrChatUpdateLocale("en");
    plrtest::settle();
    // The title is percent-encoded, so "Game One & Co" arrives as Game%20One%20%26%20Co. The
    // package that is not cached leaves no entry at all, and of zh-TW only the part before the
    // dash is passed on.
    EXPECT_EQ(log(),
              "js(updateGameInfo(\"com.game.one\", \"com.game.one\", \"Action\", \"42\"))"
              "js(updateGameInfo(\"com.game.one\", \"Game%20One%20%26%20Co\", \"Action\", \"42\"))"
              "js(updateLocale(\"zh\"))js(updateLocale(\"en\"))");
    // From another thread the call is queued to the window's thread.
    std::thread([] { plrChatUpdateLocale("de-DE"); }).join();
    // The thread has ended by now, but its call only runs once this thread handles events.
    ASSERT_TRUE(tvxtest::pumpUntil([this] { return log().find("updateLocale(\"de\")") != std::string::npos; }));
    // Without a window nothing is sent.
    plrChatState().window.store(nullptr);
    plrChatUpdateLocale("fr");
    // The window is back before events are handled, so a call queued in the meantime would reach
    // the log. No earlier entry contains "fr", which makes the search below conclusive.
    plrChatState().window.store(window_.get());
    plrtest::settle();
    EXPECT_EQ(log().find("fr"), std::string::npos);
}

// ---- The window's toggle and pop-out ----

TEST_F(PlrChatTest, TheToggleOpensThenClosesWithItsStatistics) {
    g_plr->plrBackend->showChatWindow();
    EXPECT_TRUE(window_->isVisible());
    g_plr->plrBackend->showChatWindow();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(chatfake::calls(),
              (Calls{"aiChat(com.game.one|open|user_action)", "aiChat(com.game.one|close|user_action)"}));
    // The fake's own 252 by 218 already fits and is passed back unchanged. There is one entry for
    // two toggles, so closing does not refit the window.
    EXPECT_EQ(log(), "size(252x218)") << "an existing window is refitted when it opens";
    plrChatFitToPlayer();
    plrtest::settle();
    EXPECT_EQ(log(), "size(252x218)size(252x218)");
    window_->show();
    // Hiding may take effect only when events run, hence the wait.
    plrChatWindowHide();
    ASSERT_TRUE(tvxtest::pumpUntil([this] { return !window_->isVisible(); }));
}

TEST_F(PlrChatTest, TheFirstLaunchPopOutNeedsEveryConditionAndThenClearsTheMark) {
    // Every case breaks one condition while the others hold, so a refusal can be blamed on that
    // condition alone.
    struct Case {
        const char* what;
        std::function<void()> set;
    } refusals[] = {
        {"full screen", [] { g_plr->isFullscreen = true; }},
        {"macro", [] { chatfake::knobs().macroRunning = true; }},
        {"ai_chat off", [] { confSetBool("tvx.feature.ai_chat", false); }},
        {"no app_first_launch", [] { confSetListString("tvx.feature.popout_ai_chat", "ots"); }},
        {"no lock", [] { g_plr->chatWindowLock.unlock(); }},
    };
    for (const Case& c : refusals) {
        // The order matters: first the settings of the previous case go, then the feature is
        // switched on, and only then may the case switch something off again.
        confDiscard();
        confSetBool("tvx.feature.ai_chat", true);
        c.set();
        g_plr->plrBackend->showChatOnAppFirstLaunch();
        plrtest::settle();
        EXPECT_TRUE(chatfake::calls().empty()) << c.what;
        EXPECT_FALSE(window_->isVisible()) << c.what;
        // confDiscard does not cover these flags or the lock, so they are put back by hand.
        // Without that the next case would be refused for the wrong reason.
        g_plr->isFullscreen = false;
        chatfake::knobs().macroRunning = false;
        if (!g_plr->chatWindowLock.owns_lock()) g_plr->chatWindowLock.lock();
    }
    confDiscard();
    confSetBool("tvx.feature.ai_chat", true);
    // The side bar's full-screen hint asks when it goes away by itself.
    QObject* sidebar = g_plr->mainWindow->findChild<QObject*>(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(sidebar, "fShowFullScreenBlurbPrompt"));
    plrtest::settle();
    EXPECT_TRUE(chatfake::calls().empty()) << "not while the hint shows";
    // The hint goes away on its own timer, and the five seconds leave room for it. Two calls are
    // awaited because the mark is cleared only after the window has opened.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return chatfake::calls().size() >= 2; }, std::chrono::seconds(5)));
    EXPECT_EQ(chatfake::calls(), (Calls{"aiChat(com.game.one|open|automatic)", "setFirstLaunch(com.game.one,0)"}));
    EXPECT_TRUE(window_->isVisible());
}

// ---- The browser ----

TEST_F(PlrChatTest, BrowserUrlsCarryTheQueryWithEveryValueEncoded) {
    // The account id is encoded twice: "acc?" is YWNjPw== in Base64, and its two equals signs then
    // become %3D each.
    confSetString("tvx.tarvix_account_id", "acc?");
    // With its & and = left unencoded, this value would look like another parameter; it has to
    // arrive as a%26b%3Dc.
    confSetString("tvx.country", "a&b=c");
    confSetString("tvx.machine_id", "m1");
    confSetString("tvx.version_machine_id", "v1");
    confSetInstanceString("android_id", "x y");
    confSetString("tvx.install_id", "i/1");
    PlrBackend& backend = *g_plr->plrBackend;
    QSignalSpy home(&backend, &PlrBackend::browserHomeUrlChanged);
    backend.setBrowserHomeUrl(QStringLiteral("https://h.test/home?from=boot"));
    const std::string query =
        "?oem=tvx&locale=en-US&tarvix_account_id=YWNjPw%3D%3D&country=a%26b%3Dc&instance=Pie64&machine_id=m1"
        "&version_machine_id=v1&android_id=x%20y&campaign_hash=&install_id=i%2F1";
    EXPECT_EQ(backend.property("pBrowserHomeUrl").toString().toStdString(), "https://h.test/home?from=boot" + query);
    EXPECT_EQ(home.size(), 1);

    // From the cloud's thread: posted, so QML never reads it half set.
    QSignalSpy welcome(&backend, &PlrBackend::browserWelcomeUrlChanged);
    std::thread([&backend] { backend.setBrowserWelcomeUrl(QStringLiteral("https://h.test/welcome")); }).join();
    // The thread has finished, yet nothing has been emitted: the change waits for this thread's
    // event loop.
    EXPECT_EQ(welcome.size(), 0);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return welcome.size() == 1; }));
    EXPECT_EQ(backend.property("pBrowserWelcomeUrl").toString().toStdString(), "https://h.test/welcome" + query);

    // Without a browser window the language change keeps both; with one the bases are rebuilt.
    backend.setLocaleInBrowser();
    plrtest::settle();
    EXPECT_EQ(home.size(), 1);
    // The fake window can act as the browser's because it has the function the player calls on a
    // language change.
    g_plr->browserWindow = window_.get();
    confSetString("tvx.country", "de");
    backend.setLocaleInBrowser();
    plrtest::settle();
    // The rebuild starts from the base address and reads the settings anew: the country is now de,
    // and the earlier from=boot is gone.
    EXPECT_EQ(backend.property("pBrowserHomeUrl").toString().toStdString(),
              "https://h.test/home?oem=tvx&locale=en-US&tarvix_account_id=YWNjPw%3D%3D&country=de&instance=Pie64"
              "&machine_id=m1&version_machine_id=v1&android_id=x%20y&campaign_hash=&install_id=i%2F1");
    // A single entry shows that the first call, made without a browser window, did not reach this
    // one.
    EXPECT_EQ(log(), "locale()");

    // The user agent's setter emits also for the same text.
    QSignalSpy agent(&backend, &PlrBackend::browserUserAgentChanged);
    // Setting the value just read would give no signal if the setter compared old and new.
    const QString current = backend.property("pBrowserUserAgent").toString();
    backend.setBrowserUserAgent(current);
    EXPECT_EQ(agent.size(), 1);
}

TEST_F(PlrChatTest, EachInstancesProfileKeepsItsOwnFolderAndTheBackendsUserAgent) {
    PlrBackend& backend = *g_plr->plrBackend;
    EXPECT_EQ(backend.getWebEngineProfile(), nullptr);
    g_plr->urlInterceptor = nullptr;
    // Keeps the earlier profiles alive while the later ones are set, so that the three exist side
    // by side as they are compared.
    std::vector<std::unique_ptr<QQuickWebEngineProfile>> profiles;
    std::map<std::string, std::string> folders;
    for (const char* instance : {"Pie64", "Nougat32", "../up"}) {
        g_plr->instanceName = instance;
        profiles.push_back(std::make_unique<QQuickWebEngineProfile>());
        QQuickWebEngineProfile* profile = profiles.back().get();
        backend.setWebEngineProfile(profile);
        EXPECT_EQ(backend.getWebEngineProfile(), profile);
        // An off-the-record profile keeps everything in memory; the checks on cache and cookies
        // below only mean something for one that writes to disk.
        EXPECT_FALSE(profile->isOffTheRecord());
        // The storage name is the instance's name unchanged, even for ../up. Only the folder name
        // derived from it is altered.
        EXPECT_EQ(profile->storageName().toStdString(), instance);
        EXPECT_EQ(profile->cachePath(), profile->persistentStoragePath());
        EXPECT_EQ(profile->httpCacheType(), QQuickWebEngineProfile::DiskHttpCache);
        EXPECT_EQ(profile->persistentCookiesPolicy(), QQuickWebEngineProfile::AllowPersistentCookies);
        EXPECT_EQ(profile->httpUserAgent(), backend.property("pBrowserUserAgent").toString());
        folders[instance] = profile->cachePath().toStdString();
    }
    g_plr->instanceName = "Pie64";
    QObject notAProfile;
    // A QObject of another type is ignored and the profile set before it stays.
    backend.setWebEngineProfile(&notAProfile);
    EXPECT_EQ(backend.getWebEngineProfile(), profiles.back().get()) << "only a web profile is taken";
    // Destroying the profile that is in use has to empty the backend's pointer too, or the getter
    // would return a dangling one.
    profiles.pop_back();
    EXPECT_EQ(backend.getWebEngineProfile(), nullptr) << "a profile that is gone is not kept";
    const std::string cache = (utlDataDir() / "cache").string();
    EXPECT_EQ(folders["Pie64"], cache + "/Pie64");
    EXPECT_EQ(folders["Nougat32"], cache + "/Nougat32");
    // The slash is replaced, so ../up becomes the plain folder name .._up inside the cache folder.
    EXPECT_EQ(folders["../up"], cache + "/.._up") << "a name cannot leave the cache folder";
    backend.setWebEngineProfile(nullptr);
}

// ---- The real window under Xvfb ----

// Serves the chat page (with the web channel's script) and records the paths asked for.
class ChatPageServer {
public:
    // The server answers from the test's own event loop, so pages are delivered only while the
    // test pumps events. The script comes from Qt's resources; if it cannot be read, hasScript is
    // false and the test stops before it opens a window.
    ChatPageServer() {
        QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        if (script.open(QIODevice::ReadOnly)) channelJs_ = script.readAll();
        // No port is given, so the system picks a free one, which port() reports.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One newConnection signal can stand for several waiting sockets, so the queue is
            // emptied each time.
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in pieces. They are collected per socket until the
                    // blank line that ends the headers; a GET has no body after it.
                    buffer_[s] += s->readAll();
                    if (!buffer_[s].contains("\r\n\r\n")) return;
                    // From "GET /qwebchannel.js HTTP/1.1" this takes the second word. value()
                    // gives an empty array instead of failing when a line is too short.
                    const QByteArray path = buffer_[s].split('\n').value(0).split(' ').value(1);
                    paths_.push_back(path.toStdString());
                    const bool js = path.startsWith("/qwebchannel.js");
                    // Every path other than the script gets the page, so the exact address the
                    // player asks for is checked through paths() and not here.
                    const QByteArray body = js ? channelJs_ : page();
                    s->write(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: ") +
                             (js ? "application/javascript" : "text/html; charset=utf-8") +
                             "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                             "\r\n\r\n" + body);
                    // Qt sends what is still waiting to be written before it closes, so the body
                    // is not cut off.
                    s->disconnectFromHost();
                    // The key is a pointer, and a later socket could get the same address. An
                    // entry left here would put old bytes in front of its request.
                    buffer_.erase(s);
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    bool hasScript() const { return !channelJs_.isEmpty(); }
    const std::vector<std::string>& paths() const { return paths_; }

private:
    // The page defines the two functions the player calls and undoes the title's percent-encoding.
    // Once the channel is up it asks for 300 by 200 and then for 280 by 200: the first request
    // only marks, so a width of 280 shows that the second was applied.
    static QByteArray page() {
        return R"HTML(<!DOCTYPE html><html><head><meta charset="utf-8"><script src="/qwebchannel.js"></script>
<style>body{margin:0;padding:12px;background:#1B1E38;color:#F7FAFF;font:13px sans-serif}
h1{font-size:15px;margin:0 0 8px}p{margin:4px 0}</style></head><body>
<h1>Vesk</h1><p id="g">Game: -</p><p id="l">Language: -</p><p id="c">Channel: -</p>
<script>
function updateGameInfo(p, t, c, v) { document.getElementById('g').textContent = 'Game: ' + decodeURIComponent(t) + ' (' + c + ', ' + v + ')'; }
function updateLocale(l) { document.getElementById('l').textContent = 'Language: ' + l; }
new QWebChannel(qt.webChannelTransport, function (channel) {
  var z = channel.objects.ChatZiDoz;
  document.getElementById('c').textContent = 'Channel: ' + (z ? 'ChatZiDoz' : 'none');
  z.gmSetChatWindowSize(300, 200);
  z.gmSetChatWindowSize(280, 200);
});
</script></body></html>)HTML";
    }
    QTcpServer server_;
    QByteArray channelJs_;
    std::map<QTcpSocket*, QByteArray> buffer_;
    std::vector<std::string> paths_;
};

class PlrChatXvfb : public PlrChatTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
        PlrChatTest::SetUp();
        // The base class has just stored its fake window. With the pointer cleared, showing the
        // chat has to create the real one.
        plrChatState().window.store(nullptr);
    }
};

TEST_F(PlrChatXvfb, ScreenshotTheChatPageTalksToThePlayerThroughTheRealWindow) {
    ChatPageServer server;
    ASSERT_TRUE(server.hasScript());
    confSetString("tvx.tarvix_cloud_url", "http://127.0.0.1:" + std::to_string(server.port()));
    confSetString("tvx.locale", "pt-BR");
    {
        XplLock lock(g_plr->appNameCacheMutex);
        g_plr->appNameCache["com.game.one"] = "Game One";
    }
    g_plr->mainWindow->show();
    // The chat is placed relative to the main window, which must therefore be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g_plr->mainWindow));
    plrChatWindowShow("user_action");
    QQuickWindow* chat = plrChatState().window.load();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->title(), QStringLiteral("Tarvix Vesk"));
    // Hidden until the page has loaded, then shown by initChat with the page's information.
    ASSERT_TRUE(tvxtest::pumpUntil([chat] { return chat->isVisible(); }, std::chrono::seconds(60)));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return plrChatState().pageSizeReported; }, std::chrono::seconds(30)));
    // The waits follow the page's own steps: loaded and shown, first size reported, second size
    // applied. A timeout thus tells which step failed.
    ASSERT_TRUE(tvxtest::pumpUntil([chat] { return chat->width() == 280; }, std::chrono::seconds(30)))
        << "the second size request applies";
    EXPECT_TRUE(chat->property("pLastScript").toString().contains(QStringLiteral("updateLocale")));
    ASSERT_FALSE(server.paths().empty());
    const std::string& first = server.paths().front();
    // Searching backwards from position 0 tests for a prefix. The recorded path includes the query
    // string.
    EXPECT_EQ(first.rfind("/loft_player/get_chatbot_html?guid=", 0), 0u) << first;
    EXPECT_NE(first.find("&instance=Pie64&os_version="), std::string::npos) << first;
    // Bottom-right of the player's display.
    const QVariantList offsets = g_plr->plrBackend->plrWinOffsetsList();
    const int right = offsets.size() > 1 ? offsets[1].toInt() : 0;
    // With the main window at x 100 and 1000 wide, a right offset of 50 and a chat 280 wide, the
    // expected x is 100 + 1000 - 50 - 280 + 2 = 772.
    EXPECT_EQ(chat->x(), g_plr->mainWindow->x() + g_plr->mainWindow->width() - right - chat->width() + 2);
    // Handles events for about two seconds, 100 times 20 ms, so the web content is painted before
    // the picture is taken.
    for (int i = 0; i < 100; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    plrtest::expectScreenshot(chat, QStringLiteral("chatWindow"));
    // The contract rows of the chat window are on the real one.
    for (const plrcontract::Row& row : plrcontract::rows())
        if (row.owner == plrcontract::Owner::Chat) {
            const QByteArray name = row.member;
            bool found = false;
            // Names and argument counts are compared, not full signatures, because QML functions
            // without declared types take variants. The loop includes inherited methods.
            for (int i = 0; i < chat->metaObject()->methodCount(); ++i) {
                const QMetaMethod m = chat->metaObject()->method(i);
                found = found || (m.name() == name && m.parameterCount() == row.arguments);
            }
            EXPECT_TRUE(found) << row.member;
        }
    g_plr->plrBackend->showChatWindow();
    EXPECT_FALSE(chat->isVisible());
    // Done while the local server still exists, so the real window does not outlive the page's
    // source or reach the next test.
    plrChatResetForTest();
}

TEST_F(PlrChatXvfb, ScreenshotAPageThatCannotLoadShowsTheOfflinePanel) {
    // A port nobody listens on: the load fails.
    quint16 port = 0;
    {
        // The probe gets a free port from the system and gives it up at the end of the block, so
        // connecting to it is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    confSetString("tvx.tarvix_cloud_url", "http://127.0.0.1:" + std::to_string(port));
    g_plr->mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g_plr->mainWindow));
    plrChatWindowShow("user_action");
    QQuickWindow* chat = plrChatState().window.load();
    ASSERT_NE(chat, nullptr);
    // Both conditions are needed: the window must appear although the page failed, and it must
    // show the panel and not an empty view.
    ASSERT_TRUE(tvxtest::pumpUntil([chat] { return chat->isVisible() && chat->property("pOffline").toBool(); },
                                   std::chrono::seconds(60)));
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    plrtest::expectScreenshot(chat, QStringLiteral("chatWindowOffline"));
    // Its minimise button is the toggle.
    QObject* minimize = chat->findChild<QObject*>(QStringLiteral("chatMinimizeButton"));
    ASSERT_NE(minimize, nullptr);
    // Emits the button's signal directly, so the result does not depend on where the pointer is.
    QMetaObject::invokeMethod(minimize, "clicked");
    EXPECT_TRUE(tvxtest::pumpUntil([chat] { return !chat->isVisible(); }));
    plrChatResetForTest();
}

}  // namespace
