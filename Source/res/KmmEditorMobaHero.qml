// The key-map editor's item: The hero point of a MOBA D-pad; the skills of the scheme take it as their origin.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Hero")
    pKeys: []
    pXProp: "originX"
    pYProp: "originY"
    pDeletable: false
    pSize: 34
    pColor: "#B3E0A030"
    onMoved: if (pKmmControl) kmmBackend.setMOBASkillOriginCoordinates(pKmmControl.originX, pKmmControl.originY)
}
