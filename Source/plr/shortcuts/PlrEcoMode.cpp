// Eco mode (a low frame-rate cap, the guest muted). Its own unit, so that a test may bring its own.
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

void plrSetEcoMode(bool enable) {
    if (!g_plr || plrGetState() != Ready) return;
    if (g_plr->plrBackend) g_plr->plrBackend->enableEcoMode(enable);
    if (g_plr->qmlRoot)
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fToggleEcoMode", Qt::AutoConnection, Q_ARG(QVariant, enable));
}
