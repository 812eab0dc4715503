// Eight players on one host, on eight instances of the simulated engine in one
// installation: one player alone to Ready (its time and memory are the
// reference, and its CPU time to Ready the floor's unit), then eight started at
// once, each to Ready, then a tap on a tile of each home screen until its touch
// dot shows. Reported: whether all eight reached Ready; the last Ready against
// its floor, 8 x (one player's CPU time to Ready) / (the bench's CPUs), or one
// player's Ready when that is later (and against one player's Ready beside it);
// the eight's own CPU time to Ready against eight times one player's; the memory each added
// player costs (proportional set sizes, which share the libraries' pages out,
// beside the plain resident sizes); and how long after the last Ready the
// instance-state tracker lists all eight as Ready. The tracker is the real one,
// run by the bench as a ninth configured instance whose status mutex it holds
// and whose endpoint it serves, so every player sends it its state as it would
// to a peer player. For a closer look: TVX_BENCH_KEEP_LOG=<file> keeps the
// players' log, TVX_BENCH_SMAPS=<file> the memory map of the first of the eight.
#include <QCoreApplication>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "BenchTimeServer.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "guest/GuestBoot.h"
#include "ipc/Ipc.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"
#include "xpl/Xproc.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "BenchPlayers.h"
#include "XWindows.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 8;
constexpr int kFrameWidth = 1280, kFrameHeight = 720;  // the installer's frame size
// The instances: names of this machine's known image; the last is the bench's own.
const char* const kInstances[kPlayers] = {"Pie64_30", "Pie64_31", "Pie64_32", "Pie64_33",
                                          "Pie64_34", "Pie64_35", "Pie64_36", "Pie64_37"};
constexpr const char* kObserver = "Pie64_38";
// After the Ready steps, before memory is read: what a player loads just after them is in.
constexpr auto kSettle = 3s;

const tvxbench::PlayerSite* g_site = nullptr;
Display* g_display = nullptr;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string readLog() { return g_site->log(); }

// Whether a line of process `pid` holds `text` (a line is "<date> <time> <pid> <tid> ...").
bool pidLogged(const std::string& log, int pid, const char* text) {
    const std::string tag = " " + std::to_string(pid) + " ";
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        const size_t line = log.rfind('\n', at);
        const size_t start = line == std::string::npos ? 0 : line + 1;
        if (log.substr(start, at - start).find(tag) != std::string::npos) return true;
    }
    return false;
}

using tvxbench::cpuMs;
using tvxbench::median;
using tvxbench::Memory;
using tvxbench::memoryOf;

void endProcess(XprocHandle& h) { tvxbench::endPlayer(h); }

struct Player {
    const char* instance = nullptr;
    XprocHandle process;
    double readyS = -1;      // from the start of all
    double readyCpuMs = 0;   // the CPU time it had spent when its Ready line was seen
    double broadcastS = -1;  // when it told its peers it is Ready (state 2), at the end of the Ready steps
    bool steps = false;      // the Ready steps ran
};

bool start(Player& p) {
    return xprocCreate(&p.process, {std::string(TVX_PRODUCT_DIR) + "/QV-Player", "--instance", p.instance}) == 0;
}

// Until every player is Ready (its own "ready" line) and has run its Ready steps, or the bound.
void waitReady(std::vector<Player>& players, Clock::time_point started, Clock::time_point bound) {
    for (;;) {
        const std::string log = readLog();
        const double now = seconds(Clock::now() - started);
        bool all = true;
        for (Player& p : players) {
            if (p.readyS < 0 && pidLogged(log, p.process.pid, "Player state: ready")) {
                p.readyS = now;
                p.readyCpuMs = cpuMs(p.process.pid);
            }
            if (p.readyS >= 0 && p.broadcastS < 0 && pidLogged(log, p.process.pid, "csmBroadcastState: state = 2"))
                p.broadcastS = now;
            if (p.readyS >= 0 && !p.steps && pidLogged(log, p.process.pid, "Initializing effect ...")) p.steps = true;
            all = all && p.steps && p.broadcastS >= 0;
        }
        if (all || Clock::now() > bound) return;
        std::this_thread::sleep_for(10ms);
    }
}

// The tracker's view: how many of the players it lists as Ready.
int trackedReady() {
    int n = 0;
    for (const auto& [name, state] : csmGetInstanceStates())
        for (const char* instance : kInstances)
            if (name == instance && state == CSM_STATE_READY) ++n;
    return n;
}

