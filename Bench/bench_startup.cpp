// The player's start on a private X server: process start to the first frame of
// its window (the boot screen in the player's frame), in rounds beside three
// floors, each run once a round in an order that turns round every other round
// so that the load meets them alike: the scene floor (the player's first frame
// without the player: the same top bar, side bar and boot screen QML on the
// toolkit's start-up, the web engine initialised at the player's step; the
// ratio the target is on), the boot-screen floor (the boot screen alone with the
// theme and fonts) and a bare Qt Quick window. Then process start to the state
// Ready on the simulated guest, each run paired with a run of the scene floor:
// the player's proportional set size (smaps_rollup) at the Ready line, once the
// Ready steps have run (they end with the effect set-up, after the working-set
// trim the default memory mode asks for) and 3 s later (the row's value: the
// trim's low point does not last) against the floor's at its first frame and 3 s
// later, and the CPU time the player spent to Ready. Then, in a
// running player at the home screen, an XTest click until the guest's input
// agent has the touch (its stamp) and until the touch dot shows under the
// pointer in the window, beside a raw XTest click on a window of the bench's own
// (the floor), quiet and with every other CPU busy (p50 and p99 reported, and
// the player's CPU time per click, which the load does not change). The guest
// asks for the time while it boots and waits up to 3 s for a time server: the
// bench answers on the loopback's port 123 when it may bind there.
// TVX_BENCH_SMAPS_DIR=<folder> keeps the smaps of each memory sample there,
// TVX_BENCH_KEEP_LOG=<file> the players' log, and TVX_BENCH_THREADS=1 prints
// each thread's CPU time at a first frame.
#include <QGuiApplication>
#include <QQuickWindow>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "BenchSupport.h"
#include "BenchTimeServer.h"
#include "StartupBootFloor.h"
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

std::string g_self;
// Per program and moment: each run's seconds, and the memory it was measured with.
std::map<std::string, std::vector<double>> g_seconds;
std::map<std::string, std::vector<tvxbench::Memory>> g_memory;
// Per program: its CPU time (all threads) at each first frame, in ms.
std::map<std::string, std::vector<double>> g_cpuMs;
// The player's CPU time at each Ready line.
std::vector<double> g_readyCpuMs;
const tvxbench::PlayerSite* g_site = nullptr;
std::string g_data;
Display* g_display = nullptr;

// Windows come and go while the tree is walked: their errors are expected.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

bool painted(Window w, int x, int y) {
    XImage* image = XGetImage(g_display, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) != 0;
}

