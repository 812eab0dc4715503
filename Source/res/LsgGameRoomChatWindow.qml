// The running GameRoom: its viewers, the chat with viewers, the share link, the
// stream's sound and the way to end it. Closing only hides it; the side bar's
// stream button brings it back.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

PlrStreamWindow {
    id: window
    objectName: "lsgGameRoomChatWindow"
    title: qsTr("GameRoom")
    pTitle: qsTr("GameRoom")
    pCardWidth: 380
    property string pShareUrl: ""
    readonly property int pViewerCount: viewers.count
    readonly property bool pMuted: fLsg() ? fLsg().pIsStreamAudioMuted : false
    signal copyClicked()
    signal endClicked()

    // Scrolling to the end lays the list out at once; deferred to the end of
    // the turn, it runs once for all the lines a snapshot brings, before the
    // next frame draws them.
    property bool pScrollPending: false
    function fAppendChat(sender, text) {
        messages.append({ sender: sender, text: text })
        if (pScrollPending)
            return
        pScrollPending = true
        Qt.callLater(fScrollToEnd)
    }
    function fScrollToEnd() {
        pScrollPending = false
        chatList.positionViewAtEnd()
    }
    function fAddViewer(name) { viewers.append({ name: name }) }
    function fRemoveViewer(name) {
        for (var i = 0; i < viewers.count; ++i)
            if (viewers.get(i).name === name) {
                viewers.remove(i)
                return
            }
    }
    function fSend() {
        var text = messageField.text.trim()
        if (text === "" || !fLsg())
            return
        fLsg().sendLsgChat(text)
        messageField.text = ""
    }

    ListModel { id: messages; objectName: "chatMessages" }
    ListModel { id: viewers; objectName: "viewers" }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Text {
            objectName: "viewerCount"
            Layout.fillWidth: true
            text: window.pViewerCount === 1 ? qsTr("1 viewer") : qsTr("%1 viewers").arg(window.pViewerCount)
            font.family: "Rubik"; font.pixelSize: 14
            color: UiTheme.colors.primary20
        }
        UiImageButton {
            objectName: "muteButton"
            asset: window.pMuted ? "VolumeOff" : "Volume"
            pToolTipText: window.pMuted ? qsTr("Unmute stream") : qsTr("Mute stream")
            onClicked: if (window.fLsg()) window.fLsg().muteUnmuteStreamAudio()
        }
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
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 260
        radius: 4
        color: UiTheme.colors.primary90
        ListView {
            id: chatList
            objectName: "chatList"
            anchors.fill: parent; anchors.margins: 8
            clip: true
            spacing: 6
            model: messages
            ScrollBar.vertical: ScrollBar {}
            delegate: Text {
                width: ListView.view.width
                text: "<b>" + window.fEscape(model.sender) + "</b>  " + window.fEscape(model.text)
                textFormat: Text.StyledText
                font.family: "Rubik"; font.pixelSize: 13
                color: UiTheme.colors.primary10
                wrapMode: Text.Wrap
            }
        }
        Text {
            anchors.centerIn: parent
            visible: messages.count === 0
            text: qsTr("No messages yet")
            font.family: "Rubik"; font.pixelSize: 13
            color: UiTheme.colors.primary30
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        UiTextField {
            id: messageField
            objectName: "messageField"
            Layout.fillWidth: true
            placeholderText: qsTr("Say something")
            onAccepted: window.fSend()
        }
        UiButton {
            objectName: "sendButton"
            text: qsTr("Send")
            enabled: messageField.text.trim() !== ""
            onClicked: window.fSend()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Text {
            objectName: "feedbackLink"
            visible: window.fLsg() ? window.fLsg().pLiveStreamSurveyAvailable : false
            text: qsTr("Feedback")
            font.family: "Rubik"; font.pixelSize: 13; font.underline: true
            color: UiTheme.colors.accentNormal
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: if (window.fLsg()) window.fLsg().openLiveStreamSurveyUrl()
            }
        }
        Item { Layout.fillWidth: true }
        UiButton {
            objectName: "endButton"
            pColor: UiTheme.buttons.colors.danger
            text: qsTr("End GameRoom")
            onClicked: window.endClicked()
        }
    }
    // Names and messages come from viewers: shown as text, never as markup.
    function fEscape(s) {
        return String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
