// The steps of main on their own: the module records before main, the cloud's
// start-up replies, the start-up dialogs, the VPN check and the host lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include <csignal>

#include "GuiTestSupport.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrMain.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"
#include "ui/UiInput.h"
#include "xpl/Xpl.h"

namespace {

using testing::HasSubstr;
// Most log checks below ask the capture for this module's lines only. What the configuration store
// refuses is logged under XLOG_MODULE_CONF and has to be looked up there.
constexpr int kPlr = XLOG_MODULE_PLR;

// Before anything of this suite touches them: the records exist with their start values.
TEST(PlrRecords, ExistWithTheirStartValuesBeforeMain) {
    // These values hold only while no other test in the process has changed the shared records,
    // and later tests do set the state and the profile code. The death test suite runs earlier
    // under gtest's ordering, but its statement runs in a child process and leaves these records
    // alone. The null check is an ASSERT because the following lines dereference the pointer.
    ASSERT_NE(g_plr, nullptr);
    EXPECT_EQ(plrGetState(), Initializing);
    EXPECT_TRUE(g_plr->instanceName.empty());
    EXPECT_EQ(g_plr->machine, nullptr);
    EXPECT_EQ(g_plr->bridgeClient, nullptr);
    EXPECT_DOUBLE_EQ(g_plr->imeAnchorX, 0.3);
    EXPECT_DOUBLE_EQ(g_plr->imeAnchorY, 0.7);
    EXPECT_TRUE(g_plr->silentProblemReport);
    EXPECT_TRUE(g_plr->isFreshStart);
    ASSERT_NE(g_ui, nullptr);
    EXPECT_EQ(g_ui->engine, nullptr) << "the engine comes with uiInit";
}

// The compiled-in trees answer as soon as the application exists, with no
// explicit resource initialisation.
TEST(PlrRecords, ResourcePathsResolveOnceTheApplicationExists) {
    tvxtest::guiApp();
    for (const char* path : {":/plr.qml", ":/UiMessageDialog.qml", ":/fonts/Rubik-Regular.ttf",
                             ":/fonts/Rubik-Medium.ttf", ":/i18n.en-US.qm"})
        EXPECT_TRUE(QFile::exists(path)) << path;
}

// The store is loaded once for the suite, so its values and its file carry over from one test to
// the next. The first test expects the en-US written here, and later ones start from what the
// earlier ones left. Only log_ is new for each test, since gtest builds a fresh fixture object
// every time.
class PlrMainConf : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static, so the directory object outlives this function: the store goes on writing to
        // path_ while the tests run.
        static tvxtest::TempDir dir;
        path_ = dir.file("tarvix.conf");
        tvxtest::writeFile(path_, "tvx.locale=\"en-US\"\n");
        ASSERT_EQ(confInit(path_, false, false), 0);
    }
    static std::string path_;
    tvxtest::LogCapture log_;
};
std::string PlrMainConf::path_;

TEST_F(PlrMainConf, AConfigurationUpdateWithOneBadValueAppliesNothing) {
    // The number 5 stands where a string is required, with a good key on either side of it.
    // Setting values while still reading the reply would therefore show up in one of the two
    // checks below. The expected "0" is the store's own value, as the file names only the locale.
    plrOnConfUpdatesReply(0, R"({"properties":{"tvx.locale":"de-DE","tvx.qt_renderer":5,"tvx.mem_opt_mode":"1"}})");
    EXPECT_EQ(confGetString("tvx.locale"), "en-US") << "the keys before the bad one are not set either";
    EXPECT_EQ(confGetString("tvx.mem_opt_mode"), "0");
    EXPECT_TRUE(log_.contains(kPlr, "json value tvx.qt_renderer: Invalid type"));
    EXPECT_THAT(tvxtest::readFile(path_), HasSubstr("tvx.locale=\"en-US\""));

    // The same locale with a valid renderer now goes through, which shows that the bad type alone
    // held it back before. It leaves de-DE in the store for the next test.
    plrOnConfUpdatesReply(0, R"({"properties":{"tvx.locale":"de-DE","tvx.qt_renderer":"software"}})");
    EXPECT_EQ(confGetString("tvx.locale"), "de-DE");
    EXPECT_THAT(tvxtest::readFile(path_), HasSubstr("tvx.qt_renderer=\"software\"")) << "committed";
}

