// Themed check box sized by UiTheme.checkBoxes.
import QtQuick
import QtQuick.Controls

CheckBox {
    id: root
    property QtObject pSize: UiTheme.checkBoxes.medium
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
        radius: 2
        color: root.checked ? (root.hovered ? UiTheme.colors.accentHover : UiTheme.colors.accentNormal) : "transparent"
        border.width: root.checked ? 0 : 1
        border.color: root.hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20
        UiImage {
            anchors.centerIn: parent
            visible: root.checked
            asset: "Check"
            pImageWidth: parent.width - 2
            pImageHeight: parent.height - 2
            pColor: UiTheme.colors.primary10
            enabled: true
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 4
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
        wrapMode: Text.Wrap
    }
}
