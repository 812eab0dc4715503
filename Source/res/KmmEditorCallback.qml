// The key-map editor's item: A developer control that reports a point to the app.
import QtQuick

KmmEditorBaseImageRect {
    pCaption: qsTr("Callback")
    pKeys: []
}
