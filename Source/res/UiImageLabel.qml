// An icon with a label, hover colours and an optional red dot.
import QtQuick

Item {
    id: root
    property string asset: ""
    property string extn: ".svg"
    property string text: ""
    property real pImageWidth: 16
    property real pImageHeight: 16
    property font font: UiTheme.fonts.bodyMedium
    property bool pShowDot: false
    property color pColor: UiTheme.colors.primary20
    property color pHoverColor: UiTheme.colors.primary10
    readonly property bool hovered: area.containsMouse
    signal clicked()

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(pImageHeight, label.implicitHeight)
    opacity: enabled ? 1 : 0.5

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Item {
            width: root.pImageWidth
            height: root.pImageHeight
            anchors.verticalCenter: parent.verticalCenter
            UiImage {
                anchors.fill: parent
                asset: root.asset
                extn: root.extn
                pImageWidth: root.pImageWidth
                pImageHeight: root.pImageHeight
                pColor: root.extn === ".svg" ? (root.hovered ? root.pHoverColor : root.pColor) : "transparent"
                enabled: true
            }
            Rectangle {
                visible: root.pShowDot
                width: 6; height: 6; radius: 3
                color: UiTheme.colors.dangerNormal
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: -2
                anchors.topMargin: -2
            }
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: root.hovered ? root.pHoverColor : root.pColor
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
