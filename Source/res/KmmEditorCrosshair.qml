// The key-map editor's item: Where the crosshair of an aim control shows.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Crosshair")
    pKeys: []
    pXProp: "crosshairX"
    pYProp: "crosshairY"
    pDeletable: false
    pSize: 30
    pColor: "#00000000"
    Rectangle { anchors.centerIn: parent; width: 30; height: 2; color: "#FFFF4040" }
    Rectangle { anchors.centerIn: parent; width: 2; height: 30; color: "#FFFF4040" }
}
