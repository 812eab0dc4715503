// What the end-to-end tests do on their private X server: grab a window's pixels,
// type and click through XTest, find a player's windows, and the fixture of two
// players of one installation side by side. Include last, after PlayerRun.h and
// the test framework: Xlib's macros clash with their names. The including program
// defines TVX_SCREENSHOT_DIR and compiles stb_image_write's implementation.
#pragma once

#include <stb/stb_image_write.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "PlayerRun.h"
#include "PrivateXServer.h"
#include "XWindows.h"

namespace e2e {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline bool same(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= tolerance;
}

inline Rgb rgb(unsigned hex) { return {int(hex >> 16) & 0xFF, int(hex >> 8) & 0xFF, int(hex) & 0xFF}; }

// What the screen shows in the window's rectangle, the overlays above it included;
// written to the screenshot folder under `png` when given.
class Shot {
public:
    Shot(Display* d, Window w, const char* png = nullptr) {
        XWindowAttributes a;
        if (w == 0 || XGetWindowAttributes(d, w, &a) == 0) return;
        int left = 0, top = 0;
        Window child = 0;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &left, &top, &child);
        XImage* image = XGetImage(d, DefaultRootWindow(d), left, top, a.width, a.height, AllPlanes, ZPixmap);
        if (image == nullptr) return;
        w_ = a.width, h_ = a.height;
        rgb_.resize(static_cast<size_t>(w_) * h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                rgb_[static_cast<size_t>(y) * w_ + x] = {int(p >> 16) & 0xFF, int(p >> 8) & 0xFF, int(p) & 0xFF};
            }
        XDestroyImage(image);
        if (png == nullptr) return;
        std::vector<uint8_t> rgba;
        for (const Rgb& p : rgb_) rgba.insert(rgba.end(), {uint8_t(p.r), uint8_t(p.g), uint8_t(p.b), 255});
        std::filesystem::create_directories(TVX_SCREENSHOT_DIR);
        stbi_write_png((std::string(TVX_SCREENSHOT_DIR) + "/" + png).c_str(), w_, h_, 4, rgba.data(), w_ * 4);
    }
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ ? rgb_[static_cast<size_t>(y) * w_ + x] : Rgb{};
    }
    // The pixels of colour `c` (within the tolerance) inside the rectangle.
    int count(Rgb c, int x0, int y0, int x1, int y1, int tolerance = 12) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += same(at(x, y), c, tolerance);
        return n;
    }

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> rgb_;
};

inline void typeKeys(Display* d, std::initializer_list<KeySym> modifiers, KeySym key) {
    for (KeySym m : modifiers) XTestFakeKeyEvent(d, XKeysymToKeycode(d, m), True, CurrentTime);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), True, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(80ms);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), False, CurrentTime);
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, *m), False, CurrentTime);
    XFlush(d);
}

inline void clickAt(Display* d, Window w, int x, int y) {
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(80ms);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(80ms);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

inline bool isMapped(Display* d, Window w) {
    XWindowAttributes a;
    return w != 0 && XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable;
}

// The mapped top-level window of that title, or 0.
inline Window shown(Display* d, const char* title) {
    const Window w = tvxtest::findWindowByTitle(d, DefaultRootWindow(d), title);
    return isMapped(d, w) ? w : 0;
}

// The process that made the window (_NET_WM_PID), or 0.
inline int pidOf(Display* d, Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    int pid = 0;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success &&
        data != nullptr && items == 1 && format == 32)
        pid = static_cast<int>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr) XFree(data);
    return pid;
}

// The mapped top-level windows of process `pid`; of that title, when one is given.
inline std::vector<Window> windowsOf(Display* d, int pid, const char* title = nullptr) {
    tvxtest::toleratePassingWindows();
    std::vector<Window> out;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n) == 0) return out;
    for (unsigned i = 0; i < n; ++i) {
        if (!isMapped(d, children[i]) || pidOf(d, children[i]) != pid) continue;
        if (title != nullptr) {
            char* name = nullptr;
            const bool match = XFetchName(d, children[i], &name) != 0 && name != nullptr && std::string(name) == title;
            if (name != nullptr) XFree(name);
            if (!match) continue;
        }
        out.push_back(children[i]);
    }
    if (children != nullptr) XFree(children);
    return out;
}

// The mapped top-level window of that title that process `pid` made, or 0.
inline Window windowOf(Display* d, int pid, const char* title) {
    const std::vector<Window> all = windowsOf(d, pid, title);
    return all.empty() ? 0 : all.front();
}

struct Size {
    int w = 0, h = 0;
};

inline Size sizeOf(Display* d, Window w) {
    XWindowAttributes a;
    if (w == 0 || XGetWindowAttributes(d, w, &a) == 0) return {};
    return {a.width, a.height};
}

