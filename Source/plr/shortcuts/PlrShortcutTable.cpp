// The shortcut table: the 30 configuration keys, the parsing of their
// combinations, and the action and enabled test of every shortcut.
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QVariant>

#include <array>
#include <cstring>
#include <utility>

#include "conf/Conf.h"
#include "kmm/Kmm.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrShortcuts.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/UiKeyNames.h"
#include "xpl/Xpl.h"

namespace {
// Turns the configured combinations into a list of shortcuts, each with its action and enabled
// test, and keeps that list and the boss key in one process-wide object. Both are replaced whole
// under its mutex, and readers take only a shared pointer under it. A key press being matched thus
// finishes on the list it began with, even if a reinit swaps in another. The actions reach the
// player through QML functions called by name, backend slots, or direct calls.
constexpr int kLogModule = XLOG_MODULE_PLR;

bool ready() { return plrGetState() == Ready; }

// The main window's named children, looked up again only when the cached one is gone
// (every test of a key press would otherwise search the whole QML tree).
QObject* child(const char* name) {
    // Only these two names are cached; any other goes straight to plrMainChild. The QPointer turns
    // null by itself when its object is destroyed. The cache has no lock of its own.
    static std::array<std::pair<const char*, QPointer<QObject>>, 2> cache = {
        {{"sidebar", nullptr}, {"topbar", nullptr}}};
    for (auto& [cachedName, object] : cache) {
        if (std::strcmp(cachedName, name) != 0) continue;
        if (!object || !g_plr->mainWindow || object->objectName() != QLatin1String(name)) object = plrMainChild(name);
        return object;
    }
    return plrMainChild(name);
}

// A missing object or function reads as enabled: only the state test remains.
bool qmlTest(const char* function) {
    QObject* bar = child("sidebar");
    if (!bar) return true;
    // The initial true is what remains when the invocation fails. The connection must be direct,
    // because the return value is needed before the next line.
    QVariant result = true;
    QMetaObject::invokeMethod(bar, function, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result));
    return result.toBool();
}

void qmlCall(QObject* object, const char* function) {
    if (object) QMetaObject::invokeMethod(object, function, Qt::AutoConnection);
}
// The flag travels as a QVariant, the type in which QML functions take their untyped parameters.
void qmlCall(QObject* object, const char* function, bool argument) {
    if (object) QMetaObject::invokeMethod(object, function, Qt::AutoConnection, Q_ARG(QVariant, argument));
}
void sidebar(const char* function) { qmlCall(child("sidebar"), function); }
void sidebar(const char* function, bool argument) { qmlCall(child("sidebar"), function, argument); }
void root(const char* function) { qmlCall(g_plr->qmlRoot, function); }

// The backend's slots by name: the ones it does not offer yet do nothing.
void backend(const char* slot) {
    QObject* b = g_plr->plrBackend;
    if (!b) return;
    // indexOfMethod wants the full signature, for example "onHomeClicked()", so only a method
    // without parameters is found.
    const QByteArray signature = QByteArray(slot) + "()";
    if (b->metaObject()->indexOfMethod(signature.constData()) < 0) {
        XLOGD(kLogModule, "%s: the backend has no %s", __func__, slot);
        return;
    }
    QMetaObject::invokeMethod(b, slot, Qt::AutoConnection);
}

// Only the pointer is captured, so the name must outlive the shortcut, as a string literal does.
// The state is tested first, which spares the QML call while the player is not ready.
std::function<bool()> readyAnd(const char* function) {
    return [function] { return ready() && qmlTest(function); };
}

// The name is the part of the configuration key after the prefix that confKey adds. An empty
// isEnabled means that the shortcut is always enabled.
struct Row {
    const char* name;
    std::function<void()> action;
    std::function<bool()> isEnabled;
};

