// The editor's lifecycle: the working copy, one QML item per control of the
// selected scheme, the player window beside the panel, the Save and Reset
// marks, commit, reset and close.
#include "kmm/KmmEditor.h"

#include <QColor>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "conf/Conf.h"
#include "kmm/Kmm.h"
#include "kmm/KmmBackend.h"
#include "kmm/KmmHost.h"
#include "kmm/KmmOverlay.h"
#include "ui/Ui.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;

// One record is shared by the functions here and reached elsewhere through g_kmmEditor. Two parts
// of it act as state: a null editorWindow means no editor is open, and cfg.valid says the working
// copy has not been handed back yet.
KmmEditorGlobal g_record;

// The player window's frame around the guest picture: 1 left, 33 right (side
// bar), 33 top, 1 bottom.
constexpr int kLeft = 1, kRight = 33, kTop = 33, kBottom = 1;

// Indexed by the value of KmmEditorItem, so the order must follow the enum line for line. An entry
// left out at the end would compile and leave a null path, and one left out in the middle would
// shift the kinds after it onto the wrong QML.
constexpr const char* kResources[kKmmEditorItemCount] = {
    "qrc:/KmmEditorTap.qml",
    "qrc:/KmmEditorTapRepeat.qml",
    "qrc:/KmmEditorDpad.qml",
    "qrc:/KmmEditorPan.qml",
    "qrc:/KmmEditorMobaDpad.qml",
    "qrc:/KmmEditorZoom.qml",
    "qrc:/KmmEditorMobaSkill.qml",
    "qrc:/KmmEditorMobaHero.qml",
    "qrc:/KmmEditorRotate.qml",
    "qrc:/KmmEditorTilt.qml",
    "qrc:/KmmEditorPanLookAround.qml",
    "qrc:/KmmEditorPanShoot.qml",
    "qrc:/KmmEditorFreeLook.qml",
    "qrc:/KmmEditorMobaSkillCancel.qml",
    "qrc:/KmmEditorMobaDpadCancel.qml",
    "qrc:/KmmEditorScroll.qml",
    "qrc:/KmmEditorSwipe.qml",
    "qrc:/KmmEditorEdgeScroll.qml",
    "qrc:/KmmEditorScript.qml",
    "qrc:/KmmEditorState.qml",
    "qrc:/KmmEditorMouseZoom.qml",
    "qrc:/KmmEditorDontForwardKeys.qml",
    "qrc:/KmmEditorSendOriginalKeys.qml",
    "qrc:/KmmEditorLockCursor.qml",
    "qrc:/KmmEditorNativeCursor.qml",
    "qrc:/KmmEditorCallback.qml",
    "qrc:/KmmEditorCrosshair.qml",
    "qrc:/KmmEditorSmartScroll.qml",
};

