// An uncontended take and release of a named mutex beside its floor, a bare
// flock/unlock pair on a lock file.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "BenchSupport.h"
#include "xpl/Xpl.h"

namespace {

// Compares lock and try_lock of XmutexNamed, each paired with unlock, with flock on a file. One
// thread runs each pair, so nothing here contends for the lock. main sets g_dir before env.run(),
// because BM_FlockPair builds its path from it.
std::string g_dir;

void BM_FlockPair(benchmark::State& state) {
    std::string path = g_dir + "/raw.lock";
    // Opened once before the loop, so only the two flock calls are timed.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::flock(fd, LOCK_EX));
        benchmark::DoNotOptimize(::flock(fd, LOCK_UN));
    }
    ::close(fd);
}

// On failure the state is already marked as skipped; the caller must return before its timing loop
// and must not lock the mutex.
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
    tvxbench::BenchEnv env(&argc, argv);
    g_dir = env.dir();
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_NamedMutexLockUnlock", "BM_FlockPair", 2.0);
    reporter.printRatio("BM_NamedMutexTryLockUnlock", "BM_FlockPair", 2.0);
    return 0;
}