// The order of the rows matters: the dispatcher runs the first enabled match, so of two shortcuts
// with the same combination the earlier row wins. The actions read g_plr when they run, not when
// the table is built.
std::vector<Row> rows(bool macros) {
    const std::function<bool()> readyOnly = ready;
    std::vector<Row> r = {
        {"decrease_volume", [] { plrOpenVolumePopup(), backend("onVolumeDown"); }, readyAnd("fGetVolumeBtnEnabled")},
        {"enable_disable_game_controls", [] { sidebar("fToggleGameControlsState", kmmToggleKeyMapping()); }, readyOnly},
        {"go_back", [] { backend("onBackClicked"); }, readyOnly},
        {"go_home", [] { backend("onHomeClicked"); }, readyOnly},
        {"increase_volume", [] { plrOpenVolumePopup(), backend("onVolumeUp"); }, readyAnd("fGetVolumeBtnEnabled")},
        {"install_apk", [] { sidebar("fHandleInstallApkBtnClicked"); }, readyAnd("fGetInstallApkBtnEnabled")},
        {"mute_unmute", [] { sidebar("fRequestMuteUnmute"); }, readyOnly},
        {"open_controls_editor", [] { sidebar("fOpenControlsEditorWindow", false); }, readyOnly},
    };
    if (macros) {
        // Unlike most rows, this one does not ask for the Ready state; the sidebar's answer alone
        // decides.
        r.push_back({"open_macro_recorder", [] { root("fOpenMacroManagerWindow"); },
                     [] { return qmlTest("fGetMacroBtnEnabled"); }});
        r.push_back(
            {"pause_play_macros", [] { qmlCall(child("topbar"), "fToggleMacroPause", true); }, mnsIsMacroPlaying});
    }
    // Kept as a second list so that the macro rows, when present, stand between the two halves.
    std::vector<Row> rest = {
        {"open_media_folder", [] { root("fOpenMediaGalleryWindow"); }, readyAnd("fGetOpenMediaFolderBtnEnabled")},
        {"open_location_provider", [] { backend("openLocationProvider"); }, readyAnd("fGetLocationBtnEnabled")},
        {"open_mim", [] { backend("launchMultiInstanceManager"); }, [] { return qmlTest("fGetMimBtnEnabled"); }},
        {"open_recent_apps", [] { backend("onRecentAppsClicked"); }, readyOnly},
        {"open_settings", [] { root("fOpenSettingsWindow"); }, nullptr},
        {"open_sync_operations", [] { root("fOpenSyncOperationsWindow"); }, readyAnd("fGetSyncBtnEnabled")},
        {"play_pause_sync_operations", mnsOnSyncPaused, nullptr},
        {"rotate",
         [] {
             if (g_plr->plrBackend) g_plr->plrBackend->onRotateClicked();
         },
         readyAnd("fGetRotateBtnEnabled")},
        {"screen_translate",
         [] {
             if (ready()) root("fOpenScreenTranslateWindow");
         },
         readyOnly},
        {"shake",
         [] {
             if (g_plr->plrBackend) g_plr->plrBackend->shake();
         },
         readyAnd("fGetShakeBtnEnabled")},
        {"show_hide_on_screen_controls",
         [] {
             // The setting is read once, before the overlay is switched, and both calls get the
             // same negation. With true stored, the overlay is turned off and the sidebar is told
             // false.
             const bool visible = confGetBool("tvx.key_controls_overlay_enabled");
             kmmOverlaySetEnabled(!visible, true);
             sidebar("fToggleGameControlsVisibility", !visible);
         },
         readyOnly},
        {"take_screenshot", [] { sidebar("fHandleScreenshotBtnClicked"); }, readyAnd("fGetScreenshotBtnEnabled")},
        {"toggle_eco_mode", [] { plrSetEcoMode(!g_plr->ecoMode); }, readyAnd("fGetEcoModeBtnEnabled")},
        {"airplane_mode",
         [] {
             // This flag belongs to the instance's own configuration. Backend and sidebar both get
             // the opposite of the value read here.
             const bool active = confGetInstanceBool("airplane_mode_active");
             if (g_plr->plrBackend) g_plr->plrBackend->setAirplaneModeSetting(!active);
             sidebar("fToggleAirplaneModeSetting", !active);
         },
         readyOnly},
        {"toggle_fullscreen",
         [] {
             if (g_plr->plrBackend) g_plr->plrBackend->checkSplitAdAndSetFullScreen(true);
         },
         readyAnd("fGetFullScreenBtbEnabled")},
        {"toggle_mouse_cursor_lock",
         [] {
             if (g_plr->plrBackend) g_plr->plrBackend->onLockMouseCursorClicked();
         },
         readyAnd("fGetLockMouseCursorBtnEnabled")},
        {"trim_memory", [] { sidebar("fTrimMemoryClick"); }, readyAnd("fGetTrimMemoryBtnEnabled")},
        {"record_screen", [] { sidebar("fHandleScreenRecordingShortcut"); }, readyOnly},
        {"record_moment",
         [] {
             if (g_plr->lumioBackend) g_plr->lumioBackend->addScreenMoment(true);
         },
         readyOnly},
    };
    for (Row& row : rest) r.push_back(std::move(row));
    return r;
}

std::string confKey(const char* name) { return std::string("tvx.shortcut.") + name; }
}  // namespace

PlrShortcutGlobal& plrShortcutGlobal() {
    // Never deleted, so the object stays usable for code that still runs during static
    // destruction.
    static PlrShortcutGlobal* global = new PlrShortcutGlobal();
    return *global;
}

