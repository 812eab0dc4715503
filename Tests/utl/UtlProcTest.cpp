#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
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

// In a thread of its own (an arena of its own, as the cloud thread's): a 16 MiB block freed, then 8 MiB
// blocks made and freed. The arenas' free bytes that stay afterwards.
size_t keptFreeAfterLargeBlocks() {
    size_t kept = 0;
    std::thread([&] {
        const size_t before = mallinfo2().fordblks;
        char* reply = static_cast<char*>(malloc(16 << 20));
        std::memset(reply, 1, 16 << 20);
        benchmarkless::keep(reply);
        free(reply);
        for (int i = 0; i < 4; ++i) {
            char* copy = static_cast<char*>(malloc(8 << 20));
            std::memset(copy, 1, 8 << 20);
            benchmarkless::keep(copy);
            free(copy);
        }
        const size_t after = mallinfo2().fordblks;
        kept = after > before ? after - before : 0;
    }).join();
    return kept;
}

TEST(UtlProc, ArenasGiveBackLargeBlocksAfterALargerOne) {
#ifdef TVX_UNDER_SANITIZER
    GTEST_SKIP() << "the sanitizers' allocators keep freed blocks to themselves";
#endif
    // Each in a fresh process of its own: the thresholds are the whole process's and only rise, and the
    // arenas of the tests before would hold their own free blocks.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(keptFreeAfterLargeBlocks() >= (8 << 20) ? 0 : 1), testing::ExitedWithCode(0), "")
        << "without the limit an arena keeps the freed 8 MiB (the fixture shows the retention)";
    EXPECT_EXIT(
        {
            utlLimitHeapRetention();
            std::_Exit(keptFreeAfterLargeBlocks() < (1 << 20) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << "with it nothing of them stays free in the arenas";
}

// The arenas the C library holds while `threads` threads each keep a block.
size_t arenasWithThreads(int threads) {
    std::mutex m;
    std::condition_variable cv;
    int holding = 0;
    bool done = false;
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&] {
            void* block = malloc(4096);
            benchmarkless::keep(block);
            std::unique_lock lock(m);
            ++holding;
            cv.notify_all();
            cv.wait(lock, [&] { return done; });
            free(block);
        });
    size_t arenas = 0;
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return holding == threads; });
        char* text = nullptr;
        size_t size = 0;
        FILE* out = open_memstream(&text, &size);
        malloc_info(0, out);
        std::fclose(out);
        for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at) ++arenas;
        std::free(text);
        done = true;
        cv.notify_all();
    }
    for (std::thread& t : pool) t.join();
    return arenas;
}

TEST(UtlProc, ThreadsShareAFewArenas) {
#ifdef TVX_UNDER_SANITIZER
    GTEST_SKIP() << "the sanitizers' allocators have no arenas of glibc's";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(arenasWithThreads(16) > 4 ? 0 : 1), testing::ExitedWithCode(0), "")
        << "without the limit threads that allocate at once get arenas of their own";
    EXPECT_EXIT(
        {
            utlLimitHeapRetention();
            std::_Exit(arenasWithThreads(16) <= 4 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << "with it they share four at the most";
}

}  // namespace
