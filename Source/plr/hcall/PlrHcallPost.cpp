#include <QCoreApplication>
#include <QMetaObject>
#include <QQuickWindow>

#include <vector>

#include "plr/PlrGlobal.h"
#include "plr/PlrHcallInt.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

QObject* plrHcallQmlTarget(const char* childName) {
    if (!g_plr || !g_plr->mainWindow) return nullptr;
    QObject* window = g_plr->mainWindow;
    if (!childName) return window;
    return window->findChild<QObject*>(QString::fromUtf8(childName), Qt::FindChildrenRecursively);
}

void plrHcallPostQml(QObject* target, const char* function, std::initializer_list<QVariant> args) {
    if (!target) return;
    std::vector<QVariant> a(args);
    bool ok = false;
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
    if (!ok) XLOGD(kLogModule, "%s: %s not invoked", __func__, function);
}

void plrHcallPostToApp(std::function<void()> work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(app, std::move(work), Qt::AutoConnection);
}

void plrHcallPostToMainWindow(std::function<void()> work) {
    if (!g_plr || !g_plr->mainWindow) return;
    QMetaObject::invokeMethod(g_plr->mainWindow, std::move(work), Qt::AutoConnection);
}
