// The key-map editor's item: The look-around point of an aim control.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Look around")
    pKeys: [{ prop: "keyLookAround", dx: 0, dy: 0 }]
    pXProp: "lookAroundX"
    pYProp: "lookAroundY"
    pDeletable: false
    pSize: 34
}
