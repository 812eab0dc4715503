// The key-map editor's item: The shoot point of an aim control.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Shoot")
    pKeys: []
    pXProp: "lButtonX"
    pYProp: "lButtonY"
    pDeletable: false
    pSize: 34
}
