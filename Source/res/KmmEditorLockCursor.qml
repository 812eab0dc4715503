// The key-map editor's item: A developer control: the key locks the cursor.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Lock cursor")
    pKeys: [{ prop: "key", dx: 0, dy: 0 }]
    pXProp: ""
    pYProp: ""
    pDefaultX: 5
    pDefaultY: 8
}
