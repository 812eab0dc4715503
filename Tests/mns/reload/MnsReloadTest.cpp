// Instance A saves its macro list; instance B, another process with its own
// tracker and player endpoint, gets call 2018, reloads on its GUI thread and
// lists A's macro, or, while a macro plays there, waits for the playback to end.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "ipc/Ipc.h"
#include "mns/Mns.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"
#include "plr/PlrIpc.h"
#include "utl/UtlDirs.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr ? "" : v;
}

void touch(const std::string& path) { tvxtest::writeFile(path, "1"); }

// Only the file's existence counts, not its content, so touch() can write any text as the signal
// between the two processes.
bool waitForFile(const std::string& path, std::chrono::milliseconds timeout = 20s) {
    return tvxtest::pumpUntil([&] { return fs::exists(path); }, timeout);
}

// One player of the configuration: the store, the tracker, the endpoint with
// the player's decoder, and the macro list read from the shared folder.
class Player {
public:
    // The folder is set before populate() reads the macro list from it. The endpoint's name comes
    // from the instance, "plr_A" or "plr_B", so two players of one configuration do not collide.
    Player(const std::string& conf, const std::string& folder, const std::string& instance) {
        tvxtest::qtApp();
        EXPECT_EQ(confInit(conf, false, false), 0);
        confSetCurrentInstance(instance);
        mnsSetMacroFolder(folder);
        EXPECT_EQ(csmInit(instance), 0);
        EXPECT_EQ(ipcServerInit(&server_, utlGetObjectName("plr_" + instance), plrDecodeAll, plrReplyLength), 0);
        g_mns->macroViewModel = std::make_shared<MnsMacroViewModel>();
        g_mns->macroViewModel->populate();
    }
    ~Player() {
        ipcServerFini(server_);
        csmFini();
        confDiscard();
    }

private:
    IpcServerThread* server_ = nullptr;
};

// An index at or past rowCount() means that the name was not found; a missing model counts as not
// listed too.
bool lists(const char* name) {
    const auto& model = g_mns->macroViewModel;
    return model && model->rowOfName(std::string(name)) < model->rowCount();
}

// Instance B: ready, then the reload (deferred first while "playing").
TEST(MnsReloadChild, DISABLED_InstanceB) {
    // The parent starts this disabled case by name with TVX_RELOAD_DIR set. Run by hand without
    // it, the case skips instead of building paths from an empty folder name.
    if (*env("TVX_RELOAD_DIR") == 0) GTEST_SKIP() << "runs only as a child of the reload tests";
    const std::string dir = env("TVX_RELOAD_DIR");
    Player b(dir + "/tarvix.conf", dir + "/UserScripts", "B");
    const bool playing = std::string(env("TVX_RELOAD_PLAYING")) == "1";
    // This must come before the ready file is written: A saves as soon as it sees that file, and a
    // notice arriving earlier than this state would not be deferred.
    if (playing) {
        XplLock lock(g_mns->mutex);
        g_mns->macroState = MNS_MACRO_PLAYING;
    }
    tvxtest::LogCapture log;
    touch(dir + "/ready");
    if (playing) {
        ASSERT_TRUE(tvxtest::pumpUntil(
            [] {
                XplLock lock(g_mns->mutex);
                return g_mns->reloadPending;
            },
            20s));
        // The predicate never holds, so events run for the full 200 ms and a reload queued by
        // mistake would show in the next check.
        tvxtest::pumpUntil([] { return false; }, 200ms);
        EXPECT_FALSE(lists("FromA")) << "no reload while the macro plays";
        EXPECT_TRUE(log.contains(XLOG_MODULE_MNS, "mnsOnMetaDataModified returned"));
        {
            XplLock lock(g_mns->mutex);
            g_mns->macroState = MNS_MACRO_STOPPED;
        }
        // The end of playback, on the playback thread, with the record it played.
        auto played = std::make_shared<MnsMacroInfo>();
        played->name = "FromA";
        // The join ends the call before the wait below, but the reload itself runs on this thread,
        // so the macro is listed only after more pumping.
        std::thread([played] { mnsOnMetaDataModified(played); }).join();
    }
    ASSERT_TRUE(tvxtest::pumpUntil([] { return lists("FromA"); }, 20s));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "plrMnsOnAnyMacroChangedClbk"));
    {
        XplLock lock(g_mns->mutex);
        EXPECT_FALSE(g_mns->reloadPending);
    }
    if (playing) {
        EXPECT_EQ(g_mns->macroViewModel->rows()[0]->order, 1);
    }
}

class MnsReload : public testing::TestWithParam<bool> {};

TEST_P(MnsReload, ASaveInOneInstanceReloadsTheOther) {
    tvxtest::TempDir dir;
    const std::string root = dir.path();
    fs::create_directories(root + "/UserScripts");
    tvxtest::writeFile(root + "/tarvix.conf", "tvx.instance.A.dpi=\"240\"\ntvx.instance.B.dpi=\"240\"\n");
    // The folder and the configuration exist before the child starts, because its Player reads
    // both while it is constructed.
    const pid_t child = tvxtest::spawnSelf(
        "MnsReloadChild.DISABLED_InstanceB", "TVX_RELOAD_",
        {"TVX_RELOAD_DIR=" + root, std::string("TVX_RELOAD_PLAYING=") + (GetParam() ? "1" : "0")}, nullptr);
    ASSERT_GT(child, 0);
    {
        Player a(root + "/tarvix.conf", root + "/UserScripts", "A");
        ASSERT_TRUE(waitForFile(root + "/ready"));
        auto item = std::make_shared<MnsMacroInfo>();
        item->name = "FromA";
        item->id = -1;
        g_mns->macroViewModel->addRow(item, -1);
        mnsSaveToMacroMetaData(item);
        int status = -1;
        // WNOHANG lets A go on handling events while B works. B may use its 20 s limit twice when
        // it plays, so 60 s leaves room for its start and exit.
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, 60s));
        // gtest exits with a nonzero code after a failed check, so a failure in B fails this case
        // too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "instance B: " << status;
        g_mns->macroViewModel.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(WhilePlayingOrNot, MnsReload, testing::Bool());

}  // namespace
