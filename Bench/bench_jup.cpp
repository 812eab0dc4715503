// The user identifier that texture maps, filters and effects ask for on the
// renderer's thread, beside copying a 32-character text under a mutex: the
// identifier is cached, so a call costs no MD5.
#include <mutex>
#include <string>

#include "BenchSupport.h"
#include "jup/Jup.h"

namespace {

std::mutex g_mutex;
const std::string g_text(32, 'A');

void BM_CopyUnderMutex(benchmark::State& state) {
    for (auto _ : state) {
        std::string copy;
        {
            std::lock_guard lock(g_mutex);
            copy = g_text;
        }
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_IdHash(benchmark::State& state) {
    for (auto _ : state) {
        std::string hash = jupUserGetIdHash();
        benchmark::DoNotOptimize(hash.data());
    }
}

BENCHMARK(BM_CopyUnderMutex);
BENCHMARK(BM_IdHash);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    jupUserSet("bench-user", "");
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_IdHash", "BM_CopyUnderMutex", 2.0);
    return 0;
}