// The item kind of a control's exact type; false for types without one (and
// for the developer-only ones outside developer mode).
bool itemKindOf(ImapControlType type, KmmEditorItem* kind) {
    // The developer-only cases write *kind even when they return false, so a caller must test the
    // result before using it. Swipe has no case because kmmEditorLoadScheme gathers swipes into
    // groups before it asks for a kind.
    const bool dev = kmmIsDevModeEnabled();
    switch (type) {
        case ImapControlType::Tap: *kind = KmmEditorItem::Tap; return true;
        case ImapControlType::TapRepeat: *kind = KmmEditorItem::TapRepeat; return true;
        case ImapControlType::Dpad: *kind = KmmEditorItem::Dpad; return true;
        case ImapControlType::Pan: *kind = KmmEditorItem::Pan; return true;
        case ImapControlType::Zoom: *kind = KmmEditorItem::Zoom; return true;
        case ImapControlType::MOBADpad: *kind = KmmEditorItem::MobaDpad; return true;
        case ImapControlType::MOBASkill: *kind = KmmEditorItem::MobaSkill; return true;
        case ImapControlType::Rotate: *kind = KmmEditorItem::Rotate; return true;
        case ImapControlType::Tilt: *kind = KmmEditorItem::Tilt; return true;
        case ImapControlType::FreeLook: *kind = KmmEditorItem::FreeLook; return true;
        case ImapControlType::Scroll: *kind = KmmEditorItem::Scroll; return true;
        case ImapControlType::EdgeScroll: *kind = KmmEditorItem::EdgeScroll; return true;
        case ImapControlType::Script: *kind = KmmEditorItem::Script; return true;
        case ImapControlType::MouseZoom: *kind = KmmEditorItem::MouseZoom; return true;
        case ImapControlType::SmartScroll: *kind = KmmEditorItem::SmartScroll; return true;
        case ImapControlType::State: *kind = KmmEditorItem::State; return dev;
        case ImapControlType::LockCursor: *kind = KmmEditorItem::LockCursor; return dev;
        case ImapControlType::NativeCursor: *kind = KmmEditorItem::NativeCursor; return dev;
        case ImapControlType::Callback: *kind = KmmEditorItem::Callback; return dev;
        case ImapControlType::DontForwardKeys: *kind = KmmEditorItem::DontForwardKeys; return dev;
        case ImapControlType::SendOriginalKeys: *kind = KmmEditorItem::SendOriginalKeys; return dev;
        default: return false;
    }
}

// Arguments travel as QVariant, the type QML functions take for untyped parameters. The last
// branch reads args[2], so three arguments are the most a caller can pass. A null object is
// skipped, which lets callers pass a guarded item that QML has already deleted.
void callQml(QObject* object, const char* function, const QVariantList& args = {},
             Qt::ConnectionType type = Qt::AutoConnection) {
    if (object == nullptr) return;
    switch (args.size()) {
        case 0: QMetaObject::invokeMethod(object, function, type); break;
        case 1: QMetaObject::invokeMethod(object, function, type, Q_ARG(QVariant, args[0])); break;
        case 2:
            QMetaObject::invokeMethod(object, function, type, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]));
            break;
        default:
            QMetaObject::invokeMethod(object, function, type, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]),
                                      Q_ARG(QVariant, args[2]));
            break;
    }
}

void setWindowFlag(const char* name, bool on) {
    if (g_record.editorWindow != nullptr) g_record.editorWindow->setProperty(name, on);
}

// Hiding takes effect at once, while deleteLater waits for the event loop. The delay matters when
// the call comes from a QML handler of the very item being released.
void releaseItem(QQuickItem* item) {
    if (item == nullptr) return;
    item->setVisible(false);
    item->deleteLater();
}

// Without a compositing manager X11 draws the transparent parts black: the
// window then shows only its panel and its items (a timer follows drags).
QTimer* g_maskTimer = nullptr;

// What an item draws, in window coordinates: filled rectangles (round ones as
// ellipses), borders, texts and text fields; the transparent room between them
// shows the guest picture.
QRegion itemRegion(QQuickItem* item) {
    QRegion region;
    // A hidden or fully transparent item ends the walk here, so its children add nothing either.
    if (item == nullptr || !item->isVisible() || item->opacity() <= 0) return region;
    const QRect r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    if (item->inherits("QQuickRectangle")) {
        // A rectangle counts as round when twice its radius reaches the shorter side, less one for
        // rounding. At 40 by 40, radius 20 gives 40 >= 39 and an ellipse; radius 8 gives 16 and
        // stays a rectangle.
        const bool round = item->property("radius").toDouble() * 2 >= std::min(item->width(), item->height()) - 1;
        const QObject* border = item->property("border").value<QObject*>();
        // Either a visible fill or a visible border is enough, and then the whole shape is added,
        // the inside of a mere outline included.
        const bool drawn = item->property("color").value<QColor>().alpha() > 0 ||
                           (border != nullptr && border->property("width").toDouble() > 0 &&
                            border->property("color").value<QColor>().alpha() > 0);
        if (drawn) region += QRegion(r, round ? QRegion::Ellipse : QRegion::Rectangle);
    } else if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickImage")) {
        region += r;
    }
    // Children are visited whatever the item's own type, so a plain container adds no area itself
    // but still brings in what it holds. Each rectangle is mapped to the scene on its own, so no
    // offsets are carried down.
    for (QQuickItem* child : item->childItems()) region += itemRegion(child);
    return region;
}

