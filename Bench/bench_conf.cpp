// The configuration store's two hot paths, each beside its floor: a commit of
// the whole property set with ten instances against writing and renaming the
// same bytes (both fsync), and a typed per-instance read against a plain map lookup.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "xpl/Xpl.h"

namespace {

// Both are set in main before the benchmarks run, since the floors read the file at g_path.
std::string g_dir;
std::string g_path;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_WriteRenameFloor(benchmark::State& state) {
    // Read before the timed loop, so only the write, the syncs and the rename are measured.
    const std::string bytes = readAll(g_path);
    const std::string target = g_dir + "/floor.conf";
    const std::string temp = target + "-temp";
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), target.c_str());
        // Syncing the directory makes the rename itself durable; the file's own fsync covers only
        // its contents.
        int dir = ::open(g_dir.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dir);
        ::close(dir);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_Commit(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        // The counter goes up before each call, so every commit carries a value different from the
        // previous iteration's.
        confSetInstanceI32("app_launch_count", ++i);
        if (confCommit() != 0) state.SkipWithError("commit failed");
    }
}

void BM_MapLookupFloor(benchmark::State& state) {
    std::map<std::string, std::string> values;
    std::istringstream in(readAll(g_path));
    for (std::string l; std::getline(in, l);) {
        size_t eq = l.find('=');
        // Expects key="value" lines and strips the quotes: for tvx.token="abc", eq is 9 and the
        // size 15, so the value is the 3 characters from index 11.
        values.emplace(l.substr(0, eq), l.substr(eq + 2, l.size() - eq - 3));
    }
    // The same property that BM_GetInstanceI32 reads while Instance5 is current. It must be in the
    // file, because the loop dereferences the iterator without checking it.
    const std::string key = "tvx.instance.Instance5.fb_width";
    for (auto _ : state) {
        auto it = values.find(key);
        benchmark::DoNotOptimize(it->second.data());
    }
    state.counters["entries"] = static_cast<double>(values.size());
}

void BM_GetInstanceI32(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(confGetInstanceI32("fb_width"));
}

// Time blocked in fsync is not CPU time, so wall time is compared. This also adds the /real_time
// suffix that main's printRatio names need.
BENCHMARK(BM_WriteRenameFloor)->UseRealTime();
BENCHMARK(BM_Commit)->UseRealTime();
BENCHMARK(BM_MapLookupFloor);
BENCHMARK(BM_GetInstanceI32);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    g_dir = env.dir();
    g_path = env.file("tarvix.conf");
    std::ofstream(g_path).close();
    if (confInit(g_path, false, false) != 0) return 1;
    for (int i = 0; i < 10; ++i) {
        std::string inst = "tvx.instance.Instance" + std::to_string(i) + ".";
        confSetI32(inst + "fb_width", 1920);
        confSetI32(inst + "fb_height", 1080);
        confSetString(inst + "token", "account-token-of-instance-" + std::to_string(i));
    }
    confSetString("tvx.token", "the-global-account-token");
    // The commit has to come before the run: the floors take their bytes and entries from the
    // file, not from the store.
    if (confCommit() != 0 || confSetCurrentInstance("Instance5") != 0) return 1;

    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_Commit/real_time", "BM_WriteRenameFloor/real_time", 2.0);
    reporter.printRatio("BM_GetInstanceI32", "BM_MapLookupFloor", 10.0);
    double get = reporter.timeOf("BM_GetInstanceI32");
    // A negative time is taken as no result, and the line is left out.
    if (get >= 0) std::printf("confGetInstanceI32 = %.1f ns (target <= 500 ns) %s\n", get, get <= 500 ? "ok" : "OVER");
    return 0;
}
