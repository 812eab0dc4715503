// The key-map editor's item: A joystick on four keys.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("D-pad")
    pKeys: [{ prop: "keyUp", dx: 0, dy: -34 }, { prop: "keyDown", dx: 0, dy: 34 }, { prop: "keyLeft", dx: -34, dy: 0 }, { prop: "keyRight", dx: 34, dy: 0 }]
    pSize: 80
}
