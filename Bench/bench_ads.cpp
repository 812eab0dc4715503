// The interstitial placement's two hot paths, each beside its floor:
//  - the rotation's findNext and current over 20 servers x weight 5 x 1,000
//    creatives against reading the 20 creative counts once (target <= 3x: no
//    list is copied per call), findNext also with its info line filtered out;
//  - canShowAd (its one commit per launch) while three other processes commit
//    the same configuration file, against one commit of one key under the same
//    load (target <= 1.5x; p99 of both reported).
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "xpl/Xlog.h"

// The camera's host interface, which the player's guest-call handlers bring.
int plrGetOrientation() { return 0; }

namespace {

class ListServer : public IPlrAdServer {
public:
    ListServer() : IPlrAdServer(boost::json::object{{"ad_provider", "list"}, {"weight", 5}}) {}
    void fetch() override {}
    void onImpression(std::shared_ptr<IPlrCreative>) override {}
};

std::vector<std::shared_ptr<IPlrAdServer>>& servers() {
    static std::vector<std::shared_ptr<IPlrAdServer>> list = [] {
        std::vector<std::shared_ptr<IPlrAdServer>> out;
        for (int s = 0; s < 20; ++s) {
            auto server = std::make_shared<ListServer>();
            std::vector<std::shared_ptr<IPlrCreative>> creatives;
            for (int c = 0; c < 1000; ++c) {
                auto creative = std::make_shared<IPlrCreative>();
                creative->name = "com.ad." + std::to_string(s) + "." + std::to_string(c);
                creatives.push_back(creative);
            }
            server->appendCreatives(creatives);
            out.push_back(server);
        }
        return out;
    }();
    return list;
}

void BM_CountsFloor(benchmark::State& state) {
    for (auto _ : state) {
        size_t total = 0;
        for (const auto& s : servers()) total += s->creativeCount();
        benchmark::DoNotOptimize(total);
    }
}

void BM_FindNext(benchmark::State& state) {
    IncrementalBehavior rotation;
    for (auto _ : state) benchmark::DoNotOptimize(rotation.findNext(servers(), {}));
}

// The same with the player's info lines filtered out: the rotation's own walk, without the
// "Next ad fetched" line each call writes (one write() into the log, microseconds against a
// floor of a hundred nanoseconds).
void BM_FindNextUnlogged(benchmark::State& state) {
    IncrementalBehavior rotation;
    xlogSetLevels("PLR:W");
    for (auto _ : state) benchmark::DoNotOptimize(rotation.findNext(servers(), {}));
    xlogSetLevels("PLR:I");
}

// The logged walk and its floor in alternating blocks of 100 calls.
void BM_FindNextPaired(benchmark::State& state) {
    IncrementalBehavior rotation;
    tvxbench::runPaired(
        state, [&] { benchmark::DoNotOptimize(rotation.findNext(servers(), {})); },
        [] {
            size_t total = 0;
            for (const auto& s : servers()) total += s->creativeCount();
            benchmark::DoNotOptimize(total);
        },
        100);
}

void BM_Current(benchmark::State& state) {
    IncrementalBehavior rotation;
    for (int i = 0; i < 77777; ++i) rotation.findNext(servers(), {});  // deep into the slots
    for (auto _ : state) benchmark::DoNotOptimize(rotation.current(servers()));
}

double p99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
}
double g_commitP99 = 0, g_canShowP99 = 0;

template <typename Step>
void timed(benchmark::State& state, double* p99Out, Step step) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    *p99Out = p99(ms);
    state.counters["p99_ms"] = *p99Out;
}

void BM_CommitOneKeyFloor(benchmark::State& state) {
    int i = 0;
    timed(state, &g_commitP99, [&] {
        confSetInstanceString("ads_display_time", std::to_string(++i));
        confCommit();
    });
}

void BM_CanShowAd(benchmark::State& state) {
    auto ads = std::make_shared<InterstitialAds>(boost::json::array{"*"}, boost::json::array{}, 3, 0);
    timed(state, &g_canShowP99, [&] { benchmark::DoNotOptimize(ads->canShowAd("com.game")); });
}

BENCHMARK(BM_CountsFloor);
BENCHMARK(BM_FindNext);
BENCHMARK(BM_FindNextUnlogged);
BENCHMARK(BM_FindNextPaired)->Iterations(3000);
BENCHMARK(BM_Current);
BENCHMARK(BM_CommitOneKeyFloor)->UseRealTime();
BENCHMARK(BM_CanShowAd)->UseRealTime();

// Another process of the product committing its own key of the same file until the bench ends.
[[noreturn]] void committer(const std::string& path, int n) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (confInit(path, false, false) != 0 || confSetCurrentInstance("Other" + std::to_string(n)) != 0) _exit(1);
    for (int i = 0;; ++i) {
        confSetInstanceI32("app_launch_count", i);
        confCommit();
    }
}

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    const std::string path = env.file("tarvix.conf");
    std::ofstream(path) << "tvx.instance.Pie64.display_name=\"Pie64\"\n";
    std::vector<pid_t> others;
    for (int n = 0; n < 3; ++n) {
        const pid_t pid = fork();
        if (pid == 0) committer(path, n);
        if (pid > 0) others.push_back(pid);
    }
    QCoreApplication app(argc, argv);
    if (confInit(path, false, false) != 0 || confSetCurrentInstance("Pie64") != 0) return 1;
    plrBackendSetClock([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 0)); });
    servers();
    tvxbench::RatioReporter& reporter = env.run();
    for (pid_t pid : others) kill(pid, SIGTERM);
    for (pid_t pid : others) waitpid(pid, nullptr, 0);
    reporter.printRatio("BM_FindNext", "BM_CountsFloor", 3.0);
    reporter.printRatio("BM_FindNextUnlogged", "BM_CountsFloor", 3.0);
    reporter.printPairedRatio("BM_FindNextPaired/iterations:3000", 3.0);
    reporter.printRatio("BM_Current", "BM_CountsFloor", 3.0);
    reporter.printRatio("BM_CanShowAd/real_time", "BM_CommitOneKeyFloor/real_time", 1.5);
    std::printf("p99 under three committing processes: canShowAd %.2f ms, one-key commit %.2f ms\n", g_canShowP99,
                g_commitP99);
    return 0;
}
