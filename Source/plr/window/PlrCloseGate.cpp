// The main window's close. A close from the window system (its title bar, its Alt+F4, a task bar's
// "Close") asks first, as the top bar's close button does; at the session's end, while the player
// stops and while the application quits it goes on at once. Qt hands every close, QWindow::close()
// included, through the platform window, so the quit is told apart by its own event.
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/window/PlrUi.h"
#include "ui/UiInput.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

class PlrCloseGate : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Quit) quitting_ = true;
        if (event->type() != QEvent::Close || !g_plr || object != g_plr->mainWindow) return false;
        // The window's QML reports the session's end itself.
        if (uiIsOsShuttingDown() || plrGetState() == Stopping) return false;
        if (quitting_) {
            // The player does not run on without its window.
            // By name: the backend library sits above the window's.
            if (g_plr->plrBackend) QMetaObject::invokeMethod(g_plr->plrBackend, "onCloseCalled");
            return false;
        }
        event->ignore();
        XLOGI(kLogModule, "%s: the window is asked to close: asking the user first", "plrCloseGate");
        if (QObject* topbar = plrMainChild("topbar"))
            QMetaObject::invokeMethod(topbar, "fShowClosePlrMsg", Qt::QueuedConnection);
        return true;
    }

private:
    bool quitting_ = false;
};
}  // namespace

void plrInstallCloseGate(QQuickWindow* main) {
    XPL_ASSERT_GUI_THREAD();
    if (!main) return;
    auto* gate = new PlrCloseGate(main);
    main->installEventFilter(gate);
    // The application's quit closes its windows: seen before they are closed.
    QCoreApplication::instance()->installEventFilter(gate);
}
