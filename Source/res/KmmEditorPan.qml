// The key-map editor's item: aim, pan and shoot, with its crosshair, look-around
// and shoot points as sub-items.
import QtQuick

KmmEditorBaseImageRect {
    id: pan
    pCaption: qsTr("Aim")
    pSize: 70
    pKeys: [{ prop: "keyStartStop", dx: 0, dy: 0 }]
    property var pSubItems: ({})
    pSettingsKind: "Crosshair"
    pSettingsIcon: "CrosshairCross"

    function fSubItem(kind, wanted) {
        if (wanted && !pSubItems[kind])
            pSubItems[kind] = kmmBackend.kmmEditorCreateVisualItem(kind, pKmmControl)
        else if (!wanted && pSubItems[kind]) {
            kmmBackend.kmmEditorDeleteVisualItem(pSubItems[kind])
            pSubItems[kind] = null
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
