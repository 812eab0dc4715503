// Until the player window lands: no dialog window (requests go to the hook, or
// take the hidden player's path), and the window calls only log.
#include <QCoreApplication>

#include <mutex>

#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// Guards dialogHook, which one thread may replace while another copies it.
std::mutex hookMutex;
std::function<void(const PlrDialogInfo&)> dialogHook;

// The state turns Stopping before quit is asked for, so code that runs as the event loop ends
// already sees it.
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

__attribute__((weak)) void plrShowDialog(const PlrDialogInfo& info) {
    // Called from a copy after the lock is released: the mutex is not recursive, so a hook that
    // sets another hook or opens another dialog would otherwise deadlock. A hook just removed may
    // therefore still get one last request.
    std::function<void(const PlrDialogInfo&)> hook;
    {
        std::lock_guard<std::mutex> lock(hookMutex);
        hook = dialogHook;
    }
    // A null g_plr counts as not hidden, so a hook gets its requests before the player record
    // exists.
    if (hook && !(g_plr && g_plr->isHidden)) {
        hook(info);
        return;
    }
    XLOGI(kLogModule, "%s: \"%s\" not shown (no dialog window)", __func__, info.title.toUtf8().constData());
    // Copied because `info` is the caller's and may be gone when the posted call runs.
    auto closeClicked = info.closeClickedAction;
    auto closed = info.closedAction;
    bool quit = info.quitOnClose;
    // Queued even from the GUI thread, so the actions run after this returns; with no application
    // object they run here, before it returns.
    if (QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [=] { runHiddenPath(closeClicked, closed, quit); }, Qt::QueuedConnection);
    } else {
        runHiddenPath(closeClicked, closed, quit);
    }
}

__attribute__((weak)) void plrHidePlayer(bool closeChildWindows) {
    if (g_plr) g_plr->isHidden = true;
    XLOGI(kLogModule, "%s: closeChildWindows = %d", __func__, int(closeChildWindows));
}

__attribute__((weak)) PlrWindowHandle plrShowPlayer(bool) {
    if (!g_plr) return 0;
    g_plr->isHidden = false;
    return g_plr->mainWindowHandle;
}

__attribute__((weak)) void plrSetEcoMode(bool enable) {
    // Outside Ready the request is dropped, not kept for later.
    if (plrGetState() != Ready) return;
    if (g_plr) g_plr->ecoMode = enable;
}

__attribute__((weak)) void plrSetMuted(bool mute) {
    if (g_plr) g_plr->isMuted = mute;
}

__attribute__((weak)) void plrSetGuestVolume(bool, int, int) {}
__attribute__((weak)) void plrClearDesktopNotifications() {}
__attribute__((weak)) void plrUsageStatsSend(std::string) {}
__attribute__((weak)) void plrCloseOnScreenKeyboard() {}
__attribute__((weak)) void plrInjectUiEvent(int) {}
__attribute__((weak)) void plrLaunchAppStore(const std::string&, const std::string&, const std::string&,
                                             const std::string&, bool) {}
__attribute__((weak)) void plrInstallApk(const std::string&, bool, const std::string&, const std::string&,
                                         const std::string&, const std::string&, bool) {}
__attribute__((weak)) void plrCheckEffectUpdate(const std::string&, const std::string&) {}
__attribute__((weak)) void plrOnGetShareData(const std::string&, const std::string&) {}
__attribute__((weak)) void plrUpdateWindowTitle() {}
__attribute__((weak)) void plrLoadTranslations(const QString& locale) {
    XLOGI(kLogModule, "setting locale : %s", locale.toUtf8().constData());
}
__attribute__((weak)) void plrHandleInstallAppCommand() {}
__attribute__((weak)) bool plrLaunchQlo(const std::string&) { return false; }
__attribute__((weak)) void plrSendCameraStats(const std::string&, const std::string&, const std::string&,
                                              const std::string&, const std::string&, const std::string&,
                                              const std::string&, const std::string&, const std::string&) {}
