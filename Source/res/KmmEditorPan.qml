// The key-map editor's item: aim, pan and shoot, with its crosshair, look-around
// and shoot points as sub-items.
import QtQuick

KmmEditorKeyItem {
    id: pan
    pCaption: qsTr("Aim")
    pSize: 70
    pKeys: [{ prop: "keyStartStop", dx: 0, dy: 0 }]
    property var pSubItems: ({})

    function fSubItem(kind, wanted) {
        if (wanted && !pSubItems[kind])
            pSubItems[kind] = kmmBackend.kmmEditorCreateVisualItem(kind, pKmmControl)
        else if (!wanted && pSubItems[kind]) {
            kmmBackend.kmmEditorDeleteVisualItem(pSubItems[kind])
            pSubItems[kind] = null
        }
    }
    // The crosshair's settings, from a button at the plate's lower right.
    Rectangle {
        objectName: "kmmEditorCrosshairButton"
        x: pan.width / 2 + pan.pSize / 2 - 14; y: pan.height / 2 + pan.pSize / 2 - 14
        width: 20; height: 20; radius: 10
        color: crosshairMouse.pressed ? "#FF1F6AD0" : "#FF2F80ED"
        border.color: "white"
        Image { anchors.centerIn: parent; width: 14; height: 14; sourceSize: Qt.size(28, 28); source: "image://uiicon/CrosshairCross/FFFFFF" }
        MouseArea {
            id: crosshairMouse
            anchors.fill: parent
            onClicked: if (pan.pWin && pan.pWin.fOpenCrosshairSettings) pan.pWin.fOpenCrosshairSettings(pan)
        }
    }
    // Queued after the item is made: the sub-items go over it.
    function fShowCrosshairPopup() {
        if (!pKmmControl)
            return
        fSubItem("Crosshair", pKmmControl.isCrosshairEnabled)
        fSubItem("PanLookAround", pKmmControl.lookAroundX !== -1)
        fSubItem("PanShoot", pKmmControl.lButtonX !== -1)
    }
}
