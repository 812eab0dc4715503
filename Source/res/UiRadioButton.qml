// Themed radio button sized by UiTheme.radioButtons.
import QtQuick
import QtQuick.Controls

RadioButton {
    id: root
    property QtObject pSize: UiTheme.radioButtons.medium
    spacing: pSize.spacing
    padding: 0
    font: pSize.font
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5

    indicator: Rectangle {
        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: root.pSize.iconWidth
        height: root.pSize.iconHeight
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: root.checked ? (root.hovered ? UiTheme.colors.accentHover : UiTheme.colors.accentNormal)
                                   : root.hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20
        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 2
            visible: root.checked
            color: parent.border.color
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: UiTheme.colors.accentHover
            visible: root.visualFocus
        }
    }
    contentItem: Text {
        leftPadding: root.indicator.width + root.spacing
        text: root.text
        font: root.font
        color: UiTheme.colors.primary10
        verticalAlignment: Text.AlignVCenter
    }
}
