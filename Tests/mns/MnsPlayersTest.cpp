// Several players at once on the macro folder they share: four that record fifty
// macros each into one MetaData.json, and eight that append to MacroLogs.json. Each
// player is a process of its own; the files are read while they write.
#include <sys/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "MnsListTestSupport.h"
#include "mns/MnsLog.h"

namespace mnstest {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Together that makes 4 * 50 = 200 macros and 8 * 12 = 96 log entries, the totals the parent
// checks.
constexpr int kSavers = 4, kSaves = 50, kLoggers = 8, kEntries = 12;

// An unset variable reads as empty, since building a std::string from a null pointer is undefined.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Waits for the players, reading `file` meanwhile: each read that finds it must be one whole
// JSON object. The number of such reads.
int watch(std::vector<pid_t> players, const std::string& file) {
    int reads = 0;
    const auto until = std::chrono::steady_clock::now() + 240s;
    while (!players.empty() && std::chrono::steady_clock::now() < until) {
        const std::string text = tvxtest::readFile(file);
        // An empty text is passed over, neither failed nor counted: the file need not exist until
        // a player has first saved.
        if (!text.empty()) {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
            EXPECT_TRUE(error.error == QJsonParseError::NoError && doc.isObject()) << "a cut read of " << file;
            reads++;
        }
        for (auto it = players.begin(); it != players.end();) {
            int status = 0;
            // With WNOHANG, waitpid returns 0 while the player runs and its pid once it has ended.
            // An ended player is erased at once, as its pid must not be waited for again.
            if (waitpid(*it, &status, WNOHANG) == *it) {
                // A player killed by a signal fails here as well as one whose own assertions
                // failed, because gtest then exits with a nonzero status.
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a player failed: " << status;
                it = players.erase(it);
            } else {
                ++it;
            }
        }
        std::this_thread::sleep_for(2ms);
    }
    // Whoever is left at the deadline is killed and then reaped, so that no player goes on writing
    // into the folder during later cases.
    for (pid_t pid : players) {
        ADD_FAILURE() << "a player still runs";
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return reads;
}

// Starts `count` copies of this test program, each running just the disabled child test for
// `role`, so "Logger" runs MnsPlayersChild.DISABLED_Logger. The folder and the player's number,
// from 0, travel in the environment.
std::vector<pid_t> spawn(const char* role, int count, const std::string& folder) {
    std::vector<pid_t> out;
    for (int k = 0; k < count; ++k) {
        const pid_t pid =
            tvxtest::spawnSelf(std::string("MnsPlayersChild.DISABLED_") + role, "TVX_MNS_",
                               {"TVX_MNS_FOLDER=" + folder, "TVX_MNS_PLAYER=" + std::to_string(k)}, nullptr);
        EXPECT_GT(pid, 0);
        // A failed pid must not get into the list: waitpid(-1) would reap some other child, and
        // kill(-1) would signal every process this user may signal.
        if (pid > 0) out.push_back(pid);
    }
    return out;
}

class MnsPlayersTest : public MnsListTest {};

TEST_F(MnsPlayersTest, FourPlayersRecordingIntoOneMetaDataLoseAndRepeatNothing) {
    fs::create_directories(macroFolder());
    const int reads = watch(spawn("Recorder", kSavers, macroFolder()), macroFolder() + "/MetaData.json");
    // At least one read must have met the file while players were running, or the check for cut
    // reads would have proved nothing.
    EXPECT_GT(reads, 0);
    fresh();
    ASSERT_TRUE(model_->populate());
    flushPosted();
    // Multisets, so that a macro listed twice differs from one listed once; a plain set would hide
    // the repeat.
    std::multiset<std::string> listed;
    for (const auto& row : model_->rows()) listed.insert(row->name.toStdString());
    std::multiset<std::string> expected;
    // The names run from "P0 0" to "P3 49", in the format the Recorder child gives them.
    for (int k = 0; k < kSavers; ++k)
        for (int i = 0; i < kSaves; ++i) expected.insert("P" + std::to_string(k) + " " + std::to_string(i));
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(treeProblems(true), "");
}

TEST_F(MnsPlayersTest, EightPlayersAppendingToTheLogLoseAndRepeatNothing) {
    fs::create_directories(macroFolder());
    const int reads = watch(spawn("Logger", kLoggers, macroFolder()), macroFolder() + "/MacroLogs.json");
    EXPECT_GT(reads, 0);
    const QJsonArray logs =
        object(tvxtest::readFile(macroFolder() + "/MacroLogs.json")).value(QLatin1String("Logs")).toArray();
    std::map<int, std::vector<int>> byPlayer;
    std::multiset<std::string> seen;
    for (const QJsonValue& v : logs) {
        const QString activity = v.toObject().value(QLatin1String("Activity")).toString();
        seen.insert(activity.toStdString());
        // An activity such as "w3-7" loses its first letter and splits into player 3 and entry 7.
        // The size check keeps the two indexes below within range.
        const QStringList parts = activity.mid(1).split('-');
        ASSERT_EQ(parts.size(), 2) << activity.toStdString();
        byPlayer[parts[0].toInt()].push_back(parts[1].toInt());
    }
    EXPECT_EQ(logs.size(), kLoggers * kEntries);
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), seen.size()) << "an entry written twice";
    // Newest first: each player's entries in its own order.
    for (const auto& [k, sequence] : byPlayer) {
        ASSERT_EQ(sequence.size(), size_t(kEntries)) << "player " << k;
        // With twelve entries, index 0 must hold number 11 and index 11 number 0. Entries of other
        // players may lie in between, since only the order within one player is fixed.
        for (size_t i = 0; i < sequence.size(); ++i) EXPECT_EQ(sequence[i], kEntries - 1 - int(i)) << "player " << k;
    }
}

