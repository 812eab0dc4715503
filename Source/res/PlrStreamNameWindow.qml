// The streamer's name for the GameRoom (at most 25 characters, not empty).
import QtQuick
import QtQuick.Layouts

PlrStreamWindow {
    id: window
    objectName: "plrStreamNameWindow"
    title: qsTr("Create Gameroom")
    pTitle: qsTr("Create your GameRoom")
    readonly property string pName: nameField.text.trim()
    signal createClicked(string name)

    Text {
        Layout.fillWidth: true
        text: qsTr("Viewers see this name in the chat.")
        font.family: "Rubik"; font.pixelSize: 14
        color: UiTheme.colors.primary20
        wrapMode: Text.Wrap
    }
    UiTextField {
        id: nameField
        objectName: "nameField"
        Layout.fillWidth: true
        maximumLength: 25
        placeholderText: qsTr("Your name")
        focus: true
        onAccepted: if (createButton.enabled) createButton.clicked()
    }
    UiButton {
        id: createButton
        objectName: "createButton"
        Layout.alignment: Qt.AlignRight
        text: qsTr("Create Gameroom")
        enabled: window.pName !== ""
        onClicked: window.createClicked(window.pName)
    }
    onVisibleChanged: if (visible) nameField.forceActiveFocus()
}
