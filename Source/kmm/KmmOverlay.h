// The key-controls overlay: a transparent window over the guest picture with a
// label per mapped key, the crosshair and the smart-scroll popup. GUI thread only.
#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "imap/ImapControl.h"

class QQmlComponent;
class QQuickItem;
class QQuickWindow;
class QWindow;
class KmmSmartScrollViewModel;
struct KmmCfg;
struct KmmScheme;

// x percent, y percent, dx, dy: the item's centre goes to the point of the
// percentages of the window's size, shifted by dx and dy pixels.
using KmmPlacement = std::array<double, 4>;

struct KmmOverlayGlobal {
    bool enabled = false;
    double opacity = 0;
    int contentOriginX = 0;
    int contentOriginY = 0;
    QQmlComponent* itemComponent = nullptr;
    QQmlComponent* mobaDpadComponent = nullptr;
    QQmlComponent* dpadComponent = nullptr;
    QQmlComponent* rotateComponent = nullptr;
    QQmlComponent* freeLookComponent = nullptr;
    QQmlComponent* crosshairComponent = nullptr;
    QQmlComponent* smartScrollComponent = nullptr;
    QQuickWindow* window = nullptr;
    uint64_t windowId = 0;
    QQuickItem* crosshairItem = nullptr;
    QQuickItem* smartScrollItem = nullptr;
    QHash<QQuickItem*, KmmPlacement> placements;
    KmmSmartScrollViewModel* smartScrollModel = nullptr;
    std::function<void()> firstShownCallback;
};

extern KmmOverlayGlobal* const g_kmmOverlay;

QQuickWindow* kmmOverlayGetWindow();
void kmmOverlayInit(QWindow* mainWindow, std::function<void()> firstShown);
void kmmOverlayShow(bool show);
void kmmOverlaySetEnabled(bool on, bool persist);
void kmmOverlaySetOpacity(int percent);
// Queued to the GUI thread when called elsewhere.
void kmmOverlaySetGeometry(int x, int y, int width, int height);
void kmmOverlaySetContentOrigin(int x, int y);
void kmmOverlaySetPinToTop(bool pin);
void kmmOverlaySetSmartScrollItemVisible(bool visible);
// After key mapping was switched: shown when it is on, the user's switch is on and items are placed.
void kmmOverlayFollowKeyMapping();
// Caller holds the key-map module's lock (the posted tasks do).
void kmmOverlayRebuild(KmmCfg& activeCfg);
void kmmOverlayAddKeyItem(const QString& text, double x, double y, double xOffset, double yOffset);
void kmmOverlayShowCrosshair(bool show);
void kmmOverlayShowSmartScrollPopup(const std::vector<int>& swipes, int selected);

// The placement rule: the item's left (or top) for a window extent, the item's
// extent and its placement's percent and shift; the far edge is tested first,
// so an item larger than the window ends at a negative position.
double kmmOverlayPlace(int windowExtent, double itemExtent, double percent, double shift);

// The picture the crosshair item shows for a Pan's type and custom file name:
// "Crosshair<type>" for a built-in shape, the custom file's path, or "".
QString kmmCrosshairImagePath(const std::string& type, const std::string& image);
// Each key's display name, joined with " + ".
QString kmmKeyComboDisplayText(const ImapKeyCombo& combo);

// --- Custom crosshair images (the key-map editor's file picker and commit)

bool kmmCheckCrosshairImageSize(const QString& path);
void kmmSaveCrosshairImageInTempPath(const QString& sourcePath);
void kmmSaveCrosshairImage();
void kmmEditorDeleteCrosshairTempFolder();
// Before `edited` replaces `active`: the crosshair event the editor's changes
// make (none, "crosshair_enabled" or "crosshair_type_changed"). `panAdded`: a
// Pan control was added in the editor since its last commit.
void kmmSendCrosshairStats(const KmmCfg& active, const KmmCfg& edited, bool panAdded);

// --- Schemes and the game-controls popup

// [selected position in the names, unique names in list order, built-in count];
// selects the first scheme when none is (the key map's index stays).
QVariantList kmmSchemeListOf(KmmCfg& cfg);
bool kmmSchemeNameLess(const QString& a, const QString& b);

struct KmmPopupState {
    bool popupModified = false;
    bool hasPanControl = false;
    double mouseSensitivityX = 0;
    double mouseSensitivityY = 0;
};
KmmPopupState& kmmPopupState();
KmmCfg& kmmPopupCfg();
void kmmPopupStart();
QVariantList kmmPopupGetSchemes();
void kmmPopupSetActiveScheme(const QString& name);
void kmmPopupSetMouseSensitivity(double x, double y);
void kmmPopupCommit();
