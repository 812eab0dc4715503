#include "render/RenderX11.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "render/RenderCore.h"
#include "render/RenderLog.h"

namespace rdr {

// Every Xlib call on the presenter's own display connection is made under
// `mutex`: the frame thread presents and the event thread follows the window.
struct X11Presenter::State {
    std::mutex mutex;
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    bool useShm = false;
    XImage* image = nullptr;  // at the window's size
    XShmSegmentInfo shm{};
    bool attached = false;
    std::vector<uint32_t> pixels;  // the image's data without shared memory
    int windowW = 0, windowH = 0;  // the window's size, from its configure events
    // The last frame, to draw again: its own copy while the window scales it;
    // at the window's size (`framed`) the image holds it and `last` is empty.
    std::vector<uint32_t> last;
    int lastW = 0, lastH = 0;
    bool framed = false;
    std::atomic<bool> stop{false};
    std::thread events;
};

namespace {

bool g_attachFailed = false;
int onAttachError(Display*, XErrorEvent*) {
    g_attachFailed = true;
    return 0;
}

void releaseImage(X11Presenter::State& s) {
    if (s.image == nullptr) return;
    if (s.attached) {
        XShmDetach(s.display, &s.shm);
        XSync(s.display, False);
        shmdt(s.shm.shmaddr);
        s.attached = false;
    }
    s.image->data = nullptr;  // not the image's own memory
    XDestroyImage(s.image);
    s.image = nullptr;
}

// An image of w x h, in shared memory when the server takes it. False when
// shared memory failed (the caller falls back to plain images for good).
bool makeShmImage(X11Presenter::State& s, int w, int h) {
    s.image = XShmCreateImage(s.display, s.visual, static_cast<unsigned>(s.depth), ZPixmap, nullptr, &s.shm,
                              static_cast<unsigned>(w), static_cast<unsigned>(h));
    if (s.image == nullptr) return false;
    s.shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(s.image->bytes_per_line) * h, IPC_CREAT | 0600);
    s.shm.shmaddr = s.shm.shmid < 0 ? reinterpret_cast<char*>(-1) : static_cast<char*>(shmat(s.shm.shmid, nullptr, 0));
    bool ok = false;
    if (s.shm.shmaddr != reinterpret_cast<char*>(-1)) {
        s.image->data = s.shm.shmaddr;
        s.shm.readOnly = False;
        static std::mutex handlerMutex;
        std::lock_guard lock(handlerMutex);
        g_attachFailed = false;
        XErrorHandler old = XSetErrorHandler(onAttachError);
        XShmAttach(s.display, &s.shm);
        XSync(s.display, False);
        XSetErrorHandler(old);
        ok = !g_attachFailed;
    }
    if (s.shm.shmid >= 0) shmctl(s.shm.shmid, IPC_RMID, nullptr);  // gone once both sides detach
    if (ok) {
        s.attached = true;
        return true;
    }
    if (s.shm.shmaddr != reinterpret_cast<char*>(-1)) shmdt(s.shm.shmaddr);
    s.image->data = nullptr;
    XDestroyImage(s.image);
    s.image = nullptr;
    return false;
}

// The image at the window's size, made again when the size changed.
XImage* imageForWindow(X11Presenter::State& s) {
    const int w = std::max(1, s.windowW), h = std::max(1, s.windowH);
    if (s.image != nullptr && s.image->width == w && s.image->height == h) return s.image;
    releaseImage(s);
    if (s.useShm && !makeShmImage(s, w, h)) s.useShm = false;
    if (s.image == nullptr) {
        s.pixels.assign(static_cast<size_t>(w) * h, 0);
        s.image = XCreateImage(s.display, s.visual, static_cast<unsigned>(s.depth), ZPixmap, 0,
                               reinterpret_cast<char*>(s.pixels.data()), static_cast<unsigned>(w),
                               static_cast<unsigned>(h), 32, w * 4);
    }
    return s.image;
}

// Puts rows [top, bottom) of the image into the window.
void putRows(X11Presenter::State& s, XImage* image, int top, int bottom) {
    if (bottom <= top) return;
    const auto w = static_cast<unsigned>(image->width), h = static_cast<unsigned>(bottom - top);
    if (s.attached) {
        XShmPutImage(s.display, s.window, s.gc, image, 0, top, 0, top, w, h, False);
        XSync(s.display, False);  // the server has read the segment before it is written again
    } else {
        XPutImage(s.display, s.window, s.gc, image, 0, top, 0, top, w, h);
        XFlush(s.display);
    }
}

// Scales rows `first` to `last` of the last frame into the window's image (the
// image's rows that sample them) and puts that band; under the state's mutex.
void drawRows(X11Presenter::State& s, int first, int last) {
    if (s.last.empty() || s.windowW < 1 || s.windowH < 1) return;
    XImage* image = imageForWindow(s);
    if (image == nullptr) return;
    int top = 0, bottom = 0;
    scaleFrameRows(s.last.data(), s.lastW, s.lastH, reinterpret_cast<uint32_t*>(image->data), image->width,
                   image->height, first, last, &top, &bottom);
    putRows(s, image, top, bottom);
}

// Whether the window is at the size of a w x h frame, so that the image may hold it unscaled.
bool windowFits(const X11Presenter::State& s, int w, int h) {
    return std::max(1, s.windowW) == w && std::max(1, s.windowH) == h;
}

void draw(X11Presenter::State& s) {
    if (s.framed) {
        if (windowFits(s, s.lastW, s.lastH)) {
            putRows(s, s.image, 0, s.image->height);
            return;
        }
        // The window left the frame's size: the frame comes out of the image to be scaled.
        const auto* shown = reinterpret_cast<const uint32_t*>(s.image->data);
        s.last.assign(shown, shown + static_cast<size_t>(s.lastW) * s.lastH);
        s.framed = false;
    }
    drawRows(s, 0, s.lastH - 1);
}

// Rows `first` to `last` of `a` and `b` (w pixels a row) narrowed to those that differ; first > last: none.
void changedRows(const uint32_t* a, const uint32_t* b, int w, int* first, int* last) {
    const auto row = [&](int y) {
        const size_t at = static_cast<size_t>(y) * w;
        return std::memcmp(a + at, b + at, static_cast<size_t>(w) * 4) == 0;
    };
    while (*first <= *last && row(*first)) ++*first;
    while (*last >= *first && row(*last)) --*last;
}

// A frame for a window at its size goes into the image alone (the changed rows
// when the image holds the frame before it), no copy of it kept beside; false
// when the image cannot take it as it is.
bool presentUnscaled(X11Presenter::State& s, const uint32_t* pixels, int width, int height, bool redraw) {
    const bool had = s.framed && s.lastW == width && s.lastH == height;
    XImage* image = imageForWindow(s);
    if (image == nullptr || image->bits_per_pixel != 32 || image->bytes_per_line != width * 4) {
        s.framed = false;
        return false;
    }
    auto* shown = reinterpret_cast<uint32_t*>(image->data);
    int first = 0, last = height - 1;
    if (had) changedRows(shown, pixels, width, &first, &last);
    if (first <= last)
        std::memcpy(shown + static_cast<size_t>(first) * width, pixels + static_cast<size_t>(first) * width,
                    static_cast<size_t>(width) * (last - first + 1) * 4);
    std::vector<uint32_t>().swap(s.last);
    s.framed = true;
    s.lastW = width;
    s.lastH = height;
    if (redraw || !had)
        putRows(s, image, 0, height);
    else if (first <= last)
        putRows(s, image, first, last + 1);
    return true;
}

// Takes the queued events of the window; true when the last frame must be drawn again.
bool takeEvents(X11Presenter::State& s) {
    bool redraw = false;
    while (XPending(s.display) > 0) {
        XEvent e;
        XNextEvent(s.display, &e);
        if (e.type == ConfigureNotify && e.xconfigure.window == s.window) {
            if (e.xconfigure.width != s.windowW || e.xconfigure.height != s.windowH) {
                s.windowW = e.xconfigure.width;
                s.windowH = e.xconfigure.height;
                redraw = true;
            }
        } else if (e.type == Expose && e.xexpose.window == s.window && e.xexpose.count == 0) {
            redraw = true;
        } else if (e.type == DestroyNotify && e.xdestroywindow.window == s.window) {
            s.window = 0;
        }
    }
    return redraw && s.window != 0;
}

void followWindow(X11Presenter::State* s) {
    const int fd = ConnectionNumber(s->display);
    while (!s->stop) {
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 100);  // also wakes for the stop flag
        std::lock_guard lock(s->mutex);
        if (s->window != 0 && takeEvents(*s)) draw(*s);
    }
}

}  // namespace

