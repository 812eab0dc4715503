// Package launch semaphores across player processes, the clean-up of stale
// files and the shared-memory objects. The other players are this test
// executable run in a role.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <QJsonDocument>

#include "ClbkFixture.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "grm/GrmContext.h"
#include "grm/GrmInt.h"
#include "kmm/Kmm.h"
#include "plr/Plr.h"
#include "plr/PlrGrmContext.h"
#include "plr/PlrLaunch.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"
#include "xpl/Xreg.h"

namespace {

using namespace tvxtest;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace bip = boost::interprocess;

// Made the way the rule operand makes it: opened or created with the rule's
// limit, then a count taken and given back at once.
void makeLaunchSemaphore(const std::string& package, uint32_t limit) {
    // The limit matters only when this call makes the semaphore. One that exists keeps its own
    // count, as the count rule test further down shows by raising a rule from 2 to 3.
    PlrNamedSemaphore semaphore(bip::open_or_create, plrPackageSemaphoreName(package), limit);
    // The post depends on the take having worked. With no count free, an unconditional post would
    // add a count that nobody gave back and let one player too many in.
    if (semaphore.tryWait()) semaphore.post();
}

// The counts left, taken and given back.
int countsLeft(const std::string& package) {
    // Opens without creating, so the semaphore must have been made before. Creating it here would
    // hide its absence from the test.
    PlrNamedSemaphore semaphore(bip::open_only, plrPackageSemaphoreName(package));
    // Takes counts until none is free, then gives back exactly that many. With a limit of 2 and
    // one count held by a child, n ends at 1. While the counts are taken another player's acquire
    // would fail, so call this only when no child is about to acquire.
    int n = 0;
    while (semaphore.tryWait()) ++n;
    for (int k = 0; k < n; ++k) semaphore.post();
    return n;
}

std::string interprocessDir() {
    std::string dir;
    plrGetInterprocessDir(dir);
    return dir;
}

// The child side: the player of instance "B". "hold <package>" takes the
// package's count, prints "held 1" (or "held 0"), and gives it back when a
// line "release" arrives on standard input.
TEST(PlrLaunchChild, DISABLED_Role) {
    // Without the role variable the test skips, so a run that includes disabled tests does not
    // stop here waiting for standard input.
    const char* role = std::getenv("TVX_PLR_ROLE");
    if (role == nullptr) GTEST_SKIP() << "runs only as a child of the launch tests";
    ASSERT_EQ(xplInit(nullptr, "", false), 0);
    const char* instance = std::getenv("TVX_PLR_INSTANCE");
    g_plr->instanceName = instance ? instance : "B";
    // The parent's plrIsOtherPlayerRunning() goes by this mutex, which is named after the
    // instance. It is locked before "held" is printed, so a parent that has read that line can
    // rely on the lock being in place.
    XmutexNamed lifetime;
    ASSERT_EQ(lifetime.init(utlGetGlobalObjectName("plr_" + g_plr->instanceName)), 0);
    lifetime.lock();
    plrAcquirePackageSemaphore(std::getenv("TVX_PLR_PACKAGE"));
    // The leading newline puts the answer at the start of a line whatever the test framework
    // printed before, as waitLine() compares from the line's start. std::endl flushes; output to a
    // pipe would otherwise stay in the buffer while the parent waits.
    std::cout << "\nheld " << int(g_plr->semaphoreHeld) << std::endl;
    // The loop ends at end of file, which the parent brings about by closing its end of the pipe
    // in finish(). Lines other than "release" are ignored.
    for (std::string line; std::getline(std::cin, line);)
        if (line == "release") {
            plrReleasePackageSemaphore();
            std::cout << "\nreleased" << std::endl;
        }
    lifetime.unlock();
}

// Runs this executable as a second player and talks to it over two pipes. A test waits for "held",
// may send "release", and then ends the child either in order with finish() or abruptly with
// kill(). The destructor kills a child that neither has reaped.
class Child {
public:
    explicit Child(const std::string& package, const std::string& instance = "B") {
        int in[2], out[2];
        // Close-on-exec keeps the parent's pipe ends out of the children. A child that inherited
        // the write end of its own or a sibling's standard input would keep that pipe open, and
        // finish() would wait for an end of file that does not come.
        EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The copies made by dup2 do not carry the close-on-exec flag, so descriptors 0 and 1 stay
        // open in the child while the originals close.
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        pid_ = spawnSelf("PlrLaunchChild.DISABLED_Role", "TVX_PLR_",
                         {"TVX_PLR_ROLE=hold", "TVX_PLR_PACKAGE=" + package, "TVX_PLR_INSTANCE=" + instance}, &actions);
        // Only a non-fatal check is possible in a constructor, so the object may exist without a
        // child. The destructor therefore tests pid_ first.
        EXPECT_GT(pid_, 0);
        // The child's two pipe ends are closed in the parent next. If out[1] stayed open here,
        // read() in waitLine() would not report end of file after the child's death.
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        // The names follow the child's view: in_ is the end written to reach its standard input,
        // out_ the end read to get its standard output.
        in_ = in[1];
        out_ = out[0];
    }
    ~Child() {
        ::close(in_);
        ::close(out_);
        // The test on pid_ matters beyond avoiding a second wait: a signal sent to pid -1 goes to
        // every process the user may signal.
        if (pid_ > 0) kill();
    }
    // Waits for a whole line that begins with `prefix`; the line, or "" after the timeout.
    std::string waitLine(const std::string& prefix) {
        // One deadline covers the whole call, so unrelated output from the child cannot keep
        // extending the wait.
        const auto until = std::chrono::steady_clock::now() + kLong;
        for (;;) {
            // Uses up complete lines before reading more. Lines without the prefix are dropped,
            // among them the framework's own output: from "\nheld 1\n" the empty line goes and
            // "held 1" is returned. What follows the match stays in the buffer for the next call.
            for (size_t nl; (nl = buffer_.find('\n')) != std::string::npos;) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                if (line.starts_with(prefix)) return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd p{out_, POLLIN, 0};
            // The remaining time is checked before poll() because a negative timeout would make it
            // wait without limit. A result of 0 is a timeout and a negative one an error; both
            // give "".
            if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0) return "";
            char chunk[512];
            ssize_t n = ::read(out_, chunk, sizeof chunk);
            // Zero bytes mean that the child has closed its output, usually by ending, so the wait
            // stops early instead of running to the deadline.
            if (n <= 0) return "";
            buffer_.append(chunk, size_t(n));
        }
    }
    // Adds the newline that the child's getline needs. For "release" that makes 8 bytes, and a
    // shorter write fails the check.
    void send(const std::string& line) {
        ASSERT_EQ(::write(in_, (line + "\n").data(), line.size() + 1), ssize_t(line.size() + 1));
    }
    // Ends the child in order: closing its standard input stops its read loop, and its exit status
    // is returned. A child ended by a signal gives -1, so a crash is not mistaken for success.
    int finish() {
        ::close(in_);
        // Forgets the descriptor, because its number may be reused and the destructor would then
        // close someone else's file.
        in_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // SIGKILL leaves the child no chance to give back its count or unlock its mutex, which is the
    // state a crashed player leaves. Waiting for it afterwards means that the process has ended by
    // the time the test goes on.
    void kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    // -1 stands for no child, or one already waited for.
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    // Output read but not yet returned. It lives across waitLine() calls because one read may
    // bring several lines or part of one.
    std::string buffer_;
};

class PlrLaunchTest : public PlrGuestTest {
protected:
    void SetUp() override {
        PlrGuestTest::SetUp();
        // Each test starts without objects of an earlier one in this process.
        fs::remove_all(interprocessDir());
        // A refused acquire sends a stop to the guest, so the tests need one that records calls.
        startGuest();
    }
};

// With a limit of 1 the child's count is the only one. This player is refused and has the app
// stopped, then succeeds as soon as the child has given the count back.
TEST_F(PlrLaunchTest, TheLimitHoldsAcrossPlayers) {
    makeLaunchSemaphore("com.game", 1);
    Child other("com.game");
    ASSERT_EQ(other.waitLine("held"), "held 1");

    log_->clear();
    plrAcquirePackageSemaphore("com.game");
    EXPECT_FALSE(g_plr->semaphoreHeld);
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR,
                               "Killing app since count exceeded to acquire package semaphore: plr_com.game_launch"));
    EXPECT_THAT(guestCalls(1), testing::ElementsAre("gcallStopAppRpc(com.game)"));

    other.send("release");
    // Waiting for the answer orders the two processes: the child prints it after its release, so
    // the acquire below cannot come too early.
    ASSERT_EQ(other.waitLine("released"), "released");
    EXPECT_EQ(other.finish(), 0);
    plrAcquirePackageSemaphore("com.game");
    EXPECT_TRUE(g_plr->semaphoreHeld);
    EXPECT_EQ(g_plr->semaphorePackage, "com.game");
    // One count made and one held leaves 0; the release brings it back to 1.
    EXPECT_EQ(countsLeft("com.game"), 0);
    plrReleasePackageSemaphore();
    EXPECT_EQ(countsLeft("com.game"), 1);
}

