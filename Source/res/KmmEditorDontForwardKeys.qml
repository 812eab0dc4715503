// The key-map editor's item: A developer control: unbound keys stay with the controls.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Keep keys")
    pKeys: []
    pXProp: ""
    pYProp: ""
    pDefaultX: 5
    pDefaultY: 32
}