// Raises the player's window, taps its first tile (green) and waits for the dot: ms, or -1.
double tapTile(const char* instance) {
    XSync(g_display, False);
    const Window main = tvxtest::findWindowByTitle(g_display, DefaultRootWindow(g_display), instance);
    const Window view = main != 0 ? tvxtest::largestMappedChild(g_display, main) : 0;
    XWindowAttributes a{};
    if (view == 0 || XGetWindowAttributes(g_display, view, &a) == 0) return -1;
    XRaiseWindow(g_display, main);
    int tile[4];
    guestHomeTileRect(kFrameWidth, kFrameHeight, 0, tile);
    // A quarter into the tile: its key's label sits at the centre, in the key-controls
    // overlay's window above the view, and would hide the dot from the view's pixels.
    const int x = (tile[0] + tile[2] / 4) * a.width / kFrameWidth,
              y = (tile[1] + tile[3] / 4) * a.height / kFrameHeight;
    tvxbench::pointAt(g_display, view, x, y);
    std::this_thread::sleep_for(50ms);
    const auto startTap = Clock::now();
    XTestFakeButtonEvent(g_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(g_display, 1, False, CurrentTime);
    XSync(g_display, False);
    while (Clock::now() < startTap + 10s) {
        if (tvxbench::touchDotAt(g_display, view, x, y)) return seconds(Clock::now() - startTap) * 1000;
        std::this_thread::sleep_for(2ms);
    }
    return -1;
}

// The busy and the total time (ms) of the CPUs this process may run on, since boot (/proc/stat).
struct CpuTimes {
    double busyMs = 0, totalMs = 0;
};
CpuTimes ownCpuTimes() {
    cpu_set_t own;
    CPU_ZERO(&own);
    sched_getaffinity(0, sizeof own, &own);
    CpuTimes t;
    std::ifstream in("/proc/stat");
    for (std::string line; std::getline(in, line);) {
        int cpu = -1;
        if (std::sscanf(line.c_str(), "cpu%d", &cpu) != 1 || cpu < 0 || !CPU_ISSET(cpu, &own)) continue;
        std::istringstream fields(line.substr(line.find(' ')));
        double v[8] = {};
        for (double& x : v) fields >> x;
        const double tick = 1000.0 / double(sysconf(_SC_CLK_TCK));
        const double idle = v[3] + v[4];  // idle, iowait
        double all = 0;
        for (double x : v) all += x;
        t.busyMs += (all - idle) * tick;
        t.totalMs += all * tick;
    }
    return t;
}

std::vector<double> g_oneReadyS;
std::vector<double> g_oneReadyCpuMs;
std::vector<Memory> g_oneMemory;
struct EightRun {
    int ready = 0;
    double lastReadyS = 0;
    double readyCpuMs = 0;  // the eight's CPU time to their Ready lines, together
    double lastBroadcastS = 0;
    double trackedAfterBroadcastS = 0;  // the state calls' way to the tracker (may be < 0: seen before the log line)
    double trackedAfterS = -1;  // from the last Ready to the tracker listing all eight; -1: not within the bound
    double pssKb = 0, rssKb = 0, privateDirtyKb = 0;
    int tapped = 0;
    double slowestTapMs = 0;
    // The bench's CPUs from the start until all had run their Ready steps: their capacity and the part of it that
    // any process (the players, the X server, the rest of the machine) ran on, in ms.
    double cpuCapacityMs = 0, cpuBusyMs = 0;
    double stepsCpuMs = 0;  // the eight's CPU time then
};
std::vector<EightRun> g_eight;

void BM_OnePlayerToReady(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<Player> one(1);
        one[0].instance = kInstances[0];
        const auto started = Clock::now();
        if (!start(one[0])) {
            state.SkipWithError("the player did not start");
            break;
        }
        waitReady(one, started, started + 90s);
        std::this_thread::sleep_for(kSettle);
        const Memory memory = memoryOf(one[0].process.pid);
        endProcess(one[0].process);
        if (!one[0].steps) {
            state.SkipWithError("the player did not become Ready");
            break;
        }
        state.SetIterationTime(one[0].readyS);
        g_oneReadyS.push_back(one[0].readyS);
        g_oneReadyCpuMs.push_back(one[0].readyCpuMs);
        g_oneMemory.push_back(memory);
    }
}

