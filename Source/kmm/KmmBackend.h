// The key-map editor's QML backend, published as the context property
// "kmmBackend": the clipboard hand-off, the gamepad and key-mapping state the
// side bar and the editor show, and the capture and display-text slots.
#pragma once

#include <QObject>
#include <QString>

class KmmBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString clipboardText READ clipboardText WRITE setClipboardText NOTIFY clipboardTextChanged)
    Q_PROPERTY(bool gamepadControlsSelected READ gamepadControlsSelected WRITE setGamepadControlsSelected NOTIFY
                   gamepadControlsSelectedChanged)
    Q_PROPERTY(bool gamepadConnectedState READ gamepadConnectedState NOTIFY gamepadConnectedStateChanged)
    Q_PROPERTY(bool hasGamepadControls READ hasGamepadControls NOTIFY hasGamepadControlsChanged)
    Q_PROPERTY(bool devModeEnabled READ devModeEnabled WRITE setDevModeEnabled NOTIFY devModeEnabledChanged)
    Q_PROPERTY(bool crosshairEnabled READ crosshairEnabled WRITE setCrosshairEnabled NOTIFY crosshairEnabledChanged)

public:
    explicit KmmBackend(QObject* parent = nullptr);

    QString clipboardText() const { return clipboardText_; }
    void setClipboardText(const QString& text);
    // The active package's game-controls state is 1 (with gamepad detection on).
    bool gamepadControlsSelected() const;
    // Stores 0 or 1 for the active package and asks for an overlay rebuild.
    void setGamepadControlsSelected(bool selected);
    bool gamepadConnectedState() const;
    // The selected scheme of the active key map binds the gamepad.
    bool hasGamepadControls() const;
    bool devModeEnabled() const;
    void setDevModeEnabled(bool on);
    bool crosshairEnabled() const;
    void setCrosshairEnabled(bool on);

    // Tells QML that the gamepad state changed (the module's flag or the package's state).
    void notifyGamepadState();

    Q_INVOKABLE void isEditing(bool editing);
    Q_INVOKABLE QString getCurrentCombo();
    Q_INVOKABLE QString keyToUnicodeKey(const QString& key);
    Q_INVOKABLE QString getKeyList(const QString& combination);
    Q_INVOKABLE QString getCrosshairImagePath(const QString& fileName);
    Q_INVOKABLE void setKeyMappingState(bool on);
    // Closes the key-map editor: with no editor window yet, only the capture ends.
    Q_INVOKABLE void kmmEditorClose();

signals:
    void clipboardTextChanged();
    void gamepadControlsSelectedChanged();
    void gamepadConnectedStateChanged();
    void hasGamepadControlsChanged();
    void devModeEnabledChanged();
    void crosshairEnabledChanged();

private:
    QString clipboardText_;
};
