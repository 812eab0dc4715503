// A read-only field that shows a text and an image with its tooltip; clicking it emits clicked.
import QtQuick
import UiToolTipControl 1.0
import QtQuick.Controls

Item {
    id: root
    property string text: ""
    property string asset: ""
    property string extn: ".svg"
    property string pToolTipText: ""
    property QtObject pSize: UiTheme.textFields.sizes.medium
    property QtObject pColor: UiTheme.textFields.colors.accent
    readonly property QtObject pState: area.containsMouse ? pColor.hover : pColor.normal
    signal clicked()

    implicitWidth: 200
    implicitHeight: pSize.height
    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.pState.background
        border.width: root.pState.border.a > 0 ? 1 : 0
        border.color: root.pState.border
    }
    UiText {
        anchors.left: parent.left
        anchors.right: image.left
        anchors.leftMargin: root.pSize.horizontalPadding
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: root.pSize.font
        color: root.pState.textColor
    }
    UiImage {
        id: image
        anchors.right: parent.right
        anchors.rightMargin: root.pSize.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        asset: root.asset
        extn: root.extn
        pColor: root.extn === ".svg" ? UiTheme.colors.primary20 : "transparent"
        enabled: true
        HoverHandler { id: imageHover }
        UiToolTip.visible: imageHover.hovered && root.pToolTipText !== ""
        UiToolTip.text: root.pToolTipText
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