// Keys the store refuses (outside "tvx.", a global name as an instance's, a retired one) are logged
// and skipped: the process goes on and the good key is applied.
TEST_F(PlrMainConf, ConfigurationUpdatesWithKeysTheStoreRefusesGoOn) {
    // The two raw strings join into one JSON text. Unlike a value of the wrong type, which drops
    // the whole reply, a refused key costs only itself: the locale still moves from de-DE to
    // it-IT.
    plrOnConfUpdatesReply(0, R"({"properties":{"foo.locale":"x","tvx.instance.Pie64.locale":"x",)"
                             R"("tvx.first_app_launched":"1","tvx.locale":"it-IT"}})");
    EXPECT_EQ(confGetString("tvx.locale"), "it-IT");
    EXPECT_TRUE(log_.contains(XLOG_MODULE_CONF, "confSetStringUnsafe foo.locale property not found"));
    EXPECT_TRUE(log_.contains(XLOG_MODULE_CONF, "confSetStringUnsafe tvx.instance.Pie64.locale property not found"));
}

TEST_F(PlrMainConf, ConfigurationUpdatesWithoutPropertiesOrWithAnErrorChangeNothing) {
    // Taken from the file as it is now, because earlier tests have already changed it.
    const std::string before = tvxtest::readFile(path_);
    // A null in logged means that the player module must log nothing at all. The row with error 7
    // carries a well-formed body, so reading it by mistake would put fr-FR into the file and fail
    // the comparison after the loop.
    const struct {
        int error;
        const char* body;
        const char* logged;
    } cases[] = {
        {0, R"({"other":1})", "json value properties: Not defined"},
        {0, R"({"properties":null})", "json value properties: Not defined"},
        {0, R"({"properties":[1]})", "Invalid type"},
        {0, "not json", "not a JSON object"},
        {7, R"({"properties":{"tvx.locale":"fr-FR"}})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The first two rows expect the same text, so a line left over from one could pass for the
        // other.
        log_.clear();
        plrOnConfUpdatesReply(c.error, c.body);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log_.contains(kPlr, c.logged));
        } else {
            EXPECT_TRUE(log_.texts(kPlr).empty()) << "a network error reads no body";
        }
    }
    EXPECT_EQ(tvxtest::readFile(path_), before);
}

