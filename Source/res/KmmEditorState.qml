// The key-map editor's item: A developer control that switches states on a key.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("State")
    pKeys: [{ prop: "key", dx: 0, dy: 0 }]
}
