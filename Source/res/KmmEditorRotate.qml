// The key-map editor's item: Rotation on two keys.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Rotate")
    pKeys: [{ prop: "keyClock", dx: -30, dy: 0 }, { prop: "keyAntiClock", dx: 30, dy: 0 }]
}
