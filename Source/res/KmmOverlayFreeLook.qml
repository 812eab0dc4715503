// Free look: the mouse key that holds the look, or four direction keys.
import QtQuick

Item {
    id: root
    property string pKeyText: ""
    property string pKeyUpText: ""
    property string pKeyDownText: ""
    property string pKeyLeftText: ""
    property string pKeyRightText: ""
    property real controlOpacity: 0.8
    property real pScreenWidth: 1920
    property real pScalingFactor: 1.0
    readonly property real pFactor: Math.max(1.0, Math.min(1.5, pScreenWidth / pScalingFactor / 1920))
    readonly property real pCell: Math.round(24 * pFactor)
    readonly property bool pMouse: pKeyText !== ""
    opacity: controlOpacity
    width: pMouse ? mouseKey.width : Math.max(pCell * 3.4, leftKey.width + rightKey.width + pCell)
    height: pMouse ? mouseKey.height : pCell * 3.4
    KmmOverlayKey { id: mouseKey; pText: root.pKeyText; pFactor: root.pFactor; anchors.centerIn: parent }
    Item {
        anchors.fill: parent
        visible: !root.pMouse
        Text {
            anchors.centerIn: parent
            text: "\u25CE"; color: "#CCFFFFFF"; font.pixelSize: Math.round(root.pCell * 0.7)
        }
        KmmOverlayKey { pText: root.pKeyUpText; pFactor: root.pFactor; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: parent.top }
        KmmOverlayKey { pText: root.pKeyDownText; pFactor: root.pFactor; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom }
        KmmOverlayKey { id: leftKey; pText: root.pKeyLeftText; pFactor: root.pFactor; anchors.verticalCenter: parent.verticalCenter; anchors.left: parent.left }
        KmmOverlayKey { id: rightKey; pText: root.pKeyRightText; pFactor: root.pFactor; anchors.verticalCenter: parent.verticalCenter; anchors.right: parent.right }
    }
}
