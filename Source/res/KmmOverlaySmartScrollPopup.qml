// The options around the selected smart-scroll swipe, each with its key. It
// only shows the choice: no focus, no input, gone after three seconds.
import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "kmmSmartScrollPopup"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowTransparentForInput | Qt.WindowDoesNotAcceptFocus
    color: "transparent"
    property string pSelectedName: ""
    property real pFactor: 1.0
    width: list.width
    height: list.height

    function fShow(px, py, screenWidth, scalingFactor, index, count) {
        pFactor = Math.max(1.0, Math.min(1.5, screenWidth / scalingFactor / 1920))
        pSelectedName = index
        // A fresh model per request: the view reads the current one.
        list.pModel = typeof kmmSmartScrollModel !== "undefined" ? kmmSmartScrollModel : null
        list.model = list.pModel ? count : 0
        x = Math.round(px + Math.round(30 * pFactor))
        y = Math.round(py - height / 2 + Math.round(13 * pFactor))
        show()
        closeTimer.restart()
    }
    function fClose() {
        closeTimer.stop()
        if (visible)
            close()
    }
    onVisibleChanged: if (!visible && typeof kmmBackend !== "undefined" && kmmBackend)
                          kmmBackend.toggleSmartScrollOverlayVisibility(true)

    Timer { id: closeTimer; interval: 3000; onTriggered: root.fClose() }
    Rectangle {
        anchors.fill: parent
        radius: Math.round(6 * root.pFactor)
        color: "#E6141A22"; border.color: "#80FFFFFF"; border.width: 1
    }
    ListView {
        id: list
        objectName: "smartScrollList"
        // The rows; the view itself counts 0 to count - 1, since the role "index" would shadow the row number.
        property var pModel: null
        interactive: false
        width: Math.round(180 * root.pFactor)
        height: count * Math.round(26 * root.pFactor) + Math.round(8 * root.pFactor)
        topMargin: Math.round(4 * root.pFactor)
        delegate: Rectangle {
            readonly property var pRow: list.pModel ? list.pModel.get(index) : ({})
            readonly property string name: pRow.name !== undefined ? pRow.name : ""
            readonly property string keyText: pRow.index !== undefined ? pRow.index : ""
            width: ListView.view.width
            height: Math.round(26 * root.pFactor)
            color: name === root.pSelectedName ? "#661A90FF" : "transparent"
            Text {
                anchors.left: parent.left; anchors.leftMargin: Math.round(10 * root.pFactor)
                anchors.right: keyLabel.left; anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: parent.name; elide: Text.ElideRight
                color: "#FFFFFF"; font.family: "Rubik"; font.pixelSize: Math.round(13 * root.pFactor)
                font.weight: parent.name === root.pSelectedName ? Font.Medium : Font.Normal
            }
            Text {
                id: keyLabel
                anchors.right: parent.right; anchors.rightMargin: Math.round(10 * root.pFactor)
                anchors.verticalCenter: parent.verticalCenter
                text: parent.keyText
                color: "#B3FFFFFF"; font.family: "Rubik"; font.pixelSize: Math.round(12 * root.pFactor)
            }
        }
    }
}
