// The native-gamepad state for the guest. Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "kmm/Kmm.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

void plrSyncGamepadState() {
    if (plrGetState() != Ready) return;
    if (!kmmIsGamepadConnected()) {
        gcallSetGamepadStateRpc(false);
        return;
    }
    gcallSetGamepadStateRpc(confGetI32("tvx.enable_native_gamepad") != 0);
}
