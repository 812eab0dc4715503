// The charger warning: shown by one player instance at a time while the computer
// runs on battery. Its own unit, so that a test may bring its own.
#include <QQuickWindow>

#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "win/WinPower.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

void powerCheck() {
    // Visibility is the window's own state: read here, on its thread.
    if (!g_plr->mainWindow || !g_plr->mainWindow->isVisible()) return;
    WinSystemPowerStatus power;
    if (!winGetSystemPowerStatus(&power)) return;
    XLOGFD(kLogModule,
           "Current power state of the machine, ACLineStatus: {}, BatteryFlag: {}, BatteryLifePercent: {}, "
           "SystemStatusFlag: {}",
           int(power.acLineStatus), int(power.batteryFlag), int(power.batteryLifePercent), int(power.systemStatusFlag));
    if (power.acLineStatus != 0) return;
    // Taken before the earlier ownership goes (the mutex is recursive for its owner),
    // so the player holds it at most once and never lets another instance in between.
    std::unique_lock<XmutexNamed> lock(g_plr->chargerWarningMutex, std::try_to_lock);
    g_plr->chargerWarningLock = std::move(lock);
    if (g_plr->chargerWarningLock.owns_lock()) plrInvokeRoot("fShowChargerWarning");
}
}  // namespace

void plrCheckChargerWarning() {
    if (!g_plr || !g_plr->appActive || mnsIsMacroOrSyncRunning() || plrGetState() != Ready || plrOnboardingIsShowing())
        return;
    plrPostToGui(powerCheck);
}
