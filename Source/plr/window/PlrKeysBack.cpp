// The keys go back to the player window when a window of the player that had
// them closes. Without a window manager the X server gives the focus to the
// root window then, where no key reaches the guest until the user clicks the
// player; a window manager may pick another program's window.
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/XguiThread.h"

namespace {

void giveKeysBack() {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (main == nullptr || g_plr->isHidden || !main->isVisible() || main->visibility() == QWindow::Minimized) return;
    // Another window of ours took them meanwhile (a dialog opened as this one closed).
    if (QGuiApplication::focusWindow() != nullptr) return;
    // A dialog opened as this one closed may not have the focus yet: it gets the keys.
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w == main || !w->isVisible() || w->width() <= 1) continue;
        const Qt::WindowFlags f = w->flags();
        if (f.testFlag(Qt::WindowDoesNotAcceptFocus) || w->type() == Qt::ToolTip || w->type() == Qt::Popup ||
            w->type() == Qt::Tool)
            continue;
        if (w->property("plrKeysWatched").toBool() || w->transientParent() == main) {
            w->requestActivate();
            return;
        }
    }
    main->requestActivate();
}

}  // namespace

void plrKeepKeysOnPlayer() {
    XPL_ASSERT_GUI_THREAD();
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr || !g_plr || !g_plr->mainWindow) return;
    // Qt drops the focus window of a window that hides without telling: the window's own
    // hiding (or going) is what says that the keys are left nowhere.
    QObject::connect(app, &QGuiApplication::focusWindowChanged, g_plr->mainWindow, [](QWindow* now) {
        // Watched once until it hides, however often it takes the focus meanwhile.
        if (now == nullptr || now == g_plr->mainWindow || now->property("plrKeysWatched").toBool()) return;
        now->setProperty("plrKeysWatched", true);
        QPointer<QWindow> watched(now);
        const auto gone = [watched] {
            if (watched) watched->setProperty("plrKeysWatched", false);
            QTimer::singleShot(0, g_plr->mainWindow, giveKeysBack);
        };
        QObject::connect(
            now, &QWindow::visibleChanged, g_plr->mainWindow,
            [gone](bool visible) {
                if (!visible) gone();
            },
            Qt::SingleShotConnection);
        QObject::connect(now, &QObject::destroyed, g_plr->mainWindow, gone, Qt::SingleShotConnection);
    });
}
