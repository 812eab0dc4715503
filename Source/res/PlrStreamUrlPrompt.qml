// The stream is live: its share link for the viewers, and the way on to the chat.
import QtQuick
import QtQuick.Layouts

PlrStreamWindow {
    id: window
    objectName: "plrStreamUrlPrompt"
    title: qsTr("Share your GameRoom")
    pTitle: qsTr("Your GameRoom is live")
    property string pShareUrl: ""
    property string pStreamerName: ""
    signal copyClicked()
    signal continueClicked()

    Text {
        objectName: "streamerName"
        Layout.fillWidth: true
        text: qsTr("Hosted by %1").arg(window.pStreamerName)
        font.family: "Rubik"; font.pixelSize: 14
        color: UiTheme.colors.primary20
        elide: Text.ElideRight
    }
    Text {
        Layout.fillWidth: true
        text: qsTr("Share this link with your viewers:")
        font.family: "Rubik"; font.pixelSize: 14
        color: UiTheme.colors.primary20
        wrapMode: Text.Wrap
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 32
            radius: 4
            color: UiTheme.colors.primary80
            Text {
                objectName: "shareUrl"
                anchors.fill: parent; anchors.leftMargin: 10; anchors.rightMargin: 10
                verticalAlignment: Text.AlignVCenter
                text: window.pShareUrl
                font.family: "Rubik"; font.pixelSize: 13
                color: UiTheme.colors.primary10
                elide: Text.ElideMiddle
            }
        }
        UiButton {
            objectName: "copyButton"
            pColor: UiTheme.buttons.colors.secondary
            text: qsTr("Copy")
            onClicked: window.copyClicked()
        }
    }
    UiButton {
        objectName: "continueButton"
        Layout.alignment: Qt.AlignRight
        text: qsTr("Continue")
        onClicked: window.continueClicked()
    }
}