// The semaphore is a plain counter that does not know its holders, so a killed player's count
// stays taken. Recovery means deleting the file and letting the next rule make a new semaphore,
// and that is tied to no other player running.
TEST_F(PlrLaunchTest, ACountOfAKilledPlayerComesBackWithTheCleanUp) {
    makeLaunchSemaphore("com.game", 1);
    Child other("com.game");
    ASSERT_EQ(other.waitLine("held"), "held 1");
    EXPECT_TRUE(plrIsOtherPlayerRunning());
    other.kill();

    // The dead player's count is gone from the semaphore...
    plrAcquirePackageSemaphore("com.game");
    EXPECT_FALSE(g_plr->semaphoreHeld);
    EXPECT_THAT(guestCalls(1), testing::ElementsAre("gcallStopAppRpc(com.game)"));
    // ...until, with no other player running, the stale file goes and a rule
    // makes the semaphore anew.
    ASSERT_FALSE(plrIsOtherPlayerRunning());
    // The check before this call is part of the procedure. Deleting the file while a player still
    // held a count would let a new semaphore offer the full limit again.
    plrRemoveBoostInterprocessFiles();
    EXPECT_FALSE(fs::exists(plrGetInterprocessPath("plr_com.game_launch")));
    makeLaunchSemaphore("com.game", 1);
    plrAcquirePackageSemaphore("com.game");
    EXPECT_TRUE(g_plr->semaphoreHeld);
}

