// Whether the windows' transparent parts are composed over what lies below them. On X11 a
// compositing manager owns the screen's "_NET_WM_CM_S<n>" selection; without one they show black.
#include <QGuiApplication>

#include <string>

#include "ui/Ui.h"

// Xlib's macros (None, Bool, Status...) clash with Qt's names: last.
#include <X11/Xlib.h>

namespace {
// Whether the screen's selection "<prefix><n>" has an owner; true off X11.
bool screenSelectionOwned(const char* prefix) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app != nullptr ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr) return true;
    Display* display = x11->display();
    const std::string name = prefix + std::to_string(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.c_str(), False);
    return XGetSelectionOwner(display, selection) != None;
}
}  // namespace

// Other platforms (Wayland, offscreen) always compose.
bool uiHasCompositor() { return screenSelectionOwned("_NET_WM_CM_S"); }

bool uiHasWindowManager() { return screenSelectionOwned("WM_S"); }
