// Export: a tick per macro, then the folder that receives one "<name>.json" per macro.
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import UiFolderDialog 1.0

Window {
    id: root
    objectName: "mnsExportWindow"
    readonly property var pBackend: typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend : null
    property var pNames: pBackend ? pBackend.getMacrosListModel() : []
    property var pChosen: []

    title: qsTr("Export macros")
    width: 380; height: 460
    flags: Qt.Dialog
    color: UiTheme.colors.primary80

    // The list was read again: its names now, the ticks of those still there.
    function fRepoint(rowOf) {
        pNames = pBackend ? pBackend.getMacrosListModel() : []
        pChosen = pChosen.filter(function (n) { return pNames.indexOf(n) >= 0 })
    }
    function fToggle(name) {
        var list = pChosen.slice()
        var i = list.indexOf(name)
        if (i >= 0)
            list.splice(i, 1)
        else
            list.push(name)
        pChosen = list
    }
    function fExport(folder) {
        // In the list's order, whatever the order of the ticks.
        var names = pNames.filter(function (n) { return pChosen.indexOf(n) >= 0 })
        pBackend.onMacroExport(folder, names)
        root.close()
    }

    Column {
        anchors.fill: parent; anchors.margins: 16
        spacing: 10
        Row {
            spacing: 8
            width: parent.width
            UiText { anchors.verticalCenter: parent.verticalCenter; text: root.title; font: UiTheme.fonts.titleSmall; width: parent.width - 120 }
            UiCheckBox {
                objectName: "exportAllCheck"
                text: qsTr("All")
                checked: root.pNames.length > 0 && root.pChosen.length === root.pNames.length
                onClicked: root.pChosen = checked ? root.pNames.slice() : []
            }
        }
        Rectangle {
            width: parent.width; height: parent.height - 100; radius: 6
            color: UiTheme.colors.primary90
            UiText { anchors.centerIn: parent; visible: root.pNames.length === 0; text: qsTr("No macros to export"); color: UiTheme.colors.primary30 }
            ListView {
                objectName: "exportList"
                anchors.fill: parent; anchors.margins: 6
                clip: true
                model: root.pNames
                delegate: UiCheckBox {
                    objectName: "exportRow" + index
                    height: 32
                    text: modelData
                    checked: root.pChosen.indexOf(modelData) >= 0
                    onClicked: root.fToggle(modelData)
                }
            }
        }
        Row {
            spacing: 8
            UiButton {
                objectName: "exportButton"
                text: qsTr("Export")
                enabled: root.pChosen.length > 0
                onClicked: folderDialog.open()
            }
            UiButton { text: qsTr("Cancel"); pColor: UiTheme.buttons.colors.secondary; onClicked: root.close() }
        }
    }
    UiFolderDialog {
        id: folderDialog
        objectName: "exportFolderDialog"
        title: qsTr("Export the macros to")
        onAccepted: root.fExport(currentFolder)
    }
}
