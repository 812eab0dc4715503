// Finding a program's window on an X server by its title, and the guest view
// inside it. Include after Qt and
// the test framework: Xlib's macros clash with their names.
#pragma once

#include <X11/Xlib.h>

#include <cstring>

namespace tvxtest {

// A window may go between the listing of a tree and the question about it
// (a dialog closing): Xlib's default handler would end the test at once,
// leaving its player and X server behind. Such a window just is not found.
inline void toleratePassingWindows() {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// The first window named `title`, depth first from `w`; 0 when there is none.
inline Window findWindowByTitle(Display* d, Window w, const char* title) {
    toleratePassingWindows();
    char* name = nullptr;
    if (XFetchName(d, w, &name) != 0 && name != nullptr) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n) == 0) return 0;
    Window found = 0;
    for (unsigned i = 0; i < n && found == 0; ++i) found = findWindowByTitle(d, children[i], title);
    if (children != nullptr) XFree(children);
    return found;
}

// The largest mapped child of `w` (the player's guest view); 0 when there is none.
inline Window largestMappedChild(Display* d, Window w) {
    toleratePassingWindows();
    Window root = 0, parent = 0, *children = nullptr, best = 0;
    unsigned n = 0;
    long bestArea = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n) == 0) return 0;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, children[i], &a) == 0 || a.map_state != IsViewable) continue;
        if (long area = long(a.width) * a.height; area > bestArea) best = children[i], bestArea = area;
    }
    if (children != nullptr) XFree(children);
    return best;
}

}  // namespace tvxtest