void turnFrame(const uint32_t* src, int sw, int sh, int orientation, std::vector<uint32_t>* dst, int* dw, int* dh) {
    const int turns = orientation & 3;
    const bool side = turns % 2 == 1;
    const int w = side ? sh : sw, h = side ? sw : sh;
    dst->resize(static_cast<size_t>(w) * h);
    // The shown point (x, y) is the frame's point the input map sends for it.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int fx = x, fy = y;
            if (turns == 1) fx = sw - 1 - y, fy = x;
            if (turns == 2) fx = sw - 1 - x, fy = sh - 1 - y;
            if (turns == 3) fx = y, fy = sh - 1 - x;
            (*dst)[static_cast<size_t>(y) * w + x] = src[static_cast<size_t>(fy) * sw + fx];
        }
    *dw = w;
    *dh = h;
}

void scaleFrame(const uint32_t* src, int sw, int sh, uint32_t* dst, int dw, int dh) {
    int top = 0, bottom = 0;
    scaleFrameRows(src, sw, sh, dst, dw, dh, 0, sh - 1, &top, &bottom);
}

void scaleFrameRows(const uint32_t* src, int sw, int sh, uint32_t* dst, int dw, int dh, int first, int last, int* top,
                    int* bottom) {
    *top = *bottom = 0;
    if (sw < 1 || sh < 1 || dw < 1 || dh < 1 || first > last || last < 0 || first >= sh) return;
    first = std::max(first, 0);
    last = std::min(last, sh - 1);
    if (sw == dw && sh == dh) {
        std::memcpy(dst + static_cast<size_t>(first) * sw, src + static_cast<size_t>(first) * sw,
                    static_cast<size_t>(sw) * (last - first + 1) * 4);
        *top = first;
        *bottom = last + 1;
        return;
    }
    // Fixed point, 8 fraction bits: sample centres mapped onto the source.
    std::vector<int> x0(static_cast<size_t>(dw)), fx(static_cast<size_t>(dw));
    for (int x = 0; x < dw; ++x) {
        const int at = std::max(0, static_cast<int>(((2LL * x + 1) * sw * 256 / (2LL * dw)) - 128));
        x0[static_cast<size_t>(x)] = std::min(at >> 8, sw - 1);
        fx[static_cast<size_t>(x)] = x0[static_cast<size_t>(x)] + 1 < sw ? (at & 255) : 0;
    }
    *top = dh;
    for (int y = 0; y < dh; ++y) {
        const int at = std::max(0, static_cast<int>(((2LL * y + 1) * sh * 256 / (2LL * dh)) - 128));
        const int y0 = std::min(at >> 8, sh - 1);
        const int fy = y0 + 1 < sh ? (at & 255) : 0;
        // A row that samples none of the changed rows keeps what it shows.
        if (y0 > last || (fy != 0 ? y0 + 1 : y0) < first) continue;
        *top = std::min(*top, y);
        *bottom = y + 1;
        const uint32_t* r0 = src + static_cast<size_t>(y0) * sw;
        const uint32_t* r1 = fy != 0 ? r0 + sw : r0;
        uint32_t* out = dst + static_cast<size_t>(y) * dw;
        for (int x = 0; x < dw; ++x) {
            const int a = x0[static_cast<size_t>(x)], f = fx[static_cast<size_t>(x)];
            const int b = f != 0 ? a + 1 : a;
            const uint32_t p00 = r0[a], p01 = r0[b], p10 = r1[a], p11 = r1[b];
            uint32_t v = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const int c00 = (p00 >> shift) & 255, c01 = (p01 >> shift) & 255;
                const int c10 = (p10 >> shift) & 255, c11 = (p11 >> shift) & 255;
                const int top0 = c00 * (256 - f) + c01 * f, bottom0 = c10 * (256 - f) + c11 * f;
                const int c = (top0 * (256 - fy) + bottom0 * fy + (1 << 15)) >> 16;
                v |= static_cast<uint32_t>(c) << shift;
            }
            out[x] = v;
        }
    }
    if (*bottom == 0) *top = 0;
}

