// Sync operations: the idle instances of "mnsSyncViewModel" to tick, and the buttons that start
// and stop mirroring this instance's input into them. While this instance leads, the rows show
// ticked and cannot change. Frameless; moved by its title.
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import UiQuickWindow 1.0

UiQuickWindow {
    id: window
    objectName: "iSyncWindow"
    // Set by the player window's fUpdateSyncUiState.
    property bool pSyncing: false
    property bool pIsSource: false
    readonly property var pModel: typeof mnsSyncViewModel !== "undefined" && mnsSyncViewModel ? mnsSyncViewModel : null
    property int pTickedCount: 0

    title: qsTr("Sync operations")
    width: 400; height: 440
    minimumWidth: 360; minimumHeight: 320
    flags: Qt.Window | Qt.FramelessWindowHint
    color: UiTheme.colors.primary80

    function fBackend() { return typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend : null }
    function fTicked() {
        var out = []
        for (var i = 0; i < list.count; ++i) {
            var item = list.itemAtIndex(i)
            if (item && item.pChecked)
                out.push(item.pName)
        }
        return out
    }
    function fRecount() { pTickedCount = fTicked().length }
    function fStart() {
        var backend = fBackend()
        var names = fTicked()
        if (!backend || names.length === 0 || pSyncing)
            return
        backend.syncInstances(names)
    }
    function fStop() {
        var backend = fBackend()
        if (backend && pSyncing && pIsSource)
            backend.onSyncStopped()
    }

    Rectangle {
        id: titleBar
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
        height: 44
        color: UiTheme.colors.primary90
        MouseArea {
            anchors.fill: parent
            onPressed: window.startSystemMove()
        }
        UiText {
            anchors.left: parent.left; anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: window.title
            font: UiTheme.fonts.titleSmall
        }
        UiImageButton {
            objectName: "syncWindowCloseButton"
            anchors.right: parent.right; anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            asset: "Close"; pToolTipText: qsTr("Close")
            onClicked: window.close()
        }
    }
    UiText {
        id: hint
        anchors.left: parent.left; anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.margins: 16
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        color: UiTheme.colors.primary30
        text: window.pSyncing ? qsTr("Your input in this instance is repeated in the instances below.")
                              : qsTr("Choose the instances that repeat your input in this instance.")
    }
    Rectangle {
        id: listFrame
        anchors.left: parent.left; anchors.right: parent.right
        anchors.top: hint.bottom; anchors.topMargin: 12
        anchors.bottom: footer.top; anchors.bottomMargin: 8
        anchors.leftMargin: 12; anchors.rightMargin: 12
        radius: 8
        color: UiTheme.colors.primary90
        UiText {
            objectName: "syncListEmptyText"
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            visible: list.count === 0
            text: qsTr("No other instance is running. Start one to sync with it.")
            color: UiTheme.colors.primary30
        }
        ListView {
            id: list
            objectName: "syncList"
            anchors.fill: parent; anchors.margins: 4
            clip: true
            model: window.pModel
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            onCountChanged: Qt.callLater(window.fRecount)
            delegate: Item {
                objectName: "syncRow" + index
                readonly property string pName: name
                readonly property bool pChecked: check.checked
                width: ListView.view.width
                height: 40
                UiCheckBox {
                    id: check
                    objectName: "syncRowCheck"
                    anchors.left: parent.left; anchors.leftMargin: 10
                    anchors.right: parent.right; anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: displayName !== "" ? displayName : name
                    checked: isChecked || (window.pSyncing && window.pIsSource)
                    enabled: !window.pSyncing
                    onToggled: { isChecked = checked; window.fRecount() }
                }
            }
        }
    }
    Row {
        id: footer
        anchors.right: parent.right; anchors.rightMargin: 12
        anchors.bottom: parent.bottom; anchors.bottomMargin: 12
        height: 44
        spacing: 8
        UiButton {
            objectName: "stopSyncButton"
            anchors.bottom: parent.bottom
            visible: window.pSyncing && window.pIsSource
            text: qsTr("Stop syncing")
            pColor: UiTheme.buttons.colors.secondary
            onClicked: window.fStop()
        }
        UiButton {
            objectName: "startSyncButton"
            anchors.bottom: parent.bottom
            visible: !window.pSyncing
            enabled: window.pTickedCount > 0
            text: qsTr("Start syncing")
            onClicked: window.fStart()
        }
    }
}
