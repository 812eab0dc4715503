// The key-map editor's item: Rotation on two keys.
import QtQuick

KmmEditorKeyItem {
    pCaption: qsTr("Rotate")
    pKeys: [{ prop: "keyClock", dx: -30, dy: 0 }, { prop: "keyAntiClock", dx: 30, dy: 0 }]
}
