// The translated picture of the game's screen, as the cloud sent it back, at the game's aspect ratio.
// The main window grabs the screen and opens this window; the answer arrives through fOnResponse.
import QtQuick
import QtQuick.Window
import UiLiveImage 1.0
import UiDialogWindow 1.0

Window {
    id: root
    objectName: "screenTranslateWindow"
    title: qsTr("Screen translation")
    color: UiTheme.colors.primary90
    width: 800; height: 482
    minimumWidth: 320; minimumHeight: 200
    property real pAspectRatio: 16 / 9
    // Waiting for the cloud's answer.
    property bool pWaiting: false
    // An answer that does not come within this time counts as a failed one.
    property int pAnswerTimeout: 60000
    readonly property real pPaintHeight: Math.max(0, height - 32)
    readonly property real pPaintWidth: Math.min(width, pPaintHeight * pAspectRatio)
    property bool pHasImage: false
    property var pErrorPrompt: null
    signal retryClicked()

    // A failure that comes when nothing is awaited (after the time-out) is not shown again.
    function fOnResponse(ok) {
        if (!ok && !pWaiting)
            return
        pWaiting = false
        // The provider is published by the first request, after this window was made: read, not bound.
        if (ok) {
            if (typeof LiveImageProvider !== "undefined" && LiveImageProvider)
                picture.image = LiveImageProvider.image
            pHasImage = true
            return
        }
        if (pErrorPrompt)
            return
        pErrorPrompt = Qt.createComponent("qrc:/PlrMessageDialog.qml").createObject(null, {
            pDialogType: UiDialogWindow.Simple, title: qsTr("The screen could not be translated"),
            pDescription: qsTr("Check your internet connection and try again."), pDialogImageSource: "Error",
            transientParent: root, objectName: "screenTranslateErrorPrompt",
            pButtonInfos: [{ text: qsTr("Try again"), color: "accent", action: function () { root.retryClicked() } },
                           { text: qsTr("Close"), color: "secondary", action: function () { root.close() } }] })
        if (!pErrorPrompt)
            return
        pErrorPrompt.closed.connect(function () { root.pErrorPrompt = null })
        pErrorPrompt.show()
    }
    Timer {
        interval: root.pAnswerTimeout
        running: root.pWaiting && root.visible
        onTriggered: root.fOnResponse(false)
    }
    onClosing: {
        if (pErrorPrompt)
            pErrorPrompt.close()
    }

    UiLiveImage {
        id: picture
        objectName: "translatedImage"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.pPaintWidth; height: root.pPaintHeight
        pHeight: root.pPaintHeight
        pWidth: root.pPaintWidth
        visible: root.pHasImage
    }
    Text {
        objectName: "translateWaiting"
        anchors.centerIn: picture
        visible: root.pWaiting || !root.pHasImage
        text: root.pWaiting ? qsTr("Translating the screen…") : qsTr("No translation yet")
        font: UiTheme.fonts.bodyLarge
        color: UiTheme.colors.primary20
    }
    Rectangle {
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        height: 32
        color: UiTheme.colors.primary100
        Text {
            anchors.left: parent.left; anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Translated by the cloud: texts may differ from the game's own.")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary30
        }
        UiButton {
            objectName: "translateAgainButton"
            anchors.right: parent.right; anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            enabled: !root.pWaiting
            text: qsTr("Translate again")
            pSize: UiTheme.buttons.sizes.small
            pColor: UiTheme.buttons.colors.outline
            onClicked: root.retryClicked()
        }
    }
}
