// Keeping a top-level window above the others through the window manager. On X11 this is the
// window's "_NET_WM_STATE_ABOVE": Qt's own stays-on-top flag would make the xcb platform
// re-create the X window at its next show, and the native children (the guest view, the
// key-controls overlay) would go with the old one. And the pointer's buttons as the server
// holds them.
#include <QGuiApplication>
#include <QWindow>

#include <vector>

#include "ui/Ui.h"
#include "xpl/XguiThread.h"

// Xlib's macros (None, Bool, Status...) clash with Qt's names: last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
Display* x11Display() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app != nullptr ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->display() : nullptr;
}

// The window's own _NET_WM_STATE without `drop`, with `add` when given (an unmapped window's
// state, which the window manager reads when the window maps).
void rewriteState(Display* d, Window w, Atom drop, Atom add) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom state = XInternAtom(d, "_NET_WM_STATE", False);
    std::vector<Atom> atoms;
    if (XGetWindowProperty(d, w, state, 0, 64, False, XA_ATOM, &type, &format, &items, &after, &data) == Success &&
        data != nullptr && format == 32)
        for (unsigned long i = 0; i < items; ++i)
            if (const Atom a = reinterpret_cast<Atom*>(data)[i]; a != drop) atoms.push_back(a);
    if (data != nullptr) XFree(data);
    if (add != 0) atoms.push_back(add);
    XChangeProperty(d, w, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(atoms.data()),
                    int(atoms.size()));
}
}  // namespace

bool uiPointerButtonsHeld() {
    XPL_ASSERT_GUI_THREAD();
    Display* d = x11Display();
    if (d == nullptr) return QGuiApplication::mouseButtons() != Qt::NoButton;
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask)) return false;
    return (mask & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask)) != 0;
}

void uiSetWindowStaysOnTop(QWindow* window, bool onTop) {
    XPL_ASSERT_GUI_THREAD();
    Display* d = x11Display();
    if (window == nullptr || d == nullptr) return;
    const Window w = Window(window->winId());
    const Atom above = XInternAtom(d, "_NET_WM_STATE_ABOVE", False);
    XWindowAttributes a;
    // Unmapped, or with nobody to ask, the window's own state says it (a window manager that
    // comes later reads it).
    if (XGetWindowAttributes(d, w, &a) == 0 || a.map_state == IsUnmapped || !uiHasWindowManager()) {
        rewriteState(d, w, above, onTop ? above : 0);
    } else {
        // A mapped window asks the window manager.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = onTop ? 1 : 0;  // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
        e.xclient.data.l[1] = long(above);
        e.xclient.data.l[3] = 1;  // from an application
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    }
    XFlush(d);
}
