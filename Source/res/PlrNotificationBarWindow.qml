// A bar across the top of the game area with a message and, when given, a button. It takes
// no focus from the guest; fAnimateOut slides it up and then closes and destroys it.
import QtQuick
import QtQuick.Window

Window {
    id: window
    objectName: "notificationBarWindow"
    property string pText: ""
    property string pButtonText: ""
    // Set for a quest's notification (its bar is not closed by another's end).
    property bool pIsQuest: false
    signal buttonClicked()

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: UiTheme.colors.primary90
    height: 40

    function fAnimateOut() {
        if (outAnimation.running)
            return
        outAnimation.start()
    }

    Rectangle {
        id: bar
        width: parent.width; height: parent.height
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60
        Row {
            anchors.centerIn: parent
            spacing: 12
            UiText {
                objectName: "notificationText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, window.width - 48 - (button.visible ? button.width + 12 : 0))
                elide: Text.ElideRight
                text: window.pText
                font.pixelSize: 13
            }
            UiButton {
                id: button
                objectName: "notificationButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: window.pButtonText !== ""
                pSize: UiTheme.buttons.sizes.small
                text: window.pButtonText
                onClicked: window.buttonClicked()
            }
        }
        NumberAnimation on y {
            id: outAnimation
            running: false
            to: -window.height
            duration: 250
            onFinished: {
                window.close()
                Qt.callLater(function () { try { window.destroy() } catch (e) {} })
            }
        }
    }
}
