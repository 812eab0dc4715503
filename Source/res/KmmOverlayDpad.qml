// A direction pad: four key caps around a ring.
import QtQuick

Item {
    id: root
    property string pKeyUpText: ""
    property string pKeyDownText: ""
    property string pKeyLeftText: ""
    property string pKeyRightText: ""
    property real pRadius: 8
    property real controlOpacity: 0.8
    property real pScreenWidth: 1920
    property real pScalingFactor: 1.0
    readonly property real pFactor: Math.max(1.0, Math.min(1.5, pScreenWidth / pScalingFactor / 1920))
    readonly property real pCell: Math.round(24 * pFactor)
    opacity: controlOpacity
    width: Math.max(pCell * 3.4, leftKey.width + rightKey.width + pCell)
    height: pCell * 3.4
    Rectangle {
        anchors.centerIn: parent
        width: root.pCell * 2.2; height: width; radius: width / 2
        color: "transparent"; border.color: "#80FFFFFF"; border.width: Math.max(1, Math.round(2 * root.pFactor))
    }
    KmmOverlayKey { pText: root.pKeyUpText; pFactor: root.pFactor; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: parent.top }
    KmmOverlayKey { pText: root.pKeyDownText; pFactor: root.pFactor; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom }
    KmmOverlayKey { id: leftKey; pText: root.pKeyLeftText; pFactor: root.pFactor; anchors.verticalCenter: parent.verticalCenter; anchors.left: parent.left }
    KmmOverlayKey { id: rightKey; pText: root.pKeyRightText; pFactor: root.pFactor; anchors.verticalCenter: parent.verticalCenter; anchors.right: parent.right }
}
