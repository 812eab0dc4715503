// The key-map editor's item: Pinch zoom on two keys.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Zoom")
    pKeys: [{ prop: "keyIn", dx: -30, dy: 0 }, { prop: "keyOut", dx: 30, dy: 0 }]
}
