// The full "Restarting" screen laid over a window while the player restarts.
import QtQuick

Rectangle {
    id: root
    property string text: qsTr("Restarting")
    color: UiTheme.colors.overlayPrimary
    MouseArea { anchors.fill: parent; hoverEnabled: true }
    Column {
        anchors.centerIn: parent
        spacing: 16
        UiSpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 40
            running: root.visible
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            font: UiTheme.fonts.titleLarge
            color: UiTheme.colors.primary10
        }
    }
}