// Until the window titled `title` is mapped and its top row and right edge are
// drawn (the root is black); false after the bound.
bool waitFirstFrame(const char* title, Clock::time_point end) {
    while (Clock::now() < end) {
        XSync(g_display, False);
        if (Window w = tvxtest::findWindowByTitle(g_display, DefaultRootWindow(g_display), title)) {
            XWindowAttributes a;
            if (XGetWindowAttributes(g_display, w, &a) != 0 && a.map_state == IsViewable && a.width > 20 &&
                painted(w, a.width / 2, 8) && painted(w, a.width - 8, a.height / 2))
                return true;
        }
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

std::string readLog() { return g_site->log(); }

size_t countLines(const char* text) {
    const std::string log = readLog();
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}
size_t countReady() { return countLines("Player state: ready"); }
// The last of the steps the first Ready runs.
size_t countReadySteps() { return countLines("Initializing effect ..."); }

// With TVX_BENCH_SMAPS_DIR, the process's smaps as <dir>/<key>-<n>.smaps.
void keepSmaps(int pid, const std::string& key) {
    const char* dir = std::getenv("TVX_BENCH_SMAPS_DIR");
    if (dir == nullptr) return;
    static std::map<std::string, int> counts;
    const std::string path = std::string(dir) + "/" + key + "-" + std::to_string(counts[key]++) + ".smaps";
    std::ofstream(path) << std::ifstream("/proc/" + std::to_string(pid) + "/smaps").rdbuf();
}

// With TVX_BENCH_THREADS, each thread's name and CPU time (ms) on standard error.
void keepThreads(int pid, const std::string& key) {
    if (std::getenv("TVX_BENCH_THREADS") == nullptr) return;
    std::string line = key + ":";
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        const double ms = tvxbench::statCpuMs((task.path() / "stat").string());
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (ms > 0) line += " " + task.path().filename().string() + "/" + name + "=" + std::to_string(int(ms));
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

using tvxbench::cpuMs;
using tvxbench::median;
using tvxbench::Memory;
using tvxbench::memoryOf;

void endProcess(XprocHandle& h) { tvxbench::endPlayer(h); }

// The memory of a process is read again this long after the moment measured: the
// working-set trim of the Ready steps pages out what this process alone maps, so
// right after the steps the player shows less than it holds once it runs on.
constexpr auto kSettle = 3s;

// One run: seconds from the start to the first frame, kept under `key` with the
// memory then (and kSettle later under `key` + "Settled" when `settle`); -1 when
// the program did not start, -2 without a frame.
double startToFirstFrame(const std::vector<std::string>& argv, const char* title, const char* key,
                         bool settle = false) {
    XprocHandle h;
    const auto start = Clock::now();
    if (xprocCreate(&h, argv) != 0) return -1;
    const bool shown = waitFirstFrame(title, start + 60s);
    const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const Memory memory = memoryOf(h.pid);
    const double cpu = cpuMs(h.pid);
    if (shown) keepSmaps(h.pid, key);
    if (shown) keepThreads(h.pid, key);
    if (shown && settle) {
        std::this_thread::sleep_for(kSettle);
        g_memory[std::string(key) + "Settled"].push_back(memoryOf(h.pid));
    }
    endProcess(h);
    if (!shown) return -2;
    g_seconds[key].push_back(elapsed);
    g_memory[key].push_back(memory);
    g_cpuMs[key].push_back(cpu);
    return elapsed;
}

const char* startError(double s) { return s == -1 ? "the program did not start" : "no first frame"; }

std::vector<std::string> playerArgv() { return {std::string(TVX_PRODUCT_DIR) + "/QV-Player", "--instance", "Pie64"}; }

// One round each of the player and its three floors, the order turned round every
// other round (the scene floor beside the player either way).
void BM_PlayerStartToFirstFrame(benchmark::State& state) {
    struct Program {
        std::vector<std::string> argv;
        const char* title;
        const char* key;
    };
    const Program programs[] = {{{g_self, "--scene-floor"}, "scenefloor", "sceneFloor"},
                                {playerArgv(), "Pie64", "player"},
                                {{g_self, "--boot-floor"}, "bootfloor", "bootFloor"},
                                {{g_self, "--floor"}, "floor", "floor"}};
    constexpr size_t kPrograms = sizeof programs / sizeof programs[0];
    size_t round = 0;
    for (auto _ : state) {
        const bool reversed = round++ % 2 == 1;
        double playerS = 0;
        for (size_t turn = 0; turn < kPrograms; ++turn) {
            const Program& p = programs[reversed ? kPrograms - 1 - turn : turn];
            const double s = startToFirstFrame(p.argv, p.title, p.key);
            if (s < 0) {
                state.SkipWithError(startError(s));
                return;
            }
            if (std::strcmp(p.key, "player") == 0) playerS = s;
        }
        state.SetIterationTime(playerS);
    }
}

// One player run to Ready and its steps: false after an error set on `state`.
bool playerToReady(benchmark::State& state) {
    const size_t before = countReady(), stepsBefore = countReadySteps();
    XprocHandle h;
    const auto start = Clock::now();
    if (xprocCreate(&h, playerArgv()) != 0) {
        state.SkipWithError("the player did not start");
        return false;
    }
    bool ready = false;
    while (!(ready = countReady() > before) && Clock::now() < start + 90s) std::this_thread::sleep_for(5ms);
    const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = cpuMs(h.pid);
    const Memory atReady = memoryOf(h.pid);
    const auto stepsBound = Clock::now() + 10s;
    while (ready && countReadySteps() <= stepsBefore && Clock::now() < stepsBound) std::this_thread::sleep_for(5ms);
    const Memory afterSteps = memoryOf(h.pid);
    if (ready) {
        std::this_thread::sleep_for(kSettle);
        g_memory["readyStepsSettled"].push_back(memoryOf(h.pid));
        keepSmaps(h.pid, "readySteps");
    }
    endProcess(h);
    if (!ready) {
        state.SkipWithError("the player did not become Ready");
        return false;
    }
    state.SetIterationTime(elapsed);
    g_seconds["ready"].push_back(elapsed);
    g_readyCpuMs.push_back(cpu);
    g_memory["ready"].push_back(atReady);
    g_memory["readySteps"].push_back(afterSteps);
    return true;
}

// Each player run beside a run of the scene floor, in turns, for the memory's pairs.
void BM_PlayerStartToReady(benchmark::State& state) {
    size_t round = 0;
    for (auto _ : state) {
        const bool floorFirst = round++ % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == floorFirst) {
                const double s = startToFirstFrame({g_self, "--scene-floor"}, "scenefloor", "readyFloor", true);
                if (s < 0) {
                    state.SkipWithError(startError(s));
                    return;
                }
            } else if (!playerToReady(state)) {
                return;
            }
        }
    }
}

bool dotAt(Window w, int x, int y) { return tvxbench::touchDotAt(g_display, w, x, y); }

// CLOCK_MONOTONIC in ns: the clock of the guest's touch stamps.
uint64_t monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint64_t(t.tv_sec) * 1000000000u + uint64_t(t.tv_nsec);
}

