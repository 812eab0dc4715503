// An uncontended take and release of a named mutex beside its floor, a bare
// flock/unlock pair on a lock file.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "xpl/Xpl.h"

namespace {

std::string g_dir;

void BM_FlockPair(benchmark::State& state) {
    std::string path = g_dir + "/raw.lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::flock(fd, LOCK_EX));
        benchmark::DoNotOptimize(::flock(fd, LOCK_UN));
    }
    ::close(fd);
}

bool initOrSkip(XmutexNamed& m, benchmark::State& state) {
    if (m.init("Global\\tvx_bench_vrd") == 0) return true;
    state.SkipWithError("init failed");
    return false;
}

void BM_NamedMutexLockUnlock(benchmark::State& state) {
    XmutexNamed m;
    if (!initOrSkip(m, state)) return;
    for (auto _ : state) {
        m.lock();
        m.unlock();
    }
}

void BM_NamedMutexTryLockUnlock(benchmark::State& state) {
    XmutexNamed m;
    if (!initOrSkip(m, state)) return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.try_lock());
        m.unlock();
    }
}

BENCHMARK(BM_FlockPair);
BENCHMARK(BM_NamedMutexLockUnlock);
BENCHMARK(BM_NamedMutexTryLockUnlock);

}  // namespace

int main(int argc, char** argv) {
    char tmpl[] = "/tmp/tvxbench-XXXXXX";
    g_dir = mkdtemp(tmpl);
    setenv("TVX_OBJECT_DIR", (g_dir + "/objects").c_str(), 1);
    xplInit(nullptr, g_dir + "/init.log", false);
    benchmark::Initialize(&argc, argv);
    tvxbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_NamedMutexLockUnlock", "BM_FlockPair", 2.0);
    reporter.printRatio("BM_NamedMutexTryLockUnlock", "BM_FlockPair", 2.0);
    std::filesystem::remove_all(g_dir);
    benchmark::Shutdown();
    return 0;
}
