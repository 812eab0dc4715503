// The settings window; its pages are named so native code can find them.
import QtQuick
import QtQuick.Window

Window {
    objectName: "settingsWindow"
    width: 720; height: 520
    flags: Qt.Window | Qt.FramelessWindowHint
    color: UiTheme.colors.primary80
    Item { objectName: "displaySettingsPage" }
    Item { objectName: "graphicsSettingsPage" }
    Item { objectName: "shortcutsSettingsPage" }
    Item { objectName: "preferencesSettingsPage" }
}