void updateMask() {
    QQuickWindow* w = g_record.editorWindow;
    if (w == nullptr) return;
    if (uiHasCompositor()) {
        // An empty region means no mask. It is set only if a mask is still there, for instance
        // after a compositor started while the editor was open.
        if (!w->mask().isEmpty()) w->setMask(QRegion());
        return;
    }
    // The panel strip at the right edge is the starting region, whatever the items show: in a
    // window 1200 wide it covers x from 974 to 1200.
    QRegion region(w->width() - kKmmEditorPanelWidth, 0, kKmmEditorPanelWidth, w->height());
    // Looked up by item: a search of the controls' hash by value for every child grew with the
    // square of the item count.
    QSet<QQuickItem*> visual;
    visual.reserve(g_record.visualItems.size());
    for (const QPointer<QQuickItem>& item : std::as_const(g_record.visualItems))
        if (item != nullptr) visual.insert(item);
    // QML marks what else it draws over the guest picture (pop-ups inside the window).
    for (QQuickItem* child : w->contentItem()->childItems())
        if (visual.contains(child) || child->property("pMasked").toBool()) region += itemRegion(child);
    for (const QPointer<QQuickItem>& item : g_record.extraItems) region += itemRegion(item);
    // The timer comes here ten times a second, so the window system is troubled only when the
    // shape really changed.
    if (w->mask() != region) w->setMask(region);
}

void startMaskTimer() {
    // The timer is made once, owned by the application, and reused by later editor sessions;
    // kmmEditorClose only stops it. The direct updateMask below spares the first picture a wait of
    // 100 ms.
    if (g_maskTimer == nullptr) {
        g_maskTimer = new QTimer(QCoreApplication::instance());
        g_maskTimer->setInterval(100);
        QObject::connect(g_maskTimer, &QTimer::timeout, updateMask);
    }
    updateMask();
    g_maskTimer->start();
}

void clearCrosshairFlags() {
    XplLock lock(g_kmm->lock);
    g_kmm->crosshairEnabled = false;
    g_kmm->crosshairTypeChanged = false;
    g_kmm->crosshairType.clear();
}

// The copy goes back saved and applied; it is then spent.
void handBack() {
    // This comes first because it needs the active key map as it was before the edit, and
    // kmmSetActiveCfg replaces that. It also reads panAdded, which is cleared below.
    kmmSendCrosshairStats(kmmCopyActiveCfg(), g_record.cfg, g_record.panAdded);
    kmmSetActiveCfg(g_record.cfg, true);
    g_record.cfg.valid = false;
    g_record.panAdded = false;
    clearCrosshairFlags();
}

QQuickWindow* findWindow(QObject* root, const char* name) {
    if (root == nullptr) return nullptr;
    return root->findChild<QQuickWindow*>(QString::fromLatin1(name), Qt::FindChildrenRecursively);
}

double roundTwo(double v) { return std::round(v * 100.0) / 100.0; }  // half away from zero

}  // namespace

KmmEditorGlobal* const g_kmmEditor = &g_record;

const char* kmmEditorItemResource(KmmEditorItem kind) { return kResources[static_cast<int>(kind)]; }

// The two parents do different work: the parent item places it in the window's scene so that it is
// drawn, and the QObject parent makes the window delete it. An editor window must be open, which a
// non-null result of kmmEditorCreateItem already implies.
void kmmEditorAdoptItem(QQuickItem* item) {
    item->setParentItem(g_record.editorWindow->contentItem());
    item->setParent(g_record.editorWindow);
    item->setVisible(true);
}

