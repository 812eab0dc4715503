// The key-map editor's item: The cancel button of a MOBA skill.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Cancel")
    pKeys: []
    pXProp: "cancelX"
    pYProp: "cancelY"
    pDeletable: false
    pSize: 34
    pColor: "#B3E5484D"
}
