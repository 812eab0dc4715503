// The button actions on the real configuration store, with the simulated
// guest's call reader, the graphics-check and shutdown stand-ins, and a
// downloaded installer from the scripted cloud.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "CldTestSupport.h"
#include "GrmCloudSupport.h"
#include "InstallDir.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "guest/GuestCallMachine.h"
#include "xpl/Xlog.h"

namespace {

using namespace grmcloud;
using namespace std::chrono_literals;

// Performs button actions through grmPerformAction and checks their effects where they land:
// values in the configuration store, restarts and notifications counted by the fake host, calls
// received by the simulated guest, command lines logged by the substitute tools, and files from
// the scripted server. The fixture starts a guest for each test and stops it afterwards. The store
// and the process environment outlive a single test, so tests set the values they depend on and
// commit or put back what they change. Guest calls, the shutdown and downloads finish after the
// action returns, and the tests wait for them.
const std::string kInstance = "Pie64_2";  // the cloud environment's instance

std::string key(const std::string& name) { return "tvx.instance." + kInstance + "." + name; }

// Reads any declared type as text, so integers, bools and strings can share one expected column.
std::string value(const std::string& name) { return confGetStringInternal(key(name), confGetPropType(name, true)); }

// Names go through the same lookup the parser uses, so an unknown one such as "Update Ram" becomes
// an action that does nothing instead of an error.
GrmAction action(const std::string& type, std::map<std::string, std::string> dictionary = {}) {
    return GrmAction{grmGetActionType(type), std::move(dictionary)};
}

// The runs of the tool stand-ins, one a line, arguments joined by blanks.
std::vector<std::string> toolRuns(const std::string& path) {
    std::vector<std::string> runs;
    // A file that does not exist yet gives an empty list, which lets callers poll before the tool
    // has run.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // The tools separate arguments with the byte 0x1f. After the replacement an argument
        // containing a blank can no longer be told from two arguments.
        for (char& c : line)
            if (c == '\x1f') c = ' ';
        runs.push_back(line);
    }
    return runs;
}

// Looks for a part of a line, so callers need not repeat whatever prefix the line carries.
bool loggedPart(const tvxtest::LogCapture& log, const std::string& part) {
    for (const std::string& t : log.texts(XLOG_MODULE_GRM))
        if (t.find(part) != std::string::npos) return true;
    return false;
}

class GrmActionTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dataDir();
        const std::string install = testInstallDir();
        // create_symlink throws if the path exists, as it does after an earlier run or when the
        // derived download suite runs this set-up again.
        std::filesystem::remove(install + "/QV-GLCheck");
        std::filesystem::create_symlink(TVX_GLCHECK, install + "/QV-GLCheck");
        // The substitute's folder goes first, so that "shutdown" resolves to it. Otherwise
        // RestartMachine would restart the machine running the tests.
        setenv("PATH", (std::string(TVX_SHUTDOWN_DIR) + ":" + std::getenv("PATH")).c_str(), 1);
        // Guarded because this set-up runs once for each suite using the fixture, while the
        // instance stays for the whole process.
        if (!appcGetInstance()) appcInit(kInstance);
    }
    void SetUp() override {
        grmtest::resetContext();
        grmtest::resetHostCalls();
        // Removes a verifier left by a download test, so that each test begins with none
        // installed.
        grmSetPublisherVerifier(nullptr);
        // Has to follow the reset, or the actions would expand {instance} to another instance than
        // the one key() addresses.
        grmGlobal().instanceName = kInstance;
        // The log lies in this test's own folder, so runs from other tests cannot show up in it.
        setenv("TVX_TOOL_ARGV_LOG", tools_.file("runs.log").c_str(), 1);
        unsetenv("TVX_GLCHECK_EXIT");
        // The machine is started before its reader, which needs the driver. A failure here skips
        // the test body.
        ASSERT_EQ(calls_.start(TVX_DEVSVC_PATH), 0);
        ASSERT_EQ(calls_.reader.start(calls_.driver), 0);
    }
    void TearDown() override {
        calls_.stop();
        unsetenv("TVX_TOOL_ARGV_LOG");
    }
    void perform(std::vector<GrmAction> actions, bool checked = false, const std::string& option = "",
                 const std::string& type = "Info") {
        // Kept in a member because the callee receives raw pointers and a download is handled
        // after this function has returned. The pointers are taken after the move and the vector
        // does not grow, so they hold until the next perform.
        actions_ = std::move(actions);
        std::vector<GrmAction*> pointers;
        for (GrmAction& a : actions_) pointers.push_back(&a);
        grmPerformAction("com.a", pointers, checked, "r1", option, type);
    }
    // The guest calls received so far: the opcode and the string arguments.
    std::vector<std::string> guestCalls() {
        std::vector<std::string> out;
        for (const GuestGcallMessage& m : calls_.reader.messages()) {
            std::string line = std::to_string(m.opcode);
            // Each text adds a blank even if it is empty, so "1011 com.a  " is a launch with two
            // empty texts at the end.
            for (const std::string& t : m.texts) line += " " + t;
            out.push_back(line);
        }
        return out;
    }
    // Counts since the last resetHostCalls, not since the start of the suite.
    int restarts() { return grmtest::hostCalls().restarts; }
    int notifications() { return grmtest::hostCalls().notifications; }

    tvxtest::TempDir tools_;
    GuestCallMachine calls_;
    std::vector<GrmAction> actions_;
};

