// The key-map editor's item: A developer control: the key shows the host cursor.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Native cursor")
    pKeys: [{ prop: "key", dx: 0, dy: 0 }]
    pXProp: ""
    pYProp: ""
    pDefaultX: 5
    pDefaultY: 20
}
