#include "render/RenderX11.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <mutex>

#include "render/RenderCore.h"
#include "render/RenderLog.h"

namespace rdr {

struct X11Presenter::State {
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
    std::vector<uint32_t> pixels;  // the image's data without shared memory
};

namespace {

bool g_attachFailed = false;
int onAttachError(Display*, XErrorEvent*) {
    g_attachFailed = true;
    return 0;
}

}  // namespace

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
    s.gc = XCreateGC(display, window, 0, nullptr);
    if (XShmQueryExtension(display)) {
        s.image = XShmCreateImage(display, attrs.visual, attrs.depth, ZPixmap, nullptr, &s.shm, width, height);
        if (s.image != nullptr) {
            s.shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(s.image->bytes_per_line) * height, IPC_CREAT | 0600);
            s.shm.shmaddr =
                s.shm.shmid < 0 ? reinterpret_cast<char*>(-1) : static_cast<char*>(shmat(s.shm.shmid, nullptr, 0));
            if (s.shm.shmaddr != reinterpret_cast<char*>(-1)) {
                s.image->data = s.shm.shmaddr;
                s.shm.readOnly = False;
                static std::mutex handlerMutex;
                std::lock_guard lock(handlerMutex);
                g_attachFailed = false;
                XErrorHandler old = XSetErrorHandler(onAttachError);
                XShmAttach(display, &s.shm);
                XSync(display, False);
                XSetErrorHandler(old);
                p->shm_ = !g_attachFailed;
            }
            if (s.shm.shmid >= 0) shmctl(s.shm.shmid, IPC_RMID, nullptr);  // gone once both sides detach
            if (!p->shm_) {
                if (s.shm.shmaddr != reinterpret_cast<char*>(-1)) shmdt(s.shm.shmaddr);
                s.image->data = nullptr;
                XDestroyImage(s.image);
                s.image = nullptr;
            }
        }
    }
    if (s.image == nullptr) {
        s.pixels.assign(static_cast<size_t>(width) * height, 0);
        s.image = XCreateImage(display, attrs.visual, attrs.depth, ZPixmap, 0, reinterpret_cast<char*>(s.pixels.data()),
                               width, height, 32, width * 4);
    }
    RLOG(XLOG_LEVEL_I, "%s: window 0x%lx, %dx%d, %s", __func__, window, width, height,
         p->shm_ ? "shared memory" : "plain images");
    return p;
}

X11Presenter::~X11Presenter() {
    if (!s_) return;
    if (shm_) {
        XShmDetach(s_->display, &s_->shm);
        XSync(s_->display, False);
        shmdt(s_->shm.shmaddr);
    }
    if (s_->image != nullptr) {
        s_->image->data = nullptr;  // not the image's own memory
        XDestroyImage(s_->image);
    }
    XFreeGC(s_->display, s_->gc);
    XCloseDisplay(s_->display);
}

void X11Presenter::present(const uint32_t* pixels, int width, int height) {
    XImage* image = s_->image;
    if (width != image->width || height != image->height) return;
    std::memcpy(image->data, pixels, static_cast<size_t>(width) * height * 4);
    if (shm_) {
        XShmPutImage(s_->display, s_->window, s_->gc, image, 0, 0, 0, 0, width, height, False);
        XSync(s_->display, False);  // the server has read the segment before the next frame is written
    } else {
        XPutImage(s_->display, s_->window, s_->gc, image, 0, 0, 0, 0, width, height);
        XFlush(s_->display);
    }
}

}  // namespace rdr
