// The key-map module's QML backend, published as the context property
// "kmmBackend": the clipboard hand-off, the gamepad and key-mapping state the
// side bar shows, the game-controls popup, the overlay's switches, the
// crosshair files, the key-map editor (controls, schemes, export and import,
// the cloud update), and the capture and display-text slots. Writes store and
// notify without comparing: QML relies on the signal of every write.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

class QQuickItem;
class QQuickWindow;

class KmmBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString clipboardText READ clipboardText WRITE setClipboardText NOTIFY clipboardTextChanged)
    Q_PROPERTY(bool gamepadConnectedState READ gamepadConnectedState)
    Q_PROPERTY(
        bool gamepadTabSelected READ gamepadTabSelected WRITE setGamepadTabSelected NOTIFY gamepadTabSelectedChanged)
    Q_PROPERTY(bool gamepadControlsSelected READ gamepadControlsSelected WRITE setGamepadControlsSelected NOTIFY
                   gamepadControlsSelectedChanged)
    Q_PROPERTY(bool hasGamepadControls READ hasGamepadControls)
    Q_PROPERTY(double mouseSensitivityX READ mouseSensitivityX)
    Q_PROPERTY(double mouseSensitivityY READ mouseSensitivityY)
    Q_PROPERTY(QVariantList popupSchemes READ popupSchemes)
    Q_PROPERTY(QVariantList editorSchemes READ editorSchemes)
    Q_PROPERTY(QVariantList exportSchemesModel READ exportSchemesModel)
    Q_PROPERTY(bool devModeEnabled READ devModeEnabled WRITE setDevModeEnabled NOTIFY devModeEnabledChanged)
    Q_PROPERTY(bool crosshairEnabled READ crosshairEnabled WRITE setCrosshairEnabled NOTIFY crosshairEnabledChanged)
    Q_PROPERTY(QVariantList skillRadiusTypes READ skillRadiusTypes CONSTANT)

public:
    explicit KmmBackend(QObject* parent = nullptr);

    QString clipboardText() const { return clipboardText_; }
    void setClipboardText(const QString& text);
    bool gamepadConnectedState() const;
    bool gamepadTabSelected() const;
    // Refreshes the editor's items even for the value it has.
    void setGamepadTabSelected(bool selected);
    // The active package's game-controls state is 1 (with gamepad detection on).
    bool gamepadControlsSelected() const;
    // Stores 0 or 1 for the active package and asks for an overlay rebuild.
    void setGamepadControlsSelected(bool selected);
    // The selected scheme of the active key map binds the gamepad.
    bool hasGamepadControls() const;
    double mouseSensitivityX() const;
    double mouseSensitivityY() const;
    QVariantList popupSchemes() const;
    QVariantList editorSchemes() const;
    QVariantList exportSchemesModel() const;
    bool devModeEnabled() const;
    void setDevModeEnabled(bool on);
    bool crosshairEnabled() const;
    void setCrosshairEnabled(bool on);
    // Made at each read from the editor's working copy.
    QVariantList skillRadiusTypes() const;

public slots:
    void setActiveScheme(const QString& schemeName);
    void saveOverlayOpacityInConf(int opacity);
    void toggleOverlayVisibility(bool show, bool persist);
    void setOverlayTransparency(int opacity);
    void kmmPopupStart();
    void kmmEditorStart();
    void kmmEditorStartAdjust();
    void kmmPopupCommit();
    bool hasPanControl();
    void setMouseSensitivity(double x, double y);
    void kmmEditorDeleteControl(QObject* control);
    void getNewControl(QQuickItem* visualItem, const QString& type);
    void onOpenUserfilesFolderClick();
    void onSchemesExport(const QUrl& dest, const QVariantList& schemes);
    bool getImportSchemesModel(const QUrl& src);
    bool onImportClick(const QVariantList& schemes);
    // Entry `index` leaves the list only when it lies inside it; the scheme of
    // that name is deleted in every case.
    QStringList deleteScheme(QStringList schemeModel, const QString& schemeName, int index);
    QVariantList cloneScheme(const QString& schemeName);
    void schemeChanged(const QString& schemeName);
    void kmmEditorSave();
    void kmmEditorSaveAndReload();
    void kmmEditorClose();
    void kmmEditorResetAndReload();
    QVariantList onSchemeNameChanged(const QString& schemeName, const QString& newName);
    QQuickItem* kmmEditorCreateVisualItem(const QString& type, const QVariant& kmmControl);
    void kmmEditorDeleteVisualItem(QQuickItem* visualItem);
    void onUpdateCfgClicked();
    std::string keyToUnicodeKey(const std::string& key);
    QString getKeyList(const QString& key);
    QString getCurrentCombo();
    void isEditing(bool editing);
    void kmmEditorSetVisibility(bool visible);
    void kmmEditorHideScriptTooltip();
    void kmmEditorValidateScriptCommands(const QString& commands);
    void setFocusedVisualItem(QQuickItem* visualItem);
    void setFocusedWindow(QQuickWindow* focusedWindow);
    void setKeyMappingState(bool enable);
    void setMOBASkillOriginCoordinates(double originX, double originY);
    QString getCrosshairImagePath(const QString& imageName);
    void saveCrosshairImageInTempPath(const QString& imagePath);
    void saveCrosshairImage();
    bool checkCrosshairImageSize(const QString& filePath);
    void setCrosshairTypeChanged(const QString& crosshairType, bool changed);
    void toggleSmartScrollOverlayVisibility(bool visible);
    void kmmSetSmartScrollPos(double x, double y);
    // The stored overlay switch and opacity, which the popup's controls start from.
    bool overlayEnabled();
    int overlayOpacity();

signals:
    void clipboardTextChanged();
    void gamepadTabSelectedChanged();
    void gamepadControlsSelectedChanged();
    void devModeEnabledChanged();
    void crosshairEnabledChanged();

private:
    QString clipboardText_;
};
