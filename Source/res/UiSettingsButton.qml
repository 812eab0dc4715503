// One section button of the settings window's side list: text, selection mark and red dot.
import QtQuick
import QtQuick.Controls

AbstractButton {
    id: root
    property bool pSelected: false
    property bool pShowRedDot: false
    implicitHeight: 36
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    background: Rectangle {
        color: root.pSelected ? UiTheme.colors.primary60 : root.hovered ? UiTheme.colors.primary70 : "transparent"
        radius: 4
        Rectangle {
            visible: root.pSelected
            width: 3; height: parent.height - 12
            anchors.verticalCenter: parent.verticalCenter
            radius: 1.5
            color: UiTheme.colors.accentNormal
        }
        border.width: root.visualFocus ? 2 : 0
        border.color: UiTheme.colors.accentHover
    }
    contentItem: Item {
        UiText {
            id: label
            x: 14
            width: Math.min(implicitWidth, parent.width - x - (dot.visible ? 14 : 4))
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.pSelected ? UiTheme.fonts.titleSmall : UiTheme.fonts.bodyLarge
            color: root.pSelected || root.hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20
        }
        Rectangle {
            id: dot
            visible: root.pShowRedDot
            width: 6; height: 6; radius: 3
            x: label.x + label.width + 4; y: label.y + 4
            color: UiTheme.colors.dangerNormal
        }
    }
}
