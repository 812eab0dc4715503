// Themed scroll bar.
import QtQuick
import QtQuick.Controls

ScrollBar {
    id: root
    property QtObject pColor: UiTheme.scrollBars.colors.accent
    hoverEnabled: true
    padding: 2
    contentItem: Rectangle {
        implicitWidth: root.hovered || root.pressed ? 6 : 4
        implicitHeight: root.hovered || root.pressed ? 6 : 4
        radius: 3
        color: root.hovered || root.pressed ? root.pColor.backgroundHover : root.pColor.background
        opacity: root.policy === ScrollBar.AlwaysOn || root.active || root.size < 1.0 ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    background: Item {}
}
