// The player process from outside as a shell user meets it: the command line's
// help, version and errors, a start without an installation, and the session's
// end and "please quit" signals, which take the stop path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "PlayerRun.h"
#include "PrivateXServer.h"

namespace {

using namespace e2e;
using testing::HasSubstr;

struct Outcome {
    int code = -1;
    std::string out, err;
};

// The player run to its end through the shell, its two outputs kept.
Outcome runPlayer(const std::string& args, const std::string& env = "") {
    tvxtest::TempDir dir;
    const std::string command = env + " QT_QPA_PLATFORM=offscreen timeout 60 '" + TVX_PRODUCT_DIR + "/QV-Player' " +
                                args + " >'" + dir.file("out") + "' 2>'" + dir.file("err") + "' </dev/null";
    Outcome run;
    const int status = std::system(command.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = tvxtest::readFile(dir.file("out"));
    run.err = tvxtest::readFile(dir.file("err"));
    return run;
}

class PlayerProcess : public testing::Test {
protected:
    Installation install_;
};

TEST_F(PlayerProcess, HelpVersionAndBadOptionsPrintAndExitWithoutStarting) {
    const Outcome help = runPlayer("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("--instance <instance>"));
    EXPECT_THAT(help.out, HasSubstr("--version"));
    // Each option with its line, not its name again; Qt's own options only with --help-all.
    EXPECT_THAT(help.out, testing::ContainsRegex("--instance <instance> +Name of the instance to run"));
    EXPECT_THAT(help.out, testing::ContainsRegex("--hidden +Run without showing the player window"));
    EXPECT_THAT(help.out, testing::Not(testing::ContainsRegex("--cmd <cmd> +cmd\n")));
    EXPECT_THAT(help.out, testing::Not(HasSubstr("--platform")));
    const Outcome all = runPlayer("--help-all");
    EXPECT_EQ(all.code, 0);
    EXPECT_THAT(all.out, testing::ContainsRegex("--instance <instance> +Name of the instance to run"));
    EXPECT_THAT(all.out, HasSubstr("--platform <platformName[:options]>"));
    EXPECT_THAT(all.out, HasSubstr("--qwindowgeometry <geometry>"));

    const Outcome version = runPlayer("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_THAT(version.out, testing::MatchesRegex("QV-Player [0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+\n"));

    const Outcome bad = runPlayer("--instance Pie64 --bogus");
    EXPECT_EQ(bad.code, 1);
    EXPECT_THAT(bad.err, HasSubstr("QV-Player: Unknown option 'bogus'.\n"));
    EXPECT_EQ(bad.out, "");

    const std::string log = install_.log();
    EXPECT_THAT(log, testing::Not(HasSubstr("Initializing cld ..."))) << "nothing started";
    EXPECT_THAT(log, testing::Not(HasSubstr("VM Session id")));
}

TEST_F(PlayerProcess, WithoutAnInstallationItSaysWhatIsMissingAndHowToInstall) {
    tvxtest::TempDir empty;
    const std::string registry = empty.file("registry.json");
    for (const char* args : {"--help", "--instance Pie64"}) {
        SCOPED_TRACE(args);
        const Outcome run = runPlayer(args, "TVX_REGISTRY_FILE='" + registry + "'");
        EXPECT_EQ(run.code, 78) << "an exit code, not an abort";
        EXPECT_THAT(run.err, HasSubstr("QV-Player: no installation found: the registry store " + registry));
        EXPECT_THAT(run.err, HasSubstr("\"InstallDir\" and \"UserDefinedDir\""));
        EXPECT_THAT(run.err, HasSubstr("scripts/installer"));
        EXPECT_THAT(run.err, testing::Not(HasSubstr("FATAL")));
    }
}

// A stop signal stops the machine the way the window's close does: the guest
// powers off, the locks are released and the next start finds none abandoned.
TEST_F(PlayerProcess, StopSignalsTakeTheStopPath) {
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty());
    const std::vector<std::string> env = {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb"};
    int readyCount = 0;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        Player player({"--instance", "Pie64"}, env);
        ASSERT_TRUE(player.started());
        ++readyCount;
        // Up and settled: the launcher's first frame went to the renderer (a stop
        // in the middle of the boot's last steps is another test's matter).
        const auto end = std::chrono::steady_clock::now() + kBootBound;
        auto seen = [this](const std::string& text) {
            const std::string log = install_.log();
            size_t n = 0;
            for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
            return n;
        };
        while ((seen("createContext: context 1 ") < size_t(readyCount) ||
                seen("Player state: ready") < size_t(readyCount)) &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(100ms);
        ASSERT_EQ(seen("Player state: ready"), size_t(readyCount)) << install_.log();
        std::this_thread::sleep_for(1500ms);
        ASSERT_EQ(::kill(player.pid(), signal), 0);
        EXPECT_EQ(player.waitExit(), 0);
        const std::string log = install_.log();
        EXPECT_THAT(log,
                    HasSubstr(std::string("plrOnStopSignal: SIG") + sigabbrev_np(signal) + ": stopping the player"));
        EXPECT_THAT(log, HasSubstr(std::string("reason SIG") + sigabbrev_np(signal)));
    }
    const std::string log = install_.log();
    size_t powered = 0, released = 0;
    for (size_t at = log.find("VM is powered off"); at != std::string::npos; at = log.find("VM is powered off", at + 1))
        ++powered;
    for (size_t at = log.find("Releasing global instance lock"); at != std::string::npos;
         at = log.find("Releasing global instance lock", at + 1))
        ++released;
    EXPECT_EQ(powered, 3u) << log;
    EXPECT_EQ(released, 3u);
    EXPECT_THAT(log, testing::Not(HasSubstr("was abandoned"))) << "every lock was released by its owner";
}

// A stop the moment the player turns ready meets the boot's last steps still
// running on the guest-call worker: the teardown waits for them, and the player
// ends cleanly each time.
TEST_F(PlayerProcess, StopAtReadyAtOnceEndsCleanly) {
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty());
    const std::vector<std::string> env = {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb"};
    auto count = [this](const std::string& text) {
        const std::string log = install_.log();
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    };
    for (size_t run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        Player player({"--instance", "Pie64"}, env);
        ASSERT_TRUE(player.started());
        const auto end = std::chrono::steady_clock::now() + kBootBound;
        while (count("Player state: ready") < run && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(10ms);
        ASSERT_EQ(count("Player state: ready"), run) << install_.log();
        ASSERT_EQ(::kill(player.pid(), SIGTERM), 0);
        EXPECT_EQ(player.waitExit(), 0) << install_.log();
    }
    EXPECT_EQ(count("Player state : Exiting err: 0"), 3u);
    EXPECT_EQ(count("hcallFini: the guest-call worker has stopped"), 3u);
}

// The X server going away under a running player: Qt ends the process from
// inside its event loop, or Xlib from the renderer's thread, and the player leaves at once with its reason logged
// instead of running its static destructors under its own threads.
TEST_F(PlayerProcess, LosingTheDisplayEndsThePlayerAtOnce) {
    std::optional<tvxtest::PrivateXServer> server(std::in_place, "1920x1200x24");
    ASSERT_FALSE(server->display().empty());
    Player player({"--instance", "Pie64"}, {"DISPLAY=" + server->display(), "QT_QPA_PLATFORM=xcb"});
    ASSERT_TRUE(player.started());
    ASSERT_TRUE(install_.waitLog("Player state: ready")) << install_.log();
    server.reset();
    EXPECT_EQ(player.waitExit(), 1) << install_.log();
    // Qt's event loop or the renderer's presenting thread, whichever meets it first.
    EXPECT_THAT(install_.log(), HasSubstr("(the display connection was lost)"));
}

}  // namespace