// In doubt the answer is "running", since a wrong "not running" would let the clean-up delete
// files in use.
TEST_F(PlrLaunchTest, ALifetimeMutexThatCannotBeOpenedCountsAsRunning) {
    ASSERT_FALSE(plrIsOtherPlayerRunning());
    std::string lockPath;
    ASSERT_EQ(xplObjectPath(utlGetGlobalObjectName("plr_B"), ".lock", &lockPath), 0);
    // The lock file has to go first, as a directory cannot be made where a file exists.
    fs::remove(lockPath);
    fs::create_directory(lockPath);  // opening it for writing fails, whoever the user is
    log_->clear();
    EXPECT_TRUE(plrIsOtherPlayerRunning());
    EXPECT_TRUE(log_->contains(
        XLOG_MODULE_PLR, "plrIsOtherPlayerRunning: the lifetime mutex of B cannot be opened; counted as running"));
    // The lock file lies outside the folder that SetUp() empties, so the test must remove its
    // directory itself or later tests would fail to lock.
    fs::remove(lockPath);
}

// A missing semaphore means that no rule limits the package. The acquire then logs and returns
// without a count, and unlike an exhausted semaphore it does not stop the app.
TEST_F(PlrLaunchTest, WithoutASemaphoreTheLaunchGoesOn) {
    log_->clear();
    plrAcquirePackageSemaphore("com.none");
    EXPECT_FALSE(g_plr->semaphoreHeld);
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Semaphore not present: com.none, No such file or directory"));
    // A file whose maker died before the semaphore was made counts as none.
    writeFile(plrGetInterprocessPath("plr_com.half_launch"), "xyz");
    plrAcquirePackageSemaphore("com.half");
    EXPECT_FALSE(g_plr->semaphoreHeld);
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Semaphore not present: com.half"));
    // The leftover file does not get in the way of making the semaphore: both counts are there.
    makeLaunchSemaphore("com.half", 2);
    EXPECT_EQ(countsLeft("com.half"), 2);

    gcallLaunchUrlRpc("u");  // the only guest call: nothing was stopped
    // A stop sent by one of the acquires would stand before this call in the list and break the
    // match.
    EXPECT_THAT(guestCalls(1), testing::ElementsAre("gcallLaunchUrlRpc(u)"));
}

