// The window title from the instance's display name. Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include "conf/Conf.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

// A peer may announce a configuration change before an instance is chosen.
void plrUpdateWindowTitle() {
    if (confGetCurrentInstance().empty()) {
        XLOGW(kLogModule, "%s: no instance yet; the title stays", __func__);
        return;
    }
    const QString name = QString::fromStdString(confGetInstanceString("display_name"));
    plrPostToGui([name] {
        if (g_plr->plrBackend) g_plr->plrBackend->setProperty("title", name);
        if (g_plr->mainWindow) g_plr->mainWindow->setTitle(name);
        mnsSetSelfInstanceDisplayName(name);
    });
}
