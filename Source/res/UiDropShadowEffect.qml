// A soft shadow around a rounded rectangle, drawn as fading rings so that every renderer shows it.
import QtQuick

Item {
    id: root
    property real glowRadius: 5
    property real cornerRadius: 10
    property color color: "#66000000"
    readonly property int rings: Math.max(1, Math.round(glowRadius))

    Repeater {
        model: root.rings
        Rectangle {
            required property int index
            anchors.fill: parent
            anchors.margins: -(index + 1)
            radius: root.cornerRadius + index + 1
            color: "transparent"
            border.width: 1
            border.color: root.color
            opacity: (root.rings - index) / (root.rings + 1)
        }
    }
}
