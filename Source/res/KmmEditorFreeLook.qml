// The key-map editor's item: A look-around stick on a hold key and four direction keys.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Free look")
    pKeys: [{ prop: "key", dx: 0, dy: 0 }, { prop: "keyUp", dx: 0, dy: -34 }, { prop: "keyDown", dx: 0, dy: 34 }, { prop: "keyLeft", dx: -34, dy: 0 }, { prop: "keyRight", dx: 34, dy: 0 }]
    pSize: 80
}
