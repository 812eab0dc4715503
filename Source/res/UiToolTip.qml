// The window behind UiToolTip: a frameless tool window that stays on top and takes no focus.
import QtQuick
import QtQuick.Window

Window {
    id: root
    property string toolTipText: ""
    // Longer texts wrap at this width.
    property int pMaxTextWidth: 320

    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: UiTheme.tooltips.colors.accent.background
    width: label.width + 16
    height: label.height + 10

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: UiTheme.tooltips.colors.accent.border
    }
    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.pMaxTextWidth)
        text: root.toolTipText
        wrapMode: Text.Wrap
        font: UiTheme.fonts.bodySmall
        color: UiTheme.tooltips.colors.accent.text
    }
}
