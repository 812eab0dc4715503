// A game's onboarding over the guest view: one picture at a time, laid on the band
// colour, and a close button that may wait for its timer. The buttons drawn in the
// picture are hit-tested by native code (hover and release on this window); a click
// on the close button closes, or opens the small pop-up with "Do not show again".
import QtQuick
import QtQuick.Window
import UiQuickWindow 1.0
import UiToolTipControl 1.0

UiQuickWindow {
    id: window
    objectName: "plrOnboardingWindow"
    // The close button offers "Do not show again" through the pop-up.
    property bool pShowCloseComponent: false
    property var pClosePopup: null

    title: (typeof uiBackend !== "undefined" && uiBackend ? uiBackend.productName : "") + " Onboarding Window"
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"

    function fSetOnboardingImage(imagePath, fillMode, horizontalAlign, verticalAlign, transparency,
                                 showDoNotShowAgain, closeBtnX, closeBtnY, closeBtnTimerSecs) {
        picture.source = "file:///" + imagePath
        picture.fillMode = fillMode === "Stretch" ? Image.Stretch
                         : fillMode === "PreserveAspectFit" ? Image.PreserveAspectFit
                         : fillMode === "PreserveAspectCrop" ? Image.PreserveAspectCrop
                         : Image.Pad
        picture.horizontalAlignment = horizontalAlign === "left" ? Image.AlignLeft
                                    : horizontalAlign === "right" ? Image.AlignRight : Image.AlignHCenter
        picture.verticalAlignment = verticalAlign === "top" ? Image.AlignTop
                                  : verticalAlign === "bottom" ? Image.AlignBottom : Image.AlignVCenter
        window.color = transparency
        pShowCloseComponent = showDoNotShowAgain
        if (closeBtnX > 0 && closeBtnY > 0) {
            closeButton.x = Qt.binding(function () { return closeBtnX * window.width / 100 })
            closeButton.y = Qt.binding(function () { return closeBtnY * window.height / 100 })
        } else {
            closeButton.x = 0
            closeButton.y = 0
        }
        closeTimer.stop()
        if (closeBtnTimerSecs > 0) {
            closeButton.visible = false
            closeTimer.interval = closeBtnTimerSecs * 1000
            closeTimer.start()
        } else {
            closeButton.visible = true
        }
    }

    function fCloseWindow() {
        if (pClosePopup) pClosePopup.close()
        closeTimer.stop()
        window.close()
        if (typeof plrBackend !== "undefined" && plrBackend) plrBackend.destroyOnboardingPopup()
    }

    onVisibleChanged: if (!visible) closeTimer.stop()

    Timer {
        id: closeTimer
        objectName: "closeTimer"
        repeat: false
        onTriggered: closeButton.visible = true
    }

    Image {
        id: picture
        objectName: "onboardingImage"
        anchors.fill: parent
        antialiasing: true
        mipmap: true
        cache: false
        asynchronous: false
        opacity: enabled ? 1 : 0.5
    }

    Item {
        id: closeButton
        objectName: "closeButton"
        width: 32
        height: 32
        visible: false
        UiImage {
            anchors.fill: parent
            pImageWidth: 32
            pImageHeight: 32
            asset: closeArea.pressed ? "CloseOnboard_click" : closeArea.containsMouse ? "CloseOnboard_hover" : "CloseOnboard"
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                if (!window.pShowCloseComponent) {
                    window.fCloseWindow()
                } else if (window.pClosePopup && window.pClosePopup.visible) {
                    window.pClosePopup.close()
                } else {
                    window.fOpenClosePopup()
                }
            }
        }
        UiToolTip.visible: closeArea.containsMouse
        UiToolTip.text: qsTranslate("QObject", "Close")
    }

    function fOpenClosePopup() {
        if (!pClosePopup) {
            pClosePopup = closePopupComponent.createObject(window, { transientParent: window })
            if (!pClosePopup) return
        }
        pClosePopup.x = window.x + closeButton.x - 10 - pClosePopup.width + pClosePopup.pShadowMargin
        pClosePopup.y = window.y + closeButton.y - pClosePopup.pShadowMargin
        pClosePopup.show()
        pClosePopup.requestActivate()
    }

    Component {
        id: closePopupComponent
        UiWindowedPopup {
            id: popup
            objectName: "onboardingClosePopup"
            pColor: UiTheme.colors.primary70
            Column {
                spacing: 10
                padding: 10
                UiButton {
                    objectName: "closeOnboardingButton"
                    width: 140
                    text: qsTranslate("QObject", "Close")
                    pSize: UiTheme.buttons.sizes.small
                    pColor: UiTheme.buttons.colors.accent
                    onClicked: { popup.close(); window.fCloseWindow() }
                }
                UiButton {
                    objectName: "doNotShowAgainButton"
                    width: 140
                    text: qsTranslate("QObject", "Do not show again")
                    pSize: UiTheme.buttons.sizes.small
                    pColor: UiTheme.buttons.colors.tertiary
                    onClicked: {
                        if (typeof plrBackend !== "undefined" && plrBackend) plrBackend.doNotShowOnboardingAgain()
                        popup.close()
                        window.fCloseWindow()
                    }
                }
            }
        }
    }
}
