// The spinning loader of the loading pop-up and screen.
import QtQuick

UiImage {
    id: root
    property real size: 24
    property bool running: true
    asset: "Loader"
    pImageWidth: size
    pImageHeight: size
    pColor: UiTheme.colors.accentNormal
    RotationAnimation on rotation {
        running: root.running && root.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
