// The key-map editor's item: A developer control: host keys reach the guest as they are.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Original keys")
    pKeys: []
    pXProp: ""
    pYProp: ""
    pDefaultX: 5
    pDefaultY: 44
}
