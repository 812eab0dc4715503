// The key-map editor's item: a MOBA D-pad, with its hero point and, when the
// cancel button is on, its cancel point as sub-items.
import QtQuick

KmmEditorBaseImageRect {
    id: dpad
    pCaption: qsTr("MOBA D-pad")
    pSize: 80
    pKeys: []
    property var pHero: null
    property var pCancel: null
    onPKmmControlChanged: Qt.callLater(fSubItems)
    function fSubItems() {
        if (!pKmmControl)
            return
        if (!pHero)
            pHero = kmmBackend.kmmEditorCreateVisualItem("MOBAHero", pKmmControl)
        if (pKmmControl.isCancelSkillEnabled && !pCancel)
            pCancel = kmmBackend.kmmEditorCreateVisualItem("MOBACancel", pKmmControl)
    }
}