TEST_F(PlrLaunchTest, ReleaseGivesBackOnlyAHeldCount) {
    {
        log_->clear();
        plrReleasePackageSemaphore();
        // The exact match shows that without a held count the release logs its own trace and
        // nothing more.
        EXPECT_THAT(log_->texts(XLOG_MODULE_PLR), testing::ElementsAre("plrReleasePackageSemaphore"));
    }
    makeLaunchSemaphore("com.game", 1);
    plrAcquirePackageSemaphore("com.game");
    ASSERT_TRUE(g_plr->semaphoreHeld);
    // Takes the semaphore away while its count is held, as a clean-up could, to see the release
    // cope with a missing file.
    ASSERT_TRUE(PlrNamedSemaphore::remove(plrPackageSemaphoreName("com.game")));
    log_->clear();
    plrReleasePackageSemaphore();
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Releasing semaphore: plr_com.game_launch"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Semaphore not present: com.game, No such file or directory"));
    // The flag is cleared even though nothing could be posted. A flag left set would make a later
    // acquire of this package believe that it still holds a count.
    EXPECT_FALSE(g_plr->semaphoreHeld);
    EXPECT_EQ(g_plr->semaphorePackage, "com.game");  // kept after the release
}

TEST_F(PlrLaunchTest, APlayerHoldsAtMostOneCount) {
    makeLaunchSemaphore("com.game", 2);
    makeLaunchSemaphore("com.other", 1);
    plrAcquirePackageSemaphore("com.game");
    plrAcquirePackageSemaphore("com.game");  // kept, not taken twice
    // 2 made less 1 held leaves 1; a second take would have left 0.
    EXPECT_EQ(countsLeft("com.game"), 1);
    plrAcquirePackageSemaphore("com.other");  // the first package's count goes back
    EXPECT_EQ(countsLeft("com.game"), 2);
    EXPECT_EQ(countsLeft("com.other"), 0);
    EXPECT_EQ(g_plr->semaphorePackage, "com.other");
}

TEST_F(PlrLaunchTest, PackageNamesStayInsideTheFolder) {
    const std::string dir = interprocessDir();
    for (const char* package : {"../../evil", "a/b", "..", "com.x\\y"}) {
        SCOPED_TRACE(package);
        const fs::path path = plrGetInterprocessPath(plrPackageSemaphoreName(package));
        // A separator left in the name would add a path component, and the parent would no longer
        // be the folder itself.
        EXPECT_EQ(path.parent_path(), fs::path(dir));
        // Goes through make, acquire and release as well, because the altered name must also work
        // as a file name and be the same each time.
        makeLaunchSemaphore(package, 1);
        plrAcquirePackageSemaphore(package);
        EXPECT_TRUE(g_plr->semaphoreHeld);
        plrReleasePackageSemaphore();
    }
    // The walk starts one level above the folder, so a file that landed beside it is found too.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(dir).parent_path()))
        if (entry.path().filename().string().find("evil_launch") != std::string::npos) {
            EXPECT_EQ(entry.path().parent_path(), fs::path(dir));
        }
}

TEST_F(PlrLaunchTest, TheCleanUpDeletesOnlyPlrFiles) {
    const fs::path dir = interprocessDir();
    fs::create_directories(dir / "sub");
    fs::create_directories(dir / "plr_folder");
    // Three of the five names begin with "plr_", at the top, in a plain sub-folder and in a folder
    // that has the prefix itself. The other two must survive.
    for (const char* name : {"plr_x_launch", "sub/plr_y_launch", "plr_folder/plr_z", "TvxShm_1_vrd", "sub/other"})
        writeFile((dir / name).string(), "x");
    plrRemoveBoostInterprocessFiles();
    EXPECT_FALSE(fs::exists(dir / "plr_x_launch"));
    EXPECT_FALSE(fs::exists(dir / "sub/plr_y_launch"));
    EXPECT_FALSE(fs::exists(dir / "plr_folder/plr_z"));
    // The prefix selects files only; a folder that has it is searched but kept.
    EXPECT_TRUE(fs::is_directory(dir / "plr_folder"));
    EXPECT_TRUE(fs::exists(dir / "TvxShm_1_vrd"));
    EXPECT_TRUE(fs::exists(dir / "sub/other"));
    // The lifetime mutexes' lock files beside the folder are never touched.
    std::string lock;
    ASSERT_EQ(xplObjectPath(utlGetGlobalObjectName("plr_A"), ".lock", &lock), 0);
    XmutexNamed lifetime;
    ASSERT_EQ(lifetime.init(utlGetGlobalObjectName("plr_A")), 0);
    plrRemoveBoostInterprocessFiles();
    EXPECT_TRUE(fs::exists(lock));
}

