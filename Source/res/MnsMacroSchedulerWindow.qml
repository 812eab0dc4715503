// The macro scheduler: this instance's schedules in order of their next run (rows whose next run has
// passed are dimmed), with an editor that creates or changes a schedule from a local date and time
// and an optional repeat interval, and a delete per row.
import QtQuick
import QtQuick.Controls
import QtQuick.Window

Window {
    id: root
    objectName: "mnsSchedulerWindow"
    readonly property var pBackend: typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend : null
    readonly property var pList: pBackend ? pBackend.pMacroScheduleListModel : null
    readonly property var pProxy: pBackend ? pBackend.pMacroProxyScheduleListModel : null
    property var pMacroNames: pBackend && pBackend.pMacroViewModel ? pBackend.pMacroViewModel.macrosAvailableForSchedule() : []
    // The wall clock, refreshed so that rows dim once past.
    property double pNow: Date.now()
    // The schedule being edited: -1 none, 0 a new one, else its id (ids may be 0: pEditing tells).
    property bool pEditing: false
    property int pEditId: -1
    property bool pEditIsNew: true
    property int pPendingDelete: -1
    property bool pConfirmDelete: typeof uiBackend !== "undefined" && uiBackend
                                  ? uiBackend.confGetBoolDefaultWhenEmpty("tvx.show_schedule_macro_delete_warning", true) : false

    title: qsTr("Macro scheduler")
    width: 640; height: 560
    flags: Qt.Dialog
    color: UiTheme.colors.primary80

    Component.onCompleted: if (pBackend) pBackend.onMacroSchedulerWindowOpen()
    // Its own close control: a bare X server draws no frame around it.
    Shortcut { sequence: "Esc"; onActivated: root.close() }
    UiImageButton {
        objectName: "schedulerCloseButton"
        z: 1
        anchors.right: parent.right; anchors.rightMargin: 8
        anchors.top: parent.top; anchors.topMargin: 12
        asset: "Close"; pToolTipText: qsTr("Close")
        onClicked: root.close()
    }
    Timer { interval: 1000; running: root.visible; repeat: true; onTriggered: root.pNow = Date.now() }

    // The list was read again: the macros a schedule may name now.
    function fRepoint(rowOf) {
        var chosen = macroBox.currentText
        pMacroNames = pBackend && pBackend.pMacroViewModel ? pBackend.pMacroViewModel.macrosAvailableForSchedule() : []
        macroBox.currentIndex = Math.max(0, pMacroNames.indexOf(chosen))
    }
    function fTwo(n) { return (n < 10 ? "0" : "") + n }
    function fLocalText(ms) {
        var d = new Date(ms)
        return d.getFullYear() + "-" + fTwo(d.getMonth() + 1) + "-" + fTwo(d.getDate()) + " " + fTwo(d.getHours()) + ":" + fTwo(d.getMinutes()) + ":" + fTwo(d.getSeconds())
    }
    function fRepeatText(ms) {
        if (ms <= 0)
            return qsTr("Once")
        var s = Math.floor(ms / 1000)
        var parts = []
        var d = Math.floor(s / 86400), h = Math.floor(s % 86400 / 3600), m = Math.floor(s % 3600 / 60), sec = s % 60
        if (d) parts.push(qsTr("%1 d").arg(d))
        if (h) parts.push(qsTr("%1 h").arg(h))
        if (m) parts.push(qsTr("%1 min").arg(m))
        if (sec) parts.push(qsTr("%1 s").arg(sec))
        return qsTr("Every %1").arg(parts.join(" "))
    }
    // Opens the editor for a new schedule (`id` < 0 and isNew) or the row's.
    function fEdit(isNew, id, name, startMs, repeatMs) {
        pEditIsNew = isNew
        pEditId = id
        var d = new Date(startMs)
        macroBox.currentIndex = Math.max(0, pMacroNames.indexOf(name))
        yearBox.pValue = d.getFullYear(); monthBox.pValue = d.getMonth() + 1; dayBox.pValue = d.getDate()
        hourBox.pValue = d.getHours(); minuteBox.pValue = d.getMinutes(); secondBox.pValue = d.getSeconds()
        var s = Math.floor(repeatMs / 1000)
        repeatCheck.checked = repeatMs > 0
        daysBox.pValue = Math.floor(s / 86400); hoursBox.pValue = Math.floor(s % 86400 / 3600)
        minutesBox.pValue = Math.floor(s % 3600 / 60); secondsBox.pValue = s % 60
        pEditing = true
    }
    function fSave() {
        var start = pBackend.getMSecsFromEpochUTC(yearBox.pValue, monthBox.pValue, dayBox.pValue, hourBox.pValue, minuteBox.pValue, secondBox.pValue)
        var repeat = repeatCheck.checked ? (((daysBox.pValue * 24 + hoursBox.pValue) * 60 + minutesBox.pValue) * 60 + secondsBox.pValue) * 1000 : 0
        if (pEditIsNew) {
            pBackend.initializeScheduleMacro()
            pBackend.pMacroScheduleListModel.createScheduleMacro(macroBox.currentText, start, repeat)
        } else if (pList) {
            pList.updateScheduleMacro(pEditId, start, repeat)
        }
        pEditing = false
    }
    function fDelete(id) {
        if (pConfirmDelete && pPendingDelete !== id) { pPendingDelete = id; return }
        pPendingDelete = -1
        if (pList)
            pList.removeScheduleMacro(id)
    }

    Column {
        anchors.fill: parent; anchors.margins: 16
        spacing: 10
        Row {
            spacing: 8
            UiText { anchors.verticalCenter: parent.verticalCenter; text: root.title; font: UiTheme.fonts.titleSmall }
            UiButton {
                objectName: "scheduleAddButton"
                text: qsTr("New schedule")
                asset: "Plus"
                enabled: root.pMacroNames.length > 0
                onClicked: root.fEdit(true, -1, "", Date.now() + 5 * 60000, 0)
            }
        }
        Rectangle {
            width: parent.width; height: root.pEditing ? parent.height - 290 : parent.height - 50
            radius: 6
            color: UiTheme.colors.primary90
            UiText {
                anchors.centerIn: parent
                visible: list.count === 0
                text: qsTr("No schedules. Add one to play a macro at a set time.")
                color: UiTheme.colors.primary30
            }
            ListView {
                id: list
                objectName: "scheduleList"
                anchors.fill: parent; anchors.margins: 4
                clip: true
                model: root.pProxy
                delegate: Rectangle {
                    objectName: "scheduleRow" + index
                    readonly property bool pPast: mSecsFromEpochUTCNextPlayTime <= root.pNow
                    width: ListView.view.width; height: 48; radius: 4
                    color: isNew ? UiTheme.colors.primary70 : (rowArea.containsMouse ? UiTheme.colors.primary80 : "transparent")
                    opacity: pPast ? 0.45 : 1
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent; hoverEnabled: true
                        onEntered: if (isNew) isNew = false
                    }
                    Column {
                        anchors.left: parent.left; anchors.leftMargin: 10; anchors.verticalCenter: parent.verticalCenter
                        UiText { objectName: "scheduleMacroName"; text: macroName; font: UiTheme.fonts.bodyLarge }
                        UiText {
                            text: root.fLocalText(mSecsFromEpochUTCNextPlayTime) + "  ·  " + root.fRepeatText(mSecsRepeatTime)
                            color: UiTheme.colors.primary30; font: UiTheme.fonts.bodySmall
                        }
                    }
                    Row {
                        anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        UiText {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.pPendingDelete === scheduleMacroId
                            text: qsTr("Delete this schedule?")
                            color: UiTheme.colors.dangerNormal; font: UiTheme.fonts.bodySmall
                        }
                        UiImageButton {
                            objectName: "scheduleEditButton"
                            asset: "Settings"; pToolTipText: qsTr("Edit")
                            onClicked: root.fEdit(false, scheduleMacroId, macroName, mSecsFromEpochUTCStartTime, mSecsRepeatTime)
                        }
                        UiImageButton {
                            objectName: "scheduleDeleteButton"
                            asset: "Delete"; pToolTipText: qsTr("Delete")
                            onClicked: root.fDelete(scheduleMacroId)
                        }
                    }
                }
            }
        }
        // The editor of one schedule.
        Column {
            objectName: "scheduleEditor"
            visible: root.pEditing
            spacing: 8
            Row {
                spacing: 8
                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Macro"); width: 70 }
                UiComboBox { id: macroBox; objectName: "scheduleMacroBox"; width: 260; model: root.pMacroNames; enabled: root.pEditIsNew }
            }
            Row {
                spacing: 6
                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Date"); width: 70 }
                // A year, not a number: no group separator.
                UiSpinBox {
                    id: yearBox; width: 110; pDecimals: 0; pFrom: 1970; pTo: 2100; pStep: 1
                    textFromValue: function (value) { return String(value) }
                    valueFromText: function (text) { return parseInt(text) }
                }
                UiSpinBox { id: monthBox; width: 84; pDecimals: 0; pFrom: 1; pTo: 12; pStep: 1 }
                UiSpinBox { id: dayBox; width: 84; pDecimals: 0; pFrom: 1; pTo: 31; pStep: 1 }
            }
            Row {
                spacing: 6
                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Time"); width: 70 }
                UiSpinBox { id: hourBox; width: 84; pDecimals: 0; pFrom: 0; pTo: 23; pStep: 1 }
                UiSpinBox { id: minuteBox; width: 84; pDecimals: 0; pFrom: 0; pTo: 59; pStep: 1 }
                UiSpinBox { id: secondBox; width: 84; pDecimals: 0; pFrom: 0; pTo: 59; pStep: 1 }
            }
            Row {
                spacing: 6
                UiCheckBox { id: repeatCheck; objectName: "scheduleRepeatCheck"; text: qsTr("Repeat every"); width: 120 }
                UiSpinBox { id: daysBox; enabled: repeatCheck.checked; width: 84; pDecimals: 0; pFrom: 0; pTo: 365; pStep: 1 }
                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("d") }
                UiSpinBox { id: hoursBox; enabled: repeatCheck.checked; width: 84; pDecimals: 0; pFrom: 0; pTo: 23; pStep: 1 }
                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("h") }
                UiSpinBox { id: minutesBox; enabled: repeatCheck.checked; width: 84; pDecimals: 0; pFrom: 0; pTo: 59; pStep: 1 }
                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("min") }
                UiSpinBox { id: secondsBox; enabled: repeatCheck.checked; width: 84; pDecimals: 0; pFrom: 0; pTo: 59; pStep: 1 }
                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("s") }
            }
            Row {
                spacing: 8
                UiButton { objectName: "scheduleSaveButton"; text: root.pEditIsNew ? qsTr("Schedule") : qsTr("Save"); onClicked: root.fSave() }
                UiButton { text: qsTr("Cancel"); pColor: UiTheme.buttons.colors.secondary; onClicked: root.pEditing = false }
            }
        }
    }
}
