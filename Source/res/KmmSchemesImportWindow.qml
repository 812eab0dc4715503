// The schemes of a picked key-map file: a tick per scheme, and a new name where
// the editor's key map has that name already.
import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "kmmImportWindow"
    flags: Qt.Tool | Qt.FramelessWindowHint
    width: 360; height: Math.min(520, 130 + list.height)
    color: "#FF1B2027"
    title: qsTr("Import schemes")
    property var pEditor: null
    Component.onDestruction: if (pEditor) pEditor.fForgetChild(root)
    property var pChosen: []
    x: transientParent ? transientParent.x + (transientParent.width - width) / 2 : 100
    y: transientParent ? transientParent.y + 80 : 100

    function fToggle(row) {
        var list = pChosen.slice()
        var i = list.indexOf(row)
        if (i >= 0)
            list.splice(i, 1)
        else
            list.push(row)
        pChosen = list
    }

    Rectangle { anchors.fill: parent; color: "transparent"; border.color: "#FF46505E" }
    Column {
        anchors.fill: parent; anchors.margins: 12; spacing: 8
        Text { text: qsTr("Import schemes"); color: "white"; font.pixelSize: 15; font.bold: true }
        Column {
            id: list
            width: parent.width; spacing: 4
            Repeater {
                model: kmmImportSchemesModel
                Column {
                    id: row
                    required property int index
                    required property string displayName
                    required property string updatedName
                    required property bool isRenameRequired
                    required property bool isUpdatedNameValid
                    required property var model
                    objectName: "kmmImportRow"
                    width: list.width; spacing: 2
                    Item {
                        width: parent.width; height: 26
                        Rectangle {
                            id: box
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16; height: 16; radius: 3
                            color: root.pChosen.indexOf(row.index) >= 0 ? "#FF2F80ED" : "transparent"
                            border.color: "#FF9AA4B2"
                            Text { anchors.centerIn: parent; visible: root.pChosen.indexOf(row.index) >= 0; text: "✓"; color: "white"; font.pixelSize: 11 }
                        }
                        Text { anchors.left: box.right; anchors.leftMargin: 8; anchors.verticalCenter: parent.verticalCenter; text: row.displayName; color: "white"; font.pixelSize: 13 }
                        MouseArea { anchors.fill: parent; onClicked: root.fToggle(row.index) }
                    }
                    Rectangle {
                        visible: row.isRenameRequired
                        x: 24; width: parent.width - 24; height: 26; radius: 4
                        color: "white"; border.color: row.isUpdatedNameValid ? "#FF9AA4B2" : "#FFE5484D"
                        TextInput {
                            objectName: "kmmImportNewName"
                            anchors.fill: parent; anchors.margins: 6
                            text: row.updatedName; font.pixelSize: 12; clip: true
                            onTextEdited: { row.model.updatedName = text; row.model.isUpdatedNameValid = text.trim() !== "" }
                        }
                    }
                    Text {
                        x: 24
                        visible: row.isRenameRequired
                        text: row.isUpdatedNameValid ? qsTr("A scheme of this name exists: import it as") : qsTr("This name is taken or empty")
                        color: row.isUpdatedNameValid ? "#FF9AA4B2" : "#FFE5484D"; font.pixelSize: 10
                    }
                }
            }
        }
        Row {
            spacing: 8
            Rectangle {
                width: 90; height: 28; radius: 4; color: "#FF2B323C"; border.color: "#FF46505E"
                Text { anchors.centerIn: parent; text: qsTr("Cancel"); color: "white"; font.pixelSize: 12 }
                MouseArea { anchors.fill: parent; onClicked: root.destroy() }
            }
            Rectangle {
                objectName: "kmmImportButton"
                width: 90; height: 28; radius: 4; color: "#FF2F80ED"
                opacity: root.pChosen.length > 0 ? 1 : 0.45
                Text { anchors.centerIn: parent; text: qsTr("Import"); color: "white"; font.pixelSize: 12 }
                MouseArea {
                    anchors.fill: parent; enabled: root.pChosen.length > 0
                    onClicked: {
                        var rows = root.pChosen.slice().sort(function (a, b) { return a - b })
                        if (kmmBackend.onImportClick(rows))
                            root.destroy()
                    }
                }
            }
        }
    }
}
