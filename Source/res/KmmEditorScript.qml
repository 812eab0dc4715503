// The key-map editor's item: a script on its key; the pencil opens the script editor.
import QtQuick

KmmEditorBaseImageRect {
    id: script
    pCaption: qsTr("Script")
    pKeys: [{ prop: "key", dx: 0, dy: 0 }]
    Rectangle {
        objectName: "kmmEditorScriptButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 56; height: 20; radius: 4
        color: "#FF2F80ED"
        Text { anchors.centerIn: parent; text: qsTr("Edit"); color: "white"; font.pixelSize: 11 }
        MouseArea {
            anchors.fill: parent
            onClicked: if (script.pWin && script.pWin.fOpenScriptEditor) script.pWin.fOpenScriptEditor(script.pKmmControl)
        }
    }
}
