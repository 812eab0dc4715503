// The backend's guest controls: navigation, sound, the input settings and the
// shortcut settings page. Requests go to the macro layer (which also records
// and syncs them), to a guest call, to the input-map runtime or to the
// shortcut module; the guest's later reports update g_plr.
#include <QQuickWindow>

#include <memory>
#include <mutex>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "plr/client/PlrClient.h"
#include "plr/window/PlrUi.h"
#include "ui/UiKeyNames.h"
#include "utl/UtlDirs.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// The navigation keys also close the game onboarding and the interstitial-ads notice.
void navigate(const char* event) {
    mnsHandleUiEvent(event);
    plrOnboardingCloseWindow();
    if (g_plr && g_plr->qmlRoot)
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowInterstitialAdsInfo", Qt::AutoConnection,
                                  Q_ARG(QVariant, QVariant(false)));
}

// Automatic (2) is on for an app that declares native gamepad support while a pad is attached.
int resolveGamepadMode(int mode) {
    if (mode != 2) return mode;
    return g_plr && g_plr->appGamepadSupport && g_plr->gamepadCount > 0 ? 1 : 0;
}

// One mute-all round at a time, in the order they were asked.
std::mutex& muteAllMutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}

void muteAllInstances(bool mute) {
    std::lock_guard lock(muteAllMutex());
    for (const std::string& name : confGetInstanceNames()) {
        // Once the application goes there is no IPC client thread to send on.
        if (!plrBackendAppAlive()) return;
        auto client = std::make_unique<IpcClient>();
        const int rc = client->ipcClientInit(utlGetObjectName("plr_" + name));
        if (rc != 0) {
            XLOGE(kLogModule, "IPC client for %s init failed: err %d", name.c_str(), rc);
            continue;
        }
        // A player that does not run fails here; the encoder logs it and the next one is asked.
        plrMuteMediaRpc(client.get(), mute);
    }
}
}  // namespace

void PlrBackend::onBackClicked() { navigate("UiBack"); }
void PlrBackend::onHomeClicked() { navigate("UiHome"); }
void PlrBackend::onRecentAppsClicked() { navigate("UiRecentApps"); }
void PlrBackend::onVolumeUp() { mnsHandleUiEvent("UiVolumeUp"); }
void PlrBackend::onVolumeDown() { mnsHandleUiEvent("UiVolumeDown"); }

void PlrBackend::shake() {
    mnsHandleUiShake(1);
    mnsHandleUiShake(2);
    plrBackendStartWorker("shake", plrShakeWindow);
}

void PlrBackend::muteUnmuteVolume() {
    if (g_plr) gcallSetVolumeRpc(!g_plr->isMuted, g_plr->guestVolume);
}

void PlrBackend::forceMuteUnmute(bool isMute) {
    if (!g_plr) return;
    g_plr->isMuted = isMute;
    const int volume = g_plr->guestVolume;
    plrBackendSendToGuest([isMute, volume] { gcallSetVolumeRpc(isMute, volume); });
}

// On a worker: each send may wait for its peer up to the IPC time-outs, which
// the GUI thread must not.
void PlrBackend::enableMuteModeForRunningInstances(bool mute) {
    plrBackendStartWorker("enableMuteModeForRunningInstances", [mute] { muteAllInstances(mute); });
}

void PlrBackend::androidSoundWhileTappingToggle(bool toggleState) { gcallEnableClickSoundRpc(toggleState); }

void PlrBackend::setEnableInputDebugging(bool showTouchPoints, bool showPointerLocation) {
    if (g_plr) {
        g_plr->showTouchPoints = showTouchPoints;
        g_plr->showPointerLocation = showPointerLocation;
    }
    gcallEnableInputDebuggingRpc(showTouchPoints, showPointerLocation);
}

bool PlrBackend::getShowGuestTouchPoints() { return g_plr && g_plr->showTouchPoints; }
bool PlrBackend::getShowGuestPointerLocation() { return g_plr && g_plr->showPointerLocation; }

void PlrBackend::plrGamepadDetectionToggle(bool enable) {
    imapEnableGamepadDetection(enable);
    const int mode = resolveGamepadMode(confGetI32("tvx.enable_native_gamepad"));
    if (enable) ImapSetGamepadMode(mode);
    gcallSetGamepadStateRpc(enable && mode != 0);
}

void PlrBackend::plrSetNativeGamepadMode(int nativeGamepadMode) {
    const int mode = resolveGamepadMode(nativeGamepadMode);
    if (!confGetBool("tvx.enable_gamepad_detection")) return;
    ImapSetGamepadMode(mode);
    gcallSetGamepadStateRpc(mode != 0);
}

void PlrBackend::handleMouseScrollOnSignIn() { imapHandleEventMouse(0, 14, 50.0f, 50.0f, -200); }

void PlrBackend::shortcutsEditingMode(bool enable) { plrShortcutSetRecording(enable); }

QString PlrBackend::getShortcutCombo() { return QString::fromStdString(plrShortcutGetCombo()); }

QString PlrBackend::getDisplayComboFromNameCombo(const QString& nameCombo) {
    if (nameCombo.isEmpty()) return QString();
    QStringList shown;
    for (const QString& part : nameCombo.split(QLatin1Char('+')))
        shown.append(QString::fromStdString(uiKeyDisplayName(uiKeyCodeFromName(part.trimmed().toStdString()))));
    return shown.join(QStringLiteral(" + "));
}

// Only the listed keys change: the other unsaved settings (some already
// applied to the guest) are kept, and committed with them. Each key gets its
// default as a pending value even when the file holds the default already,
// so that an unsaved edit of that key does not survive the restore.
void PlrBackend::revertDefaultShortcuts(const QStringList& confProp) {
    XLOGI(kLogModule, "Restoring default shortcuts");
    for (const QString& key : confProp) {
        const std::string name = key.toStdString();
        std::string value;
        if (!confGetPropDefault(name, &value)) {
            XLOGE(kLogModule, "%s: %s is no setting", __func__, name.c_str());
            continue;
        }
        confSetStringInternal(name, CONF_PROP_NONE, value);
    }
    confCommit();
    plrShortcutListReinit();
}

void PlrBackend::updateShortcutList() { plrShortcutListReinit(); }

void PlrBackend::saveOverlayOpacityInConf(int opacity) {
    confSetI32("tvx.key_controls_overlay_opacity", opacity);
    confCommit();
}
