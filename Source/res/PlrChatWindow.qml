// The assistant chat: a small frameless window in the player window's
// bottom-right corner with the cloud's chat page, which reaches the player
// through the backend's web channel. The backend shows it once the page has loaded.
import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtWebEngine

Window {
    id: root
    objectName: "plrChatWindow"
    flags: Qt.Tool | Qt.FramelessWindowHint
    color: "transparent"
    width: 252; height: 218
    title: (fUi() ? fUi().productName : "") + " Vesk"
    property string pImageName: ""
    // A failed load shows the offline panel instead of the page.
    property bool pOffline: false
    // What the page was asked to run last (for the player's tests).
    property string pLastScript: ""

    function fBackend() { return typeof plrBackend !== "undefined" && plrBackend ? plrBackend : null }
    function fUi() { return typeof uiBackend !== "undefined" && uiBackend ? uiBackend : null }
    function fOffset(i) {
        var b = fBackend()
        return b && b.plrWinOffsets && b.plrWinOffsets.length > i ? b.plrWinOffsets[i] : 0
    }
    function fConf(key) { return fUi() ? fUi().confGetString(key) : "" }
    function fPageUrl() {
        var b = fBackend()
        var ui = fUi()
        return fConf("tvx.tarvix_cloud_url") + "/loft_player/get_chatbot_html"
                + "?guid=" + encodeURIComponent(fConf("tvx.guid"))
                + "&player_version=" + encodeURIComponent(b ? b.version : "")
                + "&instance=" + encodeURIComponent(pImageName)
                + "&os_version=" + encodeURIComponent(ui ? ui.osVersion : "")
                + "&country=" + encodeURIComponent(fConf("tvx.country"))
    }
    // Keeps the corner: right and bottom edges stay where the player's display ends.
    function fPlace() {
        if (!transientParent)
            return
        x = transientParent.x + transientParent.width - fOffset(1) - width + 2
        y = transientParent.y + transientParent.height - fOffset(3) - height - 2
    }
    // The size the page asks for, clamped to the player window.
    function fSetChatWindowSize(w, h) {
        if (transientParent) {
            if (h > height)
                h = transientParent.height - fOffset(2) - fOffset(3) - 2
            var widest = transientParent.width - fOffset(0) - fOffset(1)
            if (w > widest)
                w = widest
        }
        width = w
        height = h
        fPlace()
    }
    function fRunJavaScriptMethod(script) {
        pLastScript = script
        view.runJavaScript(script)
    }

    onWidthChanged: fPlace()
    onHeightChanged: fPlace()
    Component.onCompleted: fPlace()
    Connections {
        target: root.transientParent
        function onXChanged() { root.fPlace() }
        function onYChanged() { root.fPlace() }
        function onWidthChanged() { root.fPlace() }
        function onHeightChanged() { root.fPlace() }
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: UiTheme.colors.primary90
        border.color: UiTheme.colors.primary70
        clip: true

        WebEngineView {
            id: view
            objectName: "chatView"
            anchors.fill: parent
            anchors.margins: 1
            visible: !root.pOffline
            backgroundColor: "transparent"
            webChannel: root.fBackend() ? root.fBackend().pChatWebChannel : null
            url: root.fPageUrl()
            onLoadProgressChanged: if (loadProgress > 99 && root.fBackend()) root.fBackend().initChat()
            onLoadingChanged: function (request) {
                if (request.status === WebEngineView.LoadFailedStatus)
                    root.pOffline = true
                else if (request.status === WebEngineView.LoadSucceededStatus)
                    root.pOffline = false
            }
        }

        ColumnLayout {
            objectName: "offlinePanel"
            visible: root.pOffline
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8
            Item {
                Layout.fillWidth: true
                implicitHeight: 24
                UiImageButton {
                    objectName: "chatMinimizeButton"
                    anchors.right: parent.right
                    asset: "Minus"; pToolTipText: qsTr("Minimize")
                    onClicked: if (root.fBackend()) root.fBackend().showChatWindow()
                }
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No Internet")
                font: UiTheme.fonts.titleSmall
                color: UiTheme.colors.primary10
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Please check your internet connection")
                font: UiTheme.fonts.bodyMedium
                color: UiTheme.colors.primary30
            }
            Item { Layout.fillHeight: true }
            UiButton {
                objectName: "chatRetryButton"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Try again")
                onClicked: {
                    root.pOffline = false
                    view.reload()
                }
            }
        }
    }
}