// Per load ("quiet", "loaded"): the click's times in ms, by what saw it.
struct ClickTimes {
    std::vector<double> xEvent, guestTouch, dot;
    int stress = 0;
    int floorRetries = 0;
    double playerCpuMs = 0;  // the player's CPU time (user and system) over the clicks
};
std::map<std::string, ClickTimes> g_clicks;

// The smoke run (CTest) keeps the loaded case short and light beside the other tests.
bool smokeRun() { return std::getenv("TVX_BENCH_SMOKE") != nullptr; }

// One busy process per CPU outside the bench's own set, each pinned to its
// CPU; when the bench may run on every CPU, on all but the first two (left to
// the player and the X server). All ended with the object.
class Stress {
public:
    explicit Stress(int limit) {
        cpu_set_t own;
        CPU_ZERO(&own);
        sched_getaffinity(0, sizeof own, &own);
        const int cpus = int(sysconf(_SC_NPROCESSORS_ONLN));
        std::vector<int> targets;
        for (int c = 0; c < cpus; ++c)
            if (!CPU_ISSET(c, &own)) targets.push_back(c);
        if (targets.empty())
            for (int c = std::min(2, cpus - 1); c < cpus; ++c) targets.push_back(c);
        if (limit > 0 && int(targets.size()) > limit) targets.resize(size_t(limit));
        for (int c : targets) {
            XprocHandle h;
            if (xprocCreate(&h, {g_self, "--stress", std::to_string(c)}) == 0) busy_.push_back(h);
        }
    }
    ~Stress() {
        for (XprocHandle& h : busy_) endProcess(h);
    }
    Stress(const Stress&) = delete;
    Stress& operator=(const Stress&) = delete;
    int count() const { return int(busy_.size()); }

private:
    std::vector<XprocHandle> busy_;
};

