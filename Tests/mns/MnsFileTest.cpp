// Saving event files and exporting: a failed write keeps the old file, a
// writer killed mid-save leaves the old or the new file whole, and the export
// form never names the macro or keeps merge steps.
#include <linux/capability.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "MnsTestSupport.h"
#include "mns/MnsMacroViewModel.h"

namespace mnstest {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;

// The list export reads: one row per name with the fixture's settings and no
// merge steps (merged parts are the list tests').
void listOf(std::initializer_list<const char*> names) {
    g_mns->macroViewModel = std::make_shared<MnsMacroViewModel>();
    for (const char* name : names) {
        std::shared_ptr<MnsMacroInfo> row = mnsConvertJsonObjToMacroInfo(object(dataFile("settings.json")));
        row->name = name;
        row->mergeConfigurations.clear();
        row->id = -1;
        g_mns->macroViewModel->addRow(row, -1);
    }
}

const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr ? "" : v;
}

// While alive this thread's file access obeys the permission bits, as for
// root too (its override of them is taken from this thread alone).
class PermissionBitsApply {
public:
    PermissionBitsApply() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, saved_, sizeof reduced);
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        syscall(SYS_capset, &header_, reduced);
    }
    ~PermissionBitsApply() { syscall(SYS_capset, &header_, saved_); }
    PermissionBitsApply(const PermissionBitsApply&) = delete;
    PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
};

std::unique_ptr<MnsMacro> keys(int count, int64_t step) {
    auto macro = std::make_unique<MnsMacro>();
    for (int i = 0; i < count; ++i) macro->events.push_back(std::make_unique<MnsKeyEvent>(i * step, 46, i % 2 ? 2 : 1));
    return macro;
}

TEST_F(MnsTest, SavingCreatesTheMacroFolder) {
    ASSERT_FALSE(fs::exists(macroFolder()));
    mnsSaveMacroToFile(keys(2, 250), "Two");
    EXPECT_EQ(mnsLoadMacroEvents("Two").size(), 2u);
    EXPECT_THAT(problems(log_), IsEmpty());
}

TEST_F(MnsTest, AFolderThatCannotBeWrittenKeepsTheOldFile) {
    listOf({"Old"});
    mnsSaveMacroToFile(keys(2, 250), "Old");
    const std::string before = tvxtest::readFile(eventFile("Old"));
    ASSERT_EQ(chmod(macroFolder().c_str(), 0555), 0);
    {
        PermissionBitsApply bits;
        log_.clear();
        mnsSaveMacroToFile(keys(5, 1), "Old");
        EXPECT_EQ(mnsConvertMacroToSingleFile("Old", macroFolder() + "/Export.json"), -1);
    }
    EXPECT_EQ(tvxtest::readFile(eventFile("Old")), before);
    EXPECT_FALSE(fs::exists(macroFolder() + "/Export.json"));
    std::vector<std::string> lines = problems(log_);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], HasSubstr("Failed in file open : "));
    EXPECT_EQ(lines[1], "mnsSaveMacroToFile: Failed to commit changes to file");
    EXPECT_THAT(lines[2], HasSubstr("Failed in file open : ")) << "export stops at the open";

    // A macro folder that cannot be made: said, and the save fails at its open.
    mnsSetMacroFolder(macroFolder() + "/Inner");
    {
        PermissionBitsApply bits;
        log_.clear();
        mnsSaveMacroToFile(keys(1, 1), "New");
    }
    lines = problems(log_);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Unable to create directory " + macroFolder() + "/Inner");
    EXPECT_THAT(lines[1], HasSubstr("Failed in file open : "));
    chmod(macroFolder().c_str(), 0755);
}

// The child side: saves the macro TVX_MNS_NAME in TVX_MNS_FOLDER over and over,
// 1,000 and 3,000 events in turn, until it is killed.
TEST(MnsChild, DISABLED_Role) {
    if (*env("TVX_MNS_FOLDER") == 0) GTEST_SKIP() << "runs only as a child of the save tests";
    mnsSetMacroFolder(env("TVX_MNS_FOLDER"));
    std::unique_ptr<MnsMacro> small = keys(1000, 10), large = keys(3000, 10);
    for (int i = 0;; ++i) mnsSaveMacroToFile(i % 2 ? large : small, env("TVX_MNS_NAME"));
}

TEST_F(MnsTest, AWriterKilledMidSaveLeavesTheOldOrTheNewFileWhole) {
    std::mt19937 random(20240506);
    for (int round = 0; round < 8; ++round) {
        mnsSaveMacroToFile(keys(1, 10), "Loop");
        const std::string first = tvxtest::readFile(eventFile("Loop"));
        pid_t pid = tvxtest::spawnSelf("MnsChild.DISABLED_Role", "TVX_MNS_",
                                       {"TVX_MNS_FOLDER=" + macroFolder(), "TVX_MNS_NAME=Loop"}, nullptr);
        ASSERT_GT(pid, 0);
        // Once the child is saving, somewhere in its loop.
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (tvxtest::readFile(eventFile("Loop")) == first && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
        log_.clear();
        const size_t count = mnsLoadMacroEvents("Loop").size();
        EXPECT_TRUE(count == 1000 || count == 3000) << count << " events in round " << round;
        EXPECT_THAT(problems(log_), IsEmpty()) << "round " << round;
    }
}

TEST_F(MnsTest, ExportWritesTheSingleFileFormWithoutNameOrMergeSteps) {
    listOf({"Farm run"});
    auto macro = std::make_unique<MnsMacro>();
    macro->events.push_back(std::make_unique<MnsKeyEvent>(0, 46, 1));
    macro->events.push_back(std::make_unique<MnsKeyEvent>(250, 46, 2));
    mnsSaveMacroToFile(macro, "Farm run");
    const std::string out = folder_.file("Farm run exported.json");
    ASSERT_EQ(mnsConvertMacroToSingleFile("Farm run", out), 0);
    EXPECT_EQ(tvxtest::readFile(out), dataFile("export.json"));
    EXPECT_THAT(problems(log_), IsEmpty());

    EXPECT_EQ(mnsConvertMacroToSingleFile("Farm run", folder_.file("no/such/folder/x.json")), -1);
    EXPECT_FALSE(fs::exists(folder_.file("no")));
}

}  // namespace
}  // namespace mnstest
