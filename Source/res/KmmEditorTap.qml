// The key-map editor's item: A tap at the control's point on its key.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Tap")
    pKeys: [{ prop: "key", dx: 0, dy: 0 }]
}
