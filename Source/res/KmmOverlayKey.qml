// One key cap of the overlay: the key's short text on a dark, rounded plate.
import QtQuick

Rectangle {
    id: root
    property string pText: ""
    property real pFactor: 1.0
    // A mouse button alone is drawn as a mouse with that button lit.
    readonly property string pMouseButton: fIs("MouseLButton") ? "L" : fIs("MouseRButton") ? "R"
                                         : fIs("MouseMButton") ? "M" : ""
    // The label holds the display text, which a translation may change.
    function fIs(name) {
        return pText === name || (typeof kmmBackend !== "undefined" && kmmBackend !== null
                                  && pText === kmmBackend.keyToUnicodeKey(name))
    }
    height: Math.round(22 * pFactor)
    width: pMouseButton !== "" ? height : Math.max(height, label.implicitWidth + Math.round(10 * pFactor))
    radius: Math.round(4 * pFactor)
    color: "#D9141A22"
    border.color: "#80FFFFFF"
    border.width: 1
    visible: pText !== ""
    Rectangle {
        id: mouse
        visible: root.pMouseButton !== ""
        anchors.centerIn: parent
        width: Math.round(10 * root.pFactor); height: Math.round(15 * root.pFactor)
        radius: width / 2
        color: "transparent"; border.color: "#FFFFFF"; border.width: Math.max(1, Math.round(1.5 * root.pFactor))
        Rectangle {
            // The lit button: a quarter (left, right) or the middle strip of the upper part.
            x: root.pMouseButton === "R" ? parent.width / 2 + 1 : root.pMouseButton === "M" ? parent.width / 2 - 1 : 2
            y: 2
            width: root.pMouseButton === "M" ? 2 : parent.width / 2 - 3
            height: parent.height * 0.4 - 2
            radius: 1
            color: "#1A90FF"
        }
        Rectangle { x: 1; y: parent.height * 0.4; width: parent.width - 2; height: 1; color: "#FFFFFF" }
    }
    Text {
        id: label
        visible: root.pMouseButton === ""
        anchors.centerIn: parent
        text: root.pText
        color: "#FFFFFF"
        font.family: "Rubik"
        font.weight: Font.Medium
        font.pixelSize: Math.round(12 * root.pFactor)
    }
}