QQuickItem* kmmEditorCreateItem(KmmEditorItem kind) {
    QQmlComponent* component = g_record.components[static_cast<int>(kind)];
    if (component == nullptr || g_record.editorWindow == nullptr) return nullptr;
    // The new object has no parent, so the caller owns it until kmmEditorAdoptItem. An object that
    // is not a QQuickItem is deleted here and null is returned; when create() itself failed, the
    // delete acts on null and does nothing.
    QObject* object = component->create();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        XLOGFE(kLogModule, "{}: {}: {}", __func__, kResources[static_cast<int>(kind)],
               component->errorString().toStdString());
        delete object;
    }
    return item;
}

void kmmEditorInit(QWindow* playerWindow) {
    XPL_ASSERT_GUI_THREAD();
    // Recorded before the engine check, so kmmEditorStart gets past its own test even where no
    // components were made; kmmEditorCreateItem then returns null for each kind.
    g_record.playerWindow = playerWindow;
    QQmlEngine* engine = uiGetQmlEngine();
    // A program without the UI toolkit's engine (a test of the guest calls) edits nothing.
    if (engine == nullptr) {
        XLOGFW(kLogModule, "{}: no QML engine: the editor's items are not made", __func__);
        return;
    }
    for (int i = 0; i < kKmmEditorItemCount; ++i) {
        // A repeated call keeps the components already made and only takes over the new player
        // window. One that failed to load stays in its slot, and creating an item from it fails
        // with its error logged.
        if (g_record.components[i] != nullptr) continue;
        g_record.components[i] = new QQmlComponent(engine, QUrl(QString::fromLatin1(kResources[i])));
        if (g_record.components[i]->isError())
            XLOGFE(kLogModule, "{}: {}: {}", __func__, kResources[i],
                   g_record.components[i]->errorString().toStdString());
    }
}

void kmmEditorStart(bool fromUser) {
    XPL_ASSERT_GUI_THREAD();
    // The boot's end frees the side bar's button a moment before the init runs: an editor opened
    // in between has nothing to edit, and the player window keeps its state.
    if (g_record.playerWindow == nullptr) {
        XLOGFW(kLogModule, "{}: the editor is not set up yet", __func__);
        return;
    }
    callQml(g_record.editorWindow, "fDestroyChildWindows");
    kmmOverlaySetEnabled(false, false);
    // The last copy goes before the new one is taken: its blocks serve the new
    // copy, and two whole key maps are never held at once.
    g_record.cfg = KmmCfg();
    g_record.cfg = kmmCopyActiveCfg();
    g_record.cfg.valid = true;
    // The scheme's flag and the index must name the same scheme, so both are set. With no schemes
    // at all the index stays -1, and kmmEditorLoadScheme then makes no items.
    if (g_record.cfg.selectedIndex == -1 && !g_record.cfg.schemes.empty()) {
        g_record.cfg.schemes.front().selected = true;
        g_record.cfg.selectedIndex = 0;
    }
    g_record.cfg.sortSchemes();
    // Looked up at each start because kmmEditorClose drops the pointer. It must precede the calls
    // below that set window flags and create items, since these do nothing without a window.
    g_record.editorWindow = findWindow(g_record.playerWindow, "controlsEditorWin");
    // Only a start by the user records how the window stood. Reloads after a save or reset pass
    // false, so the geometry and maximized state to restore on close remain those from before the
    // editor opened. The maximized state is left first, so that the geometry is saved after that
    // call.
    if (fromUser) {
        g_record.wasMaximized = plrLeaveMaximizedKmm();
        kmmEditorSetWindowSize(false, true);
        g_record.gamepadTabSelected = kmmIsGamepadConnected() && confGetBool("tvx.enable_gamepad_detection");
    }
    kmmEditorUpdateResetMark();
    kmmEditorLoadScheme();
    g_record.focusedItem = nullptr;
    g_record.focusedWindow = nullptr;
    if (g_record.editorWindow != nullptr) startMaskTimer();
}

