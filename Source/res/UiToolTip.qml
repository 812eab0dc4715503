// The window behind UiToolTip: a frameless tool window that stays on top and takes no focus.
// It takes no input either: opened under its item, it may cover a neighbouring control, whose
// press must reach that control, not the tooltip.
import QtQuick
import QtQuick.Window

Window {
    id: root
    property string toolTipText: ""
    // Longer texts wrap at this width.
    property int pMaxTextWidth: 320
    // The colour set (background, border, text) of the theme's tooltips; the
    // script editor's pointer tooltip takes the secondary one.
    property var pCamColor: UiTheme.tooltips.colors.accent
    // One line however long (the pointer's coordinates).
    property bool pDisableWrapping: false

    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
           | Qt.WindowTransparentForInput
    color: pCamColor.background
    width: label.width + 16
    height: label.height + 10

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: root.pCamColor.border
    }
    Text {
        id: label
        anchors.centerIn: parent
        width: root.pDisableWrapping ? implicitWidth : Math.min(implicitWidth, root.pMaxTextWidth)
        text: root.toolTipText
        wrapMode: Text.Wrap
        font: UiTheme.fonts.bodySmall
        color: root.pCamColor.text
    }
}
