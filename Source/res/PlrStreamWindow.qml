// The card every live-stream window shares: a frameless window over the player
// with a title, a close button and its content below. Closing by the button or
// Esc emits closeClicked before the window closes.
import QtQuick
import QtQuick.Layouts
import QtQuick.Window

Window {
    id: window
    property string pTitle: ""
    property int pCardWidth: 400
    default property alias pContent: content.data
    signal closeClicked()

    function fLsg() { return typeof lsgBackend !== "undefined" && lsgBackend ? lsgBackend : null }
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
        closeClicked()
        close()
    }

    flags: Qt.Dialog | Qt.FramelessWindowHint
    color: UiTheme.dialogs.colors.accent.background
    width: pCardWidth
    height: column.implicitHeight + 48
    onVisibleChanged: if (visible) { fPlace(); card.forceActiveFocus() }

    Rectangle {
        id: card
        anchors.fill: parent
        color: UiTheme.dialogs.colors.accent.background
        border.color: UiTheme.dialogs.colors.accent.border
        focus: true
        Keys.onEscapePressed: window.fClose()
        ColumnLayout {
            id: column
            x: 24; y: 24
            width: parent.width - 48
            spacing: 14
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: window.pTitle
                    font: UiTheme.fonts.titleLarge
                    color: UiTheme.colors.primary10
                    wrapMode: Text.Wrap
                }
                UiImageButton {
                    objectName: "closeButton"
                    Layout.alignment: Qt.AlignTop
                    asset: "Close"
                    pToolTipText: qsTr("Close")
                    onClicked: window.fClose()
                }
            }
            ColumnLayout {
                id: content
                Layout.fillWidth: true
                spacing: 14
            }
        }
    }
}
