// The schemes to export: a tick per scheme of the editor's key map, then the
// file to write them to.
import QtQuick
import QtQuick.Window
import UiFolderDialog 1.0

Window {
    id: root
    objectName: "kmmExportWindow"
    flags: Qt.Tool | Qt.FramelessWindowHint
    width: 320; height: Math.min(480, 130 + list.height)
    color: "#FF1B2027"
    title: qsTr("Export schemes")
    property var pEditor: null
    Component.onDestruction: if (pEditor) pEditor.fForgetChild(root)
    readonly property var pModel: kmmBackend.exportSchemesModel
    property var pChosen: []
    x: transientParent ? transientParent.x + (transientParent.width - width) / 2 : 100
    y: transientParent ? transientParent.y + 80 : 100

    function fToggle(name) {
        var list = pChosen.slice()
        var i = list.indexOf(name)
        if (i >= 0)
            list.splice(i, 1)
        else
            list.push(name)
        pChosen = list
    }

    Rectangle { anchors.fill: parent; color: "transparent"; border.color: "#FF46505E" }
    Column {
        anchors.fill: parent; anchors.margins: 12; spacing: 8
        Text { text: qsTr("Export schemes"); color: "white"; font.pixelSize: 15; font.bold: true }
        Column {
            id: list
            width: parent.width
            Repeater {
                model: root.pModel[0]
                Rectangle {
                    required property string modelData
                    objectName: "kmmExportRow"
                    width: list.width; height: 28; color: "transparent"
                    Rectangle {
                        id: box
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16; height: 16; radius: 3
                        color: root.pChosen.indexOf(parent.modelData) >= 0 ? "#FF2F80ED" : "transparent"
                        border.color: "#FF9AA4B2"
                        Text { anchors.centerIn: parent; visible: root.pChosen.indexOf(parent.parent.modelData) >= 0; text: "✓"; color: "white"; font.pixelSize: 11 }
                    }
                    Text { anchors.left: box.right; anchors.leftMargin: 8; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData; color: "white"; font.pixelSize: 13 }
                    MouseArea { anchors.fill: parent; onClicked: root.fToggle(parent.modelData) }
                }
            }
        }
        Row {
            spacing: 8
            Rectangle {
                objectName: "kmmExportCancel"
                width: 90; height: 28; radius: 4; color: "#FF2B323C"; border.color: "#FF46505E"
                Text { anchors.centerIn: parent; text: qsTr("Cancel"); color: "white"; font.pixelSize: 12 }
                MouseArea { anchors.fill: parent; onClicked: root.destroy() }
            }
            Rectangle {
                objectName: "kmmExportButton"
                width: 90; height: 28; radius: 4; color: "#FF2F80ED"
                opacity: root.pChosen.length > 0 ? 1 : 0.45
                Text { anchors.centerIn: parent; text: qsTr("Export"); color: "white"; font.pixelSize: 12 }
                MouseArea { anchors.fill: parent; enabled: root.pChosen.length > 0; onClicked: saveDialog.open() }
            }
        }
    }
    UiFileDialog {
        id: saveDialog
        objectName: "kmmExportFileDialog"
        title: qsTr("Save the schemes as")
        saveMode: true
        proposedName: root.pModel[1] + ".cfg"
        nameFilters: [qsTr("Cfg files (*.cfg)")]
        onAccepted: {
            kmmBackend.onSchemesExport(selectedFile, root.pChosen)
            root.destroy()
        }
    }
}
