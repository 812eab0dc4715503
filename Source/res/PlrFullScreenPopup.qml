// The toast shown on entering full screen, with the foreground app's launch-in-full-screen switch.
// It takes no focus from the game and stays while the pointer is over it.
import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "fullScreenPopup"
    property string text: ""
    property bool pChecked: false
    property int pDuration: 4000
    signal toggled(bool checked)

    function fShowMessage(message) {
        text = message
        if (transientParent) {
            x = transientParent.x + (transientParent.width - width) / 2
            y = transientParent.y + transientParent.height * 0.8
        }
        show()
        closeTimer.restart()
    }
    function fClosePopup() {
        closeTimer.stop()
        close()
        destroy()
    }

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: UiTheme.pCompositing ? "transparent" : strip.color
    width: strip.implicitWidth
    height: strip.implicitHeight

    Timer {
        id: closeTimer
        interval: root.pDuration
        running: false
        onTriggered: if (root) root.fClosePopup()
    }
    HoverHandler {
        onHoveredChanged: hovered ? closeTimer.stop() : closeTimer.restart()
    }
    Rectangle {
        id: strip
        anchors.fill: parent
        implicitWidth: Math.max(label.implicitWidth, switchRow.implicitWidth) + 32
        implicitHeight: column.implicitHeight + 20
        radius: 6
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60
        Column {
            id: column
            anchors.centerIn: parent
            spacing: 8
            Text {
                id: label
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.text
                font: UiTheme.fonts.bodyLarge
                color: UiTheme.colors.primary10
            }
            Row {
                id: switchRow
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Always launch this app in full screen")
                    font: UiTheme.fonts.bodyMedium
                    color: UiTheme.colors.primary20
                }
                UiToggleButton {
                    objectName: "fullScreenLaunchSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.pChecked
                    onToggled: {
                        root.pChecked = checked
                        root.toggled(checked)
                    }
                }
            }
        }
    }
}
