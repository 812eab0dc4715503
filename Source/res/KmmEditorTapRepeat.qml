// The key-map editor's item: Taps repeated while the key is held.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Repeated tap")
    pKeys: [{ prop: "key", dx: 0, dy: 0 }]
}
