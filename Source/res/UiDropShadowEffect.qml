// A soft shadow around a rounded rectangle: the rectangular-glow shader where the renderer runs
// shaders, fading rings on the software renderer, which draws no shader effects.
import QtQuick

Item {
    id: root
    property real glowRadius: 5
    property real cornerRadius: 10
    property color color: "#66000000"
    readonly property bool pShaded: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    readonly property int rings: Math.max(1, Math.round(glowRadius))

    Loader {
        active: root.pShaded
        anchors.fill: parent
        anchors.margins: -root.glowRadius
        sourceComponent: ShaderEffect {
            objectName: "uiShadowGlow"
            readonly property color color: root.color
            readonly property size itemSize: Qt.size(width, height)
            readonly property real glowRadius: root.glowRadius
            readonly property real cornerRadius: root.cornerRadius
            fragmentShader: "qrc:/shaders/+qsb/rectangularglow.frag"
        }
    }
    Repeater {
        model: root.pShaded ? 0 : root.rings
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
