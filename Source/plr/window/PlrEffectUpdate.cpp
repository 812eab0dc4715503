// An effect update asked for over the IPC or the command line: the window says
// so and the effect module hands the account to the guest. The token is never logged.
#include <QMetaObject>
#include <QQuickWindow>

#include "effect/Effect.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"

void plrCheckEffectUpdate(const std::string& uid, const std::string& token) {
    QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
    if (main) QMetaObject::invokeMethod(main, "fShowCheckEffectUpgrade", Qt::QueuedConnection);
    effectCheckUpdate(uid, token);
}
