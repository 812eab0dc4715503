// The window for an app that needs another Android image (also the game-rule window of an image or engine change): two
// ways to get it (automatically through the companion launcher when it is installed, or by
// hand from the download page) above the rule's buttons.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import UiDialogWindow 1.0
import UiToolTipControl 1.0

UiDialogWindow {
    id: window
    objectName: "plrAppImagePreferenceWindow"
    property bool pIsQloInstalled: false
    // "primary": through the companion launcher; "secondary": from the download page.
    readonly property string pSelectedOption: qloOption.checked ? "primary" : "secondary"
    readonly property var pButtons: pButtonsList ? pButtonsList.pButtons : []

    function fSetShortcutsEnabled(enabled) {
        if (typeof uiBackend !== "undefined" && uiBackend)
            uiBackend.pIsShortcutsEnabled = enabled
    }
    readonly property string pQloName: (typeof uiBackend !== "undefined" && uiBackend) ? uiBackend.qloProductName : ""
    // Centred over the transient parent and kept on its screen.
    function fPlace() {
        var p = transientParent
        if (!p)
            return
        var s = p.screen
        var nx = Math.round(p.x + (p.width - width) / 2)
        var ny = Math.round(p.y + (p.height - height) / 2)
        if (s) {
            nx = Math.max(s.virtualX, Math.min(nx, s.virtualX + s.width - width))
            ny = Math.max(s.virtualY, Math.min(ny, s.virtualY + s.height - height))
        }
        x = nx
        y = ny
    }
    function fClose() {
        close()
        closeClicked()
    }

    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.pCompositing ? "transparent" : UiTheme.dialogs.colors.accent.background
    width: card.width + 2 * container.pShadowMargin
    height: card.height + 2 * container.pShadowMargin
    pCheckBoxState: checkBox.checked

    Component.onCompleted: fSetShortcutsEnabled(false)
    onClosed: fSetShortcutsEnabled(true)
    onVisibleChanged: if (visible) { fPlace(); card.forceActiveFocus() }

    UiShadowContainer {
        id: container
        anchors.fill: parent
        Rectangle {
            id: card
            width: 440
            height: column.implicitHeight + 48
            radius: 10
            color: UiTheme.dialogs.colors.accent.background
            border.color: UiTheme.dialogs.colors.accent.border
            focus: true
            Keys.onEscapePressed: window.fClose()

            ColumnLayout {
                id: column
                x: 24; y: 24
                width: parent.width - 48
                spacing: 12
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        objectName: "title"
                        Layout.fillWidth: true
                        text: window.title
                        font: UiTheme.fonts.titleLarge
                        color: UiTheme.colors.primary10
                        wrapMode: Text.Wrap
                    }
                    UiImageButton {
                        Layout.alignment: Qt.AlignTop
                        asset: "Close"
                        pToolTipText: qsTr("Close")
                        onClicked: window.fClose()
                    }
                }
                Text {
                    objectName: "subtitle"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: window.pSubtitle
                    font.family: "Rubik"; font.pixelSize: 16
                    color: UiTheme.colors.primary10
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "description"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: window.pDescription
                    font.family: "Rubik"; font.pixelSize: 14
                    color: UiTheme.colors.primary20
                    wrapMode: Text.Wrap
                }
                ButtonGroup { id: options }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: optionColumn.implicitHeight + 24
                    radius: 8
                    color: UiTheme.colors.primary80
                    ColumnLayout {
                        id: optionColumn
                        x: 12; y: 12
                        width: parent.width - 24
                        spacing: 10
                        UiRadioButton {
                            id: qloOption
                            objectName: "qloOption"
                            Layout.fillWidth: true
                            ButtonGroup.group: options
                            enabled: window.pIsQloInstalled
                            checked: window.pIsQloInstalled
                            text: qsTr("Automatically download using %1").arg(window.pQloName)
                            // A disabled control takes no hover: the area above it shows the reason.
                            MouseArea {
                                id: qloHover
                                anchors.fill: parent
                                enabled: !window.pIsQloInstalled
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                                UiToolTip.visible: containsMouse
                                UiToolTip.text: qsTr("Download %1 for a better experience").arg(window.pQloName)
                            }
                        }
                        UiRadioButton {
                            id: manualOption
                            objectName: "manualOption"
                            Layout.fillWidth: true
                            ButtonGroup.group: options
                            checked: !window.pIsQloInstalled
                            text: qsTr("Manually download from our official page")
                        }
                    }
                }
                UiCheckBox {
                    id: checkBox
                    visible: window.pCheckBoxText !== ""
                    text: window.pCheckBoxText
                    checked: false
                }
                Row {
                    Layout.alignment: Qt.AlignRight
                    spacing: 12
                    layoutDirection: Qt.RightToLeft
                    Repeater {
                        model: window.pButtons
                        UiButton {
                            required property var modelData
                            pSize: modelData.pSize ? modelData.pSize : UiTheme.buttons.sizes.medium
                            pColor: modelData.pColor ? modelData.pColor : UiTheme.buttons.colors.accent
                            text: modelData.pText
                            onClicked: modelData.clicked()
                        }
                    }
                }
            }
        }
    }
}
