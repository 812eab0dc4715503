// What the settings pages and the side bar change about the running engine:
// frame rate, overlay, vertical sync and eco mode, the renderer's
// capabilities, memory trimming, the debug bridge and root access, device
// profiles, the guest's locale, airplane mode, the shared Windows folders,
// Discord, re-reading the configuration in other players and the update
// check. Most record a pending setting and pass the change on at once; the
// page that made it commits when the user saves.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>

#include <memory>
#include <mutex>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "conf/ConfCommitProp.h"
#include "dcrd/Dcrd.h"
#include "gcall/Gcall.h"
#include "gr/Gr.h"
#include "ipc/Ipc.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "plr/client/PlrClient.h"
#include "plr/window/PlrUi.h"
#include "utl/UtlDirs.h"
#include "utl/UtlHost.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
// Used both to write the time and to parse it back, so a change here makes stored times
// unreadable. The quotes make the T a literal letter.
constexpr char kAirplaneTimeFormat[] = "yyyyMMdd'T'HHmmss";
constexpr int64_t kAirplaneRestartAdviceSecs = 604800;  // seven days
constexpr int kDeviceProfileReplyDelayMs = 200;
// The product list plus Documents and Pictures. canAccessWindowsFolder() tells the two lists apart
// by those two names.
constexpr char kAllSharedFolders[] = "Documents,Pictures,DiderOvozar,TvxSharedFolder";
constexpr char kProductSharedFolders[] = "DiderOvozar,TvxSharedFolder";

// Builds the full key that confCommitProp() takes, while the confSetInstance calls take the short
// name: for instance "Abc", "max_fps" becomes "tvx.instance.Abc.max_fps".
std::string instanceKey(const char* name) { return "tvx.instance." + confGetCurrentInstance() + "." + name; }

// Records the instance setting and writes that one key at once; the user's other
// unsaved edits stay pending.
void commitInstanceBool(const char* name, bool value) {
    // The value is recorded before the commit, which is given only the key and so writes what is
    // recorded by then.
    confSetInstanceBool(name, value);
    confCommitProp(instanceKey(name));
}
void commitInstanceI32(const char* name, int value) {
    confSetInstanceI32(name, value);
    confCommitProp(instanceKey(name));
}

// Tells the guest only and records nothing, which lets eco mode change the running rate while the
// user's max_fps setting stays as it was.
void sendMaxFps(int fps) {
    plrBackendSendToGuest([fps] { gcallSetMaxFpsRpc(fps); });
}

// Can be called from a worker: with an automatic connection the call is queued to the root
// object's thread, and runs directly when already on it. The argument is wrapped as QVariant
// because that is the parameter type of QML functions. Without a root object the call is dropped.
void invokeOnMain(const char* function, const QVariant& argument) {
    if (g_plr && g_plr->qmlRoot)
        QMetaObject::invokeMethod(g_plr->qmlRoot, function, Qt::AutoConnection, Q_ARG(QVariant, argument));
}

// GUI thread, 200 ms after the reply: the device page shows the list or its failure.
void deliverDeviceProfiles(int error, const QByteArray& body) {
    // Looked up when the reply is delivered, not when the list is requested, because the page may
    // have gone in between.
    QObject* page = plrFindSettingsItem(QStringLiteral("deviceProfile"));
    if (!page) {
        XLOGW(kLogModule, "%s: no device settings page; the reply is dropped", __func__);
        return;
    }
    // Becomes true only for a reply without network error whose body is a JSON object with a
    // boolean true under "success". Every other case ends in the page's failure function.
    bool ok = false;
    if (error != 0) {
        XLOGE(kLogModule, "%s: the device profiles were not received: network error %d", __func__, error);
    } else {
        QJsonParseError parse;
        const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
        // A body such as [] parses without error yet is no object, so the test is on the object
        // and not on the parse error. A "success" holding the string "true" also fails, since
        // toBool() returns its default for a value that is no boolean.
        if (!doc.isObject())
            XLOGE(kLogModule, "%s: the device-profile reply is no JSON object: %s", __func__,
                  parse.errorString().toUtf8().constData());
        else if (!doc.object().value(QStringLiteral("success")).toBool(false))
            XLOGE(kLogModule, "%s: the device-profile reply has no success", __func__);
        else
            ok = true;
    }
    if (ok)
        QMetaObject::invokeMethod(page, "fSetDeviceProfile", Qt::AutoConnection,
                                  Q_ARG(QVariant, QVariant(QString::fromUtf8(body))));
    else
        QMetaObject::invokeMethod(page, "fDeviceProfileReceiveFailed", Qt::AutoConnection);
}

// One round of configuration notices at a time, in the order they were asked.
std::mutex& reloadMutex() {
    // Allocated once and never deleted, so a worker that is still running while static objects are
    // destroyed can still lock it.
    static std::mutex* m = new std::mutex;
    return *m;
}

