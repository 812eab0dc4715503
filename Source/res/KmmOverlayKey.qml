// One key cap of the overlay: the key's short text on a dark, rounded plate.
import QtQuick

Rectangle {
    id: root
    property string pText: ""
    property real pFactor: 1.0
    readonly property bool pMouse: pText.indexOf("Mouse") === 0
    height: Math.round(22 * pFactor)
    width: Math.max(height, label.implicitWidth + Math.round(10 * pFactor))
    radius: Math.round(4 * pFactor)
    color: "#D9141A22"
    border.color: "#80FFFFFF"
    border.width: 1
    visible: pText !== ""
    Text {
        id: label
        anchors.centerIn: parent
        text: root.pText
        color: "#FFFFFF"
        font.family: "Rubik"
        font.weight: Font.Medium
        font.pixelSize: Math.round(12 * root.pFactor)
    }
}
