// The state the player window, the runtime, the overlay and the editor share
// through the key-map module, the editor's QML backend, and the posts that
// carry the runtime's overlay requests to the GUI thread.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QVariant>
#include <QWindow>

#include <functional>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/KmmBackend.h"
#include "kmm/KmmEditor.h"
#include "kmm/KmmOverlay.h"
#include "ui/Ui.h"
#include "xpl/Xhandoff.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;

using Lock = XplLock<XplRecursiveMutex>;

// Uses find rather than operator[] so that asking does not add the package:
// kmmSetGamepadConnectedState rewrites each entry of this map. A package with no entry, or an
// empty active package that was never stored, reads as 0.
int activeGameControlsState() {
    Lock lock(g_kmm->lock);
    const auto it = g_kmm->gameControlsState.find(g_kmm->activePackage);
    return it == g_kmm->gameControlsState.end() ? 0 : it->second;
}

}  // namespace

// The task outlives the caller's frame, so it must own what it uses; `what` is read only before
// returning and is not captured. The lock is taken when the task runs, so the task sees the
// module's state of that moment, not of the post.
void kmmPostToGui(const char* what, std::function<void()> task) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        XLOGFD(kLogModule, "{}: no application: dropped", what);
        return;
    }
    QMetaObject::invokeMethod(app, xplHandedOff([task = std::move(task)] {
                                  Lock lock(g_kmm->lock);
                                  task();
                              }),
                              Qt::QueuedConnection);
}

// ---- Gamepad state and key mapping

void kmmSetGamepadConnectedState(bool connected) {
    // Copied out under the lock and used after its release, so that the side bar's handler is not
    // called with the module lock held.
    QWindow* window;
    {
        Lock lock(g_kmm->lock);
        // A repeated report ends here. Otherwise a second "connected" would overwrite the choices
        // that setGamepadControlsSelected stored since the first.
        if (connected == g_kmm->gamepadConnected) return;
        window = g_kmm->mainWindow;
    }
    // The side bar records the choice and writes it back through the backend.
    if (!connected && window != nullptr) {
        if (QObject* sidebar = window->findChild<QObject*>(QStringLiteral("sidebar")))
            QMetaObject::invokeMethod(sidebar, "fToggleGamepadControlsState", Q_ARG(QVariant, QVariant(false)));
    }
    {
        // Example: A is in front and B was seen before. Connecting gives A 3 and B 1,
        // disconnecting gives both 0. gamepadControlsSelected tests for exactly 1, so A still
        // reads as not selected after the connect.
        Lock lock(g_kmm->lock);
        // Only packages seen so far; the one in front keeps what it shows until its next switch.
        for (auto& [package, state] : g_kmm->gameControlsState)
            state = !connected ? 0 : package == g_kmm->activePackage ? 3 : 1;
        g_kmm->gamepadConnected = connected;
    }
}

bool kmmIsGamepadConnected() { return g_kmm->gamepadConnected; }

// The flag is set before the overlay is told, because the overlay's decision depends on key
// mapping being on. On the GUI thread AutoConnection runs that step before this returns; from
// another thread it is queued. The module lock is not taken for it, unlike with kmmPostToGui.
// Without an application the state still changes and only the overlay step is skipped.
void kmmSetKeyMappingState(bool on) {
    imapSetKeyMappingState(on);
    g_kmm->keyMappingEnabled = on;
    // The labels show exactly while the keys act.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { kmmOverlayFollowKeyMapping(); }, Qt::AutoConnection);
}

// ---- The editor's backend

void kmmInstallOverlayCalls() {
    // All three entries are the posting variants: the runtime may call from its own threads, while
    // the overlay's items belong to the GUI thread.
    ImapOverlayCalls calls;
    calls.update = kmmPostOverlayUpdate;
    calls.showCrosshair = kmmPostShowCrosshair;
    calls.showSmartScrollPopup = kmmPostSmartScrollPopup;
    imapSetOverlayCalls(calls);
}

// The overlay calls are installed anew on each call; the converters, the backend object and the
// context property are set up once. Call it on the GUI thread, which owns the `backend` pointer.
void kmmRegisterBackend() {
    kmmInstallOverlayCalls();
    if (g_kmm->backend != nullptr) return;
    // QML passes texts to the slots taking 8-bit strings through these.
    QMetaType::registerConverter<QString, std::string>(&QString::toStdString);
    QMetaType::registerConverter<std::string, QString>(&QString::fromStdString);
    g_kmm->backend = new KmmBackend;
    uiSetContextProperty(QStringLiteral("kmmBackend"), g_kmm->backend);
}