void sendConfChanged(const std::vector<std::string>& instances) {
    std::lock_guard lock(reloadMutex());
    for (const std::string& name : instances) {
        // Asked again before each instance because a round can take long and the application may
        // go in the middle of it.
        if (!plrBackendAppAlive()) return;  // no IPC client thread to send on any more
        const std::string endpoint = utlGetObjectName("plr_" + name);
        // Each instance gets its own client, released at the end of its turn. A failed init skips
        // that instance only.
        auto client = std::make_unique<IpcClient>();
        const int rc = client->ipcClientInit(endpoint);
        if (rc != 0) {
            XLOGE(kLogModule, "IPC client for %s init failed: err %d", endpoint.c_str(), rc);
            continue;
        }
        plrOnConfChangedRpc(client.get());
    }
}
}  // namespace

// ---- Frame rate, overlay and vertical sync ----

void PlrBackend::enableFpsDisplay(bool enable) {
    // The entry is null when the renderer does not offer the function. The setting is recorded
    // either way.
    if (GrApi* api = grGetApi(); api->enableFpsDisplay) api->enableFpsDisplay(enable);
    confSetInstanceBool("enable_fps_display", enable);
}

void PlrBackend::setMaxFps(int fps) {
    // Only recorded, so the rate reaches the guest at once but the setting stays pending until a
    // commit.
    confSetInstanceI32("max_fps", fps);
    sendMaxFps(fps);
}

void PlrBackend::enableVsync(bool enable) {
    if (GrApi* api = grGetApi(); api->enableVsync) api->enableVsync(enable);
    confSetInstanceBool("enable_vsync", enable);
}

void PlrBackend::enableHighFps(bool enable) { confSetInstanceBool("enable_high_fps", enable); }

// ---- Eco mode ----

void PlrBackend::enableEcoMode(bool enable, int fps) {
    if (!g_plr) return;
    const bool muted = g_plr->isMuted;
    const int volume = g_plr->guestVolume;
    if (enable) {
        // Remembered so that switching eco mode off can tell whether the sound state has to be
        // turned back.
        g_plr->mutedBeforeEcoMode = muted;
        // The guest's report of its new state updates the mute flag, not this call.
        if (!muted) plrBackendSendToGuest([volume] { gcallSetVolumeRpc(true, volume); });
        // Written at once, unlike the max_fps setting, which eco mode leaves alone and reads back
        // when it ends.
        commitInstanceI32("eco_mode_max_fps", fps);
        sendMaxFps(fps);
    } else {
        // Sends only if the state differs from the one before eco mode. With sound on before, eco
        // mode mutes, the guest reports muted, and true != false sends !true, which unmutes. A
        // player muted before and still muted gets no call; one unmuted by the user meanwhile is
        // muted again.
        if (muted != g_plr->mutedBeforeEcoMode)
            plrBackendSendToGuest([muted, volume] { gcallSetVolumeRpc(!muted, volume); });
        sendMaxFps(confGetInstanceI32("max_fps"));
    }
    g_plr->ecoMode = enable;
}

// The side bar's switch: the configured eco-mode frame rate.
void PlrBackend::enableEcoMode(bool enable) { enableEcoMode(enable, enable ? getEcoModeMaxFps() : 0); }

void PlrBackend::setEcoModeMaxFps(int ecoModeFps) {
    commitInstanceI32("eco_mode_max_fps", ecoModeFps);
    sendMaxFps(ecoModeFps);
}

int PlrBackend::getEcoModeMaxFps() { return confGetInstanceI32("eco_mode_max_fps"); }

// ---- Renderer ----

