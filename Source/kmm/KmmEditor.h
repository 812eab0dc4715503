// The key-map editor: a working copy of the active key map edited through QML
// items laid over the player window, which shrinks beside the editor's panel;
// scheme management, export and import, and the cloud update. GUI thread only.
#pragma once

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "kmm/KmmPrivate.h"

class QObject;
class QQmlComponent;
class QQuickItem;
class QQuickWindow;
class QWindow;
class KmmImportSchemesViewModel;
class KmmControlSwipe;
struct UiMouseEvent;

// The editor's item kinds, in the order their components are made.
enum class KmmEditorItem : int {
    Tap,
    TapRepeat,
    Dpad,
    Pan,
    MobaDpad,
    Zoom,
    MobaSkill,
    MobaHero,
    Rotate,
    Tilt,
    PanLookAround,
    PanShoot,
    FreeLook,
    MobaSkillCancel,
    MobaDpadCancel,
    Scroll,
    Swipe,
    EdgeScroll,
    Script,
    State,
    MouseZoom,
    DontForwardKeys,
    SendOriginalKeys,
    LockCursor,
    NativeCursor,
    Callback,
    Crosshair,
    SmartScroll,
};
inline constexpr int kKmmEditorItemCount = 28;
// "qrc:/KmmEditor<kind>.qml".
const char* kmmEditorItemResource(KmmEditorItem kind);
// An item of that kind (null, logged, when its component cannot make one or no
// editor is open); then shown on the editor window, which owns it.
QQuickItem* kmmEditorCreateItem(KmmEditorItem kind);
void kmmEditorAdoptItem(QQuickItem* item);

// Up, down, left, right.
struct KmmSwipeGroup {
    std::array<KmmControlSwipe*, 4> swipes{};
};

struct KmmEditorGlobal {
    KmmCfg cfg;
    KmmCfg importCfg;
    KmmImportSchemesViewModel* importModel = nullptr;
    QWindow* playerWindow = nullptr;
    QQuickWindow* editorWindow = nullptr;
    bool wasMaximized = false;
    QRect savedGeometry;
    std::array<QQmlComponent*, kKmmEditorItemCount> components{};
    QQuickWindow* scriptEditorWindow = nullptr;
    QObject* pointerToolTip = nullptr;
    bool pointerTracking = false;
    std::map<std::pair<double, double>, KmmSwipeGroup> swipeGroups;
    // Guarded: QML may delete an item (with its window) before the editor does.
    QHash<KmmControl*, QPointer<QQuickItem>> visualItems;
    std::vector<QPointer<QQuickItem>> extraItems;
    bool gamepadTabSelected = false;
    QQuickItem* focusedItem = nullptr;
    QQuickWindow* focusedWindow = nullptr;
    bool panAdded = false;
};

extern KmmEditorGlobal* const g_kmmEditor;

// --- Lifecycle

void kmmEditorInit(QWindow* playerWindow);
void kmmEditorStart(bool fromUser);
void kmmEditorStartAdjust();
void kmmEditorClose();
// Hands the working copy back once (saved and applied); later calls until the
// next start do nothing.
void kmmEditorCommit();
void kmmEditorSave();
void kmmEditorSaveAndReload();
void kmmEditorResetAndReload();
void kmmEditorLoadScheme();
void kmmEditorClearVisualItems();
void kmmEditorRefreshVisualItems();
void kmmEditorOnSchemeModified();
void kmmEditorMarkEdited();
void kmmEditorUpdateResetMark();
void kmmEditorSetWindowSize(bool fromSaved, bool save);
void kmmEditorRelayout(bool fromSaved, bool save);
void kmmEditorSetVisibility(bool visible);
void kmmEditorSetGamepadTabSelected(bool on);
bool kmmEditorIsGamepadTabSelected();

// The player window's rectangle beside the panel for an available screen area
// and the window's current rectangle (before truncation to pixels).
struct KmmEditorFit {
    double x, y, width, height;
};
KmmEditorFit kmmEditorFitBesidePanel(const QRect& available, const QRect& player);
// The stored geometry after the aspect ratio changed: its height and centre stay.
QRect kmmEditorRefitSaved(const QRect& saved, double aspect);
inline constexpr int kKmmEditorPanelWidth = 226;

// --- Controls

void kmmGetNewControl(QQuickItem* item, const QString& type);
// A new control for a palette name with its starting values; null for a name
// the palette does not have.
KmmControl* kmmEditorMakeControl(const QString& type);
void kmmEditorDeleteControl(KmmControl* control);
QQuickItem* kmmEditorCreateVisualItem(const QString& kind, const QVariant& control);
void kmmEditorDeleteVisualItem(QQuickItem* item);
void kmmEditorSetFocusedVisualItem(QQuickItem* item);
void kmmEditorSetFocusedWindow(QQuickWindow* window);
void kmmAssignMOBASkillCoords(double originX, double originY);
void kmmEditorValidateScriptCommands(const QString& commands);
void kmmEditorHideScriptTooltip();
// "X Y" of a point in the guest rectangle (left, top, right, bottom), each in
// percent with 6 significant digits.
std::pair<QString, QString> kmmEditorPointerPercent(double x, double y, const int rect[4]);

// --- Schemes

QVariantList kmmEditorGetSchemes();
void kmmEditorSchemeChanged(const QString& name);
QVariantList kmmEditorCloneScheme(const QString& name);
QVariantList kmmEditorRenameScheme(const QString& name, const QString& newName);
void kmmEditorDeleteScheme(const QString& name);
QVariantList kmmGetSkillRadiusTypes();

// --- Export and import

QVariantList kmmGetExportSchemes();
void kmmExportSchemes(const QUrl& file, const QVariantList& names);
bool kmmLoadImportSchemes(const QUrl& file);
bool kmmImportSchemes(const QVariantList& rows);

// --- Cloud update and the user-files folder

void kmmOnUpdateCfgClicked();
void kmmUpdateUiOnCfgUpdate(const QByteArray& data, const std::string& package);
void kmmOpenUserFilesFolder();