// Before the backend is registered the text is dropped; the backend's constructor then starts from
// the system clipboard instead.
void kmmSetClipboardText(const std::string& text) {
    if (g_kmm->backend != nullptr) g_kmm->backend->setClipboardText(QString::fromStdString(text));
}

KmmBackend::KmmBackend(QObject* parent) : QObject(parent) {
    // Only a GUI application has a clipboard.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        clipboardText_ = QGuiApplication::clipboard()->text();
}

// Changes the backend's own copy and notifies QML; the system clipboard is not written.
void KmmBackend::setClipboardText(const QString& text) {
    clipboardText_ = text;
    emit clipboardTextChanged();
}

bool KmmBackend::gamepadConnectedState() const { return g_kmm->gamepadConnected; }

bool KmmBackend::gamepadTabSelected() const { return kmmEditorIsGamepadTabSelected(); }

void KmmBackend::setGamepadTabSelected(bool selected) {
    kmmEditorSetGamepadTabSelected(selected);
    emit gamepadTabSelectedChanged();
}

// Needs a selected scheme, the detection setting and a state of exactly 1; 0 and 3 both give
// false. The lock is released before the setting is read, and activeGameControlsState takes it
// again for itself.
bool KmmBackend::gamepadControlsSelected() const {
    {
        Lock lock(g_kmm->lock);
        if (!g_kmm->activeCfg.hasSelectedScheme()) return false;
    }
    return confGetBool("tvx.enable_gamepad_detection") && activeGameControlsState() == 1;
}

// Replaces whatever state the package had, including 3, by 1 or 0. With no active package nothing
// is stored, yet the signal and the rebuild still follow. The signal is sent after the lock is
// released because directly connected slots run inside the emit.
void KmmBackend::setGamepadControlsSelected(bool selected) {
    {
        Lock lock(g_kmm->lock);
        if (!g_kmm->activePackage.empty()) g_kmm->gameControlsState[g_kmm->activePackage] = selected ? 1 : 0;
    }
    emit gamepadControlsSelectedChanged();
    kmmPostOverlayUpdate();
}

bool KmmBackend::hasGamepadControls() const {
    // The check must stay in front: selectedScheme() indexes the vector without testing
    // selectedIndex, which is -1 when nothing is selected.
    Lock lock(g_kmm->lock);
    return g_kmm->activeCfg.hasSelectedScheme() && g_kmm->activeCfg.selectedScheme().hasGamepadControls;
}

// Both values date from the last reading of the popup's copy, at kmmPopupStart or a scheme switch.
// Y is the product of sensitivity and ratio: 2 with a ratio of 0.5 shows 1. A scheme without a Pan
// leaves the earlier numbers in place, so hasPanControl tells whether they apply.
double KmmBackend::mouseSensitivityX() const { return kmmPopupState().mouseSensitivityX; }
double KmmBackend::mouseSensitivityY() const { return kmmPopupState().mouseSensitivityY; }
// Can change the popup's copy although it is a getter: when no scheme is selected, the first one
// is marked selected. For a built-in "A", a user "A" and a selected user "B" the result is [1, [A,
// B], 1].
QVariantList KmmBackend::popupSchemes() const { return kmmPopupGetSchemes(); }
QVariantList KmmBackend::editorSchemes() const { return kmmEditorGetSchemes(); }
QVariantList KmmBackend::exportSchemesModel() const { return kmmGetExportSchemes(); }
QVariantList KmmBackend::skillRadiusTypes() const { return kmmGetSkillRadiusTypes(); }

bool KmmBackend::devModeEnabled() const { return g_kmm->devModeEnabled; }

void KmmBackend::setDevModeEnabled(bool on) {
    g_kmm->devModeEnabled = on;
    emit devModeEnabledChanged();
}

bool KmmBackend::crosshairEnabled() const {
    Lock lock(g_kmm->lock);
    return g_kmm->crosshairEnabled;
}

