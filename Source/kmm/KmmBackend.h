// The key-map module's QML backend, published as the context property
// "kmmBackend": the clipboard hand-off, the gamepad and key-mapping state the
// side bar shows, the game-controls popup, the overlay's switches, the
// crosshair files, and the capture and display-text slots. Writes store and
// notify without comparing: QML relies on the signal of every write.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class KmmBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString clipboardText READ clipboardText WRITE setClipboardText NOTIFY clipboardTextChanged)
    Q_PROPERTY(bool gamepadConnectedState READ gamepadConnectedState)
    Q_PROPERTY(bool gamepadControlsSelected READ gamepadControlsSelected WRITE setGamepadControlsSelected NOTIFY
                   gamepadControlsSelectedChanged)
    Q_PROPERTY(bool hasGamepadControls READ hasGamepadControls)
    Q_PROPERTY(double mouseSensitivityX READ mouseSensitivityX)
    Q_PROPERTY(double mouseSensitivityY READ mouseSensitivityY)
    Q_PROPERTY(QVariantList popupSchemes READ popupSchemes)
    Q_PROPERTY(bool devModeEnabled READ devModeEnabled WRITE setDevModeEnabled NOTIFY devModeEnabledChanged)
    Q_PROPERTY(bool crosshairEnabled READ crosshairEnabled WRITE setCrosshairEnabled NOTIFY crosshairEnabledChanged)

public:
    explicit KmmBackend(QObject* parent = nullptr);

    QString clipboardText() const { return clipboardText_; }
    void setClipboardText(const QString& text);
    bool gamepadConnectedState() const;
    // The active package's game-controls state is 1 (with gamepad detection on).
    bool gamepadControlsSelected() const;
    // Stores 0 or 1 for the active package and asks for an overlay rebuild.
    void setGamepadControlsSelected(bool selected);
    // The selected scheme of the active key map binds the gamepad.
    bool hasGamepadControls() const;
    double mouseSensitivityX() const;
    double mouseSensitivityY() const;
    QVariantList popupSchemes() const;
    bool devModeEnabled() const;
    void setDevModeEnabled(bool on);
    bool crosshairEnabled() const;
    void setCrosshairEnabled(bool on);

public slots:
    void setActiveScheme(const QString& schemeName);
    void saveOverlayOpacityInConf(int opacity);
    void toggleOverlayVisibility(bool show, bool persist);
    void setOverlayTransparency(int opacity);
    void kmmPopupStart();
    void kmmPopupCommit();
    bool hasPanControl();
    void setMouseSensitivity(double x, double y);
    void kmmEditorClose();
    QString keyToUnicodeKey(const QString& key);
    QString getKeyList(const QString& combination);
    QString getCurrentCombo();
    void isEditing(bool editing);
    void setKeyMappingState(bool enable);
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
