// The interstitial flyer over the guest view: the creative's picture with its "Ad"
// mark and action button, and a countdown disc that becomes the close button.
// A click on the picture or the button runs the ad's action; the close button only closes.
import QtQuick
import QtQuick.Window
import UiQuickWindow 1.0

UiQuickWindow {
    id: window
    objectName: "plrAdsWindow"
    // Seconds left before the close button shows; 0 once it shows.
    property int pSecondsLeft: 0
    property bool pCloseVisible: false
    // Fitted to the window's height: the picture would be taller than the window at 8/10 of its width.
    property bool pFitHeight: false
    property bool pFitDecided: false
    // Button texts the servers send, translated in the "QObject" context.
    readonly property var pKnownButtonTexts: [QT_TRANSLATE_NOOP("QObject", "Play Now")]

    title: (typeof uiBackend !== "undefined" && uiBackend ? uiBackend.productName : "") + " Flyer Window"
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "#E6080A1F"

    function fSetFlyerImage(imagePath, crossButtonDelayMs, isCpmStarAd, buttonText) {
        pFitDecided = false
        pFitHeight = false
        flyer.source = imagePath === "" ? "" : "file:///" + imagePath
        if (buttonText !== "") {
            actionButton.text = qsTranslate("QObject", buttonText)
            actionButton.visible = true
        } else {
            actionButton.visible = false
        }
        countdown.stop()
        closeDelay.stop()
        if (crossButtonDelayMs > 0) {
            pSecondsLeft = Math.floor(crossButtonDelayMs / 1000)
            pCloseVisible = false
            closeDelay.interval = crossButtonDelayMs
            countdown.start()
            closeDelay.start()
        } else {
            pSecondsLeft = 0
            pCloseVisible = true
        }
    }

    // Closed (hidden): both timers stop.
    onVisibleChanged: if (!visible) { countdown.stop(); closeDelay.stop() }

    Timer {
        id: countdown
        interval: 1000
        repeat: true
        onTriggered: if (window.pSecondsLeft > 0) window.pSecondsLeft -= 1
    }
    Timer {
        id: closeDelay
        repeat: false
        onTriggered: { countdown.stop(); window.pSecondsLeft = 0; window.pCloseVisible = true }
    }

    Image {
        id: flyer
        objectName: "flyerImage"
        readonly property real pAspect: implicitWidth > 0 ? implicitHeight / implicitWidth : 0
        anchors.centerIn: parent
        width: window.pFitHeight ? (pAspect > 0 ? parent.height / pAspect : 0) : parent.width * 0.8
        height: window.pFitHeight ? parent.height : width * pAspect
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        cache: false
        smooth: true
        onStatusChanged: {
            if (status === Image.Ready && !window.pFitDecided) {
                window.pFitDecided = true
                window.pFitHeight = window.width * 0.8 * pAspect > window.height
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: plrBackend.handleAdsClick(false)
        }

        Rectangle {
            objectName: "adLabel"
            width: 24; height: 20
            anchors.top: parent.top
            anchors.right: parent.right
            color: UiTheme.colors.warning
            UiText {
                anchors.centerIn: parent
                text: qsTr("Ad")
                color: UiTheme.colors.primary100
                font: UiTheme.fonts.bodySmall
            }
        }

        UiButton {
            id: actionButton
            objectName: "actionButton"
            visible: false
            text: qsTr("Play Now")
            pSize: UiTheme.buttons.sizes.extraLarge
            pColor: UiTheme.buttons.colors.accentWhiteBorder
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 36
            anchors.bottomMargin: 36
            onClicked: plrBackend.handleAdsClick(false)
        }
    }

    Rectangle {
        id: disc
        objectName: "countdownDisc"
        width: 40; height: 40
        radius: 20
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 24
        anchors.rightMargin: 24
        color: discArea.containsMouse ? UiTheme.colors.primary40 : UiTheme.colors.primary60
        UiText {
            objectName: "countdownText"
            anchors.centerIn: parent
            visible: !window.pCloseVisible
            text: window.pSecondsLeft
            color: UiTheme.colors.white
            font: UiTheme.fonts.bodyExtraLarge
        }
        MouseArea {
            id: discArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (window.pCloseVisible) plrBackend.handleAdsClick(true)
        }
    }

    UiImage {
        objectName: "closeIcon"
        asset: "CloseIcon"
        pImageWidth: 16
        pImageHeight: 16
        visible: window.pCloseVisible
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 36
        anchors.rightMargin: 36
    }
}
