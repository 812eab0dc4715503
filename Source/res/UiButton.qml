// Themed push button: pSize from UiTheme.buttons.sizes, pColor from UiTheme.buttons.colors.
import QtQuick
import UiToolTipControl 1.0
import QtQuick.Controls

AbstractButton {
    id: root
    property QtObject pSize: UiTheme.buttons.sizes.medium
    property QtObject pColor: UiTheme.buttons.colors.accent
    property string asset: ""
    property string extn: ".svg"
    property bool pImageAfterText: false
    property string pSubText: ""
    readonly property QtObject pState: !enabled || !(hovered || pressed) ? pColor.normal
                                     : pressed ? pColor.click : pColor.hover
    readonly property bool pTextCut: label.truncated

    implicitHeight: pSize.height
    // From the natural sizes only, so that a narrower width cuts the label instead of looping.
    readonly property real pIconRoom: asset !== "" ? pSize.iconWidth + pSize.spacing : 0
    implicitWidth: 2 * pSize.horizontalPadding + pIconRoom + Math.max(label.implicitWidth, subLabel.implicitWidth)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5
    font: pSize.textFont
    Accessible.name: text

    background: Rectangle {
        radius: root.pSize.radius
        color: root.pState.background
        border.width: root.pState.borderColor.a > 0 ? 1 : 0
        border.color: root.pState.borderColor
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: root.pSize.radius + 3
            color: "transparent"
            border.width: 2
            border.color: UiTheme.colors.accentHover
            visible: root.visualFocus
        }
    }

    contentItem: Item {
        implicitWidth: contentRow.implicitWidth
        implicitHeight: contentRow.implicitHeight
        Row {
            id: contentRow
            readonly property real textRoom: Math.max(0, root.width - 2 * root.pSize.horizontalPadding - root.pIconRoom)
            anchors.centerIn: parent
            spacing: icon.visible ? root.pSize.spacing : 0
            layoutDirection: root.pImageAfterText ? Qt.RightToLeft : Qt.LeftToRight
            UiImage {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: root.asset !== ""
                asset: root.asset
                extn: root.extn
                pImageWidth: visible ? root.pSize.iconWidth : 0
                pImageHeight: root.pSize.iconHeight
                pColor: root.extn === ".svg" ? root.pState.textColor : "transparent"
                enabled: true
                opacity: 1
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    id: label
                    width: Math.min(implicitWidth, contentRow.textRoom)
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.text
                    font: root.pSize.textFont
                    color: root.pState.textColor
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    id: subLabel
                    width: Math.min(implicitWidth, contentRow.textRoom)
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.pSubText !== ""
                    text: root.pSubText
                    font: root.pSize.subTextFont
                    color: root.pState.subTextColor
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    UiToolTip.visible: hovered && label.truncated
    UiToolTip.text: text
}
