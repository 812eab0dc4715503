// Synthetic mouse input: XTest on a connection of its own, so that any thread
// may send (Qt's connection belongs to the GUI thread).
#include <mutex>
#include <utility>

#include "win/WinInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

struct SendState {
    std::mutex mutex;
    WinSendInputSink sink;
    bool opened = false;  // tried once: a missing server stays missing
    Display* display = nullptr;
};

SendState& state() {
    static SendState* s = new SendState;  // never destroyed: a sender may still run at exit
    return *s;
}

Display* xtestDisplay(SendState& s) {
    if (s.opened) return s.display;
    s.opened = true;
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display != nullptr && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        display = nullptr;
    }
    s.display = display;
    return display;
}

// The X button of each button flag pair, in the order the flags are read.
struct ButtonFlag {
    uint32_t flag;
    unsigned button;
    bool press;
};
constexpr ButtonFlag kButtons[] = {
    {WIN_MOUSEEVENTF_LEFTDOWN, 1, true}, {WIN_MOUSEEVENTF_LEFTUP, 1, false},    {WIN_MOUSEEVENTF_RIGHTDOWN, 3, true},
    {WIN_MOUSEEVENTF_RIGHTUP, 3, false}, {WIN_MOUSEEVENTF_MIDDLEDOWN, 2, true}, {WIN_MOUSEEVENTF_MIDDLEUP, 2, false},
};

void inject(Display* display, const WinMouseInput& mi) {
    if ((mi.dwFlags & WIN_MOUSEEVENTF_MOVE) && (mi.dx != 0 || mi.dy != 0))
        XTestFakeRelativeMotionEvent(display, mi.dx, mi.dy, CurrentTime);
    for (const ButtonFlag& b : kButtons)
        if (mi.dwFlags & b.flag) XTestFakeButtonEvent(display, b.button, b.press ? True : False, CurrentTime);
    for (uint32_t flag : {WIN_MOUSEEVENTF_XDOWN, WIN_MOUSEEVENTF_XUP}) {
        if (!(mi.dwFlags & flag)) continue;
        const Bool press = flag == WIN_MOUSEEVENTF_XDOWN ? True : False;
        // X servers number the back and forward buttons 8 and 9.
        if (mi.mouseData & WIN_XBUTTON1) XTestFakeButtonEvent(display, 8, press, CurrentTime);
        if (mi.mouseData & WIN_XBUTTON2) XTestFakeButtonEvent(display, 9, press, CurrentTime);
    }
}

}  // namespace

uint32_t winSendInput(uint32_t count, const WinInputRecord* inputs, int size) {
    if (inputs == nullptr || size != static_cast<int>(sizeof(WinInputRecord))) {
        winSetLastError(WIN_ERROR_INVALID_PARAMETER);
        return 0;
    }
    SendState& s = state();
    std::unique_lock lock(s.mutex);
    if (s.sink) {
        const WinSendInputSink sink = s.sink;
        lock.unlock();
        uint32_t sent = 0;
        for (; sent < count && inputs[sent].type == WIN_INPUT_MOUSE; ++sent) sink(inputs[sent]);
        return sent;
    }
    Display* display = xtestDisplay(s);
    if (display == nullptr) {
        winSetLastError(WIN_ERROR_ACCESS_DENIED);
        return 0;
    }
    uint32_t sent = 0;
    for (; sent < count && inputs[sent].type == WIN_INPUT_MOUSE; ++sent) inject(display, inputs[sent].mi);
    XFlush(display);
    return sent;
}

void winSetSendInputSink(WinSendInputSink sink) {
    SendState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}
