// Import of the files whose name a macro already has (replace it, or import under a new name) and a
// list of the files that could not be read. Import adds the ticked files; closing clears the lists.
import QtQuick
import QtQuick.Controls
import QtQuick.Window

Window {
    id: root
    objectName: "mnsImportWindow"
    readonly property var pBackend: typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend : null
    readonly property var pRename: pBackend ? pBackend.pRenameImportMacroModel : null
    readonly property var pInvalid: pBackend ? pBackend.pInValidImportMacroModel : null
    property int pSelected: pBackend ? pBackend.selectedImportMacroCount() : 0
    // Rows of the rename list whose new name is refused, by row.
    property var pErrors: ({})
    readonly property bool pHasError: Object.keys(pErrors).length > 0
    readonly property var pMessages: ({ 1: qsTr("Name cannot be empty"), 2: qsTr("A macro with same name already exists"),
                                        4: qsTr("Macro name cannot contain following characters") + " \\ / | ? * < > : \"",
                                        10: qsTr("This is a reserved file name"), 13: qsTr("A folder with same name already exists") })
    property bool pImported: false

    title: qsTr("Import macros")
    width: 560; height: 500
    flags: Qt.Dialog
    color: UiTheme.colors.primary80

    // After every change of a row: the count and the new names of all ticked rows set to Rename.
    function fRevalidate() {
        if (!pBackend)
            return
        pSelected = pBackend.selectedImportMacroCount()
        var errors = {}
        for (var i = 0; pRename && i < pRename.rowCount(); ++i) {
            var idx = pRename.index(i, 0)
            if (!pRename.data(idx, 2) || !pRename.data(idx, 3))
                continue
            var code = pBackend.validateImportMacroName(pRename.data(idx, 4))
            if (code !== 0)
                errors[i] = pMessages[code] || ""
        }
        pErrors = errors
    }
    function fImport() {
        pImported = true
        pBackend.importMacros()
        root.close()
    }
    onClosing: if (pBackend) pBackend.clearImportMacroModels()

    Column {
        anchors.fill: parent; anchors.margins: 16
        spacing: 8
        UiText { text: root.title; font: UiTheme.fonts.titleSmall }
        UiText {
            visible: renameList.count > 0
            text: qsTr("These macros already exist. Replace them or import them under a new name.")
            width: parent.width; wrapMode: Text.WordWrap
            color: UiTheme.colors.primary30
        }
        ListView {
            id: renameList
            objectName: "importRenameList"
            width: parent.width
            height: Math.min(contentHeight, root.height - 200 - (invalidList.count > 0 ? 120 : 0))
            clip: true
            model: root.pRename
            delegate: Rectangle {
                objectName: "importRenameRow" + index
                width: ListView.view.width; height: 74; radius: 4
                color: UiTheme.colors.primary90
                Column {
                    anchors.fill: parent; anchors.margins: 6; spacing: 4
                    Row {
                        spacing: 8
                        UiCheckBox {
                            objectName: "importCheck"
                            text: name
                            checked: isChecked
                            onClicked: { isChecked = checked; root.fRevalidate() }
                        }
                        UiRadioButton {
                            objectName: "importReplace"
                            text: qsTr("Replace")
                            checked: !isRename
                            enabled: isChecked
                            onClicked: { isRename = false; root.fRevalidate() }
                        }
                        UiRadioButton {
                            objectName: "importRenameChoice"
                            text: qsTr("Rename")
                            checked: isRename
                            enabled: isChecked
                            onClicked: { isRename = true; root.fRevalidate() }
                        }
                    }
                    Row {
                        spacing: 8
                        visible: isRename
                        UiTextField {
                            objectName: "importNewName"
                            width: 240
                            text: newName
                            enabled: isChecked
                            pValidationState: root.pErrors[index] !== undefined ? UiTextField.Validation.Error : UiTextField.Validation.Valid
                            onTextEdited: { newName = text; root.fRevalidate() }
                        }
                        UiText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.pErrors[index] !== undefined ? root.pErrors[index] : ""
                            color: UiTheme.colors.dangerNormal; font: UiTheme.fonts.bodySmall
                            width: 250; wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
        UiText {
            visible: invalidList.count > 0
            text: qsTr("These files are no macros and are not imported:")
            color: UiTheme.colors.primary30
        }
        ListView {
            id: invalidList
            objectName: "importInvalidList"
            width: parent.width; height: Math.min(contentHeight, 110)
            clip: true
            model: root.pInvalid
            delegate: UiText { text: name + "  (" + filePath + ")"; color: UiTheme.colors.dangerNormal; elide: Text.ElideMiddle; width: ListView.view.width; height: 24 }
        }
        Row {
            spacing: 8
            UiButton {
                objectName: "importButton"
                text: qsTr("Import")
                enabled: root.pSelected > 0 && !root.pHasError
                onClicked: root.fImport()
            }
            UiButton { text: qsTr("Cancel"); pColor: UiTheme.buttons.colors.secondary; onClicked: root.close() }
        }
    }
}
