// The key-controls overlay: a transparent window over the guest picture that
// lets every input through to the player window below.
import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "kmmOverlayWindow"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowTransparentForInput | Qt.WindowDoesNotAcceptFocus
    color: "transparent"
    title: "Key controls overlay"
    property var pPopup: null

    function fShowSmartScrollPopup(x, y, screenWidth, scalingFactor, index, count) {
        if (!pPopup) {
            pPopup = popupComponent.createObject(null, { transientParent: root })
            if (!pPopup)
                return
        }
        pPopup.fShow(x, y, screenWidth, scalingFactor, index, count)
    }
    function fCloseSmartScrollPopup() {
        if (pPopup)
            pPopup.fClose()
    }
    Component { id: popupComponent; KmmOverlaySmartScrollPopup {} }
}
