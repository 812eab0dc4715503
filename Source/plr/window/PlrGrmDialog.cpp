// The game-rule dialog's entry, with the hidden-window rule. Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

void plrShowGrmDialog(const std::string& package, GrmMessageWindow* rule) {
    if (!g_plr) return;
    if (g_plr->isHidden) {
        XLOGW(kLogModule, "Not showing grm popup since the mainwindow is not visible");
        return;
    }
    g_plr->homeOnboardingAllowed = false;
    if (!QCoreApplication::instance()) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [rule, package] { plrBuildGrmDialog(rule, package); }, Qt::AutoConnection);
}
