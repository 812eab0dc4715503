// A windowed pop-up with an arrow on one edge pointing at what it explains.
import QtQuick

UiWindowedPopup {
    id: root
    // Where the arrow sits: 0 none, 1 top, 2 bottom, 3 left, 4 right.
    property int pArrowPosition: 1
    // Distance of the arrow's centre from the start of its edge; negative centres it.
    property real pArrowOffset: -1
    property string text: ""

    Item {
        implicitWidth: helpText.implicitWidth + 24
        implicitHeight: helpText.implicitHeight + 24
        Text {
            id: helpText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 280)
            text: root.text
            wrapMode: Text.Wrap
            font: UiTheme.fonts.bodyMedium
            color: UiTheme.colors.primary10
        }
        Rectangle {
            readonly property bool vertical: root.pArrowPosition === 1
                                             || root.pArrowPosition === 2
            readonly property real along: root.pArrowOffset >= 0 ? root.pArrowOffset
                                          : (vertical ? parent.width : parent.height) / 2
            visible: root.pArrowPosition !== 0
            width: 10
            height: 10
            rotation: 45
            color: UiTheme.colors.primary80
            x: vertical ? along - width / 2
               : root.pArrowPosition === 3 ? -width / 2 : parent.width - width / 2
            y: !vertical ? along - height / 2
               : root.pArrowPosition === 1 ? -height / 2 : parent.height - height / 2
            z: -1
        }
    }
}
