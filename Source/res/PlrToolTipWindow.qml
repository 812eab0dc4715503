// A tooltip in a window of its own: the bars' tooltips would otherwise fall under the
// native guest view, which covers the main window's scene. One instance serves a bar.
import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "plrToolTip"
    property Item pTarget: null
    // Where it opens beside its target: 0 left, 1 below.
    property int pPlacement: 0
    property string text: ""

    function fShowFor(target, text, placement) {
        pTarget = target
        root.text = text
        pPlacement = placement
        showTimer.restart()
    }
    function fHideFor(target) {
        if (target !== pTarget)
            return
        showTimer.stop()
        pTarget = null
        hide()
    }
    function fPlace() {
        if (!pTarget)
            return
        var p = pTarget.mapToGlobal(0, 0)
        if (pPlacement === 0) {
            x = Math.round(p.x - width - 6)
            y = Math.round(p.y + (pTarget.height - height) / 2)
        } else {
            x = Math.round(p.x + (pTarget.width - width) / 2)
            y = Math.round(p.y + pTarget.height + 6)
        }
    }

    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus | Qt.WindowTransparentForInput
    color: UiTheme.colors.primary80
    width: label.implicitWidth + 16
    height: label.implicitHeight + 10
    onWidthChanged: fPlace()

    Timer {
        id: showTimer
        interval: 500
        onTriggered: {
            root.fPlace()
            root.show()
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: UiTheme.colors.primary60
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font: UiTheme.fonts.bodySmall
        color: UiTheme.colors.primary10
    }
}