TEST_F(PlrLaunchTest, ASharedMemoryObjectIsMadeAnewZeroed) {
    const std::string name = "TvxShm_5.21.0.1_vrd";
    plrCreateSharedMemoryObject(name);
    const std::string path = plrGetInterprocessPath(name);
    // The length is given because a literal of zero bytes would count as an empty string. The
    // write below passes 4 for the same reason: otherwise it would stop after the first byte.
    EXPECT_EQ(readFile(path), std::string(4, '\0'));
    writeFile(path, std::string("\x07\0\0\0", 4));
    // The object now holds a nonzero byte, so zeros afterwards show that it was replaced and not
    // just opened.
    plrCreateSharedMemoryObject(name);
    EXPECT_EQ(readFile(path), std::string(4, '\0'));
    // A failure is logged, not thrown.
    log_->clear();
    fs::remove(path);
    fs::create_directory(path);
    plrCreateSharedMemoryObject(name);
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "failed to create shared memory object: sharedMemoryName " + name));
}

}  // namespace

namespace {

// Builds the requirements for one package with one rule: fewer than `count` running instances. The
// limit is a string in the JSON, so 2 becomes "rightOperand": "2". The window is what
// grmEvaluateRules() returns when the rule refuses.
std::string countRules(int count) {
    const std::string window =
        R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "dontShowOption": false, "buttons": []})";
    return R"([{"pkgName": "com.count", "RuleSets": [{"description": "d", "ruleId": "limit", "rules": [{"expressions": [)"
           R"({"contextJson": "", "leftOperand": "AppRunningCountAcrossInstances", "rightOperand": ")" +
           std::to_string(count) + R"(", "operator": "LessThan"}]}], "messageWindow": )" + window + "}]}]";
}

int installRules(const std::string& requirements) {
    QJsonDocument t = QJsonDocument::fromJson("{}");
    QJsonDocument r = QJsonDocument::fromJson(QByteArray::fromStdString(requirements));
    return grmUpdate(&t, &r);
}

}  // namespace

TEST_F(PlrLaunchTest, ACountRuleRefusesWhenOtherPlayersHoldEveryCount) {
    ASSERT_EQ(confSetCurrentInstance("A"), 0);
    PlrGrmContext context;
    // The context is a local object passed by address, so it is unset at the end of the test
    // before it goes out of scope.
    grmSetContext(&context);
    ASSERT_EQ(installRules(countRules(2)), 0);
    // The first evaluation makes the semaphore with the rule's count.
    EXPECT_EQ(grmEvaluateRules("com.count", "0"), nullptr);
    EXPECT_TRUE(grmNeedsPackageSemaphore("com.count"));
    EXPECT_EQ(countsLeft("com.count"), 2);

    // The children get different instance names because each one locks the lifetime mutex of its
    // instance until it ends.
    Child first("com.count", "B"), second("com.count", "C");
    ASSERT_EQ(first.waitLine("held"), "held 1");
    ASSERT_EQ(second.waitLine("held"), "held 1");
    std::shared_ptr<const GrmMessageWindow> window = grmEvaluateRules("com.count", "0");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->instanceCountRuleMatched);
    EXPECT_EQ(countsLeft("com.count"), 0);  // the probe gives back what it took

    // The semaphore keeps its count whoever runs (the instance tracker need not know the two
    // players): a count given back is free again, and a rule with another count changes nothing.
    first.send("release");
    ASSERT_EQ(first.waitLine("released"), "released");
    EXPECT_EQ(grmEvaluateRules("com.count", "0"), nullptr);
    // Of 2 counts one came back and the second child still holds the other, so 1 is left. It stays
    // 1 after the rule for 3 below, where a new semaphore would show 3.
    EXPECT_EQ(countsLeft("com.count"), 1);
    ASSERT_EQ(installRules(countRules(3)), 0);
    EXPECT_EQ(grmEvaluateRules("com.count", "0"), nullptr);
    EXPECT_EQ(countsLeft("com.count"), 1);
    second.kill();
    grmSetContext(nullptr);
}

