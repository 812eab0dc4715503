// The merge window: the steps of a merged macro (the macros each step runs, its loops, pauses and speed).
// A new merged macro is created with "Merge"; an existing one is stored with "Update", reverted with
// "Cancel" and flattened into a plain macro with "Unify". The step list is the macro's own (edited in place).
import QtQuick
import QtQuick.Controls
import QtQuick.Window

Window {
    id: root
    objectName: "mnsMergeWindow"
    // The merged macro's row in the macro list, -1 for a new one.
    property int pIndex: -1
    readonly property var pBackend: typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend : null
    readonly property var pMacros: pBackend ? pBackend.pMacroViewModel : null
    // Taken once: the steps being edited stay when the macro's row moves.
    property var pList: null
    property string pName: ""
    Component.onCompleted: {
        pList = pBackend ? pBackend.getMergeConfigrationListModel(pIndex) : null
        pName = pIndex >= 0 && pMacros ? pMacros.getMacroSettings(pIndex).name : (pBackend ? pBackend.getNewMacroName() : "")
    }
    // The list changed: the macro's row now and the macros a step may run now. The window closes when
    // the macro is gone or no longer merged (a part of it was deleted, which flattened it): its steps
    // stored now would run a macro that is no more.
    function fRepoint(rowOf) {
        if (pDone)
            return
        if (pIndex >= 0) {
            var row = rowOf(pName)
            if (row < 0 || !pMacros.data(pMacros.index(row, 0), 14)) {
                pDone = true
                finished()
                root.close()
                return
            }
            pIndex = row
        }
        pAllowed = pMacros ? pMacros.allowedMergeConfigrations(pIndex) : []
    }
    property var pAllowed: pMacros ? pMacros.allowedMergeConfigrations(pIndex) : []
    property bool pConfirmUnify: false
    // The step being dragged by its handle, -1 for none.
    property int pDragRow: -1
    // y in the step list's content: the dragged step passes each neighbour on the way there.
    function fStepDrag(contentY) {
        if (pDragRow < 0 || !pList)
            return
        var target = steps.indexAt(10, contentY)
        while (target >= 0 && target !== pDragRow) {
            var next = pDragRow + (target > pDragRow ? 1 : -1)
            pList.moveMergeConfigration(pDragRow, next)
            pDragRow = next
        }
        steps.forceLayout()
    }
    property string pError: ""
    readonly property var pMessages: ({ 1: qsTr("Name cannot be empty"), 2: qsTr("A macro with same name already exists"),
                                        4: qsTr("Macro name cannot contain following characters") + " \\ / | ? * < > : \"",
                                        10: qsTr("This is a reserved file name"), 13: qsTr("A folder with same name already exists") })
    signal finished()

    title: pIndex >= 0 ? qsTr("Edit merged macro") : qsTr("Merge macros")
    // Wide enough for a step's four spin boxes to show "3600" between their buttons.
    width: 960; height: 520
    flags: Qt.Dialog
    color: UiTheme.colors.primary80

    property bool pDone: false
    function fClose() { pDone = true; finished(); root.close() }
    // Closed by its frame: as Cancel.
    onClosing: if (!pDone) { pDone = true; if (pIndex >= 0 && pBackend) pBackend.resetMergeConfigrations(pName); finished() }
    function fMerge() {
        var name = nameField.text.trim()
        var code = pBackend.isMacroNameValid(name, -1)
        if (code !== 0) { pError = pMessages[code] || ""; return }
        var settings = pMacros.getMacroSettings(-1)
        pBackend.createMergeMacro(name, pList, settings)
        fClose()
    }

    Column {
        anchors.fill: parent; anchors.margins: 16
        spacing: 10
        Row {
            spacing: 10
            UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Name"); font: UiTheme.fonts.bodyLarge }
            UiTextField {
                id: nameField
                objectName: "mergeNameField"
                width: 280
                text: root.pName
                readOnly: root.pIndex >= 0
                onTextEdited: root.pError = ""
            }
            UiText { anchors.verticalCenter: parent.verticalCenter; objectName: "mergeError"; text: root.pError; color: UiTheme.colors.dangerNormal; font: UiTheme.fonts.bodySmall }
        }
        Row {
            spacing: 12
            height: parent.height - 110
            // The macros a step may run: the window never offers one that would run itself.
            Rectangle {
                width: 170; height: parent.height; radius: 6
                color: UiTheme.colors.primary90
                ListView {
                    id: available
                    objectName: "mergeAvailableList"
                    anchors.fill: parent; anchors.margins: 4
                    clip: true
                    model: root.pAllowed
                    delegate: Item {
                        objectName: "mergeAvailable" + index
                        width: ListView.view.width; height: 32
                        UiText { anchors.left: parent.left; anchors.leftMargin: 6; anchors.verticalCenter: parent.verticalCenter; text: modelData; elide: Text.ElideRight; width: parent.width - 40 }
                        UiImageButton {
                            objectName: "mergeAddButton"
                            anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                            asset: "Plus"; pToolTipText: qsTr("Add")
                            onClicked: if (root.pList) root.pList.addMergeConfigration(modelData)
                        }
                    }
                }
            }
            Rectangle {
                width: root.width - 32 - 170 - 12; height: parent.height; radius: 6
                color: UiTheme.colors.primary90
                UiText {
                    anchors.centerIn: parent
                    visible: steps.count === 0
                    text: qsTr("Add the macros to run, in order")
                    color: UiTheme.colors.primary30
                }
                ListView {
                    id: steps
                    objectName: "mergeStepList"
                    anchors.fill: parent; anchors.margins: 4
                    clip: true
                    spacing: 4
                    model: root.pList
                    interactive: root.pDragRow < 0
                    delegate: Rectangle {
                        id: step
                        objectName: "mergeStep" + index
                        width: ListView.view.width; height: 76; radius: 4
                        color: root.pDragRow === index ? UiTheme.colors.primary70 : UiTheme.colors.primary80
                        // The move handle: the step moves one place each time it passes a neighbour.
                        Item {
                            objectName: "mergeMoveHandle"
                            anchors.left: parent.left; anchors.top: parent.top; anchors.bottom: parent.bottom
                            width: 22
                            Column {
                                anchors.centerIn: parent
                                spacing: 3
                                Repeater {
                                    model: 3
                                    Rectangle { width: 10; height: 2; radius: 1; color: stepHandle.containsMouse || root.pDragRow === index ? UiTheme.colors.primary10 : UiTheme.colors.primary40 }
                                }
                            }
                            MouseArea {
                                id: stepHandle
                                anchors.fill: parent
                                hoverEnabled: true
                                preventStealing: true
                                cursorShape: Qt.SizeVerCursor
                                onPressed: root.pDragRow = index
                                onPositionChanged: function (mouse) {
                                    if (pressed)
                                        root.fStepDrag(mapToItem(steps.contentItem, mouse.x, mouse.y).y)
                                }
                                onReleased: root.pDragRow = -1
                                onCanceled: root.pDragRow = -1
                            }
                        }
                        Column {
                            anchors.fill: parent; anchors.margins: 6; anchors.leftMargin: 24; spacing: 4
                            Row {
                                spacing: 6
                                UiText { text: (index + 1) + "."; font: UiTheme.fonts.bodyMedium }
                                Repeater {
                                    model: macrosToRun
                                    UiText { text: display + (index < macrosToRun.rowCount() - 1 ? "," : ""); font: UiTheme.fonts.bodyMedium }
                                }
                            }
                            Row {
                                spacing: 6
                                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Loops"); font: UiTheme.fonts.bodySmall }
                                UiSpinBox { width: 116; pDecimals: 0; pFrom: 1; pTo: 9999; pStep: 1; pValue: loopIterations; onPValueChanged: if (pValue !== loopIterations) loopIterations = pValue }
                                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Interval (s)"); font: UiTheme.fonts.bodySmall }
                                UiSpinBox { width: 116; pDecimals: 0; pFrom: 0; pTo: 3600; pStep: 1; pValue: loopInterval; onPValueChanged: if (pValue !== loopInterval) loopInterval = pValue }
                                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Delay (s)"); font: UiTheme.fonts.bodySmall }
                                UiSpinBox { width: 116; pDecimals: 0; pFrom: 0; pTo: 3600; pStep: 1; pValue: delayNextScript; onPValueChanged: if (pValue !== delayNextScript) delayNextScript = pValue }
                                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Speed"); font: UiTheme.fonts.bodySmall }
                                UiSpinBox { width: 116; pDecimals: 1; pFrom: 0.1; pTo: 10; pStep: 0.1; pValue: acceleration; onPValueChanged: if (pValue !== acceleration) acceleration = pValue }
                            }
                        }
                        Row {
                            anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 4
                            spacing: 4
                            // Into the step above: both run as one step, with the loops and pauses reset.
                            UiButton {
                                objectName: "mergeGroupButton"
                                visible: index > 0
                                pSize: UiTheme.buttons.sizes.small
                                pColor: UiTheme.buttons.colors.secondary
                                text: qsTr("Group")
                                onClicked: root.pList.bindMergeConfigrations(index)
                            }
                            // One step per macro again.
                            UiButton {
                                objectName: "mergeSplitButton"
                                visible: macrosToRun.rowCount() > 1
                                pSize: UiTheme.buttons.sizes.small
                                pColor: UiTheme.buttons.colors.secondary
                                text: qsTr("Split")
                                onClicked: root.pList.unbindMergeConfigrations(index)
                            }
                            UiImageButton {
                                objectName: "mergeRemoveButton"
                                anchors.verticalCenter: parent.verticalCenter
                                asset: "Delete"; pToolTipText: qsTr("Remove")
                                onClicked: root.pList.removeMergeConfigration(index)
                            }
                        }
                    }
                }
            }
        }
        Row {
            spacing: 8
            UiButton {
                objectName: "mergeCreateButton"
                visible: root.pIndex < 0
                enabled: steps.count > 0
                text: qsTr("Merge")
                onClicked: root.fMerge()
            }
            UiButton {
                objectName: "mergeUpdateButton"
                visible: root.pIndex >= 0
                enabled: steps.count > 0
                text: qsTr("Update")
                onClicked: { root.pBackend.updateMergeConfigrations(root.pIndex, root.pList); root.fClose() }
            }
            UiButton {
                objectName: "mergeUnifyButton"
                visible: root.pIndex >= 0
                text: root.pConfirmUnify ? qsTr("Unify: sure?") : qsTr("Unify")
                pColor: UiTheme.buttons.colors.secondary
                onClicked: {
                    if (!root.pConfirmUnify) { root.pConfirmUnify = true; return }
                    root.pBackend.onMacroUnify(root.pName, false)
                    root.fClose()
                }
            }
            UiButton {
                objectName: "mergeCancelButton"
                text: qsTr("Cancel")
                pColor: UiTheme.buttons.colors.secondary
                onClicked: {
                    // The steps were edited in place: an existing merged macro goes back to its saved ones.
                    if (root.pIndex >= 0)
                        root.pBackend.resetMergeConfigrations(root.pName)
                    root.fClose()
                }
            }
        }
    }
}
