// What the benchmarks that start real players share: a private X server whose
// display the players take, an installation in the bench's folder (the
// installer's product, data and registry folders), its log, and the ending of
// a player. TVX_PRODUCT_DIR and TVX_SOURCE_DIR come from the bench's target.
// Include after Qt: Xlib's macros clash with its names.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchSupport.h"
#include "PrivateXServer.h"
#include "xpl/Xproc.h"

namespace tvxbench {

class PlayerSite {
public:
    // The X server is up and the environment points the players at it and at
    // the installation's folders; ok() tells, after an "ERROR OCCURRED" line.
    explicit PlayerSite(const BenchEnv& env) : server_("1920x1200x24") {
        if (server_.display().empty()) {
            std::fprintf(stderr, "ERROR OCCURRED: Xvfb did not start\n");
            return;
        }
        setenv("DISPLAY", server_.display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        display_ = XOpenDisplay(server_.display().c_str());
        const std::string home = env.file("run");
        data_ = home + "/Tarvix";
        registry_ = home + "/registry.json";
        setenv("TVX_REGISTRY_FILE", registry_.c_str(), 1);
        setenv("KVRT_USER_HOME", (data_ + "/Engine/Manager").c_str(), 1);
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 1);
    }
    ~PlayerSite() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    PlayerSite(const PlayerSite&) = delete;
    PlayerSite& operator=(const PlayerSite&) = delete;

    bool ok() const { return display_ != nullptr; }
    Display* display() const { return display_; }
    const std::string& data() const { return data_; }

    // The installer for one more instance (what exists is kept); false after an error line.
    bool install(const std::string& instance) const {
        const std::string command = std::string(TVX_SOURCE_DIR) + "/scripts/installer '" + TVX_PRODUCT_DIR + "' '" +
                                    data_ + "' '" + registry_ + "' " + instance;
        if (std::system(command.c_str()) == 0) return true;
        std::fprintf(stderr, "ERROR OCCURRED: the installer failed for %s\n", instance.c_str());
        return false;
    }

    // The players' log (every player of the installation writes it).
    std::string log() const {
        std::ifstream in(data_ + "/Logs/Player.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    tvxtest::PrivateXServer server_;
    Display* display_ = nullptr;
    std::string data_, registry_;
};

// Whether the pixel of `w` at (x, y) is the simulated guest's touch dot (bright red).
inline bool touchDotAt(Display* d, Window w, int x, int y) {
    XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return ((p >> 16) & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
}

// Moves the pointer to (x, y) of `w` through XTest, the server done with it on return.
inline void pointAt(Display* d, Window w, int x, int y) {
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XSync(d, False);
}

inline void endPlayer(XprocHandle& h) {
    xprocKill(&h, 137);
    unsigned code = 0;
    xprocWait(&h, &code, 10000);
}

// Rss and Pss of a process in kB (smaps_rollup: a page shared by n processes
// counts 1/n), and its private dirty pages (its heap, stacks and written data:
// the machine's other programs that map the same libraries change a Pss, and
// which clean library pages count as private, but not these); zeros when it
// cannot be read.
struct Memory {
    double rssKb = 0, pssKb = 0, privateDirtyKb = 0;
};
inline Memory memoryOf(int pid) {
    Memory m;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Rss:", 0) == 0) m.rssKb = std::strtod(line.c_str() + 4, nullptr);
        if (line.rfind("Pss:", 0) == 0) m.pssKb = std::strtod(line.c_str() + 4, nullptr);
        if (line.rfind("Private_Dirty:", 0) == 0) m.privateDirtyKb = std::strtod(line.c_str() + 14, nullptr);
    }
    return m;
}

// The CPU time (user and system) in a stat file of /proc in ms: a process's (all
// its threads) or one thread's (task/<tid>/stat); 0 when it cannot be read.
inline double statCpuMs(const std::string& statPath) {
    std::ifstream in(statPath);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')');
    if (end == std::string::npos) return 0;
    std::istringstream fields(text.substr(end + 2));
    std::string skip;
    for (int k = 3; k < 14; ++k) fields >> skip;  // state .. cmajflt
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}
inline double cpuMs(int pid) { return statCpuMs("/proc/" + std::to_string(pid) + "/stat"); }

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace tvxbench
