#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <type_traits>
#include <vector>

#include "InstallDir.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "utl/Utl.h"

namespace {

namespace fs = std::filesystem;
using tvxtest::TempDir;

// A copy of sleep under `name`, started for 30 seconds.
XprocHandle startSleeper(const std::string& path) {
    fs::copy_file("/bin/sleep", path, fs::copy_options::overwrite_existing);
    XprocHandle h;
    EXPECT_EQ(xprocCreate(&h, {path, "30"}), 0);
    return h;
}

bool endsWithin(XprocHandle* h, int64_t ms) { return xprocWait(h, nullptr, ms) == 0; }

TEST(UtlProc, KillsEveryProgramNamedLikeTheEngineService) {
    EXPECT_EQ(utlKillKvrtSvc(), 0) << "nothing to end";
    TempDir dir;
    XprocHandle service = startSleeper(dir.file("KvrtSVC"));
    XprocHandle lookalike = startSleeper(dir.file("tvxtestKvrtSVCx"));
    XprocHandle other = startSleeper(dir.file("kvrtsvc-lower"));
    EXPECT_EQ(utlKillKvrtSvc(), 0);
    EXPECT_TRUE(endsWithin(&service, 5000));
    EXPECT_TRUE(endsWithin(&lookalike, 5000)) << "a name that merely contains it is ended too";
    EXPECT_FALSE(endsWithin(&other, 100)) << "the match is case-sensitive";
    xprocKill(&other, 0);
    EXPECT_TRUE(endsWithin(&other, 5000));
}

TEST(UtlProc, TrimsOnlyTheInstallationsProcesses) {
    static_assert(std::is_same_v<decltype(utlTrimMemoryAllProcs()), int64_t>,
                  "working-set sums above 2 GiB must not wrap");
    TempDir elsewhere;
    const std::string helper = testInstallDir() + "/QV-Helper";
    XprocHandle ours = startSleeper(helper);
    XprocHandle foreign = startSleeper(elsewhere.file("QV-Helper"));
    // Until the children have exec'ed they still run the test binary.
    for (int i = 0; i < 200 && fs::read_symlink("/proc/" + std::to_string(ours.pid) + "/exe").string() != helper; ++i)
        usleep(10000);
    {
        tvxtest::LogCapture log;
        utlTrimMemoryAllProcs();
        EXPECT_TRUE(
            log.contains(XLOG_MODULE_UTL, "Trimming memory for process " + std::to_string(ours.pid) + ":" + helper));
        EXPECT_FALSE(log.contains(XLOG_MODULE_UTL, "Trimming memory for process " + std::to_string(foreign.pid) + ":"));
    }
    for (XprocHandle* h : {&ours, &foreign}) {
        xprocKill(h, 0);
        xprocWait(h, nullptr, 5000);
    }
    std::filesystem::remove(helper);
}

TEST(UtlProc, NothingToTrim) {
    testInstallDir();
    tvxtest::LogCapture log;
    EXPECT_EQ(utlTrimMemoryAllProcs(), 0);
    EXPECT_FALSE(log.contains(XLOG_MODULE_UTL, "Trimming memory"));
}

namespace benchmarkless {
// Keeps the compiler from dropping an allocation it could prove unused.
inline void keep(void* p) { asm volatile("" : : "r"(p) : "memory"); }
}  // namespace benchmarkless

int64_t residentBytes() {
    std::ifstream in("/proc/self/statm");
    int64_t size = 0, resident = 0;
    in >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(UtlProc, TrimWorkingSetGivesBackFreedHeap) {
#ifdef TVX_UNDER_SANITIZER
    GTEST_SKIP() << "the sanitizers' allocators keep freed blocks to themselves";
#endif
    // Freed small blocks below a live one stay resident until trimmed.
    const int64_t start = residentBytes();
    std::vector<char*> blocks;
    for (int i = 0; i < 16384; ++i) {
        blocks.push_back(static_cast<char*>(malloc(4000)));
        std::memset(blocks.back(), 1, 4000);
        benchmarkless::keep(blocks.back());
    }
    // The last block stays: it sits on the heap's top and keeps it from shrinking.
    char* pin = blocks.back();
    blocks.pop_back();
    for (char* b : blocks) free(b);
    const int64_t before = residentBytes();
    ASSERT_GT(before, start + 48 * 1024 * 1024) << "the freed blocks are still resident";
    EXPECT_EQ(utlTrimWorkingSet(), 0);
    EXPECT_LT(residentBytes(), before - 32 * 1024 * 1024);
    free(pin);
}

}  // namespace