void kmmEditorStartAdjust() {
    const QRect saved = g_record.savedGeometry;
    kmmEditorStart(false);
    g_record.savedGeometry = saved;
}

void kmmEditorLoadScheme() {
    XPL_ASSERT_GUI_THREAD();
    // Key combinations are captured only for the keyboard tab; kmmEditorSetGamepadTabSelected
    // keeps the same opposite relation.
    kmmSetComboCaptureActive(!g_record.gamepadTabSelected);
    kmmEditorClearVisualItems();
    if (!g_record.cfg.hasSelectedScheme() || g_record.editorWindow == nullptr) return;
    for (KmmControl* control : g_record.cfg.selectedScheme().gameControls) {
        if (control == nullptr) continue;
        if (control->controlType() == ImapControlType::Swipe) {
            auto* swipe = static_cast<KmmControlSwipe*>(control);
            const auto& m = swipe->model;
            // The change in x decides first, and rounding to two decimals keeps a tiny drift from
            // turning a vertical swipe into a horizontal one. From x 50 to 40, dx is 10 and the
            // slot is 2, left. With x equal and y from 60 to 45 it is 0, up. Swipes with exactly
            // the same start point share one group.
            const double dx = roundTwo(m.x1 - m.x2);
            const int slot = dx > 0 ? 2 : dx < 0 ? 3 : (m.y1 - m.y2 > 0 ? 0 : 1);
            g_record.swipeGroups[{m.x1, m.y1}].swipes[static_cast<size_t>(slot)] = swipe;
            continue;
        }
        KmmEditorItem kind;
        // A control without a kind gets no item but stays in the working copy, so it is still
        // handed back on commit.
        if (!itemKindOf(control->controlType(), &kind)) continue;
        QQuickItem* item = kmmEditorCreateItem(kind);
        if (item == nullptr) continue;
        // The control is attached and its properties loaded before the item is adopted, so it does
        // not appear in the window with unloaded values.
        item->setProperty("pKmmControl", QVariant::fromValue<QObject*>(control));
        callQml(item, "fLoadControlProp", {g_record.gamepadTabSelected});
        kmmEditorAdoptItem(item);
        g_record.visualItems[control] = item;
        // Queued, so it runs from the event loop after this function has finished with the whole
        // scheme.
        if (kind == KmmEditorItem::Pan) callQml(item, "fShowCrosshairPopup", {}, Qt::QueuedConnection);
    }
    static const char* const kSlots[4] = {"pKmmControlUp", "pKmmControlDown", "pKmmControlLeft", "pKmmControlRight"};
    for (auto& [start, group] : g_record.swipeGroups) {
        QQuickItem* item = kmmEditorCreateItem(KmmEditorItem::Swipe);
        if (item == nullptr) continue;
        for (size_t i = 0; i < 4; ++i) {
            if (group.swipes[i] == nullptr) continue;
            item->setProperty(kSlots[i], QVariant::fromValue<QObject*>(group.swipes[i]));
            // One item is entered under each of its swipes, up to four keys for the same item.
            // Code that walks visualItems can therefore meet it more than once.
            g_record.visualItems[group.swipes[i]] = item;
        }
        callQml(item, "fLoadControlProp", {g_record.gamepadTabSelected});
        kmmEditorAdoptItem(item);
    }
    // The groups are scratch data holding plain pointers to controls; emptying them keeps those
    // pointers from outliving the scheme.
    g_record.swipeGroups.clear();
    updateMask();
}

