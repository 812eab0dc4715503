// The key-map editor's item: Scrolling when the pointer touches the edge of the picture.
import QtQuick

KmmEditorKeyItem {
    pCaption: qsTr("Edge scroll")
    pKeys: []
}
