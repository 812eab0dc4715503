// Before the player closes: a short list of other games from the exit-promotion model.
// A row runs its promotion's action; "Close" closes the player, "Cancel" only this window.
import QtQuick
import QtQuick.Controls
import QtQuick.Window

Window {
    id: window
    objectName: "plrExitPromotionsWindow"
    // The exit-promotion model (plrBackend.pExitPromotionViewModel) and the instance's shown name.
    property var pModel: null
    property string pDisplayName: ""
    signal closePlayerClicked()

    title: "Tarvix Exit Window"
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.pCompositing ? "transparent" : UiTheme.dialogs.colors.accent.background
    width: card.width + 2 * container.pShadowMargin
    height: card.height + 2 * container.pShadowMargin

    // Centred on the player window, kept inside that window's screen.
    function fPlace() {
        var p = transientParent
        if (!p)
            return
        var s = p.screen
        var left = p.x + (p.width - width) / 2
        var top = p.y + (p.height - height) / 2
        if (s) {
            left = Math.max(s.virtualX, Math.min(left, s.virtualX + s.width - width))
            top = Math.max(s.virtualY, Math.min(top, s.virtualY + s.height - height))
        }
        x = Math.round(left)
        y = Math.round(top)
    }
    function fRowClicked(row) {
        if (pModel)
            pModel.perfomClickAction(row)
        window.close()
    }
    onVisibleChanged: if (visible) { fPlace(); card.forceActiveFocus() }

    UiShadowContainer {
        id: container
        anchors.fill: parent
        Rectangle {
            id: card
            width: 360
            height: column.implicitHeight + 32
            radius: 10
            color: UiTheme.dialogs.colors.accent.background
            border.color: UiTheme.dialogs.colors.accent.border
            focus: true
            Keys.onEscapePressed: window.close()

            Column {
                id: column
                x: 16; y: 16
                width: parent.width - 32
                spacing: 12
                Item {
                    width: parent.width
                    height: Math.max(header.implicitHeight, closeIcon.height)
                    Text {
                        id: header
                        objectName: "header"
                        anchors.left: parent.left; anchors.right: closeIcon.left; anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Close %1").arg(window.pDisplayName)
                        font: UiTheme.fonts.titleLarge
                        color: UiTheme.colors.primary10
                        elide: Text.ElideRight
                    }
                    UiImageButton {
                        id: closeIcon
                        objectName: "closeIcon"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "Close"
                        pToolTipText: qsTr("Close")
                        onClicked: window.close()
                    }
                }
                Text {
                    objectName: "titleText"
                    width: parent.width
                    text: window.pModel && window.pModel.pTitleString !== "" ? window.pModel.pTitleString
                          : qsTr("Would you like to try these popular games before you go?")
                    font: UiTheme.fonts.bodyMedium
                    color: UiTheme.colors.primary20
                    wrapMode: Text.Wrap
                }
                Column {
                    width: parent.width
                    Repeater {
                        model: window.pModel
                        Rectangle {
                            id: row
                            required property int index
                            required property string name
                            required property string description
                            required property string image
                            required property string action
                            objectName: "exitPromotionRow" + index
                            width: column.width
                            height: 56
                            radius: 6
                            color: rowArea.containsMouse ? UiTheme.colors.primary70 : "transparent"
                            Image {
                                id: icon
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: 40; height: 40
                                sourceSize: Qt.size(Math.ceil(40 * Screen.devicePixelRatio), Math.ceil(40 * Screen.devicePixelRatio))
                                fillMode: Image.PreserveAspectFit
                                source: row.image
                                smooth: true
                            }
                            Column {
                                anchors.left: icon.right; anchors.leftMargin: 12
                                anchors.right: arrow.left; anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                Text {
                                    width: parent.width
                                    text: row.name
                                    font: UiTheme.fonts.bodyMedium
                                    color: UiTheme.colors.primary10
                                    elide: Text.ElideRight
                                }
                                Text {
                                    width: parent.width
                                    text: row.description
                                    font: UiTheme.fonts.bodySmall
                                    color: UiTheme.colors.primary30
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }
                            }
                            UiImage {
                                id: arrow
                                anchors.right: parent.right; anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                asset: row.action === "UserBrowser" ? "LinkArrow" : "RightArrow"
                                pImageWidth: 16; pImageHeight: 16
                            }
                            MouseArea {
                                id: rowArea
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: window.fRowClicked(row.index)
                            }
                        }
                    }
                }
                Row {
                    anchors.right: parent.right
                    spacing: 12
                    UiButton {
                        objectName: "cancelButton"
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.secondary
                        text: qsTr("Cancel")
                        onClicked: window.close()
                    }
                    UiButton {
                        objectName: "closePlayerButton"
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.accent
                        text: qsTr("Close")
                        onClicked: {
                            window.close()
                            window.closePlayerClicked()
                        }
                    }
                }
            }
        }
    }
}
