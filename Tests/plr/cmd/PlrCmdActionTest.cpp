// The command-line actions: performed here (recording fakes of the guest and
// window calls) or handed over to a player endpoint served in this process by
// the real decoder and recording handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CmdFakes.h"
#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "QtTestSupport.h"
#include "RecordingClbk.h"
#include "ipc/Ipc.h"
#include "plr/PlrCmdLine.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrIpc.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using V = std::vector<std::string>;

// Puts a command line into g_plr as a start of the player would: the options are registered once,
// the arguments parsed, then the result applied. Parsing comes first because applying reads the
// parser. Each call replaces the options of the one before, which the tables of cases rely on.
void useCommandLine(const V& args) {
    cmdtest::registerOptionsOnce();
    // The first entry takes the place of the program name, which the parser does not treat as an
    // argument.
    QStringList list{QStringLiteral("QV-Player")};
    for (const std::string& a : args) list << QString::fromStdString(a);
    plrCmdLineParse(g_plr->cmdLineParser, list);
    plrApplyCommandLine();
}

// The extras expected when --appname and --attemptId are given without --extras. The text is
// compared character by character, so the space before each colon and the final newline count.
const char kGeneratedExtras[] =
    "{\n    \"app_name\" : \"My App\",\n    \"is_auto_install\" : true,\n    \"attempt_id\" : \"a1\"\n}\n";

// Resets what outlives a test: the fakes' recorded calls and answers, and the launch state in
// g_plr. Without this a package left waiting by one test would change the next.
class PlrCmdActionTest : public testing::Test {
protected:
    void SetUp() override {
        tvxtest::qtApp();
        cmdtest::clearCalls();
        cmdtest::g_launchAllowed = true;
        cmdtest::g_qloLaunches = true;
        cmdtest::g_appCache = nullptr;
        g_plr->cmdLinePackage.clear();
        plrtest::setCmdLaunchPackages({});
    }
};

// Each case pairs a command line with the exact calls expected in this process and their order. An
// install without a store makes no call, while a given --extras is passed on unchanged and
// generated extras appear only in its absence.
TEST_F(PlrCmdActionTest, LocalActions) {
    struct Case {
        V args;
        V calls;
        // The expected g_plr->isFreshStart. It turns false for an install or a search that names a
        // store and stays true for the other cases. True cases follow false ones, so the flag has
        // to be set anew for each command line.
        bool freshAfter;
    } cases[] = {
        {{"--cmd", "installApp", "--store", "com.android.vending", "--package", "com.game", "--extras", R"({"k":1})",
          "--source", "web", "--csid", "c1"},
         {R"(plrLaunchAppStore("com.android.vending", "com.game", "{"k":1}", "web", true))",
          R"(plrOnGetShareData("c1", "com.game"))"},
         false},
        {{"--cmd", "installApp", "--store", "s", "--package", "p", "--appname", "My App", "--attemptId", "a1"},
         {std::string(R"(plrLaunchAppStore("s", "p", ")") + kGeneratedExtras + R"(", "", true))",
          R"(plrOnGetShareData("", "p"))"},
         false},
        {{"--cmd", "installApp", "--package", "p"}, {}, true},
        {{"--cmd", "searchApp", "--store", "s", "--query", "chess"},
         {R"(gcallLaunchAppStoreSearchRpc("s", "chess"))"},
         false},
        {{"--cmd", "searchApp", "--query", "chess"}, {}, true},
        {{"--cmd", "launchUrl", "--url", "https://x.test/a?b=1"},
         {R"(gcallLaunchUrlRpc("https://x.test/a?b=1"))"},
         true},
        {{"--cmd", "installApk", "--filepath", "/t/a.apk", "--attemptId", "a", "--source", "s", "--package", "p",
          "--apkZipPath", "/t/a.zip", "--bridge"},
         {R"(plrInstallApk("/t/a.apk", true, "a", "s", "p", "/t/a.zip", true))"},
         true},
        {{"--cmd", "installApk", "--filepath", "/t/a.apk"},
         {R"(plrInstallApk("/t/a.apk", false, "", "", "", "", false))"},
         true},
        {{"--cmd", "uninstallApp", "--package", "p"}, {R"(gcallUninstallAppRpc("p"))"}, true},
        {{"--cmd", "updateEffect", "--uid", "u", "--token", "t"}, {R"(plrCheckEffectUpdate("u", "t"))"}, true},
        {{"--cmd", "callAffiliateTrackingForPackage", "--package", "p", "--source", "s", "--attemptId", "a"},
         {R"(gcallAffiliateTrackingForPackageRpc("p", "s", "a"))"},
         true},
        {{"--cmd", "InstallApp", "--store", "s"}, {}, true},  // names are case-sensitive
        {{"--cmd", "fly"}, {}, true},
        {{"--instance", "Pie64"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        useCommandLine(c.args);
        // Cleared after the command line is applied, so that the comparison sees only what the
        // action itself calls.
        cmdtest::clearCalls();
        // False means that no player of this instance is running yet, so the action is performed
        // here and not handed over.
        plrPerformCommandLineAction(false);
        EXPECT_EQ(cmdtest::calls(), c.calls);
        EXPECT_EQ(g_plr->isFreshStart, c.freshAfter);
    }
}

// The missing store is reported on both paths: installApp is tried as a local action and searchApp
// as a handover. No endpoint is served in this test.
TEST_F(PlrCmdActionTest, MissingStoreIsLogged) {
    tvxtest::LogCapture log;
    useCommandLine({"--cmd", "installApp", "--package", "p"});
    plrPerformCommandLineAction(false);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "store not set for installApp option"));
    useCommandLine({"--cmd", "searchApp"});
    plrPerformCommandLineAction(true);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "store not set for searchApp option"));
}