// "Conf" keys the store would refuse (its getters end the process for them) leave their rule out,
// with the player's own context and configuration store.
TEST_F(PlrLaunchTest, ConfOperandsWithKeysTheStoreRefusesAreLeftOut) {
    ASSERT_EQ(confSetCurrentInstance("A"), 0);
    PlrGrmContext context;
    grmSetContext(&context);
    const std::string window =
        R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "dontShowOption": false, "buttons": []})";
    std::string sets;
    int n = 0;
    for (const char* key :
         {"tvx.instance.{instance}.locale", "foo.locale", "tvx.first_app_launched", "tvx.instance.x{instance}.dpi"}) {
        // Puts a comma before each set but the first and numbers the rules r1 to r4. The key gets
        // escaped quotes, so that contextJson itself contains a JSON string.
        sets += std::string(sets.empty() ? "" : ",") + R"({"description": "d", "ruleId": "r)" + std::to_string(++n) +
                R"(", "rules": [{"expressions": [{"contextJson": "\")" + key +
                R"(\"", "leftOperand": "Conf", "rightOperand": "x", "operator": "NotEqual"}]}], "messageWindow": )" +
                window + "}";
    }
    log_->clear();
    ASSERT_EQ(installRules(R"([{"pkgName": "com.conf", "RuleSets": [)" + sets + "]}]"), 0);
    EXPECT_EQ(grmEvaluateRules("com.conf", "0"), nullptr);
    // The placeholder was replaced by the current instance A before the key was refused. In
    // "x{instance}" below, where it is only part of a segment, it stays as written.
    EXPECT_TRUE(log_->contains(XLOG_MODULE_GRM, "Undefined expression type in Conf for GRM tvx.instance.A.locale"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_GRM, "Undefined expression type in Conf for GRM foo.locale"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_GRM, "Undefined expression type in Conf for GRM tvx.first_app_launched"));
    EXPECT_TRUE(
        log_->contains(XLOG_MODULE_GRM, "Undefined expression type in Conf for GRM tvx.instance.x{instance}.dpi"));
    grmSetContext(nullptr);
}

TEST_F(PlrLaunchTest, ThePlayersContextReadsTheRegistryAndKeyMapFiles) {
    // "Tarvix_vrd" gives "vrd" and "Tarvix_a_b" gives "b", the part after the last underscore.
    // "Tarvix_nover", whose version is empty, and "Other_q", which lacks the prefix, add nothing
    // to the list.
    const std::pair<const char*, const char*> keys[] = {
        {"Tarvix_vrd", "5.1"}, {"TarvixGP", "1"},    {"TarvixInstaller_x", "1"}, {"Tarvix", "4"},
        {"Tarvix_a_b", "2"},   {"Tarvix_nover", ""}, {"Other_q", "1"},
    };
    for (auto [key, version] : keys)
        ASSERT_TRUE(xregSetString(WIN_HKEY_LOCAL_MACHINE, std::string("SOFTWARE\\") + key, "Version", version));
    ASSERT_TRUE(xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_sub\\deeper", "Version", "1"));
    // Sub-keys come in the store's order; one without "Version" of its own is skipped.
    std::vector<std::string> oems = grmInstalledOems();
    EXPECT_THAT(oems, testing::ElementsAre("kzb", "b", "vrd")) << testing::PrintToString(oems);

    // The key maps' folder is in the data folder.
    const std::string data = testRoot() + "/data";
    fs::create_directories(data);
    ASSERT_TRUE(xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data));
    PlrGrmContext context;
    EXPECT_FALSE(context.customKeyMapExists("../../escape"));
    // The same question is asked again once the file exists, so the file alone makes the
    // difference.
    EXPECT_FALSE(context.customKeyMapExists("com.keys"));
    const fs::path file = kmmUserCfgPath("com.keys");
    fs::create_directories(file.parent_path());
    tvxtest::writeFile(file.string(), "{}");
    EXPECT_TRUE(context.customKeyMapExists("com.keys"));
    // -1 is the answer for a package without a cached version.
    EXPECT_EQ(context.appVersionCode("com.not.cached"), -1);
}
