// The key-map editor's item: a MOBA skill on its activation key, with its
// cancel point as a sub-item when the cancel button is on.
import QtQuick

KmmEditorBaseImageRect {
    id: skill
    pCaption: qsTr("MOBA skill")
    pKeys: [{ prop: "keyActivate", dx: 0, dy: 0 }]
    property var pCancel: null
    pSettingsKind: "MobaSkill"
    pSettingsIcon: "Settings"
    onPKmmControlChanged: Qt.callLater(fSubItems)
    function fSubItems() {
        if (pKmmControl && pKmmControl.isCancelSkillEnabled && !pCancel)
            pCancel = kmmBackend.kmmEditorCreateVisualItem("MOBASkillCancel", pKmmControl)
    }
}
