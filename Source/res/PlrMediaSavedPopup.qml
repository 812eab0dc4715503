// Says where a saved screenshot or video went, pointing at the side bar's media button;
// it closes itself after two seconds and takes no focus from the guest.
import QtQuick
import QtQuick.Window

UiHelpPopup {
    id: root
    objectName: "mediaSavedPopup"
    signal closed()
    pArrowPosition: 4
    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus

    function fOpen(px, py) {
        x = Math.round(px)
        y = Math.round(py)
        show()
        closeTimer.restart()
    }
    function fClose() {
        closeTimer.stop()
        close()
        destroy()
    }
    onVisibleChanged: if (!visible) closed()

    Timer {
        id: closeTimer
        interval: 2000
        onTriggered: root.fClose()
    }
}