// The reply comes on the cloud client's thread; the code is taken over on the GUI thread, where the
// phone page reads it.
TEST(PlrMainReplies, TheDeviceProfileCodeIsTakenWhenItIsAString) {
    tvxtest::qtApp();
    tvxtest::LogCapture log;
    // The rows build on each other. A false success or a non-zero error is logged, yet the code is
    // still taken, as p-78 and p-79 show. A field that is missing or of the wrong type leaves the
    // old code, so the last three rows all expect the p-79 set by the third.
    const struct {
        int error;
        const char* body;
        const char* code;  // defaultProfileCode afterwards
        std::vector<const char*> logged;
    } cases[] = {
        {0, R"({"success":true,"p_code":"p-77"})", "p-77", {"Default device profile code:p-77"}},
        {0, R"({"success":false,"p_code":"p-78"})", "p-78", {"Error in receiving caCode"}},
        {3, R"({"success":true,"p_code":"p-79"})", "p-79", {"Error in receiving caCode"}},
        {0,
         R"({"success":"yes","p_code":"p-80"})",
         "p-79",
         {"json value success: Invalid type", "Error while parsing cldGetCaCode result"}},
        {0, R"({"success":true,"p_code":5})", "p-79", {"Error while parsing cldGetCaCode result"}},
        {0, R"({"success":true})", "p-79", {"json value p_code: Not defined"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        log.clear();
        std::thread cloud([&] { plrOnCaCodeReply(c.error, c.body); });
        // Joining first makes sure the reply has been handled on its thread. The event loop then
        // runs what was queued for this one, and only after that is the code compared.
        cloud.join();
        QCoreApplication::processEvents();
        EXPECT_EQ(g_plr->defaultProfileCode.toStdString(), c.code);
        for (const char* line : c.logged) EXPECT_TRUE(log.contains(kPlr, line)) << line;
    }
}

// The run's cloud (Tests/fakecloud) answers the two start-up requests in the shapes read above, so a
// player started against it logs no error for them.
TEST_F(PlrMainConf, TheRunCloudsStartUpRepliesReadWithoutAnError) {
    tvxtest::qtApp();
    // The macro has to expand to a quoted string, as it is joined to the slash at compile time.
    const std::string folder = TVX_FAKECLOUD_DIR "/";
    const std::string conf = tvxtest::readFile(folder + "conf_updates.json");
    const std::string ca = tvxtest::readFile(folder + "ca_code.json");
    // An empty reply file stops the test here instead of surfacing later as a parse error.
    ASSERT_FALSE(conf.empty());
    ASSERT_FALSE(ca.empty());
    plrOnConfUpdatesReply(0, QByteArray::fromStdString(conf));
    std::thread cloud([&] { plrOnCaCodeReply(0, QByteArray::fromStdString(ca)); });
    cloud.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(log_.contains(kPlr, "Default device profile code:nmb8"));
    // Leaving out the first letter matches both "Error" and "error". The log isn't cleared in
    // between, so the lines of both replies are covered.
    for (const std::string& line : log_.texts(kPlr)) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    EXPECT_EQ(g_plr->defaultProfileCode, QStringLiteral("nmb8"));
}

TEST(PlrMainSteps, InstanceAdsWidthNamesAndVersionTexts) {
    // A wanted instance is kept if it is in the list. The list in the next call is deliberately
    // unsorted: taking its first entry would give Pie64_2, not Nougat32.
    EXPECT_EQ(plrChooseInstance("Pie64_2", {"Nougat32", "Pie64_2"}), "Pie64_2");
    EXPECT_EQ(plrChooseInstance("Gone", {"Pie64_2", "Nougat32"}), "Nougat32") << "the first in sorted order";
    EXPECT_EQ(plrChooseInstance("", {"Pie64"}), "Pie64");
    EXPECT_EQ(plrChooseInstance("", {}), "");
    // The width is a percentage of the longer side: 20% of 1280 is 256 in either orientation,
    // where 20% of 720 would be 144.
    EXPECT_EQ(plrAdsScreenWidth(20, 1280, 720), 256);
    EXPECT_EQ(plrAdsScreenWidth(20, 720, 1280), 256);
    EXPECT_EQ(plrAdsScreenWidth(0, 1280, 720), 0);
    EXPECT_EQ(plrSharedMemoryName(), std::string("TvxShm_") + plrProductVersion() + "_vrd");
    // Only 10.0 with a build of at least 22000 gives the Windows 11 text, and 21999 tests the edge
    // just below. Another major or minor number, or a build that is missing or not a number,
    // returns the name passed in.
    const struct {
        const char* version;
        const char* text;
    } versions[] = {{"10.0.22000", "Windows 11"}, {"10.0.21999", "Pretty"}, {"10.0", "Pretty"},
                    {"10.1.22000", "Pretty"},     {"6.1.0", "Pretty"},      {"10.0.x", "Pretty"}};
    for (const auto& v : versions) EXPECT_EQ(plrOsVersionText(v.version, "Pretty"), v.text) << v.version;
}

// What one dialog should carry. closedAction records only whether a callback is set, not what it
// does. In the table it is the opposite of quit in every row: closing the dialog either quits or
// runs the callback.
struct DialogCase {
    PlrStartupDialog kind;
    int type;
    const char* title;
    const char* description;
    const char* button;
    bool quit;
    bool closedAction;
};

TEST(PlrMainSteps, StartupDialogsHaveTheirTextsAndCloseBehaviour) {
    std::vector<PlrDialogInfo> shown;
    // The hook holds a reference to the local vector, so it is removed right after the calls and
    // before the ASSERT, which can leave the test early.
    plrSetDialogHook([&](const PlrDialogInfo& info) { shown.push_back(info); });
    g_plr->isHidden = false;
    const DialogCase cases[] = {
        {PlrStartupDialog::Configuration, 0, "Cannot start Tarvix", "Failed to read configuration file.", "Okay", true,
         false},
        {PlrStartupDialog::Compaction, 0, "Tarvix could not be started",
         "Please wait for the disk clean up process to complete before launching Tarvix.", "Okay", true, false},
        {PlrStartupDialog::Optimisation, 1, "Tarvix cannot start",
         "Please wait for the Disk format check to complete before launching Tarvix.", "Okay", true, false},
        {PlrStartupDialog::Backup, 1, "Cannot launch Tarvix",
         "Please wait for the backup and restore process to complete before launching Tarvix.", "Ok", false, true},
        {PlrStartupDialog::ErrorCode, 0, "Cannot start Tarvix", "An unexpected error has occurred (Error code: 1001).",
         "Okay", true, false},
        {PlrStartupDialog::ErrorCodeStop, 0, "Cannot start Tarvix",
         "An unexpected error has occurred (Error code: 1001).", "Okay", false, true},
        {PlrStartupDialog::Vpn, 3, "Error starting Tarvix",
         "Some Windows configurations are interfering with Tarvix. To resolve this, take a look at our detailed guide.",
         "Read article", true, false},
        {PlrStartupDialog::FirstGraphics, 0, "Cannot start Tarvix", "Unable to initialize graphics.", "Okay", false,
         true},
        {PlrStartupDialog::SecondGraphics, 3, "Unable to launch Tarvix",
         "Tarvix cannot start because of graphics-related issues. Click on \"View article\" for possible solutions.",
         "View article", false, true},
    };
    // The code 1001 is passed for every kind, but only the two ErrorCode texts show it.
    for (const DialogCase& c : cases) plrShowStartupDialog(c.kind, 1001);
    plrSetDialogHook({});
    // The loop pairs both lists by index, and the checks after it use fixed positions, so the
    // counts must agree first.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(cases[i].title);
        const PlrDialogInfo& d = shown[i];
        EXPECT_EQ(d.type, cases[i].type);
        EXPECT_EQ(d.title.toStdString(), cases[i].title);
        EXPECT_EQ(d.description.toStdString(), cases[i].description);
        EXPECT_EQ(d.button1Text.toStdString(), cases[i].button) << "one button, in the first slot";
        EXPECT_TRUE(d.button2Text.isEmpty()) << "no second button";
        EXPECT_EQ(d.button2Color.toStdString(), "secondary");
        EXPECT_EQ(d.buttonSize.toStdString(), "medium");
        EXPECT_EQ(d.quitOnClose, cases[i].quit);
        EXPECT_EQ(bool(d.closedAction), cases[i].closedAction);
    }
    // Positions 6 and 8 are the Vpn and SecondGraphics rows, the two of type 3. Inserting a row
    // ahead of them shifts these numbers.
    EXPECT_EQ(shown[6].image.toStdString(), "ErrorLarge");
    EXPECT_EQ(shown[8].image.toStdString(), "ErrorLarge");
}

// The check reads the listing's own output: nothing lands in a shared file.
class PlrVpnCheck : public testing::Test {
protected:
    void SetUp() override {
        // getenv returns null for an unset variable, and a std::string can't be built from that.
        // The value is copied before setenv, which may invalidate the returned pointer.
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // Going first in PATH, this directory wins over the system's when a program is looked up
        // by name.
        setenv("PATH", (std::string(TVX_NETSH_DIR) + ":" + oldPath_).c_str(), 1);
        setenv("TVX_NETSH_CATALOG", dir_.file("catalog").c_str(), 1);
    }
    // The environment belongs to the whole process, so changes left in place would reach later
    // tests.
    void TearDown() override {
        setenv("PATH", oldPath_.c_str(), 1);
        unsetenv("TVX_NETSH_CATALOG");
    }
    tvxtest::TempDir dir_;
    std::string oldPath_;
};

TEST_F(PlrVpnCheck, FindsTheProviderByItsExactName) {
    // The name is matched as a case-sensitive substring: MyASProxyLayer counts, asproxy does not.
    // An empty listing means no provider.
    const struct {
        const char* catalog;
        bool found;
    } cases[] = {
        {"Description:   ASProxy [TCP/IP]\nProvider ID: {1}\n", true},
        {"Description:   MyASProxyLayer\n", true},
        {"Description:   asproxy [TCP/IP]\n", false},
        {"Description:   Hyper-V RAW\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        tvxtest::writeFile(dir_.file("catalog"), c.catalog);
        EXPECT_EQ(plrCheckForExistingVpnService(), c.found) << c.catalog;
    }
    EXPECT_FALSE(std::filesystem::exists(dir_.file("output.txt")));
}

TEST_F(PlrVpnCheck, WithoutTheListingTheAnswerIsNo) {
    tvxtest::LogCapture log;
    // PATH now holds nothing but this test's own temporary directory, where no program has been
    // put, so the listing can't be started. TearDown still restores the path saved in SetUp.
    setenv("PATH", dir_.path().c_str(), 1);
    EXPECT_FALSE(plrCheckForExistingVpnService());
    // Comparing the whole list also requires that this is the only line logged.
    EXPECT_EQ(log.texts(kPlr), std::vector<std::string>{"Error in create process"});
}

TEST(PlrSystemInfo, LogsTheHostLinesInOrder) {
    tvxtest::LogCapture log;
    plrLogSystemInfo();
    const std::vector<std::string> lines = log.texts(kPlr);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_THAT(lines[0], testing::StartsWith("System info: os_version: "));
    EXPECT_THAT(lines[1], testing::StartsWith("System info: os_arch: "));
    // The disk space line is optional. With it, the cpu line is at index 3 and gpu lines start at
    // 4; without it, they move down to 2 and 3. If the log ended at the disk space line, i would
    // equal the size, which the ASSERT below catches before indexing. There may be no gpu line at
    // all.
    size_t i = 2;
    if (lines[i].rfind("System info: available datadir disk space: ", 0) == 0) ++i;
    ASSERT_LT(i, lines.size());
    EXPECT_THAT(lines[i], testing::StartsWith("System info: cpu: "));
    for (++i; i < lines.size(); ++i) EXPECT_THAT(lines[i], testing::StartsWith("System info: gpu # date # version: "));
}

}  // namespace

namespace {

// Once routed, a stop signal reaches the callback on the GUI thread and the
// process lives on; its handling asks for the stop and marks the session's end.
TEST(PlrStopSignals, ReachTheGuiThreadAndAskForTheStop) {
    tvxtest::qtApp();
    std::vector<int> got;
    ASSERT_EQ(plrInstallStopSignals([&got](int signal) { got.push_back(signal); }), 0);
    // Routing has to be on before the first raise, since the default action of these signals would
    // end the test process.
    plrRouteStopSignals(true);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ASSERT_EQ(::raise(signal), 0);
    // The callback runs from the event loop, not inside raise, so the loop is pumped until all
    // three signals have arrived.
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));

    tvxtest::LogCapture log;
    plrSetState(Initializing);
    uiSetOsShuttingDown(false);
    plrOnStopSignal(SIGINT, true);
    EXPECT_EQ(plrGetState(), Stopping);
    EXPECT_FALSE(uiIsOsShuttingDown()) << "a plain quit request is no session end";
    EXPECT_TRUE(log.contains(kPlr, "plrOnStopSignal: SIGINT: stopping the player"));
    EXPECT_TRUE(log.contains(kPlr, "reason SIGINT"));
    // The first call left the state at Stopping, so it is set back before the second. SIGTERM
    // marks the session's end, where SIGINT did not.
    plrSetState(Initializing);
    plrOnStopSignal(SIGTERM, true);
    EXPECT_TRUE(uiIsOsShuttingDown());
    // State and shutdown flag are process-wide, so both are put back for whatever runs next.
    plrSetState(Initializing);
    uiSetOsShuttingDown(false);
}

// Before this process owns its instance a stop signal keeps its own action.
TEST(PlrStopSignalsDeathTest, UnroutedTheyEndTheProcessAsBefore) {
    // The block runs in a child process. The handlers are installed there but never routed, so
    // raise should kill it; reaching _Exit(0) would be a normal exit and fail the check. The
    // DeathTest suffix makes gtest run this suite before the others, so a forked child doesn't
    // inherit the routing that the test above turns on. The empty pattern accepts any stderr
    // output.
    EXPECT_EXIT(
        {
            tvxtest::qtApp();
            plrInstallStopSignals([](int) {});
            ::raise(SIGTERM);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