void kmmEditorClearVisualItems() {
    // A swipe item is listed once per direction, so the set makes sure it is released a single
    // time.
    QSet<QQuickItem*> released;
    for (const QPointer<QQuickItem>& item : std::as_const(g_record.visualItems))
        if (item != nullptr && !released.contains(item)) {
            released.insert(item);
            releaseItem(item);
        }
    for (const QPointer<QQuickItem>& item : g_record.extraItems) releaseItem(item);
    g_record.visualItems.clear();
    g_record.extraItems.clear();
}

void kmmEditorRefreshVisualItems() {
    for (const QPointer<QQuickItem>& item : std::as_const(g_record.visualItems))
        callQml(item, "fLoadControlProp", {g_record.gamepadTabSelected});
    for (const QPointer<QQuickItem>& item : g_record.extraItems)
        callQml(item, "fLoadControlProp", {g_record.gamepadTabSelected});
}

void kmmEditorSetGamepadTabSelected(bool on) {
    // Set before the refresh, which passes this value on to the items.
    g_record.gamepadTabSelected = on;
    kmmEditorRefreshVisualItems();
    kmmSetComboCaptureActive(!on);
}

bool kmmEditorIsGamepadTabSelected() { return g_record.gamepadTabSelected; }

void kmmEditorOnSchemeModified() {
    if (g_record.editorWindow == nullptr || !g_record.cfg.hasSelectedScheme()) {
        // With no scheme selected there is nothing to convert, but the change to the key map must
        // still enable Save.
        if (g_record.editorWindow != nullptr) kmmEditorMarkEdited();
        return;
    }
    KmmScheme& selected = g_record.cfg.selectedScheme();
    if (selected.builtIn) {
        // The unedited built-in scheme stays available beside the user's copy.
        const QString name = selected.name;
        // The unedited version must come from the active key map, since the working copy already
        // holds the change. It is added at the end and unselected, so selectedIndex keeps pointing
        // at the user's scheme.
        KmmCfg active = kmmCopyActiveCfg();
        for (const KmmScheme& s : active.schemes) {
            if (!s.builtIn || s.name != name) continue;
            KmmScheme copy(s);
            copy.builtIn = true;
            copy.selected = false;
            g_record.cfg.schemes.push_back(std::move(copy));
            break;
        }
        g_record.cfg.selectedScheme().builtIn = false;
    }
    kmmEditorMarkEdited();
}

void kmmEditorMarkEdited() {
    setWindowFlag("pEnableSave", true);
    kmmEditorUpdateResetMark();
}

void kmmEditorUpdateResetMark() {
    bool reset = false;
    // Reset needs something to return to: exactly two active schemes of this name, the built-in
    // one and the user's. The count uses the active key map, so after a first edit of a built-in
    // scheme it is still 1 and the mark stays off until the copy is saved.
    if (g_record.cfg.hasSelectedScheme() && !g_record.cfg.selectedScheme().builtIn) {
        const QString name = g_record.cfg.selectedScheme().name;
        XplLock lock(g_kmm->lock);
        int same = 0;
        for (const KmmScheme& s : g_kmm->activeCfg.schemes) same += s.name == name ? 1 : 0;
        reset = same == 2;
    }
    setWindowFlag("pEnableReset", reset);
}

void kmmEditorCommit() {
    XPL_ASSERT_GUI_THREAD();
    if (!g_record.cfg.valid) {
        XLOGFW(kLogModule, "{}: the working copy was handed back already", __func__);
        return;
    }
    handBack();
}

void kmmEditorSave() { kmmEditorCommit(); }

void kmmEditorSaveAndReload() {
    kmmEditorCommit();
    kmmEditorStart(false);
}

