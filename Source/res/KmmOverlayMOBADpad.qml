// The MOBA movement pad: a ring with a centre mark.
import QtQuick

Item {
    id: root
    property real controlOpacity: 0.8
    property real pScreenWidth: 1920
    property real pScalingFactor: 1.0
    readonly property real pFactor: Math.max(1.0, Math.min(1.5, pScreenWidth / pScalingFactor / 1920))
    opacity: controlOpacity
    width: Math.round(64 * pFactor)
    height: width
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#40141A22"; border.color: "#B3FFFFFF"; border.width: Math.max(1, Math.round(2 * root.pFactor))
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.35; height: width; radius: width / 2
        color: "#B3FFFFFF"
    }
}