// A player recording TVX_MNS_PLAYER's fifty macros into the folder, each saved as a recording is.
TEST(MnsPlayersChild, DISABLED_Recorder) {
    const std::string folder = env("TVX_MNS_FOLDER");
    // Disabled tests can still be asked for by hand; without a folder from a parent there is
    // nothing to share, so the child skips.
    if (folder.empty()) GTEST_SKIP() << "runs only as a player of the players tests";
    tvxtest::qtApp();
    const std::string conf = tvxtest::testRoot() + "/player.conf";
    tvxtest::writeFile(conf, "");
    ASSERT_EQ(confInit(conf, false, false), 0);
    confSetString("tvx.startup_macro", "");
    mnsSetMacroFolder(folder);
    g_mns->macroViewModel = std::make_shared<MnsMacroViewModel>();
    g_mns->macroViewModel->populate();
    flushPosted();
    for (int i = 0; i < kSaves; ++i) {
        auto info = std::make_shared<MnsMacroInfo>();
        // The player's number keeps names distinct across processes: player 2's seventh save is
        // "P2 6".
        info->name = QString("P%1 %2").arg(QString::fromStdString(env("TVX_MNS_PLAYER"))).arg(i);
        info->isNew = true;
        info->id = -1;
        g_mns->macroViewModel->addRow(info, -1);
        mnsSaveToMacroMetaData(info);
        // Work posted by one save is run before the next macro is added, as the child has no
        // running event loop.
        flushPosted();
    }
}

// A player appending its twelve entries to the log.
TEST(MnsPlayersChild, DISABLED_Logger) {
    const std::string folder = env("TVX_MNS_FOLDER");
    if (folder.empty()) GTEST_SKIP() << "runs only as a player of the players tests";
    tvxtest::qtApp();
    mnsSetMacroFolder(folder);
    // An empty list of instances keeps the entries independent of whatever players happen to run
    // on the machine.
    mnsSetInstanceStatesForTest([] { return std::vector<std::pair<std::string, int>>{}; });
    for (int i = 0; i < kEntries; ++i) {
        const MnsLogEntry e{QDateTime::currentDateTime(),
                            QString("w%1-%2").arg(QString::fromStdString(env("TVX_MNS_PLAYER"))).arg(i), "X", 0, true};
        // One per entry, shared by all attempts at writing it.
        MnsLogWrite write;
        // The lock's 2 s can run out on a loaded machine: such a write is tried again.
        bool written = false;
        // A retry must not follow a write that did get through; the parent's check for repeated
        // entries would show it. Even with every attempt waiting out the lock, 12 * 5 * 2 s = 120
        // s stays below the 240 s that watch allows.
        for (int attempt = 0; attempt < 5 && !written; ++attempt) written = mnsWriteMacroLog(e, false, &write);
        ASSERT_TRUE(written);
    }
}

}  // namespace
}  // namespace mnstest
