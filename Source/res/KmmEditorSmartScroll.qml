// The key-map editor's item: The scroll point of a smart scroll.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Smart scroll")
    pKeys: []
}