void kmmEditorResetAndReload() {
    XPL_ASSERT_GUI_THREAD();
    // The items point at controls of the scheme that is about to be dropped, so they go first.
    kmmEditorClearVisualItems();
    KmmCfg& cfg = g_record.cfg;
    if (cfg.hasSelectedScheme()) {
        // A copy, because the scheme it comes from may be moved or dropped in the loop.
        const QString name = cfg.selectedScheme().name;
        std::vector<KmmScheme> kept;
        kept.reserve(cfg.schemes.size());
        cfg.selectedIndex = -1;
        for (KmmScheme& s : cfg.schemes) {
            if (s.name != name) {
                kept.push_back(std::move(s));
                continue;
            }
            if (!s.builtIn) continue;  // the user's scheme goes with its controls
            s.selected = true;
            // The index is the place in `kept`, not in the old list. For user A, B, built-in A,
            // the result is B, A and the index is 1.
            cfg.selectedIndex = static_cast<int>(kept.size());
            kept.push_back(std::move(s));
        }
        cfg.schemes = std::move(kept);
        // No built-in scheme had that name, so a remaining scheme already flagged as selected is
        // used, the last one if there are several. If none is flagged the index stays -1.
        if (cfg.selectedIndex == -1) {
            for (size_t i = 0; i < cfg.schemes.size(); ++i)
                if (cfg.schemes[i].selected) cfg.selectedIndex = static_cast<int>(i);
        }
    }
    if (cfg.valid) handBack();
    kmmEditorDeleteCrosshairTempFolder();
    kmmEditorStart(false);
}

void kmmEditorClose() {
    XPL_ASSERT_GUI_THREAD();
    if (g_record.editorWindow == nullptr) return;
    if (g_maskTimer != nullptr) g_maskTimer->stop();
    g_record.editorWindow->hide();
    kmmEditorClearVisualItems();
    // Closing saves nothing: edits not committed before are given up, and a later kmmEditorCommit
    // only logs a warning until the next start.
    g_record.cfg.valid = false;
    g_record.gamepadTabSelected = false;
    g_record.focusedItem = nullptr;
    g_record.focusedWindow = nullptr;
    const QRect& saved = g_record.savedGeometry;
    // The normal geometry is restored before the window is maximized again, so leaving the
    // maximized state later can return to it.
    plrSetMainWindowGeometryKmm(saved.x(), saved.y(), saved.width(), saved.height());
    plrAdsOnEditorWindowClosed();
    if (g_record.wasMaximized) plrShowMaximizedKmm();
    if (confGetBool("tvx.key_controls_overlay_enabled")) kmmOverlaySetEnabled(true, false);
    g_record.editorWindow = nullptr;
    kmmSetComboCaptureActive(false);
    kmmEditorDeleteCrosshairTempFolder();
}

KmmEditorFit kmmEditorFitBesidePanel(const QRect& available, const QRect& player) {
    const double ax = available.x(), ay = available.y(), aw = available.width(), ah = available.height();
    // The ratio of the guest picture alone: 34 is the frame's 1 + 33 in either direction. The
    // player must be higher than 34, or the division has no usable result.
    const double r = (player.width() - 34.0) / (player.height() - 34.0);
    double width = aw - kKmmEditorPanelWidth;
    double height = uiHeightForWidth(width, kLeft, kRight, kTop, kBottom, r);
    if (height > ah) {
        height = ah;
        width = uiWidthForHeight(ah, kLeft, kRight, kTop, kBottom, r);
    }
    // The window stays where it is if it fits, else it is pushed back so that it and the panel end
    // inside the area. When the width was the limit, the upper bound equals the left edge: with
    // 1920 available, 1920 - (1694 + 226) = 0.
    const double x = std::min(std::max<double>(player.x(), ax), ax + aw - (width + kKmmEditorPanelWidth));
    const double y = std::min(std::max<double>(player.y(), ay), ay + ah - height);
    return {x, y, width, height};
}

QRect kmmEditorRefitSaved(const QRect& saved, double aspect) {
    const int h = saved.height();
    const int w = static_cast<int>(uiWidthForHeight(h, kLeft, kRight, kTop, kBottom, aspect));
    // Half the change in width goes to each side: x 100 and width 1000 refitted to 800 gives x
    // 200.
    return QRect(saved.x() + (saved.width() - w) / 2, saved.y(), w, h);
}