// A small window of the bench's own: the floor's clicks go to it and come back
// as X events on the bench's connection, with nothing of the player between.
class FloorWindow {
public:
    // At the screen's bottom right, clear of the player's window at `avoid`.
    explicit FloorWindow(const XWindowAttributes& avoid) {
        const int sw = DisplayWidth(g_display, DefaultScreen(g_display));
        const int sh = DisplayHeight(g_display, DefaultScreen(g_display));
        x_ = sw - 80, y_ = sh - 80;
        if (avoid.x + avoid.width > x_ && avoid.y + avoid.height > y_) x_ = 16, y_ = sh - 80;
        XSetWindowAttributes a{};
        a.override_redirect = True;
        a.background_pixel = WhitePixel(g_display, DefaultScreen(g_display));
        a.event_mask = ButtonPressMask | StructureNotifyMask;
        w_ = XCreateWindow(g_display, DefaultRootWindow(g_display), x_, y_, 64, 64, 0, CopyFromParent, InputOutput,
                           CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &a);
        XMapRaised(g_display, w_);
        XSync(g_display, False);
    }
    ~FloorWindow() {
        XDestroyWindow(g_display, w_);
        XSync(g_display, False);
    }
    FloorWindow(const FloorWindow&) = delete;
    FloorWindow& operator=(const FloorWindow&) = delete;

