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
    // Decoded at the size it is drawn, a picture needs no mipmaps: they would take it out of the
    // shared texture atlas and cost a texture, a mip chain and shader variants of its own in the
    // first frame. Only a picture drawn at under half its decoded size uses them. Not read from
    // sourceSize: a synchronous load that the change of mipmap starts signals it again.
    mipmap: width * 2 < pImageWidth || height * 2 < pImageHeight
}
