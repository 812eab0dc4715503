// Themed switch sized by UiTheme.toggleButtons.
import QtQuick
import QtQuick.Controls

Switch {
    id: root
    property QtObject pSize: UiTheme.toggleButtons.medium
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
        radius: height / 2
        color: root.checked ? (root.hovered ? UiTheme.colors.accentHover : UiTheme.colors.accentNormal)
                            : (root.hovered ? UiTheme.colors.primary40 : UiTheme.colors.primary50)
        Rectangle {
            x: root.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 4
            height: width
            radius: width / 2
            color: UiTheme.colors.primary10
            Behavior on x { NumberAnimation { duration: 120 } }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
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