void BM_EightPlayersToReady(benchmark::State& state) {
    for (auto _ : state) {
        // The tracker first sees the players of the run before gone (its poll is once a second).
        for (const auto bound = Clock::now() + 10s; trackedReady() > 0 && Clock::now() < bound;)
            std::this_thread::sleep_for(20ms);
        std::vector<Player> players(kPlayers);
        const CpuTimes cpuBefore = ownCpuTimes();
        const auto started = Clock::now();
        for (int i = 0; i < kPlayers; ++i) {
            players[size_t(i)].instance = kInstances[i];
            if (!start(players[size_t(i)])) state.SkipWithError("a player did not start");
        }
        // The tracker is watched beside the log; the last Ready is known only once all are in.
        EightRun run;
        CpuTimes cpuAtSteps;
        std::thread watch([&] {
            waitReady(players, started, started + 180s);
            cpuAtSteps = ownCpuTimes();
            for (const Player& p : players) run.stepsCpuMs += cpuMs(p.process.pid);
        });
        double allTrackedS = -1;
        while (allTrackedS < 0 && Clock::now() < started + 185s) {
            if (trackedReady() == kPlayers) allTrackedS = seconds(Clock::now() - started);
            std::this_thread::sleep_for(2ms);
        }
        watch.join();
        // All eight at one moment, once every one has run its Ready steps: a player's
        // share of the common pages depends on how many map them then.
        std::this_thread::sleep_for(kSettle);
        for (const Player& p : players) {
            if (p.readyS < 0) continue;
            ++run.ready;
            run.lastReadyS = std::max(run.lastReadyS, p.readyS);
            run.readyCpuMs += p.readyCpuMs;
            run.lastBroadcastS = std::max(run.lastBroadcastS, p.broadcastS);
            const Memory m = memoryOf(p.process.pid);
            run.pssKb += m.pssKb;
            run.rssKb += m.rssKb;
            run.privateDirtyKb += m.privateDirtyKb;
        }
        run.cpuCapacityMs = cpuAtSteps.totalMs - cpuBefore.totalMs;
        run.cpuBusyMs = cpuAtSteps.busyMs - cpuBefore.busyMs;
        if (allTrackedS >= 0) {
            run.trackedAfterS = std::max(0.0, allTrackedS - run.lastReadyS);
            run.trackedAfterBroadcastS = allTrackedS - run.lastBroadcastS;
        }
        if (const char* dump = std::getenv("TVX_BENCH_SMAPS"))
            std::ofstream(dump) << std::ifstream("/proc/" + std::to_string(players[0].process.pid) + "/smaps").rdbuf();
        if (run.ready == kPlayers) {
            for (const Player& p : players) {
                const double ms = tapTile(p.instance);
                if (ms >= 0) ++run.tapped, run.slowestTapMs = std::max(run.slowestTapMs, ms);
            }
        }
        // A player that never became Ready: its last error line says why.
        const std::string log = readLog();
        for (const Player& p : players) {
            if (p.readyS >= 0) continue;
            const std::string tag = " " + std::to_string(p.process.pid) + " ";
            std::string why = "no error line";
            for (size_t at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1)) {
                const size_t end = log.find('\n', at);
                const std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
                if (line.find("] E: ") != std::string::npos) why = line.substr(line.find("] E: ") + 5);
            }
            std::fprintf(stderr, "%s (pid %d) did not become Ready: %s\n", p.instance, p.process.pid, why.c_str());
        }
        for (Player& p : players) endProcess(p.process);
        g_eight.push_back(run);
        if (run.ready != kPlayers) {
            state.SkipWithError("not every player became Ready");
            break;
        }
        state.SetIterationTime(run.lastReadyS);
    }
}

BENCHMARK(BM_OnePlayerToReady)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EightPlayersToReady)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

