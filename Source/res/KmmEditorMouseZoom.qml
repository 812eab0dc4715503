// The key-map editor's item: Zoom with the mouse wheel while the modifier is held.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Mouse zoom")
    pKeys: [{ prop: "keyModifier", dx: 0, dy: 0 }]
}
