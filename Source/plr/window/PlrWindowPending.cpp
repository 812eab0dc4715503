// Until the player window lands: no dialog window (requests go to the hook, or
// take the hidden player's path), and the window calls only log.
#include <QCoreApplication>

#include <mutex>

#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

std::mutex hookMutex;
std::function<void(const PlrDialogInfo&)> dialogHook;

void runHiddenPath(const std::function<void()>& closeClicked, const std::function<void()>& closed, bool quit) {
    if (closeClicked) closeClicked();
    if (closed) closed();
    if (quit) {
        plrSetState(Stopping);
        if (QCoreApplication::instance()) QCoreApplication::quit();
    }
}
}  // namespace

void plrSetDialogHook(std::function<void(const PlrDialogInfo&)> hook) {
    std::lock_guard<std::mutex> lock(hookMutex);
    dialogHook = std::move(hook);
}

XPL_PENDING void plrShowDialog(const PlrDialogInfo& info) {
    std::function<void(const PlrDialogInfo&)> hook;
    {
        std::lock_guard<std::mutex> lock(hookMutex);
        hook = dialogHook;
    }
    if (hook && !(g_plr && g_plr->isHidden)) {
        hook(info);
        return;
    }
    XLOGI(kLogModule, "%s: \"%s\" not shown (no dialog window)", __func__, info.title.toUtf8().constData());
    auto closeClicked = info.closeClickedAction;
    auto closed = info.closedAction;
    bool quit = info.quitOnClose;
    if (QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [=] { runHiddenPath(closeClicked, closed, quit); }, Qt::QueuedConnection);
    } else {
        runHiddenPath(closeClicked, closed, quit);
    }
}

XPL_PENDING void plrHidePlayer(bool closeChildWindows) {
    if (g_plr) g_plr->isHidden = true;
    XLOGI(kLogModule, "%s: closeChildWindows = %d", __func__, int(closeChildWindows));
}

XPL_PENDING PlrWindowHandle plrShowPlayer(bool) {
    if (!g_plr) return 0;
    g_plr->isHidden = false;
    return g_plr->mainWindowHandle;
}

XPL_PENDING void plrSetEcoMode(bool enable) {
    if (plrGetState() != Ready) return;
    if (g_plr) g_plr->ecoMode = enable;
}

XPL_PENDING void plrSetMuted(bool mute) {
    if (g_plr) g_plr->isMuted = mute;
}

XPL_PENDING void plrSetGuestVolume(bool, int, int) {}
XPL_PENDING void plrClearDesktopNotifications() {}
XPL_PENDING void plrUsageStatsSend(std::string) {}
XPL_PENDING void plrCloseOnScreenKeyboard() {}
XPL_PENDING void plrInjectUiEvent(int) {}
XPL_PENDING void plrLaunchAppStore(const std::string&, const std::string&, const std::string&, const std::string&,
                                   bool) {}
XPL_PENDING void plrInstallApk(const std::string&, bool, const std::string&, const std::string&, const std::string&,
                               const std::string&, bool) {}
XPL_PENDING void plrCheckEffectUpdate(const std::string&, const std::string&) {}
XPL_PENDING void plrOnGetShareData(const std::string&, const std::string&) {}
XPL_PENDING void plrUpdateWindowTitle() {}
XPL_PENDING void plrLoadTranslations(const QString& locale) {
    XLOGI(kLogModule, "setting locale : %s", locale.toUtf8().constData());
}
XPL_PENDING void plrHandleInstallAppCommand() {}
XPL_PENDING void plrShortcutListInit() {}
XPL_PENDING bool plrLaunchQlo(const std::string&) { return false; }
XPL_PENDING void plrSendCameraStats(const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&) {}
XPL_PENDING void plrCheckChargerWarning() {}
XPL_PENDING void plrSyncClipboardToGuest() {}
XPL_PENDING void plrSyncGamepadState() {}
XPL_PENDING void plrHandleAppLaunchPromotions(std::string) {}
XPL_PENDING void plrShowGrmDialog(const std::string&, GrmMessageWindow*) {
    XLOGI(kLogModule, "Not showing grm popup since the mainwindow is not visible");
}
XPL_PENDING void plrSetCursorByName(const std::string&) {}
XPL_PENDING void plrOpenOnScreenKeyboard() { XLOGI(kLogModule, "Launch on screen keyboard"); }
XPL_PENDING void plrImeMoveCandidateWindow(PlrWindowHandle, int, int) {}
XPL_PENDING bool plrCheckAppImagePreference(const std::string&, QQuickWindow*) { return false; }
XPL_PENDING int plrGetAppImagePreferenceFromCloud() { return 0; }
XPL_PENDING void plrUsageStatsOnAppChanged(const std::string&) {}
XPL_PENDING void setUpdateInterval(int seconds) {
    XLOGFI(kLogModule, "{} : sUpdateInterval : {}", "setUpdateInterval", seconds);
}
XPL_PENDING void plrSendAppClickStats(const std::string&, const LaunchSource&) {}
XPL_PENDING void plrActivateInputWindow() {}

// The key-map overlay, ads, onboarding and chat windows follow the guest view once they exist.
XPL_PENDING void plrRepositionOverlay() {}