// "Ctrl + Shift + A" splits into three names: the first two set their flags and the last becomes
// the key. An empty string gives an item without flags or key. As "+" is the separator, it cannot
// itself be named as a key.
PlrShortcutItem plrParseShortcut(const std::string& combination) {
    PlrShortcutItem item;
    const QStringList parts = QString::fromStdString(combination).split(QLatin1Char('+'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const std::string name = part.trimmed().toStdString();
        // "Ctrl + " leaves a blank part: it names no key.
        if (name.empty()) continue;
        const int code = uiKeyCodeFromName(name);
        if (code == UI_KEY_UNDEFINED)
            XLOGW(kLogModule, "%s: Unknown shortcut key name: %s", "plrCreateShortcutItem", name.c_str());
        // Each name that is no modifier overwrites the key, so "Ctrl + A + B" ends with B. An
        // unknown name stores UI_KEY_UNDEFINED, which the dispatcher never matches.
        switch (code) {
            case UI_KEY_CTRL: item.ctrl = true; break;
            case UI_KEY_ALT: item.alt = true; break;
            case UI_KEY_SHIFT: item.shift = true; break;
            case UI_KEY_WINCMD: item.win = true; break;
            default: item.key = code;
        }
    }
    return item;
}

PlrShortcutItem plrCreateShortcutItem(const std::string& key, std::function<void()> action,
                                      std::function<bool()> isEnabled) {
    // The combination is read from the configuration only here, so a changed setting takes effect
    // once the item is built again.
    PlrShortcutItem item = plrParseShortcut(confGetString(key));
    item.action = std::move(action);
    item.isEnabled = std::move(isEnabled);
    return item;
}

void plrShortcutListAdd(const std::string& key, std::function<void()> action, std::function<bool()> isEnabled) {
    // Built before the lock is taken, so the mutex is not held while the configuration is read.
    PlrShortcutItem item = plrCreateShortcutItem(key, std::move(action), std::move(isEnabled));
    PlrShortcutGlobal& g = plrShortcutGlobal();
    std::lock_guard lock(g.mutex);
    // The list is copied and the copy extended, because a reader may be walking the old one
    // without the lock. An item added this way lasts until the next plrShortcutListReinit, which
    // builds its list from the rows alone.
    auto list = std::make_shared<PlrShortcutList>(*g.shortcuts);
    list->push_back(std::move(item));
    g.shortcuts = std::move(list);
}

const std::vector<std::string>& plrShortcutConfKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        // The macro rows are asked for whatever the feature setting says, so the keys stay the
        // same: 29 rows and the boss key make 30. The strings are built once, on first use.
        for (const Row& row : rows(true)) out.push_back(confKey(row.name));
        out.push_back(confKey("boss_key"));
        return out;
    }();
    return keys;
}

void plrShortcutListReinit() {
    auto list = std::make_shared<PlrShortcutList>();
    for (Row& row : rows(confGetBool("tvx.feature.macros")))
        list->push_back(plrCreateShortcutItem(confKey(row.name), std::move(row.action), std::move(row.isEnabled)));
    // The boss key stays out of the list, as it has its own check in the dispatcher, without the
    // guards that apply to the others.
    auto boss = std::make_shared<PlrShortcutItem>(
        plrCreateShortcutItem(confKey("boss_key"), plrShortcutBossKeyAction, nullptr));
    PlrShortcutGlobal& g = plrShortcutGlobal();
    // Everything is built by now, so the lock covers just the two assignments.
    std::lock_guard lock(g.mutex);
    g.shortcuts = std::move(list);
    g.bossKey = std::move(boss);
}

// main logs "Initializing shortcuts ..." before it calls this.
void plrShortcutListInit() { plrShortcutListReinit(); }

std::shared_ptr<const PlrShortcutList> plrShortcutList() {
    PlrShortcutGlobal& g = plrShortcutGlobal();
    std::lock_guard lock(g.mutex);
    return g.shortcuts;
}

std::shared_ptr<const PlrShortcutItem> plrShortcutBossKey() {
    PlrShortcutGlobal& g = plrShortcutGlobal();
    std::lock_guard lock(g.mutex);
    return g.bossKey;
}

void plrShortcutBossKeyAction() {
    // A missing or hidden window means that this press brings the player back; the lines below are
    // for the press that hides it.
    if (!g_plr->mainWindow || !g_plr->mainWindow->isVisible()) {
        plrShowPlayer(false);
        return;
    }
    plrHidePlayer(false);
    // Saved before plrSetMuted(true), so that it holds the mute state from before the hiding.
    g_plr->savedMute = g_plr->isMuted;
    g_plr->muteRestorePending = true;
    plrSetMuted(true);
    g_plr->browserAudioMuted = true;
    plrMuteBrowserAudio(true);
}
