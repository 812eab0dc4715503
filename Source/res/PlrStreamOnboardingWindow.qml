// The first step of a live stream for a supported game: what a GameRoom is.
import QtQuick
import QtQuick.Layouts

PlrStreamWindow {
    id: window
    objectName: "plrStreamOnboardingWindow"
    title: qsTr("Go live")
    pTitle: qsTr("Stream your game live")
    signal continueClicked()

    Text {
        objectName: "description"
        Layout.fillWidth: true
        text: qsTr("Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.")
        font.family: "Rubik"; font.pixelSize: 14
        color: UiTheme.colors.primary20
        wrapMode: Text.Wrap
    }
    UiButton {
        objectName: "continueButton"
        Layout.alignment: Qt.AlignRight
        text: qsTr("Continue")
        onClicked: window.continueClicked()
    }
}
