// Month calendar with a selected date and a minimum date; a click on an allowed day emits dateSelected.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: root
    property date selectedDate: new Date()
    property date minimumDate: new Date(1970, 0, 1)
    property int month: selectedDate.getMonth()
    property int year: selectedDate.getFullYear()
    signal dateSelected(date date)

    function fDayValue(d) { return new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime() }
    function fShift(months) {
        var m = month + months
        year += Math.floor(m / 12)
        month = (m % 12 + 12) % 12
    }

    implicitWidth: 260
    implicitHeight: layout.implicitHeight + 24
    radius: 8
    color: UiTheme.colors.primary80
    border.color: UiTheme.colors.primary60

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            UiImageButton {
                asset: "LeftArrow"
                pToolTipText: qsTr("Previous month")
                onClicked: root.fShift(-1)
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: new Date(root.year, root.month, 1).toLocaleDateString(Qt.locale(), "MMMM yyyy")
                font: UiTheme.fonts.titleSmall
                color: UiTheme.colors.primary10
            }
            UiImageButton {
                asset: "RightArrow"
                pToolTipText: qsTr("Next month")
                onClicked: root.fShift(1)
            }
        }
        DayOfWeekRow {
            Layout.fillWidth: true
            delegate: Text {
                text: shortName
                font: UiTheme.fonts.bodySmall
                color: UiTheme.colors.primary30
                horizontalAlignment: Text.AlignHCenter
            }
        }
        MonthGrid {
            id: grid
            Layout.fillWidth: true
            month: root.month
            year: root.year
            delegate: Rectangle {
                required property var model
                readonly property bool allowed: root.fDayValue(model.date) >= root.fDayValue(root.minimumDate)
                readonly property bool selected: root.fDayValue(model.date) === root.fDayValue(root.selectedDate)
                implicitWidth: 30
                implicitHeight: 28
                radius: 4
                color: selected ? UiTheme.colors.accentNormal : dayArea.containsMouse && allowed
                                ? UiTheme.colors.primary60 : "transparent"
                opacity: model.month === root.month ? 1 : 0.4
                Text {
                    anchors.centerIn: parent
                    text: parent.model.day
                    font: UiTheme.fonts.bodyMedium
                    color: parent.allowed ? UiTheme.colors.primary10 : UiTheme.colors.primary40
                }
                MouseArea {
                    id: dayArea
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: parent.allowed
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        root.selectedDate = parent.model.date
                        root.dateSelected(parent.model.date)
                    }
                }
            }
        }
    }
}
