// An icon or picture of the asset folder, fitted into pImageWidth x pImageHeight.
import QtQuick

Image {
    id: root
    property string asset: ""
    property string extn: ".svg"
    property real pImageWidth: 16
    property real pImageHeight: 16
    // A theme colour that replaces the icon's own (SVG only); transparent keeps the drawn colours.
    property color pColor: "transparent"

    width: pImageWidth
    height: pImageHeight
    fillMode: Image.PreserveAspectFit
    // The window's device-pixel ratio carries the configured UI scale, so icons decode sharp.
    sourceSize: Qt.size(Math.max(1, Math.ceil(pImageWidth * Screen.devicePixelRatio)),
                        Math.max(1, Math.ceil(pImageHeight * Screen.devicePixelRatio)))
    source: asset === "" ? ""
          : (pColor.a > 0 && extn === ".svg") ? "image://uiicon/" + asset + "/" + String(pColor).substring(1)
          : "qrcAssets/" + asset + extn
    opacity: enabled ? 1 : 0.5
    smooth: true
    mipmap: true
}