void KmmBackend::setCrosshairEnabled(bool on) {
    {
        Lock lock(g_kmm->lock);
        g_kmm->crosshairEnabled = on;
    }
    emit crosshairEnabledChanged();
}

// Takes effect at once: the popup's copy is handed to the module and read again, so sensitivity
// edits still pending in that copy go along with the switch.
void KmmBackend::setActiveScheme(const QString& schemeName) { ::kmmPopupSetActiveScheme(schemeName); }
// Only stores the value for later; the overlay on screen changes through setOverlayTransparency.
void KmmBackend::saveOverlayOpacityInConf(int opacity) {
    confSetI32("tvx.key_controls_overlay_opacity", opacity);
    confCommit();
}
void KmmBackend::toggleOverlayVisibility(bool show, bool persist) { kmmOverlaySetEnabled(show, persist); }
void KmmBackend::setOverlayTransparency(int opacity) { kmmOverlaySetOpacity(opacity); }
// The leading :: is essential here and in the methods below that share a free function's name:
// without it the method would call itself without end.
void KmmBackend::kmmPopupStart() { ::kmmPopupStart(); }
void KmmBackend::kmmPopupCommit() { ::kmmPopupCommit(); }
bool KmmBackend::hasPanControl() { return kmmPopupState().hasPanControl; }
// Edits only the popup's copy until kmmPopupCommit hands it over. x = 2, y = 1 stores sensitivity
// 2 and ratio 0.5; an x of 0 or less stores ratio 0. A built-in scheme is left as it is and a user
// copy of it takes the values.
void KmmBackend::setMouseSensitivity(double x, double y) { kmmPopupSetMouseSensitivity(x, y); }
// A setter in spite of its name: it switches the capture of key combinations on or off.
void KmmBackend::isEditing(bool editing) { kmmSetComboCaptureActive(editing); }
QString KmmBackend::getCurrentCombo() { return kmmGetCurrentCombo(); }
std::string KmmBackend::keyToUnicodeKey(const std::string& key) { return kmmKeyDisplayName(key); }
QString KmmBackend::getKeyList(const QString& key) { return kmmComboToDisplayText(key); }
QString KmmBackend::getCrosshairImagePath(const QString& imageName) {
    return QString::fromStdString(kmmGetCrosshairFolder(imageName.toStdString()));
}
void KmmBackend::saveCrosshairImageInTempPath(const QString& imagePath) { kmmSaveCrosshairImageInTempPath(imagePath); }
void KmmBackend::saveCrosshairImage() { kmmSaveCrosshairImage(); }
bool KmmBackend::checkCrosshairImageSize(const QString& filePath) { return kmmCheckCrosshairImageSize(filePath); }
void KmmBackend::setCrosshairTypeChanged(const QString& crosshairType, bool changed) {
    // One lock covers both fields so that a reader holding it never sees the flag of one change
    // with the type of another.
    Lock lock(g_kmm->lock);
    g_kmm->crosshairTypeChanged = changed;
    g_kmm->crosshairType = crosshairType;
}
void KmmBackend::toggleSmartScrollOverlayVisibility(bool visible) { kmmOverlaySetSmartScrollItemVisible(visible); }
void KmmBackend::kmmSetSmartScrollPos(double x, double y) {
    Lock lock(g_kmm->lock);
    g_kmm->smartScrollX = x;
    g_kmm->smartScrollY = y;
}
bool KmmBackend::overlayEnabled() { return confGetBool("tvx.key_controls_overlay_enabled"); }
int KmmBackend::overlayOpacity() { return confGetI32("tvx.key_controls_overlay_opacity"); }
void KmmBackend::setKeyMappingState(bool enable) { kmmSetKeyMappingState(enable); }
void KmmBackend::kmmEditorStart() { ::kmmEditorStart(true); }
void KmmBackend::kmmEditorStartAdjust() { ::kmmEditorStartAdjust(); }
void KmmBackend::kmmEditorDeleteControl(QObject* control) {
    ::kmmEditorDeleteControl(dynamic_cast<KmmControl*>(control));
}
void KmmBackend::getNewControl(QQuickItem* visualItem, const QString& type) { kmmGetNewControl(visualItem, type); }
void KmmBackend::onOpenUserfilesFolderClick() { kmmOpenUserFilesFolder(); }
void KmmBackend::onSchemesExport(const QUrl& dest, const QVariantList& schemes) { kmmExportSchemes(dest, schemes); }
bool KmmBackend::getImportSchemesModel(const QUrl& src) { return kmmLoadImportSchemes(src); }
bool KmmBackend::onImportClick(const QVariantList& schemes) { return kmmImportSchemes(schemes); }
// The scheme is deleted by name; `index` only trims the caller's list, which is taken by value and
// returned. With an index of -1 the list comes back whole and the deletion is still requested.
QStringList KmmBackend::deleteScheme(QStringList schemeModel, const QString& schemeName, int index) {
    if (index >= 0 && index < schemeModel.size()) schemeModel.removeAt(index);
    ::kmmEditorDeleteScheme(schemeName);
    return schemeModel;
}
QVariantList KmmBackend::cloneScheme(const QString& schemeName) { return kmmEditorCloneScheme(schemeName); }
void KmmBackend::schemeChanged(const QString& schemeName) { kmmEditorSchemeChanged(schemeName); }
// The crosshair image is saved after the editor's own save, here and in kmmEditorSaveAndReload;
// another way of saving needs the same second step.
void KmmBackend::kmmEditorSave() {
    ::kmmEditorSave();
    kmmSaveCrosshairImage();
}
void KmmBackend::kmmEditorSaveAndReload() {
    ::kmmEditorSaveAndReload();
    kmmSaveCrosshairImage();
}
// Capture ends also when no editor was open (the close then does nothing else).
void KmmBackend::kmmEditorClose() {
    ::kmmEditorClose();
    kmmSetComboCaptureActive(false);
}
void KmmBackend::kmmEditorResetAndReload() { ::kmmEditorResetAndReload(); }
QVariantList KmmBackend::onSchemeNameChanged(const QString& schemeName, const QString& newName) {
    return kmmEditorRenameScheme(schemeName, newName);
}
QQuickItem* KmmBackend::kmmEditorCreateVisualItem(const QString& type, const QVariant& kmmControl) {
    return ::kmmEditorCreateVisualItem(type, kmmControl);
}
void KmmBackend::kmmEditorDeleteVisualItem(QQuickItem* visualItem) { ::kmmEditorDeleteVisualItem(visualItem); }
void KmmBackend::onUpdateCfgClicked() { kmmOnUpdateCfgClicked(); }
void KmmBackend::kmmEditorSetVisibility(bool visible) { ::kmmEditorSetVisibility(visible); }
void KmmBackend::kmmEditorHideScriptTooltip() { ::kmmEditorHideScriptTooltip(); }
void KmmBackend::kmmEditorValidateScriptCommands(const QString& commands) {
    ::kmmEditorValidateScriptCommands(commands);
}
void KmmBackend::setFocusedVisualItem(QQuickItem* visualItem) { kmmEditorSetFocusedVisualItem(visualItem); }
void KmmBackend::setFocusedWindow(QQuickWindow* focusedWindow) { kmmEditorSetFocusedWindow(focusedWindow); }
void KmmBackend::setMOBASkillOriginCoordinates(double originX, double originY) {
    kmmAssignMOBASkillCoords(originX, originY);
}

// ---- Posts to the overlay and relays to the editor

void kmmPostOverlayUpdate() {
    // `__func__` is evaluated outside the lambda, so a dropped post is logged under this
    // function's name. The rebuild reads activeCfg when it runs, so several queued posts all draw
    // the latest configuration.
    kmmPostToGui(__func__, [] {
        g_kmm->lock.assertHeld();  // taken by kmmPostToGui
        kmmOverlayRebuild(g_kmm->activeCfg);
    });
}

void kmmPostShowCrosshair(bool show) {
    kmmPostToGui(__func__, [show] { kmmOverlayShowCrosshair(show); });
}

void kmmPostSmartScrollPopup(const std::vector<int>& entries, int index) {
    // The entries are captured by copy, since the caller's vector may be gone when the task runs.
    kmmPostToGui(__func__, [entries, index] { kmmOverlayShowSmartScrollPopup(entries, index); });
}

// Goes through the backend rather than the free kmmEditorClose so that combo capture ends too.
// Does nothing before the backend is registered.
void kmmCloseEditor() {
    if (g_kmm->backend != nullptr) g_kmm->backend->kmmEditorClose();
}
void kmmOnControlEdited() { kmmEditorOnSchemeModified(); }
