// The player's start on a private X server: process start to the first frame of
// its window (the boot screen), beside a bare Qt Quick program that shows one
// empty window (the floor); and process start to the state Ready on the
// simulated guest (reported on its own); and, in a running player at the home
// screen, an XTest click until the guest's touch dot shows under the pointer in
// the window (p50 and p99 reported). Beside the medians it reports the worst
// run's ratio (each run against the floor's median) and the resident memory of
// the player at Ready against the floor's after its first frame: at the Ready
// line itself, and once the Ready steps have run (they end with the effect
// set-up, after the working-set trim the default memory mode asks for). The
// guest asks for the time while it boots and waits up to 3 s for a time server:
// the bench answers on the loopback's port 123 when it may bind there.
#include <QGuiApplication>
#include <QQuickWindow>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "BenchSupport.h"
#include "PrivateXServer.h"
#include "xpl/Xproc.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "XWindows.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string g_self;
// Per benchmark: each run's seconds, and the resident memory (kB) it was measured with.
std::map<std::string, std::vector<double>> g_seconds;
std::map<std::string, std::vector<double>> g_rssKb;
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

std::string readLog() {
    std::ifstream in(g_data + "/Logs/Player.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t countLines(const char* text) {
    const std::string log = readLog();
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}
size_t countReady() { return countLines("Player state: ready"); }
// The last of the steps the first Ready runs.
size_t countReadySteps() { return countLines("Initializing effect ..."); }

// A time server on 127.0.0.1:123 that answers every request with the host's clock.
class TimeServer {
public:
    bool start() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(123);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
        thread_ = std::thread([this] { serve(); });
        return true;
    }
    ~TimeServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            unsigned char in[68];
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t n = ::recvfrom(fd_, in, sizeof in, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (n < 48) continue;
            unsigned char out[48] = {0x24, 1};  // version 4, server; stratum 1
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const uint64_t ms = uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
            const uint32_t seconds = uint32_t(ms / 1000 + 2208988800u);
            const uint32_t fraction = uint32_t(((ms % 1000) << 32) / 1000);
            for (int at : {32, 40}) {
                for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(seconds >> (24 - 8 * i));
                for (int i = 0; i < 4; ++i) out[at + 4 + i] = uint8_t(fraction >> (24 - 8 * i));
            }
            ::sendto(fd_, out, sizeof out, 0, reinterpret_cast<sockaddr*>(&from), fromLength);
        }
    }
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// VmRSS of a running process in kB; 0 when it cannot be read.
double residentKb(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr);
    return 0;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void endProcess(XprocHandle& h) {
    xprocKill(&h, 137);
    unsigned code = 0;
    xprocWait(&h, &code, 10000);
}

void runWindow(benchmark::State& state, std::vector<std::string> argv, const char* title, const char* key) {
    for (auto _ : state) {
        XprocHandle h;
        const auto start = Clock::now();
        if (xprocCreate(&h, argv) != 0) {
            state.SkipWithError("the program did not start");
            break;
        }
        const bool shown = waitFirstFrame(title, start + 60s);
        const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        const double rss = residentKb(h.pid);
        endProcess(h);
        if (!shown) {
            state.SkipWithError("no first frame");
            break;
        }
        state.SetIterationTime(elapsed);
        g_seconds[key].push_back(elapsed);
        g_rssKb[key].push_back(rss);
    }
}

void BM_PlayerStartToFirstFrame(benchmark::State& state) {
    runWindow(state, {std::string(TVX_PRODUCT_DIR) + "/QV-Player", "--instance", "Pie64"}, "Pie64", "player");
}

void BM_FloorQtQuickStartToFirstFrame(benchmark::State& state) {
    runWindow(state, {g_self, "--floor"}, "floor", "floor");
}

void BM_PlayerStartToReady(benchmark::State& state) {
    for (auto _ : state) {
        const size_t before = countReady(), stepsBefore = countReadySteps();
        XprocHandle h;
        const auto start = Clock::now();
        if (xprocCreate(&h, {std::string(TVX_PRODUCT_DIR) + "/QV-Player", "--instance", "Pie64"}) != 0) {
            state.SkipWithError("the player did not start");
            break;
        }
        bool ready = false;
        while (!(ready = countReady() > before) && Clock::now() < start + 90s) std::this_thread::sleep_for(5ms);
        const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        const double rss = residentKb(h.pid);
        const auto stepsBound = Clock::now() + 10s;
        while (ready && countReadySteps() <= stepsBefore && Clock::now() < stepsBound) std::this_thread::sleep_for(5ms);
        const double rssAfterSteps = residentKb(h.pid);
        endProcess(h);
        if (!ready) {
            state.SkipWithError("the player did not become Ready");
            break;
        }
        state.SetIterationTime(elapsed);
        g_seconds["ready"].push_back(elapsed);
        g_rssKb["ready"].push_back(rss);
        g_rssKb["readySteps"].push_back(rssAfterSteps);
    }
}

