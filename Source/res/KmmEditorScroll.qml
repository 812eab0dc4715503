// The key-map editor's item: Scrolling with the mouse wheel at this point.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Scroll")
    pKeys: []
}
