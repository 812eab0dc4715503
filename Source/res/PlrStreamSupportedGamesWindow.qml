// Shown for a game that cannot be streamed: where the games that can are.
import QtQuick
import QtQuick.Layouts

PlrStreamWindow {
    id: window
    objectName: "plrStreamSupportedGamesWindow"
    title: qsTr("Go live")
    pTitle: qsTr("This game cannot be streamed yet")
    signal supportedGamesClicked()

    Text {
        objectName: "description"
        Layout.fillWidth: true
        text: qsTr("Live streaming is available for selected games only. Start one of them to open a GameRoom.")
        font.family: "Rubik"; font.pixelSize: 14
        color: UiTheme.colors.primary20
        wrapMode: Text.Wrap
    }
    UiButton {
        objectName: "supportedGamesButton"
        Layout.alignment: Qt.AlignRight
        text: qsTr("See supported games")
        onClicked: window.supportedGamesClicked()
    }
}