// A local launch looks the package up in the app cache to find its activity, so an unknown package
// or a missing cache gives no call. The expected order is launch check, share data, then the
// launch itself, and a refusal by the check ends the sequence after its first call.
TEST_F(PlrCmdActionTest, LocalLaunchNeedsAnInstalledUserApp) {
    cmdtest::FakeAppCache cache;
    // "com.sys" is a system app: the cache's user apps do not hold it.
    cache.apps = {{"com.game", "com.game.Main", "Game", 1, "1", ""}};
    // clang-format off
    struct Case {
        const char* cmd;
        const char* package;
        // Null stands for a player that has no app cache.
        cmdtest::FakeAppCache* cache;
        // The answer the faked launch check gives.
        bool allowed;
        V calls;
    } cases[] = {
        {"launchApp", "com.game", &cache, true,
         {R"(plrIsAppLaunchAllowedHcall("com.game", false))", R"(plrOnGetShareData("c", "com.game"))",
          R"(gcallLaunchActivityRpc("com.game", "com.game.Main", ""))"}},
        {"launchAppWithQlo", "com.game", &cache, true,
         {R"(plrIsAppLaunchAllowedHcall("com.game", false))", R"(plrOnGetShareData("c", "com.game"))",
          R"(gcallLaunchActivityRpc("com.game", "com.game.Main", ""))"}},
        {"launchApp", "com.game", &cache, false, {R"(plrIsAppLaunchAllowedHcall("com.game", false))"}},
        {"launchApp", "com.missing", &cache, true, {}},
        {"launchApp", "com.sys", &cache, true, {}},
        {"launchApp", "com.game", nullptr, true, {}},
        // The store and the quest app need no cache.
        {"launchApp", "com.android.vending", nullptr, true,
         {R"(plrIsAppLaunchAllowedHcall("com.android.vending", false))",
          R"(plrOnGetShareData("c", "com.android.vending"))",
          R"(gcallLaunchActivityRpc("com.android.vending", "com.android.vending.AssetBrowserActivity", ""))"}},
        {"launchApp", "com.tarvix.quest", nullptr, true,
         {R"(plrIsAppLaunchAllowedHcall("com.tarvix.quest", false))", R"(plrOnGetShareData("c", "com.tarvix.quest"))",
          R"(gcallLaunchActivityRpc("com.tarvix.quest", "com.tarvix.quest.QuestActivity", ""))"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " " + c.package + (c.cache ? "" : " without cache"));
        // SetUp() runs once per test and not once per case, so the loop restores the launch state
        // itself.
        cmdtest::g_appCache = c.cache;
        cmdtest::g_launchAllowed = c.allowed;
        g_plr->cmdLinePackage.clear();
        plrtest::setCmdLaunchPackages({});
        useCommandLine({"--cmd", c.cmd, "--package", c.package, "--csid", "c", "--source", "shortcut"});
        cmdtest::clearCalls();
        plrPerformCommandLineAction(false);
        EXPECT_EQ(cmdtest::calls(), c.calls);
        // Any expected call means that the package was accepted for launching. This includes the
        // refused case: its only call is the check, yet the package is still recorded as the
        // command line's and as waiting.
        bool launching = !c.calls.empty();
        EXPECT_EQ(g_plr->cmdLinePackage, launching ? c.package : "");
        EXPECT_EQ(plrtest::cmdLaunchPackages().count(c.package), launching ? 1u : 0u);
        if (launching) {
            // The entry holds the source given with --source, and false as its second value for a
            // launch from the command line.
            EXPECT_EQ(plrtest::cmdLaunchPackages()[c.package], std::make_pair(std::string("shortcut"), false));
        }
    }
    // A package already waiting for its launch keeps its first source.
    cmdtest::g_appCache = &cache;
    // The preset entry differs from a command-line one in both values, so an overwrite would show
    // in either.
    plrtest::setCmdLaunchPackages({{"com.game", {"ipc", true}}});
    useCommandLine({"--cmd", "launchApp", "--package", "com.game", "--source", "shortcut"});
    plrPerformCommandLineAction(false);
    EXPECT_EQ(plrtest::cmdLaunchPackages()["com.game"], std::make_pair(std::string("ipc"), true));
}

// The player-protocol encoders in the order this process called them (their traces).
V encodersCalled(const tvxtest::LogCapture& log) {
    V names;
    for (const std::string& line : log.texts(XLOG_MODULE_PLR)) {
        // Takes the text before the first parenthesis and keeps it if it begins with "plr" and
        // ends with "Rpc". A trace such as "plrLaunchUrlRpc(...)" gives "plrLaunchUrlRpc"; lines
        // without a parenthesis and other functions are passed over.
        size_t paren = line.find('(');
        if (line.starts_with("plr") && paren != std::string::npos && line.substr(0, paren).ends_with("Rpc"))
            names.push_back(line.substr(0, paren));
    }
    return names;
}

// The encoder behind each recorded handler call.
V encodersFor(const V& handlerCalls) {
    V names;
    for (const std::string& call : handlerCalls) {
        std::string name = call.substr(0, call.find('('));
        // Swaps the last four characters, "Clbk", for "Rpc": "plrBringToFrontClbk()" becomes
        // "plrBringToFrontRpc". Every recorded name must therefore end in "Clbk".
        names.push_back(name.substr(0, name.size() - 4) + "Rpc");
    }
    return names;
}

// A player endpoint for the instance, served in this process.
class PlrHandoverActionTest : public PlrCmdActionTest {
protected:
    void SetUp() override {
        PlrCmdActionTest::SetUp();
        // The endpoint's name is built from the instance in the same way as the client's in the
        // tests below, so a handover for "Pie64" arrives here.
        ASSERT_EQ(ipcServerInit(&server_, utlGetObjectName("plr_" + kInstance), plrDecodeAll, plrReplyLength), 0);
        // Any nonzero handle will do: the bring-to-front handler then has a window to report.
        tvxtest::g_windowHandle = 0x5a;
        clearHandlerCalls();
    }
    void TearDown() override { ipcServerFini(server_); }

    // The handlers' list is shared with the server, which may add to it while a test runs, so each
    // access takes the mutex.
    static void clearHandlerCalls() {
        std::lock_guard lock(tvxtest::handlerCallsMutex());
        tvxtest::handlerCalls().clear();
    }
    // Returns a copy made under the lock. A reference would be read after the lock is gone, while
    // another call may be arriving.
    static std::vector<std::string> handlerCalls() {
        std::lock_guard lock(tvxtest::handlerCallsMutex());
        return tvxtest::handlerCalls();
    }
    // Waits until `count` calls arrived, then a moment more for any extra one.
    static std::vector<std::string> waitCalls(size_t count) {
        tvxtest::pumpUntil([&] { return handlerCalls().size() >= count; });
        // With no calls expected the condition above is true at once, so a stray call would be
        // missed. The fixed 100 ms gives it time to arrive.
        if (count == 0) tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(100));
        return handlerCalls();
    }

    const std::string kInstance = "Pie64";
    // Owned by the fixture and ended in TearDown(). A test that ends it earlier sets it to null.
    IpcServerThread* server_ = nullptr;
};