double loadAverage() {
    double l = 0;
    std::ifstream("/proc/loadavg") >> l;
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    const tvxbench::PlayerSite site(env);
    if (!site.ok()) return 1;
    g_site = &site;
    g_display = site.display();
    tvxtest::toleratePassingWindows();
    for (const char* instance : kInstances)
        if (!site.install(instance)) return 1;
    const std::string data = site.data();
    // Without an answer the guest's time call waits 3 s in every player.
    tvxbench::TimeServer timeServer;
    const bool timeServed = timeServer.start();
    std::ofstream conf(data + "/tarvix.conf", std::ios::app);
    if (timeServed) conf << "tvx.feature.ntp_server=\"127.0.0.1\"\n";
    conf << "tvx.instance." << kObserver << ".display_name=\"" << kObserver << "\"\n";
    conf.close();

    // The bench as the ninth instance: its status mutex held, its endpoint served, its tracker running.
    QCoreApplication app(argc, argv);
    if (confInit(data + "/tarvix.conf", false, false) != 0) {
        std::fprintf(stderr, "ERROR OCCURRED: the configuration did not load\n");
        return 1;
    }
    XmutexNamed status;
    status.init(utlGetGlobalObjectName(std::string("plr_") + kObserver + "_status"));
    status.lock();
    IpcServerThread* endpoint = nullptr;
    ipcServerInit(&endpoint, utlGetObjectName(std::string("plr_") + kObserver), csmDecode);
    csmInit(kObserver);

    env.run();
    if (const char* keep = std::getenv("TVX_BENCH_KEEP_LOG"))
        std::filesystem::copy_file(data + "/Logs/Player.log", keep, std::filesystem::copy_options::overwrite_existing);
    csmFini();
    ipcServerFini(endpoint);
    status.unlock();

    const auto verdict = [](bool ok) { return ok ? "ok" : "OVER"; };
    const double one = median(g_oneReadyS);
    std::vector<double> onePss, oneRss, onePrivateDirty;
    for (const Memory& m : g_oneMemory)
        onePss.push_back(m.pssKb), oneRss.push_back(m.rssKb), onePrivateDirty.push_back(m.privateDirtyKb);
    // The eight's floor: they cannot all be Ready before the CPUs have run eight
    // players' work to Ready, nor before one player alone is.
    cpu_set_t own;
    CPU_ZERO(&own);
    const int cpus = sched_getaffinity(0, sizeof own, &own) == 0 ? CPU_COUNT(&own) : 1;
    const double oneCpuS = median(g_oneReadyCpuMs) / 1000;
    const double floorS = std::max(kPlayers * oneCpuS / cpus, one);
    std::printf(
        "one player: Ready in %.0f ms (median of %zu; %s), its CPU time to Ready %.0f ms (p10 %.0f, p90 %.0f), after "
        "its Ready steps Pss %.0f MB, Rss %.0f MB\n",
        one * 1000, g_oneReadyS.size(),
        timeServed ? "the bench's time server answered the guests"
                   : "no time server: port 123 could not be bound, each guest's time call waits 3 s",
        oneCpuS * 1000, tvxbench::PairedSamples::percentile(g_oneReadyCpuMs, 0.1),
        tvxbench::PairedSamples::percentile(g_oneReadyCpuMs, 0.9), median(onePss) / 1024, median(oneRss) / 1024);
    std::printf("eight players' floor on %d CPUs: %.0f ms (the larger of %d x %.0f ms / %d and one player's Ready)\n",
                cpus, floorS * 1000, kPlayers, oneCpuS * 1000, cpus);
    for (size_t r = 0; r < g_eight.size(); ++r) {
        const EightRun& e = g_eight[r];
        const double ratio = one > 0 ? e.lastReadyS / one : 0;
        const double floorRatio = floorS > 0 ? e.lastReadyS / floorS : 0;
        const double addedMb = (e.pssKb - median(onePss)) / (kPlayers - 1) / 1024;
        std::printf("eight players, run %zu (load average %.1f):\n", r + 1, loadAverage());
        std::printf("  Ready: %d of %d %s\n", e.ready, kPlayers, verdict(e.ready == kPlayers));
        std::printf(
            "  last Ready %.0f ms, ratio to the floor %.2f %s (target <= 1.50); to one player's Ready %.2f; the "
            "eight's CPU time to Ready %.0f ms (%.2f x one player's each)\n",
            e.lastReadyS * 1000, floorRatio, verdict(floorRatio > 0 && floorRatio <= 1.5), ratio, e.readyCpuMs,
            oneCpuS > 0 ? e.readyCpuMs / kPlayers / (oneCpuS * 1000) : 0);
        if (e.cpuCapacityMs > 0)
            std::printf(
                "  the bench's %d CPUs until all had run their Ready steps: %.0f%% busy, the players' own share %.0f%% "
                "(the rest: the X server, the bench and the machine's other processes)\n",
                cpus, 100 * e.cpuBusyMs / e.cpuCapacityMs, 100 * e.stepsCpuMs / e.cpuCapacityMs);
        std::printf(
            "  memory per added player: Pss %.0f MB %s (target < 90 MB); Rss %.0f MB a player; private dirty %.0f "
            "MB a player (one alone %.0f MB)\n",
            addedMb, verdict(addedMb < 90), e.rssKb / kPlayers / 1024, e.privateDirtyKb / kPlayers / 1024,
            median(onePrivateDirty) / 1024);
        if (e.trackedAfterS >= 0)
            std::printf(
                "  the tracker listed all %d as Ready %.0f ms after the last Ready %s (target <= 1000 ms); the last "
                "player told its peers %.0f ms after the last Ready, the tracker had it %.0f ms after that\n",
                kPlayers, e.trackedAfterS * 1000, verdict(e.trackedAfterS <= 1.0),
                (e.lastBroadcastS - e.lastReadyS) * 1000, e.trackedAfterBroadcastS * 1000);
        else
            std::printf("  the tracker did not list all %d as Ready OVER\n", kPlayers);
        std::printf("  tile taps shown: %d of %d %s, the slowest in %.0f ms\n", e.tapped, kPlayers,
                    verdict(e.tapped == kPlayers), e.slowestTapMs);
    }
    return 0;
}
