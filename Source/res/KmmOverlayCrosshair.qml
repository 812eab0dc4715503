// The crosshair of a shooting control: a built-in shape tinted with the chosen
// colour, or the user's own picture as it is.
import QtQuick

Item {
    id: root
    property string pCrosshairImagePath: ""
    property string pCrosshairType: "Cross"
    property string pCrosshairColor: "#FFFFFF"
    property real pCrosshairSize: 1.0
    property real pScreenWidth: 1920
    property real pScalingFactor: 1.0
    readonly property real pFactor: Math.max(1.0, Math.min(1.5, pScreenWidth / pScalingFactor / 1920))
    width: Math.round(32 * Math.max(1, pCrosshairSize) * pFactor)
    height: width
    function fLoadCrosshairControlImgProps(type, path, alpha) {
        root.opacity = alpha
        if (path === "")
            return
        if (type === "Custom") {
            // A new picture saved under the same name: the same source would not load again.
            image.source = ""
            image.source = "file://" + path
        } else {
            var c = String(root.pCrosshairColor)
            image.source = "image://uiicon/" + path + "/" + (c.charAt(0) === "#" ? c.substring(1) : c)
        }
    }
    Image {
        id: image
        anchors.fill: parent
        sourceSize: Qt.size(Math.ceil(root.width * root.pScalingFactor), Math.ceil(root.height * root.pScalingFactor))
        fillMode: Image.PreserveAspectFit
        smooth: true
        cache: false
    }
}