// With a player already running the same command lines become protocol calls to it, and nothing is
// done locally. Whether and when the window comes to the front depends on the action: last for an
// install or a search, first for a launch or an APK, and not at all for uninstallApp or
// updateEffect.
TEST_F(PlrHandoverActionTest, ActionsGoToTheRunningPlayer) {
    const std::string front = "plrBringToFrontClbk()";
    struct Case {
        V args;
        // Listed in the order in which the sender must encode them. The arrival check ignores the
        // order, and the trace check below enforces it.
        V calls;
        bool freshAfter;
    } cases[] = {
        {{"--cmd", "installApp", "--store", "s", "--package", "p", "--extras", "e", "--source", "src", "--csid", "c"},
         {R"(plrEffectGetShareDataClbk("c", "p"))", R"(plrLaunchAppStoreClbk("s", "p", "e", "src"))", front},
         false},
        {{"--cmd", "installApp", "--store", "s", "--package", "p", "--appname", "My App", "--attemptId", "a1"},
         {R"(plrEffectGetShareDataClbk("", "p"))",
          std::string(R"(plrLaunchAppStoreClbk("s", "p", ")") + kGeneratedExtras + R"(", ""))", front},
         false},
        {{"--cmd", "searchApp", "--store", "s", "--query", "q"},
         {R"(plrLaunchAppStoreSearchClbk("s", "q"))", front},
         false},
        // Forwarded whether or not the app is installed here: the running player decides.
        {{"--cmd", "launchApp", "--package", "com.missing", "--source", "s", "--csid", "c"},
         {front, R"(plrEffectGetShareDataClbk("c", "com.missing"))", R"(plrLaunchAppClbk("com.missing", "s"))"},
         true},
        {{"--cmd", "launchAppWithQlo", "--package", "p"},
         {front, R"(plrEffectGetShareDataClbk("", "p"))", R"(plrLaunchAppClbk("p", ""))"},
         true},
        {{"--cmd", "launchUrl", "--url", "https://x.test"}, {R"(plrLaunchUrlClbk("https://x.test"))", front}, true},
        {{"--cmd", "installApk", "--filepath", "/t/a.apk", "--attemptId", "a", "--source", "s", "--package", "p",
          "--apkZipPath", "/t/a.zip", "--bridge"},
         {front, R"(plrInstallApkClbk("/t/a.apk", true, "a", "s", "p", "/t/a.zip"))"},
         true},
        {{"--cmd", "installApk", "--filepath", "/t/a.apk", "--hidden"},
         {R"(plrInstallApkClbk("/t/a.apk", false, "", "", "", ""))"},
         true},
        {{"--cmd", "uninstallApp", "--package", "p"}, {R"(plrUninstallAppClbk("p"))"}, true},
        {{"--cmd", "updateEffect", "--uid", "u", "--token", "t"}, {R"(plrUpdateEffectClbk("u", "t"))"}, true},
        {{"--cmd", "callAffiliateTrackingForPackage", "--package", "p", "--source", "s", "--attemptId", "a"},
         {R"(plrAffiliateTrackingForPackageClbk("p", "s", "a"))"},
         true},
        {{}, {front}, true},
        {{"--hidden"}, {}, true},
        {{"--cmd", "fly"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        V args = c.args;
        // The instance goes in front of every case, so that the action looks for the endpoint this
        // fixture serves.
        args.insert(args.begin(), {"--instance", kInstance});
        useCommandLine(args);
        clearHandlerCalls();
        cmdtest::clearCalls();
        // Made anew for each case, after the command line is applied, so that the traces belong to
        // this action alone.
        tvxtest::LogCapture log;
        plrPerformCommandLineAction(true);
        // Separate connections may be served out of order: the order is the sender's.
        EXPECT_THAT(waitCalls(c.calls.size()), UnorderedElementsAreArray(c.calls));
        // Compares the traces of the encoders with the names derived from the expected handler
        // calls, which fixes the order on the sending side.
        EXPECT_EQ(encodersCalled(log), encodersFor(c.calls));
        EXPECT_THAT(cmdtest::calls(), IsEmpty()) << "nothing is performed in this process";
        EXPECT_EQ(g_plr->isFreshStart, c.freshAfter);
    }
}

// Goes through three outcomes: the player has a window, it answers without one, and it is gone.
// Only the first gives true, so a caller cannot tell the last two apart by the result.
TEST_F(PlrHandoverActionTest, BringToFrontReportsWhetherTheRunningPlayerHasAWindow) {
    tvxtest::LogCapture log;
    IpcClient client;
    ASSERT_EQ(client.ipcClientInit(utlGetObjectName("plr_" + kInstance)), 0);
    EXPECT_TRUE(plrBringToFront(client));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "SetForegroundWindowStatus = 1, bringWindowToTop = 1"));
    // The endpoint still answers, but a handle of 0 means that there is no window to raise.
    tvxtest::g_windowHandle = 0;
    EXPECT_FALSE(plrBringToFront(client));
    ipcServerFini(server_);
    // Keeps TearDown() from ending the same server a second time.
    server_ = nullptr;
    EXPECT_FALSE(plrBringToFront(client)) << "nobody answers";
}

// The token is needed by the receiver but must stay out of the traces. Both paths are run, the
// handover and the local action, and both the player's and the transport's log lines are searched.
TEST_F(PlrHandoverActionTest, TokenNeverReachesTheLog) {
    tvxtest::LogCapture log;
    useCommandLine({"--instance", kInstance, "--cmd", "updateEffect", "--uid", "u", "--token", "s3cr3t"});
    plrPerformCommandLineAction(true);
    plrPerformCommandLineAction(false);
    // Shows that the handler got the token whole, so its absence from the log is not due to a lost
    // argument.
    EXPECT_EQ(waitCalls(1), V{R"(plrUpdateEffectClbk("u", "s3cr3t"))"});
    for (const std::string& line : log.texts(XLOG_MODULE_PLR))
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
    for (const std::string& line : log.texts(XLOG_MODULE_IPC))
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

// Only launchAppWithQlo asks for such a launch; plain launchApp leaves the flag and the calls
// alone. If the launch fails, a visible player needs nothing more, but a hidden one is shown: by a
// protocol call when it already runs elsewhere, otherwise by plrShowPlayer in this process.
TEST_F(PlrHandoverActionTest, QloLaunch) {
    // The whole request is compared, with the package and instance taken from the command line and
    // the window state "minimized".
    const std::string request = R"(plrLaunchQlo("Qelmora:{"event":"shortcut","data":{"package":"com.game",)"
                                R"("instance":"Pie64","windowState":"minimized"}}"))";
    // clang-format off
    struct Case {
        V args;
        // The first is the fake's answer to the launch, the second the argument that tells whether
        // another process is the running player.
        bool launches, alreadyRunning;
        // The first list is what happens in this process, the second what reaches the served
        // endpoint.
        V calls, handlerCalls;
        bool freshAfter;
    } cases[] = {
        {{"--cmd", "launchApp", "--package", "com.game"}, true, true, {}, {}, true},
        {{"--cmd", "launchAppWithQlo", "--package", "com.game"}, true, true, {request}, {}, false},
        // A failed launch shows a hidden player: over IPC when it is another process.
        {{"--cmd", "launchAppWithQlo", "--package", "com.game"}, false, true, {request}, {}, false},
        {{"--cmd", "launchAppWithQlo", "--package", "com.game", "--hidden"}, false, true, {request},
         {"plrBringToFrontClbk()"}, false},
        {{"--cmd", "launchAppWithQlo", "--package", "com.game", "--hidden"}, false, false,
         {request, "plrShowPlayer(false)"}, {}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args) + (c.alreadyRunning ? " running" : ""));
        V args = c.args;
        args.insert(args.begin(), {"--instance", kInstance});
        useCommandLine(args);
        cmdtest::g_qloLaunches = c.launches;
        cmdtest::clearCalls();
        clearHandlerCalls();
        plrPerformQloLaunchIfRequired(c.alreadyRunning);
        EXPECT_EQ(cmdtest::calls(), c.calls);
        // An empty list still costs the short wait in waitCalls(), which lets an unwanted protocol
        // call show up.
        EXPECT_EQ(waitCalls(c.handlerCalls.size()), c.handlerCalls);
        // The flag turns false once the launch has been tried, even if it failed.
        EXPECT_EQ(g_plr->isFreshStart, c.freshAfter);
    }
}

}  // namespace
