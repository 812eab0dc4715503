// A frameless pop-up window with a shadow that closes and destroys itself when it loses focus.
import QtQuick
import QtQuick.Window

Window {
    id: root
    default property alias content: area.data
    readonly property int pShadowMargin: 15
    property alias pColor: area.color

    flags: Qt.Popup | Qt.FramelessWindowHint
    color: "transparent"
    width: area.implicitWidth + 2 * pShadowMargin
    height: area.implicitHeight + 2 * pShadowMargin

    onActiveChanged: {
        if (!active && visible) {
            close()
            destroy()
        }
    }
    UiDropShadowEffect {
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