TEST_F(GrmActionTest, ConfigurationActions) {
    struct Case {
        const char* name;
        std::vector<GrmAction> actions;
        // Chosen to differ from the expected result where a change is due: "fps 120" starts with
        // vsync on and high fps off, so that both flips are visible, while "fps 60" must leave the
        // two as they are.
        std::vector<std::pair<const char*, const char*>> before;  // instance values set first
        std::vector<std::pair<const char*, const char*>> after;   // instance values expected
        // At most one per walk, however many actions changed something, and 0 if every action was
        // refused.
        int restarts;
        // In this table only the RAM and core changes notify; the other settings restart without
        // it.
        int notifications;
        // Null means no line is checked, not that none is written.
        const char* logged;  // a GRM line, or null
    };
    // The values show how text is read. "1920x1080,800x600" uses the part before the comma, "1280"
    // serves as both width and height, " +320dpi" gives 320, and 16 cores are capped at 8. Width
    // and height go together: "1600xabc" changes neither. For a bool key "True" is stored as 0,
    // because only the lower-case word counts as true.
    const Case cases[] = {
        {"ram", {action("UpdateRam", {{"actionValue", "4096"}})}, {}, {{"ram", "4096"}}, 1, 1, nullptr},
        {"ram of letters",
         {action("UpdateRam", {{"actionValue", "lots"}})},
         {{"ram", "2048"}},
         {{"ram", "2048"}},
         0,
         0,
         "Could not set RAM : lots for ruleId : r1"},
        {"ram without a value", {action("UpdateRam")}, {{"ram", "2048"}}, {{"ram", "2048"}}, 0, 0, nullptr},
        {"cores above 8", {action("CpuCores", {{"actionValue", "16"}})}, {}, {{"cpus", "8"}}, 1, 1, nullptr},
        {"cores of letters",
         {action("CpuCores", {{"actionValue", "abc"}})},
         {{"cpus", "2"}},
         {{"cpus", "2"}},
         0,
         0,
         "Could not set cores : abc for ruleId : r1"},
        {"resolution and more",
         {action("Resolution", {{"actionValue", "1920x1080,800x600"}})},
         {},
         {{"fb_width", "1920"}, {"fb_height", "1080"}},
         1,
         0,
         nullptr},
        {"resolution without x",
         {action("Resolution", {{"actionValue", "1280"}})},
         {},
         {{"fb_width", "1280"}, {"fb_height", "1280"}},
         1,
         0,
         nullptr},
        {"resolution, height not a number",
         {action("Resolution", {{"actionValue", "1600xabc"}})},
         {{"fb_width", "1"}, {"fb_height", "2"}},
         {{"fb_width", "1"}, {"fb_height", "2"}},
         0,
         0,
         "Could not set height : abc and width : 1600 for ruleId : r1"},
        {"fps 120",
         {action("Fps", {{"actionValue", "120"}})},
         {{"enable_vsync", "1"}, {"enable_high_fps", "0"}},
         {{"max_fps", "120"}, {"enable_vsync", "0"}, {"enable_high_fps", "1"}},
         1,
         0,
         nullptr},
        {"fps 60",
         {action("Fps", {{"actionValue", "60"}})},
         {{"enable_vsync", "1"}, {"enable_high_fps", "0"}},
         {{"max_fps", "60"}, {"enable_vsync", "1"}, {"enable_high_fps", "0"}},
         1,
         0,
         nullptr},
        {"dpi", {action("DPI", {{"actionValue", " +320dpi"}})}, {}, {{"dpi", "320"}}, 1, 0, nullptr},
        {"dpi out of range",
         {action("DPI", {{"actionValue", "99999999999"}})},
         {{"dpi", "240"}},
         {{"dpi", "240"}},
         0,
         0,
         "Could not set dpi : 99999999999 for ruleId : r1"},
        {"allocator",
         {action("MemAllocator", {{"actionValue", "jemalloc"}})},
         {},
         {{"libc_mem_allocator", "jemalloc"}},
         1,
         0,
         nullptr},
        {"edit a per-instance key",
         {action("EditConf", {{"param", "tvx.instance.{instance}.dpi"}, {"actionValue", "240"}})},
         {{"dpi", "160"}},
         {{"dpi", "240"}},
         1,
         0,
         nullptr},
        {"edit an undeclared key",
         {action("EditConf", {{"param", "tvx.instance.{instance}.nosuch"}, {"actionValue", "1"}})},
         {},
         {},
         0,
         0,
         nullptr},
        {"edit a key without the placeholder",
         {action("EditConf", {{"param", "tvx.instance.Pie64_2.dpi"}, {"actionValue", "120"}})},
         {{"dpi", "160"}},
         {{"dpi", "160"}},
         0,
         0,
         nullptr},
        {"edit a bool with True",
         {action("EditConf", {{"param", "tvx.instance.{instance}.enable_vsync"}, {"actionValue", "True"}})},
         {{"enable_vsync", "1"}},
         {{"enable_vsync", "0"}},
         1,
         0,
         nullptr},
        {"edit an int with letters",
         {action("EditConf", {{"param", "tvx.instance.{instance}.dpi"}, {"actionValue", "x"}})},
         {{"dpi", "160"}},
         {{"dpi", "160"}},
         0,
         0,
         "Could not set conf value : tvx.instance.{instance}.dpi to x for ruleId : r1"},
        // Keys the store refuses: logged and skipped, the walk goes on with the next action.
        {"edit a global name as a per-instance key",
         {action("EditConf", {{"param", "tvx.instance.{instance}.locale"}, {"actionValue", "de-DE"}}),
          action("DPI", {{"actionValue", "200"}})},
         {{"dpi", "160"}},
         {{"dpi", "200"}},
         1,
         0,
         "Could not set conf value : tvx.instance.{instance}.locale to de-DE for ruleId : r1"},
        {"edit a key outside tvx.",
         {action("EditConf", {{"param", "foo.locale"}, {"actionValue", "de-DE"}}),
          action("DPI", {{"actionValue", "210"}})},
         {{"dpi", "160"}},
         {{"dpi", "210"}},
         1,
         0,
         "Could not set conf value : foo.locale to de-DE for ruleId : r1"},
        {"edit a retired key",
         {action("EditConf", {{"param", "tvx.first_app_launched"}, {"actionValue", "true"}})},
         {},
         {},
         0,
         0,
         "Could not set conf value : tvx.first_app_launched to true for ruleId : r1"},
        {"edit another instance's key",
         {action("EditConf", {{"param", "tvx.instance.x{instance}.dpi"}, {"actionValue", "120"}}),
          action("DPI", {{"actionValue", "220"}})},
         {{"dpi", "160"}},
         {{"dpi", "220"}},
         1,
         0,
         "Could not set conf value : tvx.instance.x{instance}.dpi to 120 for ruleId : r1"},
        {"edit a per-instance name under a global key",
         {action("EditConf", {{"param", "tvx.dpi"}, {"actionValue", "120"}})},
         {{"dpi", "160"}},
         {{"dpi", "160"}},
         0,
         0,
         nullptr},
        {"restart wins over the launch",
         {action("UpdateRam", {{"actionValue", "4096"}}), action("ContinueAnyway")},
         {},
         {{"ram", "4096"}},
         1,
         1,
         nullptr},
        {"NoAction and unknown names",
         {action("NoAction"), action("Update Ram", {{"actionValue", "1"}})},
         {},
         {},
         0,
         0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grmtest::resetHostCalls();
        for (const auto& [name, text] : c.before) confSetStringInternal(key(name), confGetPropType(name, true), text);
        // The starting values are committed, so a modified store afterwards could only come from
        // the actions.
        ASSERT_EQ(confCommit(), 0);
        // The guest keeps its messages across the cases, so the number is compared with the one
        // before.
        const size_t callsBefore = guestCalls().size();
        // Created after the starting values are written, so it holds only what the walk logged.
        tvxtest::LogCapture log;
        perform(c.actions);
        for (const auto& [name, text] : c.after) EXPECT_EQ(value(name), text) << name;
        // Holds for refused actions too: they must not leave a half-made change waiting for
        // someone else's commit.
        EXPECT_FALSE(confIsModified()) << "committed";
        EXPECT_EQ(restarts(), c.restarts);
        EXPECT_EQ(notifications(), c.notifications);
        if (c.logged) {
            EXPECT_TRUE(loggedPart(log, c.logged)) << c.logged;
        }
        // A restart replaces the launch.
        EXPECT_EQ(guestCalls().size(), callsBefore);
    }
    // "x{instance}" expands to the unknown xPie64_2. Writing its key must not create that
    // instance.
    EXPECT_FALSE(confGetInstanceNames().contains("x" + kInstance)) << "no instance made up";
    // A global key: the key itself names it.
    perform({action("EditConf", {{"param", "tvx.locale"}, {"actionValue", "de-DE"}})});
    EXPECT_EQ(confGetString("tvx.locale"), "de-DE");
    // Put back because the store is shared with the tests that follow.
    confSetString("tvx.locale", "en-US");
    confCommit();
}

TEST_F(GrmActionTest, GuestCallsAndTheLaunch) {
    // Sent as the second text of the device profile call, after the code.
    confSetString(key("device_carrier_code"), "carrier-7");
    confCommit();
    // Registers the start activity that the launch below is expected to carry.
    ASSERT_EQ(appcGetInstance()->addPackage("com.a", "com.a.Main", "A", 3, "1.0", "", false, false), 0);
    // Of "p9,ignored" only the part before the comma is sent and stored.
    perform({action("DeviceProfile", {{"pCode", "p9,ignored"}}), action("ClearAppData")});
    // Calls reach the guest on their own time, so their contents can be compared only after this
    // wait.
    ASSERT_TRUE(calls_.reader.waitMessages(2, 10s));
    EXPECT_EQ(guestCalls(), (std::vector<std::string>{"1000 p9 carrier-7", "1018 com.a"}));
    // Saved with the next commit only.
    EXPECT_EQ(value("device_profile_code"), "p9");
    EXPECT_TRUE(confIsModified());
    // Commits the profile code, so that the modified check after the launch speaks for the launch
    // alone.
    confCommit();

    perform({action("ContinueAnyway")}, true);
    ASSERT_TRUE(calls_.reader.waitMessages(3, 10s));
    EXPECT_EQ(guestCalls().back(), "1011 com.a com.a.Main ");
    // With the box checked, the launch adds the rule to the ignored list and commits it. The
    // parser skips rules on that list.
    EXPECT_EQ(confGetList(key("grm_ignored_rules")), std::vector<std::string>{"r1"});
    EXPECT_FALSE(confIsModified());

    // Without the package there is no activity to name, yet the launch still goes out with that
    // text empty.
    appcGetInstance()->removePackage("com.a");
    perform({action("ContinueAnyway")}, false);
    ASSERT_TRUE(calls_.reader.waitMessages(4, 10s));
    EXPECT_EQ(guestCalls().back(), "1011 com.a  ");
    // An unchecked box leaves the list alone: r1 is neither removed nor added a second time.
    EXPECT_EQ(confGetList(key("grm_ignored_rules")), std::vector<std::string>{"r1"});
    EXPECT_EQ(restarts(), 0);
    // Emptied so that r1 is not still ignored in later tests.
    confSetList(key("grm_ignored_rules"), {});
    confCommit();
}

// A guest that posts no further read never holds the button (the GUI thread): the calls go out
// in their order once it reads again.
TEST_F(GrmActionTest, GuestCallsNeverHoldTheButton) {
    tvxtest::qtApp();
    confSetString(key("device_carrier_code"), "c1");
    confCommit();
    // From here the guest reads nothing until release(). That call is made on this same thread, so
    // a perform that waited for the guest would never get to it.
    calls_.reader.hold();
    const size_t before = guestCalls().size();
    perform({action("ClearAppData"), action("DeviceProfile", {{"pCode", "p2"}}), action("ClearAppData")});
    calls_.reader.release();
    ASSERT_TRUE(calls_.reader.waitMessages(before + 3, 10s));
    const std::vector<std::string> all = guestCalls();
    // Cuts off whatever arrived before the hold, leaving just the three calls, in the order of the
    // actions.
    EXPECT_EQ(std::vector<std::string>(all.begin() + long(before), all.end()),
              (std::vector<std::string>{"1018 com.a", "1000 p2 c1", "1018 com.a"}));
    // The device profile action leaves its value uncommitted, which would make the store look
    // modified to a later test.
    confCommit();
}

TEST_F(GrmActionTest, GlModeRunsTheCheckThenRestarts) {
    // The value is lower-cased, cut at the comma and split at the underscore: "PGA_GL,dx" gives
    // engine pga and renderer gl. "vulkan" has no underscore and is stored as both.
    struct Case {
        const char* value;
        const char* run;
        const char* engine;
        const char* renderer;
    } cases[] = {
        {"pga_gl", "QV-GLCheck 1 1", "pga", "gl"},
        {"PGA_GL,dx", "QV-GLCheck 1 1", "pga", "gl"},
        {"aga_vlk", "QV-GLCheck 4 2", "aga", "vlk"},
        {"vulkan", "QV-GLCheck 4 2", "vulkan", "vulkan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Each case expects exactly one run, so the line of the previous one has to go.
        std::filesystem::remove(tools_.file("runs.log"));
        grmtest::resetHostCalls();
        perform({action("GlMode", {{"actionValue", c.value}})});
        // Read without polling, because the action waits for the check to end before it writes the
        // values.
        EXPECT_EQ(toolRuns(tools_.file("runs.log")), std::vector<std::string>{c.run});
        EXPECT_EQ(value("graphics_engine"), c.engine);
        EXPECT_EQ(value("graphics_renderer"), c.renderer);
        EXPECT_EQ(restarts(), 1);
        EXPECT_EQ(notifications(), 1);
    }
    // A check that outlasts the wait is ended and counts as a failed wait: no change, no restart.
    grmtest::resetHostCalls();
    // The check is told to take 20000 ms and the wait is cut to 300 ms. Waiting for the program to
    // end by itself would break the 10 s bound below.
    grmSetGlCheckWait(300);
    setenv("TVX_GLCHECK_DELAY_MS", "20000", 1);
    {
        tvxtest::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        perform({action("GlMode", {{"actionValue", "pga_gl"}})});
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_TRUE(loggedPart(log, "Waiting for QV-GLCheck failed"));
    }
    // The environment belongs to the whole process, so the delay would slow every later check.
    unsetenv("TVX_GLCHECK_DELAY_MS");
    grmSetGlCheckWait(0);
    // "vulkan" was left by the last table case, while this run asked for pga. The comparison
    // therefore depends on the order of that table.
    EXPECT_EQ(value("graphics_engine"), "vulkan");
    EXPECT_EQ(restarts(), 0);
    // A missing program: no change, no restart.
    grmtest::resetHostCalls();
    std::filesystem::remove(testInstallDir() + "/QV-GLCheck");
    tvxtest::LogCapture log;
    perform({action("GlMode", {{"actionValue", "aga_gl"}})});
    // Restored at once, since the link is made once per suite and not per test.
    std::filesystem::create_symlink(TVX_GLCHECK, testInstallDir() + "/QV-GLCheck");
    EXPECT_TRUE(loggedPart(log, "xprocCreate failed for QV-GlCheck.exe"));
    EXPECT_EQ(value("graphics_engine"), "vulkan");
    EXPECT_EQ(restarts(), 0);
}

TEST_F(GrmActionTest, RestartMachineRunsShutdownAndTheWalkGoesOn) {
    perform({action("RestartMachine"), action("RestartTarvix")});
    // The shutdown is started without waiting for it, so its log is polled, 500 times 10 ms or
    // about 5 s at most.
    for (int i = 0; i < 500 && toolRuns(tools_.file("runs.log")).empty(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(toolRuns(tools_.file("runs.log")), std::vector<std::string>{"shutdown -r -t 0"});
    // The second action ran as well, so asking for a machine restart does not end the walk.
    EXPECT_EQ(restarts(), 1);
}

TEST_F(GrmActionTest, ChangeAndroidImageEndsTheWalk) {
    struct Case {
        // "primary" hands the request to the launcher, "secondary" opens the url, and an empty
        // option does neither, even with a valid url.
        const char* option;
        // Decides what the launcher is told: with "upgradeEngine" the message names the instance,
        // with "changeAndroidImage" that field is empty.
        const char* type;
        std::map<std::string, std::string> dictionary;
        std::vector<std::string> launcher;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"primary",
         "changeAndroidImage",
         {},
         {R"(Qelmora:{"event":"changeAndroidImage","data":{"package":"com.a","instance":""}})"},
         {}},
        {"primary",
         "upgradeEngine",
         {},
         {R"(Qelmora:{"event":"changeAndroidImage","data":{"package":"com.a","instance":"Pie64_2"}})"},
         {}},
        {"secondary", "changeAndroidImage", {{"url", "https://example.test/get"}}, {}, {"https://example.test/get"}},
        {"secondary", "changeAndroidImage", {{"url", "file:///etc/passwd"}}, {}, {}},
        {"secondary", "changeAndroidImage", {}, {}, {}},
        {"", "changeAndroidImage", {{"url", "https://example.test/get"}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.type);
        grmtest::resetHostCalls();
        // The restart placed behind it must not happen, even in the rows where nothing could be
        // opened.
        perform({action("ChangeAndroidImage", c.dictionary), action("RestartTarvix")}, false, c.option, c.type);
        EXPECT_EQ(grmtest::hostCalls().launcherArguments, c.launcher);
        EXPECT_EQ(grmtest::hostCalls().openedUrls, c.urls);
        EXPECT_EQ(restarts(), 0);
    }
}

TEST_F(GrmActionTest, UserBrowserOpensWebPagesOnly) {
    perform({action("UserBrowser", {{"click_action_value", "https://example.test/help"}}),
             action("UserBrowser", {{"click_action_value", "javascript:alert(1)"}}),
             action("UserBrowser", {{"click_action_value", "/usr/bin/xterm"}}), action("UserBrowser")});
    // The script, the local path and the action without a value are each passed over; only the
    // https address reaches the host.
    EXPECT_EQ(grmtest::hostCalls().openedUrls, std::vector<std::string>{"https://example.test/help"});
}

// --- DownloadFileAndExecute.

class GrmDownloadTest : public GrmActionTest {
protected:
    void SetUp() override {
        // Comes first, since it starts the guest and resets the context the download runs in.
        GrmActionTest::SetUp();
        // The folder is shared between tests, so an old setup.sh would falsify the checks on
        // whether a file was saved.
        std::filesystem::remove_all(grmDownloadFolder());
        out_ = tools_.file("installer.out");
        // The served script is the installer. The shell repeats the printf format for each
        // argument, so every argument appears in its own brackets, empty ones included.
        cldtest::setRule("/setup",
                         {200, QByteArray::fromStdString("#!/bin/sh\nprintf '[%s]' \"$@\" > " + out_ + "\n")});
        cldtest::setRule("/missing", {404, "no"});
    }
    // Runs the action and waits for its download to be handled (the installer's output, or a settled log).
    void download(const std::string& path, const std::string& fileName) {
        // Counted first, so that a request for the same path from an earlier case does not end the
        // wait.
        const size_t before = cldtest::requests().size();
        perform({action("DownloadFileAndExecute", {{"url", cldtest::base() + path}, {"fileName", fileName}})});
        cldtest::waitRequestTo(before, path);
    }
    bool waitFor(const std::string& file, std::chrono::milliseconds bound = 5s) {
        for (auto until = std::chrono::steady_clock::now() + bound; std::chrono::steady_clock::now() < until;) {
            // The shell creates the output file before printf writes into it, so existence alone
            // would be too early.
            if (std::filesystem::exists(file) && std::filesystem::file_size(file) > 0) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    std::string out_;
};

TEST_F(GrmDownloadTest, AVerifiedInstallerStartsWithItsArguments) {
    std::vector<std::filesystem::path> verified;
    grmSetPublisherVerifier([&verified](const std::filesystem::path& p) {
        verified.push_back(p);
        return true;
    });
    // The first word is the file name and the rest is split at every single blank. The two blanks
    // before /quiet therefore produce an empty argument, seen as [] below.
    download("/setup", "setup.sh /S  /quiet");
    ASSERT_TRUE(waitFor(out_));
    EXPECT_EQ(tvxtest::readFile(out_), "[/S][][/quiet]");
    // The verifier is asked exactly once, about the file as saved in the download folder.
    EXPECT_EQ(verified, std::vector<std::filesystem::path>{grmDownloadFolder() / "setup.sh"});
    // The download folder does not sit directly inside the folder that holds the engine's files.
    EXPECT_NE(grmDownloadFolder().parent_path(), std::filesystem::path(engineFile("x")).parent_path());
}

TEST_F(GrmDownloadTest, RefusalsStartNothing) {
    struct Case {
        const char* name;
        const char* path;
        const char* fileName;
        // True for the bad names and the failed download, so that those cases cannot pass merely
        // because verification refused.
        bool verifies;
        // An unverified file stays on disk and is just not started; in the other cases nothing is
        // saved.
        bool saved;
        const char* logged;
    } cases[] = {
        {"a folder part", "/setup", "../setup.sh /S", true, false, "not a plain file name"},
        {"a nested name", "/setup", "sub/setup.sh", true, false, "not a plain file name"},
        {"an empty name", "/setup", " /S", true, false, "not a plain file name"},
        {"an unverified file", "/setup", "setup.sh", false, true, "signature does not verify"},
        {"a failed download", "/missing", "setup.sh", true, false,
         "File Download failed for action downloadfileandexecute for package com.a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(grmDownloadFolder());
        // A local copy, captured by value, so the verifier does not depend on the table.
        const bool verifies = c.verifies;
        grmSetPublisherVerifier([verifies](const std::filesystem::path&) { return verifies; });
        tvxtest::LogCapture log;
        download(c.path, c.fileName);
        // The refusal is logged once the download has been handled, so the line is polled for up
        // to about 5 s.
        for (int i = 0; i < 500 && !loggedPart(log, c.logged); ++i) std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(loggedPart(log, c.logged)) << c.logged;
        EXPECT_EQ(std::filesystem::exists(grmDownloadFolder() / "setup.sh"), c.saved);
        // Gives an installer that was started by mistake time to write its output; checking at
        // once could miss it.
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(std::filesystem::exists(out_));
    }
    // Without an installed verifier nothing counts as the publisher's.
    grmSetPublisherVerifier(nullptr);
    EXPECT_FALSE(grmVerifyPublisher(grmDownloadFolder() / "setup.sh"));
}

}  // namespace
