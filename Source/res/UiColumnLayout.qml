// A rectangle with padding, spacing and a mouse area that lays out its children in a column.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root
    default property alias content: layout.data
    property int leftPadding: 0
    property int rightPadding: 0
    property int topPadding: 0
    property int bottomPadding: 0
    property alias spacing: layout.spacing
    property alias mouseArea: area
    property alias hovered: area.containsMouse
    signal clicked()

    color: "transparent"
    implicitWidth: layout.implicitWidth + leftPadding + rightPadding
    implicitHeight: layout.implicitHeight + topPadding + bottomPadding

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding
        spacing: 0
    }
}