    // An XTest click until its press comes back as an event: ms, or -1 after `boundMs`.
    double click(int boundMs) {
        // Raised each time: a window the player maps later (a toast) would cover it.
        XRaiseWindow(g_display, w_);
        XTestFakeMotionEvent(g_display, DefaultScreen(g_display), x_ + 32, y_ + 32, CurrentTime);
        XSync(g_display, False);
        drain();
        const uint64_t start = monotonicNs();
        XTestFakeButtonEvent(g_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(g_display, 1, False, CurrentTime);
        XFlush(g_display);
        const uint64_t bound = start + uint64_t(boundMs) * 1000000u;
        while (monotonicNs() < bound) {
            while (XPending(g_display) > 0) {
                XEvent e;
                XNextEvent(g_display, &e);
                if (e.type == ButtonPress && e.xbutton.window == w_) return double(monotonicNs() - start) / 1e6;
            }
            pollfd p{ConnectionNumber(g_display), POLLIN, 0};
            ::poll(&p, 1, 50);
        }
        return -1;
    }

private:
    void drain() {
        while (XPending(g_display) > 0) {
            XEvent e;
            XNextEvent(g_display, &e);
        }
    }
    Window w_ = 0;
    int x_ = 0, y_ = 0;
};

// The guest's touch stamps (guest/GuestInp.cpp): a FIFO the bench reads.
class TouchStamps {
public:
    explicit TouchStamps(const std::string& path) : path_(path) {
        ::unlink(path.c_str());
        if (::mkfifo(path.c_str(), 0600) == 0) fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~TouchStamps() {
        if (fd_ >= 0) ::close(fd_);
        ::unlink(path_.c_str());
    }
    TouchStamps(const TouchStamps&) = delete;
    TouchStamps& operator=(const TouchStamps&) = delete;
    bool ok() const { return fd_ >= 0; }
    void drain() {
        uint64_t r[2];
        while (::read(fd_, r, sizeof r) == ssize_t(sizeof r)) {}
    }
    // The time of the next touch table with a touched slot; 0 when none came by `bound`.
    uint64_t nextTouch(uint64_t bound) {
        while (monotonicNs() < bound) {
            uint64_t r[2];
            if (::read(fd_, r, sizeof r) == ssize_t(sizeof r)) {
                if (r[1] > 0) return r[0];
                continue;
            }
            pollfd p{fd_, POLLIN, 0};
            ::poll(&p, 1, 50);
        }
        return 0;
    }

private:
    std::string path_;
    int fd_ = -1;
};

// Each iteration: a floor click on the bench's own window (XTest to the X
// event), then a click on the guest view at the home screen, timed to the
// guest's input agent seeing the touch and to its dot on the screen. Run quiet
// (arg 0) and with every other CPU busy (arg 1).
void BM_ClickToGuest(benchmark::State& state) {
    const bool loaded = state.range(0) == 1;
    const char* instance = std::getenv("TVX_BENCH_INSTANCE") != nullptr ? std::getenv("TVX_BENCH_INSTANCE") : "Pie64";
    if (!g_site->install(instance)) {
        state.SkipWithError("the installer failed");
        return;
    }
    TouchStamps stamps(g_data + "/../touch-stamps");
    if (!stamps.ok()) {
        state.SkipWithError("no FIFO for the guest's touch stamps");
        return;
    }
    setenv("TVX_GUEST_TOUCH_STAMP", (g_data + "/../touch-stamps").c_str(), 1);
    XprocHandle h;
    const int started = xprocCreate(&h, {std::string(TVX_PRODUCT_DIR) + "/QV-Player", "--instance", instance});
    unsetenv("TVX_GUEST_TOUCH_STAMP");
    if (started != 0) {
        state.SkipWithError("the player did not start");
        return;
    }
    const std::string home = std::string("GCALL_CC_OnActivityDisplayed(1), com.tarvix.launcher");
    const size_t homesBefore = countLines(home.c_str());
    const auto bound = Clock::now() + 90s;
    while (countLines(home.c_str()) <= homesBefore && Clock::now() < bound) std::this_thread::sleep_for(20ms);
    std::this_thread::sleep_for(1s);
    XSync(g_display, False);
    const Window main = tvxtest::findWindowByTitle(g_display, DefaultRootWindow(g_display), instance);
    const Window view = main != 0 ? tvxtest::largestMappedChild(g_display, main) : 0;
    XWindowAttributes mainAttrs{};
    if (view == 0 || XGetWindowAttributes(g_display, main, &mainAttrs) == 0) {
        endProcess(h);
        state.SkipWithError("no guest view");
        return;
    }
    FloorWindow floor(mainAttrs);
    std::optional<Stress> stress;
    if (loaded) stress.emplace(smokeRun() ? 1 : 0);
    ClickTimes& times = g_clicks[loaded ? "loaded" : "quiet"];
    times.stress = stress ? stress->count() : 0;
    // 40 spots on the background between the tiles: the guest keeps 32 dots, so
    // a spot's dot is gone before it comes round again.
    const int rows[4] = {180, 370, 560, 600};
    size_t i = 0;
    const double cpuBefore = cpuMs(h.pid);
    for (auto _ : state) {
        // The player's pointer grab of a quick click (press and release in one go)
        // may outlive the release: the next click elsewhere ends it, so once more.
        double xEvent = floor.click(1000);
        if (xEvent < 0) ++times.floorRetries, xEvent = floor.click(5000);
        if (xEvent < 0) {
            // What took it: a window over the floor's, or a pointer grab of the player's.
            Window root = 0, under = 0;
            int rx = 0, ry = 0, wx = 0, wy = 0;
            unsigned mask = 0;
            XQueryPointer(g_display, DefaultRootWindow(g_display), &root, &under, &rx, &ry, &wx, &wy, &mask);
            const int grab = XGrabPointer(g_display, DefaultRootWindow(g_display), False, ButtonPressMask,
                                          GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
            if (grab == GrabSuccess) XUngrabPointer(g_display, CurrentTime);
            const std::string why = "the floor's click did not come back (under the pointer: 0x" +
                                    (std::stringstream() << std::hex << under).str() +
                                    (grab == AlreadyGrabbed ? ", the pointer is grabbed)" : ")");
            state.SkipWithError(why.c_str());
            break;
        }
        const int x = 100 + static_cast<int>(i % 10) * 120, y = rows[i / 10 % 4];
        ++i;
        if (dotAt(view, x, y)) {
            state.SkipWithError("a dot is already there");
            break;
        }
        tvxbench::pointAt(g_display, view, x, y);
        std::this_thread::sleep_for(20ms);
        stamps.drain();
        const uint64_t start = monotonicNs();
        XTestFakeButtonEvent(g_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(g_display, 1, False, CurrentTime);
        XSync(g_display, False);
        bool seen = false;
        while (!(seen = dotAt(view, x, y)) && monotonicNs() < start + 5000000000u) std::this_thread::sleep_for(1ms);
        const uint64_t seenAt = monotonicNs();
        // The stamp was written before the dot was drawn: it is in the FIFO by now.
        const uint64_t touched = seen ? stamps.nextTouch(seenAt + 1000000000u) : 0;
        if (!seen || touched == 0) {
            state.SkipWithError(seen ? "the guest stamped no touch" : "no dot under the pointer");
            break;
        }
        const double dot = double(seenAt - start) / 1e6;
        state.SetIterationTime(dot / 1000);
        times.xEvent.push_back(xEvent);
        times.guestTouch.push_back(double(int64_t(touched - start)) / 1e6);
        times.dot.push_back(dot);
    }
    times.playerCpuMs = cpuMs(h.pid) - cpuBefore;
    stress.reset();
    endProcess(h);
}

BENCHMARK(BM_PlayerStartToFirstFrame)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerStartToReady)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickToGuest)->Arg(0)->Arg(1)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// The ratios of paired runs (a[i] against b[i]): their median, 10th and 90th
// percentile, the worst, and each as text.
struct Paired {
    double median = 0, p10 = 0, p90 = 0, worst = 0;
    std::string runs;
};
Paired paired(const std::vector<double>& a, const std::vector<double>& b) {
    Paired p;
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (b[i] <= 0) continue;
        ratios.push_back(a[i] / b[i]);
        char text[16];
        std::snprintf(text, sizeof text, "%s%.2f", p.runs.empty() ? "" : " ", ratios.back());
        p.runs += text;
    }
    if (ratios.empty()) return p;
    p.median = median(ratios);
    p.p10 = tvxbench::PairedSamples::percentile(ratios, 0.1);
    p.p90 = tvxbench::PairedSamples::percentile(ratios, 0.9);
    p.worst = *std::max_element(ratios.begin(), ratios.end());
    return p;
}
std::vector<double> pssOf(const std::vector<Memory>& m) {
    std::vector<double> v;
    for (const Memory& x : m) v.push_back(x.pssKb);
    return v;
}
std::vector<double> rssOf(const std::vector<Memory>& m) {
    std::vector<double> v;
    for (const Memory& x : m) v.push_back(x.rssKb);
    return v;
}
std::vector<double> privateDirtyOf(const std::vector<Memory>& m) {
    std::vector<double> v;
    for (const Memory& x : m) v.push_back(x.privateDirtyKb);
    return v;
}

// The bare floor: a Qt Quick program with one empty window.
int floorProgram(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.setTitle("floor");
    window.setColor(QColor(0x33, 0x66, 0x99));
    window.resize(1280, 760);
    window.show();
    return app.exec();
}

// A busy loop on one CPU until killed (or the bench ends).
[[noreturn]] void stressProgram(int cpu) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
    for (uint64_t n = 0;; ++n) benchmark::DoNotOptimize(n);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0) return floorProgram(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--boot-floor") == 0) return tvxbench::bootFloorProgram(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--scene-floor") == 0)
        return tvxbench::sceneFloorProgram(argc, argv, std::string(TVX_PRODUCT_DIR) + "/QV-PlayerWeb.so");
    if (argc > 2 && std::strcmp(argv[1], "--stress") == 0) stressProgram(std::atoi(argv[2]));
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    tvxbench::BenchEnv env(&argc, argv);
    // Before the flags are read, BenchEnv points the objects and the registry into its folder.
    const tvxbench::PlayerSite site(env);
    if (!site.ok() || !site.install("Pie64")) return 1;
    g_site = &site;
    g_display = site.display();
    XSetErrorHandler(ignoreXError);
    g_data = site.data();
    tvxbench::TimeServer timeServer;
    const bool timeServed = timeServer.start();
    if (timeServed) std::ofstream(g_data + "/tarvix.conf", std::ios::app) << "tvx.feature.ntp_server=\"127.0.0.1\"\n";
    env.run();
    if (const char* keep = std::getenv("TVX_BENCH_KEEP_LOG")) std::ofstream(keep) << readLog();
    const auto verdict = [](double ratio, double target) { return ratio <= target ? "ok" : "OVER"; };
    // Against the scene floor, which draws the same first frame; the other two floors beside it.
    constexpr double kTarget = 1.2, kMemoryTarget = 1.4;
    const std::vector<double>& players = g_seconds["player"];
    const std::vector<double>& sceneFloors = g_seconds["sceneFloor"];
    if (!players.empty() && players.size() == sceneFloors.size() && players.size() == g_seconds["bootFloor"].size() &&
        players.size() == g_seconds["floor"].size()) {
        const Paired scene = paired(players, sceneFloors), boot = paired(players, g_seconds["bootFloor"]),
                     bare = paired(players, g_seconds["floor"]);
        std::printf(
            "start to first frame: player %.0f ms, scene floor %.0f ms, boot-screen floor %.0f ms, bare window %.0f "
            "ms (medians of %zu rounds, one run of each a round)\n"
            "  player / scene floor: ratio %.2f %s (p10 %.2f, p90 %.2f), each round [%s], worst %.2f %s (target <= "
            "%.2f)\n"
            "  player / boot-screen floor: ratio %.2f (p10 %.2f, p90 %.2f); player / bare window: ratio %.2f (p10 "
            "%.2f, p90 %.2f)\n",
            median(players) * 1000, median(sceneFloors) * 1000, median(g_seconds["bootFloor"]) * 1000,
            median(g_seconds["floor"]) * 1000, players.size(), scene.median, verdict(scene.median, kTarget), scene.p10,
            scene.p90, scene.runs.c_str(), scene.worst, verdict(scene.worst, kTarget), kTarget, boot.median, boot.p10,
            boot.p90, bare.median, bare.p10, bare.p90);
        std::printf(
            "  CPU time to the first frame (medians): player %.0f ms, scene floor %.0f ms, boot-screen floor %.0f "
            "ms, bare window %.0f ms\n",
            median(g_cpuMs["player"]), median(g_cpuMs["sceneFloor"]), median(g_cpuMs["bootFloor"]),
            median(g_cpuMs["floor"]));
        const Paired pss = paired(pssOf(g_memory["player"]), pssOf(g_memory["sceneFloor"]));
        std::printf(
            "  Pss at the first frame: player %.0f MB, scene floor %.0f MB: ratio %.2f (p10 %.2f, p90 %.2f); "
            "boot-screen floor %.0f MB, bare window %.0f MB\n",
            median(pssOf(g_memory["player"])) / 1024, median(pssOf(g_memory["sceneFloor"])) / 1024, pss.median, pss.p10,
            pss.p90, median(pssOf(g_memory["bootFloor"])) / 1024, median(pssOf(g_memory["floor"])) / 1024);
    }
    if (const double ready = median(g_seconds["ready"]); ready > 0)
        std::printf(
            "start to Ready: %.0f ms (median of %zu; %s) %s (target <= 2000 ms); the player's CPU time to Ready %.0f "
            "ms (median; p10 %.0f, p90 %.0f)\n",
            ready * 1000, g_seconds["ready"].size(),
            timeServed ? "the bench's time server answered the guest"
                       : "no time server: port 123 could not be bound, the guest's time call waits 3 s",
            verdict(ready, 2.0), median(g_readyCpuMs), tvxbench::PairedSamples::percentile(g_readyCpuMs, 0.1),
            tvxbench::PairedSamples::percentile(g_readyCpuMs, 0.9));
    const std::vector<double> readyFloor = pssOf(g_memory["readyFloor"]),
                              settledFloor = pssOf(g_memory["readyFloorSettled"]);
    if (!readyFloor.empty() && readyFloor.size() == g_memory["readySteps"].size() &&
        settledFloor.size() == g_memory["readyStepsSettled"].size()) {
        const Paired atReady = paired(pssOf(g_memory["ready"]), readyFloor),
                     steps = paired(pssOf(g_memory["readySteps"]), readyFloor),
                     settled = paired(pssOf(g_memory["readyStepsSettled"]), settledFloor),
                     settledDirty = paired(privateDirtyOf(g_memory["readyStepsSettled"]),
                                           privateDirtyOf(g_memory["readyFloorSettled"]));
        std::printf(
            "memory (Pss, each player run against its paired scene-floor run): player %.0f s after the Ready steps "
            "%.0f MB against the floor's %.0f MB %.0f s after its first frame: ratio %.2f %s (p10 %.2f, p90 %.2f, "
            "worst %.2f; target <= %.2f)\n"
            "  at the Ready line %.0f MB (ratio %.2f, p10 %.2f, p90 %.2f), right after the Ready steps (the "
            "working-set trim) %.0f MB (ratio %.2f, p10 %.2f, p90 %.2f), against the floor at its first frame %.0f "
            "MB; Rss then: player %.0f MB, floor %.0f MB\n"
            "  private dirty pages (heap, stacks, written data: what the machine's other processes leave alone) %.0f "
            "s after the Ready steps: player %.0f MB, floor %.0f MB: ratio %.2f (p10 %.2f, p90 %.2f)\n",
            std::chrono::duration<double>(kSettle).count(), median(pssOf(g_memory["readyStepsSettled"])) / 1024,
            median(settledFloor) / 1024, std::chrono::duration<double>(kSettle).count(), settled.median,
            verdict(settled.median, kMemoryTarget), settled.p10, settled.p90, settled.worst, kMemoryTarget,
            median(pssOf(g_memory["ready"])) / 1024, atReady.median, atReady.p10, atReady.p90,
            median(pssOf(g_memory["readySteps"])) / 1024, steps.median, steps.p10, steps.p90, median(readyFloor) / 1024,
            median(rssOf(g_memory["readySteps"])) / 1024, median(rssOf(g_memory["readyFloor"])) / 1024,
            std::chrono::duration<double>(kSettle).count(),
            median(privateDirtyOf(g_memory["readyStepsSettled"])) / 1024,
            median(privateDirtyOf(g_memory["readyFloorSettled"])) / 1024, settledDirty.median, settledDirty.p10,
            settledDirty.p90);
    }
    // p99 of 100 clicks is the second worst.
    const auto quantile = [](std::vector<double> v, double q) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[static_cast<size_t>(q * double(v.size() - 1))];
    };
    const double loadAverage = [] {
        double l = 0;
        std::ifstream("/proc/loadavg") >> l;
        return l;
    }();
    for (const char* load : {"quiet", "loaded"}) {
        const ClickTimes& t = g_clicks[load];
        if (t.dot.empty()) continue;
        const bool quiet = std::strcmp(load, "quiet") == 0;
        const double touchGoal = quiet ? 2 : 5, dotGoal = quiet ? 20 : 35;
        std::printf("click, %s (%d busy processes, load average %.1f, %zu clicks, %d floor clicks again):\n", load,
                    t.stress, loadAverage, t.dot.size(), t.floorRetries);
        std::printf("  XTest to X event (floor): p50 %.2f ms, p99 %.2f ms\n", quantile(t.xEvent, 0.5),
                    quantile(t.xEvent, 0.99));
        const double touch99 = quantile(t.guestTouch, 0.99), dot99 = quantile(t.dot, 0.99);
        std::printf("  click to guest touch: p50 %.2f ms, p99 %.2f ms %s (target p99 <= %.0f ms)\n",
                    quantile(t.guestTouch, 0.5), touch99, verdict(touch99, touchGoal), touchGoal);
        std::printf("  click to dot: p50 %.1f ms, p99 %.1f ms %s (target p99 <= %.0f ms)\n", quantile(t.dot, 0.5),
                    dot99, verdict(dot99, dotGoal), dotGoal);
        std::printf("  the player's CPU time per click: %.1f ms\n", t.playerCpuMs / double(t.dot.size()));
    }
    return 0;
}