QString PlrBackend::getGraphicsRendererName() {
    GrApi* api = grGetApi();
    // Both a renderer without this function and one that returns no name give an empty string.
    const char* name = api->getRendererName ? api->getRendererName() : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

int PlrBackend::getPgaIsHwAstcSupported() {
    GrApi* api = grGetApi();
    return api->isHwAstcSupported && api->isHwAstcSupported() ? 1 : 0;
}

bool PlrBackend::getIsVulkanSupported() {
    GrApi* api = grGetApi();
    const bool supported = api->isVulkanSupported && api->isVulkanSupported();
    // This getter also writes: each query stores the answer in the instance's configuration at
    // once.
    commitInstanceBool("vulkan_supported", supported);
    return supported;
}

void PlrBackend::setPgaAstcConfig(const QString& astcDecoding) {
    // The converted text is a temporary that lives until the call returns, so the pointer is valid
    // only during the call.
    if (GrApi* api = grGetApi(); api->setAstcDecodingMode)
        api->setAstcDecodingMode(astcDecoding.toLocal8Bit().constData());
}

// ---- Memory ----

void PlrBackend::onTrimMemoryClicked() {
    plrBackendStartWorker("memory trim", [] {
        // Whole mebibytes, rounded toward zero: 157286400 bytes give 150, while 900000 bytes give
        // 0 and so show no toast.
        const int64_t mib = utlTrimMemoryAllProcs() / 1048576;
        XLOGI(kLogModule, "Memory trimmed %d MB", static_cast<int>(mib));
        if (mib <= 0) {
            XLOGW(kLogModule, "Memory trimmed is negative! Not showing toast");
            return;
        }
        invokeOnMain("fShowMemoryTrimmedToast", QVariant(static_cast<int>(mib)));
    });
}

// ---- Debug bridge, root access and device profiles ----

void PlrBackend::enableAdbAccess(bool enable) {
    // Keeps what was asked for; the guest is told separately, and its answer is not awaited here.
    if (g_plr) g_plr->requestedAdbAccess = enable;
    plrBackendSendToGuest([enable] { gcallEnableAdbRpc(enable); });
}

void PlrBackend::setEnableRootAccess(bool enable) {
    if (g_plr) g_plr->rootAccess = enable;
    plrBackendSendToGuest([enable] { gcallRootDeviceRpc(enable); });
}

// Reads the feature setting, not the rootAccess flag that setEnableRootAccess() keeps in g_plr.
bool PlrBackend::getRootAccessEnabled() { return confGetBool("tvx.feature.rooting"); }
bool PlrBackend::getQuickLaunchEnabled() { return confGetBool("tvx.feature.quicklaunch"); }

void PlrBackend::setDeviceProfile(const QString& pcode, const QString& caSelector) {
    if (g_plr) {
        g_plr->profileCode = pcode;
        g_plr->profileCaSelector = caSelector;
    }
    // Copied into plain strings so that the closure owns its data if it runs after this method has
    // returned.
    const std::string code = pcode.toStdString(), selector = caSelector.toStdString();
    plrBackendSendToGuest([code, selector] { gcallSetDeviceProfileRpc(code, selector); });
}

void PlrBackend::setCustomDeviceProfile(const QString& deviceManufacturer, const QString& deviceBrand,
                                        const QString& deviceModel, const QString& caSelector) {
    // Unlike setDeviceProfile(), nothing is kept in g_plr: the four values go only to the guest.
    const std::string manufacturer = deviceManufacturer.toStdString(), brand = deviceBrand.toStdString(),
                      model = deviceModel.toStdString(), selector = caSelector.toStdString();
    plrBackendSendToGuest([manufacturer, brand, model, selector] {
        gcallSetCustomDeviceProfileRpc(manufacturer, brand, model, selector);
    });
}

QString PlrBackend::getDefaultDeviceProfile() { return g_plr ? g_plr->defaultProfileCode : QString(); }

void PlrBackend::getDeviceProfileList() {
    // The reply is shown on a page found among the settings items, so a settings window not yet
    // registered is set up before the request goes out.
    if (g_plr && !g_plr->settingsWindow) setSettingsWindowObject();
    cldGetDeviceProfileList([this](int error, const QByteArray& body) {
        // The pause lets the page finish building; it waits on the GUI thread's timer.
        plrBackendPost(
            [this, error, body] {
                // The backend is the timer's context, so the delivery is cancelled if the backend
                // is destroyed during the pause. The timer needs a thread with an event loop,
                // hence the post around it.
                QTimer::singleShot(kDeviceProfileReplyDelayMs, this,
                                   [error, body] { deliverDeviceProfiles(error, body); });
            },
            this);
    });
}

// ---- Locale, airplane mode, folders, Discord, other instances, updates ----

void PlrBackend::setPlayerLocale(const QString& oldLocale, const QString& newLocale) {
    if (g_plr) {
        g_plr->previousLocale = oldLocale;
        g_plr->requestedLocale = newLocale;
    }
    const std::string locale = newLocale.toStdString();
    plrBackendSendToGuest([locale] { gcallSetLocaleRpc(locale); });
}

void PlrBackend::setAirplaneModeSetting(bool isAirplaneModeActive) {
    // Taken once, so the stored time and the elapsed time are based on the same moment.
    const QDateTime now = plrBackendNow();
    confSetInstanceBool("airplane_mode_active", isAirplaneModeActive);
    if (isAirplaneModeActive) {
        confSetInstanceString("airplane_mode_active_time",
                              now.toString(QString::fromLatin1(kAirplaneTimeFormat)).toStdString());
    } else {
        const QDateTime since =
            QDateTime::fromString(QString::fromStdString(confGetInstanceString("airplane_mode_active_time")),
                                  QString::fromLatin1(kAirplaneTimeFormat));
        // A missing or unreadable start time counts as 0 seconds, so it never leads to the restart
        // advice.
        const int64_t seconds = since.isValid() ? since.secsTo(now) : 0;
        XLOGFI(kLogModule, "Last airplane mode active time: {}", seconds);
        // Strictly more than seven days: eight days are 691200 seconds and show the dialog,
        // exactly 604800 do not.
        if (seconds > kAirplaneRestartAdviceSecs) {
            PlrDialogInfo info;
            info.type = 4;
            info.title = QCoreApplication::translate("QObject", "Restart required");
            info.description = QCoreApplication::translate("QObject",
                                                           "We recommend restarting %1 because you have been in "
                                                           "Airplane mode for an extended period of time.")
                                   .arg(QStringLiteral("Tarvix"));
            info.image = QStringLiteral("Restart");
            info.button1Text = QCoreApplication::translate("QObject", "Restart");
            // Runs when the user presses the button, possibly much later, so g_plr and the backend
            // are looked up again instead of being captured.
            info.button1Action = [] {
                if (g_plr && g_plr->plrBackend) g_plr->plrBackend->restartPlayer();
            };
            info.buttonSize = QStringLiteral("medium");
            plrShowDialog(info);
        }
    }
    // Both keys are written by name after they are set, so the user's other unsaved edits stay
    // pending. Switching off leaves the start time as it was.
    confCommitProp(instanceKey("airplane_mode_active"));
    confCommitProp(instanceKey("airplane_mode_active_time"));
    plrBackendSendToGuest([isAirplaneModeActive] { gcallSetAirplaneModeRpc(isAirplaneModeActive); });
    invokeOnMain("fShowAirplaneSettingChangedToast", QVariant(isAirplaneModeActive));
    cldSendAirplaneModeStats(g_plr ? plrGetCurrentPackage() : std::string(),
                             isAirplaneModeActive ? "enable" : "disable");
}

void PlrBackend::setAccessWindowsFolder(bool enable) {
    // Replaces the whole list, so any other folder entered there is lost, and the change stays
    // pending until a commit.
    confSetListString("tvx.shared_folders", enable ? kAllSharedFolders : kProductSharedFolders);
}

bool PlrBackend::canAccessWindowsFolder() {
    // One of the two folders is enough for a yes, so a list holding just "Pictures" counts as
    // access.
    for (const std::string& entry : confGetList("tvx.shared_folders"))
        if (entry == "Documents" || entry == "Pictures") return true;
    return false;
}

void PlrBackend::discordSettingToggle() {
    dcrdInit();
    dcrdUpdateActivity(g_plr ? plrGetCurrentPackage() : std::string());
    // Switched on without a client to show it: the user is told why nothing appears there.
    if (confGetBool("tvx.enable_discord_integration") && !dcrdIsRunning())
        plrShowCannotOpen(QCoreApplication::translate(
            "PlrBackend", "Discord is not running on this computer: the game you play cannot be shown there"));
}

// On a worker: each notice may wait for its peer up to the IPC time-outs, which
// the GUI thread must not.
void PlrBackend::reloadConfInAllInstances(bool reloadForCurrentInstanceOnly) {
    // The names are gathered on the calling thread and handed to the worker by value. With A
    // current among A, B and C, true selects only A, and false selects B and C but not A itself.
    const std::string current = confGetCurrentInstance();
    std::vector<std::string> selected;
    if (reloadForCurrentInstanceOnly)
        selected.push_back(current);
    else
        for (const std::string& name : confGetInstanceNames())
            if (name != current) selected.push_back(name);
    // A single player asking for the others ends here, without starting a worker.
    if (selected.empty()) return;
    plrBackendStartWorker("reloadConfInAllInstances", [selected] { sendConfChanged(selected); });
}

void PlrBackend::checkForUpdate() {
    std::string version = utlGetOsVersion();
    // Compares the part before the first dot: "10.0" gives "10" and is kept, "0.0" gives "0" and
    // the version is asked from the other source. Without a dot the whole text is compared.
    if (version.substr(0, version.find('.')) == "0") version = utlGetWindowsCurrentVersion();
    // The callback keeps a pointer to the backend, which must therefore still exist when the reply
    // comes.
    cldCheckUpgrade(version, [this](int error, const QByteArray& body) {
        XLOGI(kLogModule, "check for update in plr11 %d ", error);
        plrBackendPost(
            [error, body] {
                // The page gets the error code together with the body and decides what to show. If
                // it is not there, the reply is dropped.
                if (QObject* page = plrFindSettingsItem(QStringLiteral("aboutSettings")))
                    QMetaObject::invokeMethod(page, "fCheckForUpdateCallback", Qt::AutoConnection,
                                              Q_ARG(QVariant, QVariant(error)),
                                              Q_ARG(QVariant, QVariant(QString::fromUtf8(body))));
            },
            this);
    });
}
