// Icon-only button; shows pToolTipText, and pShortcutText beside it, while hovered (unless
// pShowToolTip is off: a bar that places the tooltips itself).
import QtQuick
import UiToolTipControl 1.0
import QtQuick.Controls

AbstractButton {
    id: root
    property string asset: ""
    property string extn: ".svg"
    property real pImageWidth: 16
    property real pImageHeight: 16
    property string pToolTipText: ""
    property string pShortcutText: ""
    property bool pShowToolTip: true
    property color pColor: hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20

    implicitWidth: pImageWidth + 8
    implicitHeight: pImageHeight + 8
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: pToolTipText
    opacity: enabled ? 1 : 0.5

    background: Rectangle {
        radius: 4
        color: root.pressed ? UiTheme.colors.overLayGray : root.hovered ? UiTheme.colors.overLayGray : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: UiTheme.colors.accentHover
    }
    contentItem: Item {
        UiImage {
            anchors.centerIn: parent
            asset: root.asset
            extn: root.extn
            pImageWidth: root.pImageWidth
            pImageHeight: root.pImageHeight
            pColor: root.extn === ".svg" ? root.pColor : "transparent"
            enabled: true
        }
    }

    UiToolTip.visible: pShowToolTip && hovered && pToolTipText !== ""
    UiToolTip.text: pShortcutText === "" ? pToolTipText : pToolTipText + "  (" + pShortcutText + ")"
}