std::unique_ptr<X11Presenter> X11Presenter::open(unsigned long window, int width, int height) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        RLOG(XLOG_LEVEL_E, "%s: cannot open the display", __func__);
        return nullptr;
    }
    XWindowAttributes attrs;
    if (XGetWindowAttributes(display, window, &attrs) == 0 || attrs.depth < 24 || attrs.visual->red_mask != 0xFF0000 ||
        attrs.visual->green_mask != 0xFF00 || attrs.visual->blue_mask != 0xFF) {
        RLOG(XLOG_LEVEL_E, "%s: window 0x%lx cannot take 24-bit frames", __func__, window);
        XCloseDisplay(display);
        return nullptr;
    }
    std::unique_ptr<X11Presenter> p(new X11Presenter);
    p->s_ = std::make_unique<State>();
    State& s = *p->s_;
    s.display = display;
    s.window = window;
    s.visual = attrs.visual;
    s.depth = attrs.depth;
    s.windowW = attrs.width;
    s.windowH = attrs.height;
    s.gc = XCreateGC(display, window, 0, nullptr);
    // Our own selection beside the toolkit's: each client gets the events it asked for.
    XSelectInput(display, window, StructureNotifyMask | ExposureMask);
    s.useShm = XShmQueryExtension(display) != 0;
    imageForWindow(s);
    p->shm_ = s.attached;
    RLOG(XLOG_LEVEL_I, "%s: window 0x%lx (%dx%d), frames %dx%d, %s", __func__, window, s.windowW, s.windowH, width,
         height, p->shm_ ? "shared memory" : "plain images");
    s.events = std::thread(followWindow, &s);
    return p;
}