// As a window manager's close button closes a window.
inline void closeWindow(Display* d, Window w) {
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = w;
    close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &close);
    XFlush(d);
}

// A one-second clip tagged with `comment`, and its thumbnail in one colour beside it.
inline void makeVideo(const std::string& path, const std::string& comment, Rgb thumbnail) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    char colour[16];
    std::snprintf(colour, sizeof colour, "0x%02X%02X%02X", thumbnail.r, thumbnail.g, thumbnail.b);
    const std::string base = "ffmpeg -nostdin -loglevel error -y -f lavfi -i ";
    ASSERT_EQ(std::system((base + "color=c=0x2B2E4C:s=64x36:r=1:d=1 -c:v libx264 -pix_fmt yuv420p -metadata " +
                           quoted("comment=" + comment) + " " + quoted(path))
                              .c_str()),
              0);
    const std::string jpg = path.substr(0, path.size() - 4) + ".jpg";
    ASSERT_EQ(std::system((base + "color=c=" + colour + ":s=192x108 -frames:v 1 " + quoted(jpg)).c_str()), 0);
}

// The display lacks a window manager: the player's window goes where the test puts it.
inline void placeAt(Display* d, Window w, int x, int y) {
    XMoveWindow(d, w, x, y);
    XSync(d, False);
}

// A window that process `pid` maps after `before` (its windows then), waited for; a pop-up of
// that content width (its shadow's room around it or not) when one is given, else one higher than
// a tool tip of the button clicked.
inline Window waitNewWindow(Display* d, int pid, const std::vector<Window>& before, int popupWidth = 0,
                            std::chrono::seconds bound = 20s) {
    Window found = 0;
    waitUntil(
        [&] {
            for (Window w : windowsOf(d, pid)) {
                if (std::find(before.begin(), before.end(), w) != before.end()) continue;
                const Size size = sizeOf(d, w);
                // A tool tip is one line high.
                if (popupWidth == 0 ? size.h > 100 : size.w == popupWidth || size.w == popupWidth + 30)
                    return (found = w) != 0;
            }
            return false;
        },
        bound);
    return found;
}

// Clicks the middle of the button of these colours in the window's lower half; false when
// there is none.
inline bool clickButton(Display* d, Window w, std::initializer_list<Rgb> colours) {
    const Shot s(d, w);
    int x0 = s.width(), y0 = s.height(), x1 = -1, y1 = -1, n = 0;
    for (int y = s.height() / 2; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            for (Rgb c : colours)
                if (same(s.at(x, y), c, 6)) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y), ++n;
                    break;
                }
    if (n < 200) return false;
    clickAt(d, w, (x0 + x1) / 2, (y0 + y1) / 2);
    return true;
}

// Clicks with `click` (false while there is nothing to click yet) until `done` holds: a window
// just shown may not take the first click.
inline bool clickUntil(const std::function<bool()>& click, const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 4; ++attempt)
        if (waitUntil(click, 10s) && waitUntil(done, 10s)) return true;
    return done();
}

using DisplayPtr = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

// Two players of one installation ("Pie64" and "Pie64_1") on one X server wide enough for
// both side by side. Fields are torn down last first: the display connection, Xvfb, then
// the installation; a derived fixture's players go before all of them.
class TwoPlayers : public testing::Test {
protected:
    TwoPlayers() { install_.addInstance("Pie64_1"); }

    Installation install_;
    tvxtest::PrivateXServer server_{"3300x1200x24"};
    std::vector<std::string> env_{"DISPLAY=" + server_.display(), "QT_QPA_PLATFORM=xcb"};
    DisplayPtr display_{nullptr, &XCloseDisplay};

    // Connects to the X server; false when it did not start.
    bool openDisplay() {
        if (server_.display().empty()) return false;
        display_.reset(XOpenDisplay(server_.display().c_str()));
        tvxtest::toleratePassingWindows();
        return display_ != nullptr;
    }

    // Waits for `player` of `instance` to show the launcher, then places its window at (x, 0).
    Window boot(const Player& player, const char* instance, int x) {
        if (!waitUntil([&] { return loggedBy(install_, player.pid(), " " + std::string(instance) + " [Ready] "); },
                       kBootBound) ||
            !waitUntil(
                [&] {
                    return loggedBy(install_, player.pid(), "GCALL_CC_OnActivityDisplayed(1), com.tarvix.launcher");
                },
                kBootBound))
            return 0;
        Display* d = display_.get();
        Window main = 0;
        if (!waitUntil([&] { return (main = shown(d, instance)) != 0 && tvxtest::largestMappedChild(d, main) != 0; }))
            return 0;
        placeAt(d, main, x, 0);
        return main;
    }
};

}  // namespace e2e
