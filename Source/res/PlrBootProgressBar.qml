// Covers the guest view while the guest boots, with the start-up progress. Boot promotions
// replace its background and loading text; the launched app's banner shows while the plain
// loading text does.
import QtQuick

Rectangle {
    id: boot
    property real pProgress: 0
    // The bar paces itself: the time since the boot screen showed over 1.1 times the boot's expected
    // duration (the backend's, 30 s without one), full only when that time has passed.
    property real pStartedMs: 0
    function fBootDurationMs() {
        var duration = typeof plrBackend !== "undefined" && plrBackend && typeof plrBackend.getBootDuration === "function"
                       ? plrBackend.getBootDuration() : 0
        return duration > 0 ? duration : 30000
    }
    function fAdvance() {
        if (pStartedMs <= 0)
            pStartedMs = Date.now()
        pProgress = Math.min(1, (Date.now() - pStartedMs) / (1.1 * fBootDurationMs()))
    }
    Timer {
        objectName: "bootProgressTimer"
        interval: 200; repeat: true; triggeredOnStart: true
        running: boot.visible && boot.pProgress < 1
        onTriggered: boot.fAdvance()
    }
    property string pPromotionImage: ""
    property string pPromotionButtonText: ""
    property string pPromotionMessage: ""
    // After the click the message, when there is one, takes the button's place.
    property bool pPromotionClicked: false
    property string pBannerImage: ""
    property string pBannerTitle: ""
    property string pBannerDetails: ""
    readonly property bool pPromoting: pPromotionImage !== ""
    color: UiTheme.colors.primary100

    // Local paths come without the scheme.
    function fFileUrl(path) {
        if (path === "")
            return ""
        return path.charAt(0) === "/" ? "file://" + path : "file:///" + path
    }
    function fChangeBootPromotion(imagePath, buttonText, buttonClickMessage) {
        pPromotionImage = imagePath
        pPromotionButtonText = buttonText
        pPromotionMessage = buttonClickMessage
        pPromotionClicked = false
    }
    function fSetDefaultAppSpecificBootBanner(fileName, title, appDetails) {
        if (pPromoting)
            return
        pBannerImage = fileName
        pBannerTitle = title
        pBannerDetails = appDetails
    }

    Image {
        objectName: "bootPromotionImage"
        anchors.fill: parent
        visible: boot.pPromoting
        source: boot.fFileUrl(boot.pPromotionImage)
        fillMode: Image.PreserveAspectCrop
    }
    Column {
        anchors.centerIn: parent
        spacing: 14
        visible: !boot.pPromoting
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: boot.pBannerImage === ""
            width: 56; height: 56; radius: 14
            color: UiTheme.colors.accentNormal
            Text { anchors.centerIn: parent; text: "T"; color: UiTheme.colors.primary10; font.family: "Rubik"; font.pixelSize: 30; font.weight: Font.Medium }
        }
        Image {
            objectName: "bootBannerImage"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: boot.pBannerImage !== ""
            source: boot.fFileUrl(boot.pBannerImage)
            width: Math.min(boot.width * 0.5, 400); height: width / 2
            fillMode: Image.PreserveAspectCrop
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            text: boot.pBannerTitle
            color: UiTheme.colors.primary10; font.family: "Rubik"; font.pixelSize: 16; font.weight: Font.Medium
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            text: boot.pBannerDetails
            color: UiTheme.colors.primary20; font.family: "Rubik"; font.pixelSize: 12
        }
        Text {
            objectName: "bootLoadingText"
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
    UiButton {
        objectName: "bootPromotionButton"
        visible: boot.pPromoting && boot.pPromotionButtonText !== ""
                 && !(boot.pPromotionClicked && boot.pPromotionMessage !== "")
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        text: boot.pPromotionButtonText
        onClicked: {
            boot.pPromotionClicked = true
            if (typeof plrBackend !== "undefined" && plrBackend)
                plrBackend.bootPromotionButtonClicked()
        }
    }
    Rectangle {
        objectName: "bootPromotionMessage"
        visible: boot.pPromoting && boot.pPromotionClicked && boot.pPromotionMessage !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        width: Math.min(messageText.implicitWidth + 32, boot.width - 32)
        height: messageText.implicitHeight + 16
        radius: height / 2
        color: UiTheme.colors.primary90
        opacity: 0.92
        Text {
            id: messageText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, boot.width - 64)
            text: boot.pPromotionMessage
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: UiTheme.colors.primary10; font.family: "Rubik"; font.pixelSize: 14; font.weight: Font.Medium
        }
    }
}