X11Presenter::~X11Presenter() {
    if (!s_) return;
    s_->stop = true;
    if (s_->events.joinable()) s_->events.join();
    std::lock_guard lock(s_->mutex);
    releaseImage(*s_);
    XFreeGC(s_->display, s_->gc);
    XCloseDisplay(s_->display);
}

void X11Presenter::present(const uint32_t* pixels, int width, int height) {
    if (width < 1 || height < 1) return;
    State& s = *s_;
    std::lock_guard lock(s.mutex);
    bool redraw = false;
    if (s.window != 0) {
        redraw = takeEvents(s);
        if (s.window != 0 && windowFits(s, width, height) && presentUnscaled(s, pixels, width, height, redraw)) return;
    }
    // Only the rows that changed since the last frame are scaled and put again
    // (a touch's dot changes a few); a new size, a resize or an expose draws all.
    const size_t n = static_cast<size_t>(width) * height;
    int first = 0, last = height - 1;
    const bool same = !s.framed && s.lastW == width && s.lastH == height && s.last.size() == n;
    if (same) {
        changedRows(s.last.data(), pixels, width, &first, &last);
        if (first <= last)
            std::memcpy(&s.last[static_cast<size_t>(first) * width], pixels + static_cast<size_t>(first) * width,
                        static_cast<size_t>(width) * (last - first + 1) * 4);
    } else {
        s.last.assign(pixels, pixels + n);
        s.lastW = width;
        s.lastH = height;
        s.framed = false;
    }
    if (s.window == 0) return;
    const int imageW = s.image != nullptr ? s.image->width : 0, imageH = s.image != nullptr ? s.image->height : 0;
    redraw = redraw || imageW != std::max(1, s.windowW) || imageH != std::max(1, s.windowH);
    if (!same || redraw)
        draw(s);
    else if (first <= last)
        drawRows(s, first, last);
}

}  // namespace rdr