void kmmEditorSetWindowSize(bool fromSaved, bool save) {
    QWindow* player = g_record.playerWindow;
    if (player == nullptr) return;
    QScreen* screen = player->screen() != nullptr ? player->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    XLOGFI(kLogModule, "screen {} x:Y= {}:{} width:height: {}:{}", screen->name().toStdString(), available.x(),
           available.y(), available.width(), available.height());
    const QRect current = player->geometry();
    const KmmEditorFit fit = kmmEditorFitBesidePanel(available, current);
    XLOGFI(kLogModule, "PLR x:Y= {}:{} width:height: {}:{}", current.x(), current.y(), fit.width, fit.height);
    XLOGFI(kLogModule, "PLR-> recalculate x:Y= {}:{} width:height: {}:{}", fit.x, fit.y, fit.width, fit.height);
    // `current` was read before the move below, so the saved rectangle is the one to go back to.
    // With fromSaved the window already stands beside the panel, so the older saved rectangle is
    // kept and only adapted to the new picture ratio.
    if (save) {
        if (fromSaved && g_record.savedGeometry.isValid())
            g_record.savedGeometry =
                kmmEditorRefitSaved(g_record.savedGeometry, (current.width() - 34.0) / (current.height() - 34.0));
        else
            g_record.savedGeometry = current;
    }
    plrSetMainWindowGeometryKmm(static_cast<int>(fit.x), static_cast<int>(fit.y), static_cast<int>(fit.width),
                                static_cast<int>(fit.height));
}

void kmmEditorRelayout(bool fromSaved, bool save) {
    if (g_record.editorWindow == nullptr) return;
    // The window is resized first, because the QML layout, the items and the mask are all worked
    // out from its new size.
    kmmEditorSetWindowSize(fromSaved, save);
    callQml(g_record.editorWindow, "fRelayoutWindow");
    if (save) kmmEditorRefreshVisualItems();
    updateMask();
}

void kmmEditorSetVisibility(bool visible) {
    QQuickWindow* w = g_record.editorWindow;
    if (w == nullptr) return;
    w->setVisible(visible);
    if (!visible) {
        callQml(w, "fDestroyChildWindows");
        // Made once and kept through repeated hides; showing the editor again releases it. The
        // object lives on after the local component is gone.
        if (g_record.pointerToolTip == nullptr) {
            QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/UiToolTip.qml")));
            g_record.pointerToolTip = component.create();
            if (g_record.pointerToolTip == nullptr)
                XLOGFE(kLogModule, "{}: tooltip: {}", __func__, component.errorString().toStdString());
        }
        if (g_record.pointerToolTip != nullptr) {
            // Stays an invalid variant when the theme or one of its nested objects is absent, and
            // is passed on in that form.
            QVariant color;
            if (QObject* theme = uiGetTheme()) {
                QObject* tooltips = theme->property("tooltips").value<QObject*>();
                QObject* colors = tooltips != nullptr ? tooltips->property("colors").value<QObject*>() : nullptr;
                if (colors != nullptr) color = colors->property("secondary");
            }
            g_record.pointerToolTip->setProperty("pCamColor", color);
            g_record.pointerToolTip->setProperty("pDisableWrapping", true);
        }
        g_record.scriptEditorWindow = findWindow(w, "scriptEditor");
    } else {
        if (g_record.pointerToolTip != nullptr) g_record.pointerToolTip->deleteLater();
        // Cleared at once because deletion is deferred: the next hide must make a new tooltip
        // instead of reusing one about to go.
        g_record.pointerToolTip = nullptr;
        g_record.pointerTracking = false;
        g_record.scriptEditorWindow = nullptr;  // it closes itself
    }
}
