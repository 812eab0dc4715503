// An image that reports presses, moves and releases in its own coordinates.
import QtQuick

UiImage {
    id: root
    signal pressed(real x, real y)
    signal positionChanged(real x, real y)
    signal released(real x, real y)
    property alias containsMouse: area.containsMouse

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressed: (mouse) => root.pressed(mouse.x, mouse.y)
        onPositionChanged: (mouse) => root.positionChanged(mouse.x, mouse.y)
        onReleased: (mouse) => root.released(mouse.x, mouse.y)
    }
}
