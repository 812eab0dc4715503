// Covers the guest view while the guest boots, with the start-up progress.
import QtQuick

Rectangle {
    id: boot
    property real pProgress: 0
    color: UiTheme.colors.primary100

    Column {
        anchors.centerIn: parent
        spacing: 14
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56; height: 56; radius: 14
            color: UiTheme.colors.accentNormal
            Text { anchors.centerIn: parent; text: "T"; color: UiTheme.colors.primary10; font.family: "Rubik"; font.pixelSize: 30; font.weight: Font.Medium }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Starting Android…")
            color: UiTheme.colors.primary20; font.family: "Rubik"; font.pixelSize: 14
        }
        Rectangle {
            objectName: "bootProgressBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(boot.width * 0.4, 320); height: 4; radius: 2
            color: UiTheme.colors.primary70
            Rectangle { width: parent.width * Math.max(0, Math.min(1, boot.pProgress)); height: parent.height; radius: 2; color: UiTheme.colors.accentNormal }
        }
    }
}
