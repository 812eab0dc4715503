// A frameless pop-up window with a shadow that closes and destroys itself when it loses focus
// or at a press on another of the player's windows; closed any other way (its own buttons, the
// window system) it is destroyed too, or each opening would leave a window behind.
import QtQuick
import QtQuick.Window
import UiOutsidePress 1.0

Window {
    id: root
    default property alias content: area.data
    // Without a compositing manager the transparent room around the area would stay black:
    // no shadow there, and the window is the area's colour.
    readonly property int pShadowMargin: UiTheme.pCompositing ? 15 : 0
    property alias pColor: area.color

    flags: Qt.Popup | Qt.FramelessWindowHint
    color: UiTheme.pCompositing ? "transparent" : area.color
    width: area.implicitWidth + 2 * pShadowMargin
    height: area.implicitHeight + 2 * pShadowMargin

    property bool pDestroying: false
    function fDestroy() {
        if (pDestroying)
            return
        pDestroying = true
        destroy()
    }
    function fDismiss() {
        if (visible) {
            close()
            fDestroy()
        }
    }
    onClosing: Qt.callLater(fDestroy)
    onActiveChanged: if (!active) fDismiss()
    UiOutsidePress {
        window: root
        onPressed: root.fDismiss()
    }
    UiDropShadowEffect {
        visible: UiTheme.pCompositing
        anchors.fill: area
    }
    Rectangle {
        id: area
        anchors.fill: parent
        anchors.margins: root.pShadowMargin
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        radius: 10
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60
    }
}
