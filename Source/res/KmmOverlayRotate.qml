// Rotation: the clockwise and counter-clockwise keys beside a turning arrow.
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
    opacity: controlOpacity
    width: row.width
    height: row.height
    Row {
        id: row
        spacing: Math.round(3 * root.pFactor)
        KmmOverlayKey { pText: root.pKeyCounterClockwiseText; pFactor: root.pFactor }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u21BB"; color: "#FFFFFF"; font.pixelSize: Math.round(18 * root.pFactor)
        }
        KmmOverlayKey { pText: root.pKeyClockwiseText; pFactor: root.pFactor }
    }
}
