// A GUI application for the input tests (the offscreen platform unless the
// environment names another) and recording callbacks for uiInputInit.
#pragma once

#include <QGuiApplication>
#include <QWindow>

#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "ui/UiInput.h"

namespace uitest {

inline QGuiApplication* guiApp() { return tvxtest::guiApp(); }

struct Recorded {
    std::string kind;  // "key", "mouse", "global", "device", "window", "app"
    uintptr_t window = 0;
    int type = 0;
    int code = 0;
    int flags = 0;
    UiMouseEvent mouse;
    int delta = 0;
    bool active = false;
};

inline std::vector<Recorded>& recorded() {
    static std::vector<Recorded> r;
    return r;
}
// What the key and mouse callbacks answer.
inline bool& consume() {
    static bool c = false;
    return c;
}

inline bool onKey(UiWindowHandle w, UiKeyEventType type, UiKeyCode key, UiKeyFlags flags) {
    recorded().push_back({"key", w, type, key, flags, {}, 0, false});
    return consume();
}
inline bool onMouse(UiWindowHandle w, UiMouseEventType type, const UiMouseEvent& e, int delta) {
    recorded().push_back({"mouse", w, type, 0, 0, e, delta, false});
    return consume();
}
inline int onDevice() {
    recorded().push_back({"device"});
    return 0;
}
inline void onWindow(UiWindowHandle w, bool active) { recorded().push_back({"window", w, 0, 0, 0, {}, 0, active}); }
inline void onApp(UiWindowHandle w, bool active) { recorded().push_back({"app", w, 0, 0, 0, {}, 0, active}); }
inline int onGlobal(UiKeyEventType type, UiKeyCode key, UiKeyFlags flags) {
    recorded().push_back({"global", 0, type, key, flags, {}, 0, false});
    return 0;
}

inline void initInput() {
    guiApp();
    uiInputInit(onKey, nullptr, onMouse, nullptr, nullptr, onDevice, onWindow, onApp, onGlobal, nullptr);
    recorded().clear();
}

}  // namespace uitest
