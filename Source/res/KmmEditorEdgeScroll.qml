// The key-map editor's item: Scrolling when the pointer touches the edge of the picture.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Edge scroll")
    pKeys: []
}
