// The smart-scroll marker; while its popup shows, the marker is hidden.
import QtQuick

Item {
    id: root
    property real controlOpacity: 0.8
    property real pScreenWidth: 1920
    property real pScalingFactor: 1.0
    readonly property real pFactor: Math.max(1.0, Math.min(1.5, pScreenWidth / pScalingFactor / 1920))
    opacity: controlOpacity
    width: plate.width
    height: plate.height
    // Reports the marker's screen position, where the popup then opens.
    function fSetSmartScrollCoords() {
        var p = plate.mapToGlobal(0, 0)
        if (typeof kmmBackend !== "undefined" && kmmBackend)
            kmmBackend.kmmSetSmartScrollPos(p.x, p.y)
    }
    Rectangle {
        id: plate
        width: Math.round(26 * root.pFactor); height: width; radius: Math.round(4 * root.pFactor)
        color: "#D9141A22"; border.color: "#80FFFFFF"; border.width: 1
        Text {
            anchors.centerIn: parent
            text: "\u21C5"; color: "#FFFFFF"; font.pixelSize: Math.round(16 * root.pFactor)
        }
    }
}
