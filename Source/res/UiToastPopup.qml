// A toast in a frameless tool window that takes no focus, placed over its transient parent.
import QtQuick
import QtQuick.Window

Window {
    id: root
    property int pSidebarWidth: 0
    property int pBannerAdWidth: 0
    property string text: ""
    property int pDuration: 2000
    property real pHeightRatio: 0.85
    property bool pDanger: false

    // Shows the message centred on the parent (leaving room for the sidebar and the extended banner ad),
    // at pHeightRatio (85 %) of its height, and closes and destroys the window after pDuration ms.
    function fShowMessage(message) {
        text = message
        if (transientParent) {
            x = transientParent.x + (transientParent.width - width) / 2 - (pSidebarWidth - pBannerAdWidth) / 2
            y = transientParent.y + transientParent.height * pHeightRatio
        }
        show()
        closeTimer.interval = pDuration
        closeTimer.restart()
    }
    function fClosePopup() {
        closeTimer.stop()
        close()
        destroy()
    }

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: UiTheme.pCompositing ? "transparent" : strip.color
    width: strip.implicitWidth
    height: strip.implicitHeight

    Timer {
        id: closeTimer
        interval: 2000
        onTriggered: if (root) root.fClosePopup()  // null once the window is being destroyed
    }
    Rectangle {
        id: strip
        anchors.fill: parent
        implicitWidth: Math.min(label.implicitWidth + 32, 480)
        implicitHeight: Math.max(40, label.implicitHeight + 16)
        radius: 6
        color: root.pDanger ? UiTheme.colors.dangerNormal : UiTheme.colors.primary80
        border.color: root.pDanger ? UiTheme.colors.dangerDark : UiTheme.colors.primary60
        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 480 - 32)
            text: root.text
            wrapMode: Text.Wrap
            font: UiTheme.fonts.bodyLarge
            color: UiTheme.colors.primary10
        }
    }
}
