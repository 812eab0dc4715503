// Rotation: the counter-clockwise and clockwise keys beside a turning arrow.
import QtQuick

Item {
    id: root
    property string pKeyClockwiseText: ""
    property string pKeyCounterClockwiseText: ""
    property real pRadius: 6
    property real controlOpacity: 0.8
    property real pScreenWidth: 1920
    property real pScalingFactor: 1.0
    readonly property real pFactor: Math.max(1.0, Math.min(1.5, pScreenWidth / pScalingFactor / 1920))
    readonly property real pGap: Math.round(3 * pFactor)
    opacity: controlOpacity
    // Sized from the parts directly: a positioner would lay out only at the next frame.
    width: anti.width + arrow.implicitWidth + clock.width + 2 * pGap
    height: Math.max(anti.height, arrow.implicitHeight)
    KmmOverlayKey { id: anti; pText: root.pKeyCounterClockwiseText; pFactor: root.pFactor; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter }
    Text {
        id: arrow
        x: anti.width + root.pGap
        anchors.verticalCenter: parent.verticalCenter
        text: "\u21BB"; color: "#FFFFFF"; font.pixelSize: Math.round(18 * root.pFactor)
    }
    KmmOverlayKey { id: clock; pText: root.pKeyClockwiseText; pFactor: root.pFactor; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
}