// The guest's touch dot: bright red.
bool dotAt(Window w, int x, int y) {
    XImage* image = XGetImage(g_display, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return ((p >> 16) & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
}

std::vector<double> g_clickMs;

void BM_ClickToDot(benchmark::State& state) {
    XprocHandle h;
    if (xprocCreate(&h, {std::string(TVX_PRODUCT_DIR) + "/QV-Player", "--instance", "Pie64"}) != 0) {
        state.SkipWithError("the player did not start");
        return;
    }
    const auto bound = Clock::now() + 90s;
    while (readLog().find("GCALL_CC_OnActivityDisplayed(1), com.tarvix.launcher") == std::string::npos &&
           Clock::now() < bound)
        std::this_thread::sleep_for(20ms);
    std::this_thread::sleep_for(1s);
    XSync(g_display, False);
    const Window main = tvxtest::findWindowByTitle(g_display, DefaultRootWindow(g_display), "Pie64");
    const Window view = main != 0 ? tvxtest::largestMappedChild(g_display, main) : 0;
    if (view == 0) {
        endProcess(h);
        state.SkipWithError("no guest view");
        return;
    }
    // 40 spots on the background between the tiles: the guest keeps 32 dots, so
    // a spot's dot is gone before it comes round again.
    const int rows[4] = {180, 370, 560, 600};
    size_t i = 0;
    for (auto _ : state) {
        const int x = 100 + static_cast<int>(i % 10) * 120, y = rows[i / 10 % 4];
        ++i;
        if (dotAt(view, x, y)) {
            state.SkipWithError("a dot is already there");
            break;
        }
        int rx = 0, ry = 0;
        Window child = 0;
        XTranslateCoordinates(g_display, view, DefaultRootWindow(g_display), x, y, &rx, &ry, &child);
        XTestFakeMotionEvent(g_display, DefaultScreen(g_display), rx, ry, CurrentTime);
        XSync(g_display, False);
        std::this_thread::sleep_for(20ms);
        const auto start = Clock::now();
        XTestFakeButtonEvent(g_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(g_display, 1, False, CurrentTime);
        XSync(g_display, False);
        bool seen = false;
        while (!(seen = dotAt(view, x, y)) && Clock::now() < start + 5s) std::this_thread::sleep_for(1ms);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (!seen) {
            state.SkipWithError("no dot under the pointer");
            break;
        }
        state.SetIterationTime(elapsed);
        g_clickMs.push_back(elapsed * 1000);
    }
    endProcess(h);
}

BENCHMARK(BM_FloorQtQuickStartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerStartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerStartToReady)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickToDot)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// The floor: a bare Qt Quick program with one empty window.
int floorProgram(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.setTitle("floor");
    window.setColor(QColor(0x33, 0x66, 0x99));
    window.resize(1280, 760);
    window.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0) return floorProgram(argc, argv);
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    tvxbench::BenchEnv env(&argc, argv);
    tvxtest::PrivateXServer server("1920x1200x24");
    if (server.display().empty()) {
        std::fprintf(stderr, "ERROR OCCURRED: Xvfb did not start\n");
        return 1;
    }
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    g_display = XOpenDisplay(server.display().c_str());
    XSetErrorHandler(ignoreXError);
    // Before the flags are read, BenchEnv points the objects and the registry into its folder.
    const std::string home = env.file("run");
    g_data = home + "/Tarvix";
    setenv("TVX_REGISTRY_FILE", (home + "/registry.json").c_str(), 1);
    setenv("KVRT_USER_HOME", (g_data + "/Engine/Manager").c_str(), 1);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 1);
    const std::string install = std::string(TVX_SOURCE_DIR) + "/scripts/installer '" + TVX_PRODUCT_DIR + "' '" +
                                g_data + "' '" + home + "/registry.json' Pie64";
    if (std::system(install.c_str()) != 0) {
        std::fprintf(stderr, "ERROR OCCURRED: the installer failed\n");
        return 1;
    }
    TimeServer timeServer;
    const bool timeServed = timeServer.start();
    if (timeServed) std::ofstream(g_data + "/tarvix.conf", std::ios::app) << "tvx.feature.ntp_server=\"127.0.0.1\"\n";
    env.run();
    const auto verdict = [](double ratio, double target) { return ratio <= target ? "ok" : "OVER"; };
    constexpr double kTarget = 1.7;
    const double floorS = median(g_seconds["floor"]), playerS = median(g_seconds["player"]);
    if (floorS > 0 && playerS > 0) {
        double worst = 0;
        for (double s : g_seconds["player"]) worst = std::max(worst, s / floorS);
        std::printf(
            "start to first frame: player %.0f ms, floor %.0f ms (medians of %zu): ratio %.2f %s, "
            "worst run %.2f %s (target <= %.2f)\n",
            playerS * 1000, floorS * 1000, g_seconds["player"].size(), playerS / floorS,
            verdict(playerS / floorS, kTarget), worst, verdict(worst, kTarget), kTarget);
    }
    if (const double ready = median(g_seconds["ready"]); ready > 0)
        std::printf("start to Ready: %.0f ms (median of %zu; %s) %s (target <= 2000 ms)\n", ready * 1000,
                    g_seconds["ready"].size(),
                    timeServed ? "the bench's time server answered the guest"
                               : "no time server: port 123 could not be bound, the guest's time call waits 3 s",
                    verdict(ready, 2.0));
    const double floorKb = median(g_rssKb["floor"]), readyKb = median(g_rssKb["ready"]),
                 stepsKb = median(g_rssKb["readySteps"]);
    if (floorKb > 0 && readyKb > 0)
        std::printf(
            "resident memory: player at the Ready line %.0f MB (ratio %.2f %s), after the Ready steps %.0f MB "
            "(ratio %.2f %s); floor after its first frame %.0f MB (target <= %.2f)\n",
            readyKb / 1024, readyKb / floorKb, verdict(readyKb / floorKb, kTarget), stepsKb / 1024, stepsKb / floorKb,
            verdict(stepsKb / floorKb, kTarget), floorKb / 1024, kTarget);
    if (!g_clickMs.empty()) {
        std::sort(g_clickMs.begin(), g_clickMs.end());
        const auto at = [](double q) { return g_clickMs[static_cast<size_t>(q * double(g_clickMs.size() - 1))]; };
        std::printf("click to dot: p50 %.1f ms, p99 %.1f ms (%zu clicks)\n", at(0.5), at(0.99), g_clickMs.size());
    }
    XCloseDisplay(g_display);
    return 0;
}
