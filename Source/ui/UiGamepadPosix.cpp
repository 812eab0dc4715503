// Device arrival and removal on this platform: the device layer's watcher
// becomes the window message the toolkit's filter answers with a re-enumeration.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWindow>

#include <memory>
#include <mutex>

#include "ui/UiGamepadInt.h"
#include "win/WinInput.h"

namespace {

std::mutex g_watchLock;
std::shared_ptr<void> g_watch;

void postDeviceChange() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    QMetaObject::invokeMethod(
        app,
        [] {
            WinMsg msg;
            if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
                for (QWindow* w : QGuiApplication::topLevelWindows())
                    if (w->handle() != nullptr) {
                        msg.hwnd = static_cast<WinHwnd>(w->winId());
                        break;
                    }
            msg.message = WIN_WM_DEVICECHANGE;
            msg.wParam = WIN_DBT_DEVNODES_CHANGED;
            winDispatchMessage(msg);
        },
        Qt::QueuedConnection);
}

}  // namespace

void uiGamepadWatchDevices(bool on) {
    std::shared_ptr<void> old;
    {
        std::lock_guard lock(g_watchLock);
        old = std::move(g_watch);
        if (on) g_watch = padDeviceLayer().watch(postDeviceChange);
    }
    old.reset();  // waits for a call in progress, outside the lock
}
