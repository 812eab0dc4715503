// The card of the currency's modal windows: frameless, application-modal, centred over
// the player, with a close button and its content centred below. While the window waits for
// an answer (pBusy) its close is off, but never for longer than pBusyBoundMs: a request the
// cloud never answers cannot lock the player.
import QtQuick
import QtQuick.Layouts
import QtQuick.Window

Window {
    id: window
    property int pCardWidth: 360
    property bool pBusy: false
    property int pBusyBoundMs: 30000
    property bool pBusyTooLong: false
    readonly property bool pCloseEnabled: !pBusy || pBusyTooLong
    default property alias pContent: content.data

    onPBusyChanged: pBusyTooLong = false
    Timer {
        objectName: "pebcoinBusyBound"
        interval: window.pBusyBoundMs
        running: window.pBusy && window.visible && !window.pBusyTooLong
        onTriggered: window.pBusyTooLong = true
    }

    function fPlace() {
        var p = transientParent
        if (!p)
            return
        x = Math.round(p.x + (p.width - width) / 2)
        y = Math.round(p.y + (p.height - height) / 2)
    }

    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.colors.primary80
    width: pCardWidth
    height: content.implicitHeight + 64
    onVisibleChanged: if (visible) { fPlace(); card.forceActiveFocus() }

    Rectangle {
        id: card
        anchors.fill: parent
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60
        focus: true
        Keys.onEscapePressed: if (window.pCloseEnabled) window.close()
        UiImageButton {
            objectName: "pebcoinCloseButton"
            anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10
            asset: "Close"
            enabled: window.pCloseEnabled
            pToolTipText: qsTranslate("QObject", "Close")
            onClicked: window.close()
        }
        ColumnLayout {
            id: content
            x: 28; y: 36
            width: parent.width - 56
            spacing: 12
        }
    }
}
