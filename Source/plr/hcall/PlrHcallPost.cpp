/*
 * Carries calls over to the GUI thread and into functions of the player's QML window.
 * plrHcallPostQml copies the arguments into a vector and posts a task; when the task runs, it
 * finds the target with plrHcallQmlTarget and passes it to plrHcallInvokeQml. The poster gets no
 * result back, and a target that is gone by then turns the call into a no-op.
 */
#include <QCoreApplication>
#include <QMetaObject>
#include <QQuickWindow>

#include <vector>

#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrHcallInt.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

QObject* plrHcallQmlTarget(const char* childName) {
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr || !g_plr->mainWindow) return nullptr;
    QObject* window = g_plr->mainWindow;
    // Without a child name the window itself is the target; a name that matches no child gives
    // null, which plrHcallInvokeQml ignores.
    if (!childName) return window;
    return window->findChild<QObject*>(QString::fromUtf8(childName), Qt::FindChildrenRecursively);
}

void plrHcallInvokeQml(QObject* target, const char* function, const std::vector<QVariant>& a) {
    XPL_ASSERT_GUI_THREAD();
    if (!target) return;
    bool ok = false;
    // Q_ARG is needed once per argument, so each count has its own case; with five or more, ok
    // stays false and the log line below is the only trace.
    switch (a.size()) {
        case 0: ok = QMetaObject::invokeMethod(target, function, Qt::AutoConnection); break;
        case 1: ok = QMetaObject::invokeMethod(target, function, Qt::AutoConnection, Q_ARG(QVariant, a[0])); break;
        case 2:
            ok = QMetaObject::invokeMethod(target, function, Qt::AutoConnection, Q_ARG(QVariant, a[0]),
                                           Q_ARG(QVariant, a[1]));
            break;
        case 3:
            ok = QMetaObject::invokeMethod(target, function, Qt::AutoConnection, Q_ARG(QVariant, a[0]),
                                           Q_ARG(QVariant, a[1]), Q_ARG(QVariant, a[2]));
            break;
        case 4:
            ok = QMetaObject::invokeMethod(target, function, Qt::AutoConnection, Q_ARG(QVariant, a[0]),
                                           Q_ARG(QVariant, a[1]), Q_ARG(QVariant, a[2]), Q_ARG(QVariant, a[3]));
            break;
        default: break;
    }
    if (!ok) XLOGD(kLogModule, "%s: %s not invoked", "plrHcallPostQml", function);
}

void plrHcallPostQml(const char* childName, const char* function, std::initializer_list<QVariant> args) {
    // The names are string literals of the callers; the window is looked up where it lives.
    plrPostToGui([childName, function, a = std::vector<QVariant>(args)] {
        plrHcallInvokeQml(plrHcallQmlTarget(childName), function, a);
    });
}
