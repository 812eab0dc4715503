// The window behind UiShortcutToolTip: the text, then one line per shortcut entry with its key
// combination in parentheses.
import QtQuick
import QtQuick.Window

Window {
    id: root
    property string toolTipText: ""
    property var shortcutMap: []

    // The stored combination ("Ctrl + Shift + A"), in the player's display form when it offers one.
    function fShortcutText(name) {
        if (!name || typeof uiBackend === "undefined" || !uiBackend)
            return ""
        var stored = uiBackend.confGetString("tvx.shortcut." + name)
        if (typeof plrBackend !== "undefined" && plrBackend && typeof plrBackend.getDisplayComboFromNameCombo === "function")
            return plrBackend.getDisplayComboFromNameCombo(stored)
        return stored
    }
    function fLine(entry) {
        var label = entry.text ? entry.text : ""
        var keys = fShortcutText(entry.value)
        if (keys === "")
            return label
        return label === "" ? "(" + keys + ")" : label + " (" + keys + ")"
    }

    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
           | Qt.WindowTransparentForInput
    color: UiTheme.tooltips.colors.accent.background
    width: lines.width + 16
    height: lines.height + 10

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: UiTheme.tooltips.colors.accent.border
    }
    Column {
        id: lines
        anchors.centerIn: parent
        spacing: 2
        Text {
            visible: root.toolTipText !== ""
            text: root.toolTipText
            font: UiTheme.fonts.bodySmall
            color: UiTheme.tooltips.colors.accent.text
        }
        Repeater {
            model: root.shortcutMap
            Text {
                required property var modelData
                text: root.fLine(modelData)
                font: UiTheme.fonts.bodySmall
                color: UiTheme.colors.primary20
            }
        }
    }
}
