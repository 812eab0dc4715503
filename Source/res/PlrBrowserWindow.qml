// The in-player browser: a tool window the player lays over the guest view, with tabs,
// an address bar and one web view per tab sharing one profile.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtWebEngine

Window {
    id: root
    objectName: "plrBrowserWindow"
    flags: Qt.Tool | Qt.FramelessWindowHint
    color: UiTheme.colors.primary90
    width: 960; height: 540
    property int pCurrent: -1
    readonly property int pTabCount: tabs.count
    property bool pMuted: false
    readonly property var pView: pCurrent >= 0 && pCurrent < tabs.count ? views.itemAt(pCurrent) : null

    function fBackend() { return typeof plrBackend !== "undefined" && plrBackend ? plrBackend : null }
    function fUi() { return typeof uiBackend !== "undefined" && uiBackend ? uiBackend : null }
    function fHomeUrl() {
        var b = fBackend()
        return b && b.pBrowserHomeUrl !== "" ? b.pBrowserHomeUrl : "about:blank"
    }
    function fOpenTab(url, isHome) {
        tabs.append({ "pUrl": url, "pIsHome": isHome })
        pCurrent = tabs.count - 1
    }
    // Opens a tab on the home page when no tab is open, or always when forced.
    function fCreateHomeTab(forced) {
        if (forced || tabs.count === 0)
            fOpenTab(fHomeUrl(), true)
    }
    // The window goes with its last tab: an empty browser would only cover the game.
    function fCloseTab(index) {
        if (index < 0 || index >= tabs.count)
            return
        tabs.remove(index)
        pCurrent = Math.min(pCurrent, tabs.count - 1)
        if (tabs.count === 0)
            fClose()
    }
    function fCloseAllTabs() {
        tabs.clear()
        pCurrent = -1
        fClose()
    }
    // Hidden through the player, which keeps its stay-on-top flag; the next show opens a home tab.
    function fClose() {
        var b = fBackend()
        if (b)
            b.showPlayerBrowser(false)
        else
            root.hide()
    }
    onClosing: function (close) {
        close.accepted = false
        fClose()
    }
    Shortcut {
        sequence: "Esc"
        onActivated: root.fClose()
    }
    // The home tabs follow the new locale's home page.
    function fSetLoacleInHomeTabs() {
        for (var i = 0; i < tabs.count; ++i)
            if (tabs.get(i).pIsHome) {
                tabs.setProperty(i, "pUrl", fHomeUrl())
                if (views.itemAt(i))
                    views.itemAt(i).url = fHomeUrl()
            }
    }
    function fMuteBrowserAudio(isMute) { pMuted = isMute }
    function fGo(text) {
        var ui = fUi()
        var url = ui ? ui.fromUserInputInBrowser(text) : text
        if (!pView) {
            fOpenTab(url, false)
            return
        }
        pView.url = url
    }

    Component.onCompleted: {
        if (transientParent)
            screen = transientParent.screen
        fCreateHomeTab(false)
    }

    WebEngineProfile {
        id: browserProfile
        objectName: "browserProfile"
        storageName: "PlrBrowser"
        offTheRecord: false
        httpUserAgent: fBackend() ? fBackend().pBrowserUserAgent : ""
        // A page's download goes to the profile's folder; the bar below says how it ended.
        onDownloadRequested: function (download) {
            download.accept()
            root.pDownloadText = qsTr("Downloading %1…").arg(download.downloadFileName)
            root.pDownloadFolder = ""
        }
        onDownloadFinished: function (download) {
            var done = download.state === WebEngineDownloadRequest.DownloadCompleted
            root.pDownloadText = done ? qsTr("%1 downloaded").arg(download.downloadFileName)
                                      : qsTr("%1 was not downloaded: %2").arg(download.downloadFileName).arg(download.interruptReasonString)
            root.pDownloadFolder = done ? download.downloadDirectory : ""
        }
    }
    property string pDownloadText: ""
    property string pDownloadFolder: ""
    function fOpenDownloadFolder() {
        var b = fBackend()
        if (b && pDownloadFolder !== "")
            b.openFolderPath("file://" + pDownloadFolder)
    }
    ListModel { id: tabs }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        // Tabs.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 34
            color: UiTheme.colors.primary100
            Row {
                x: 4; height: parent.height; spacing: 2
                Repeater {
                    model: tabs
                    Rectangle {
                        required property int index
                        readonly property bool current: index === root.pCurrent
                        width: 180; height: 30; y: 4; radius: 6
                        color: current ? UiTheme.colors.primary80 : "transparent"
                        Text {
                            x: 10; width: parent.width - 36
                            anchors.verticalCenter: parent.verticalCenter
                            text: views.itemAt(parent.index) ? (views.itemAt(parent.index).title || qsTr("New tab")) : ""
                            color: UiTheme.colors.primary10; font.family: "Rubik"; font.pixelSize: 12
                            elide: Text.ElideRight
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.pCurrent = parent.index }
                        UiImageButton {
                            anchors.right: parent.right; anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            asset: "Close"; pImageWidth: 12; pImageHeight: 12
                            pToolTipText: qsTr("Close tab")
                            onClicked: root.fCloseTab(parent.index)
                        }
                    }
                }
                UiImageButton {
                    objectName: "newTabButton"
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "Plus"
                    pToolTipText: qsTr("New tab")
                    onClicked: root.fCreateHomeTab(true)
                }
            }
            UiImageButton {
                objectName: "browserCloseButton"
                anchors.right: parent.right; anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                asset: "Close"
                pToolTipText: qsTr("Close the browser")
                onClicked: root.fClose()
            }
        }
        // Navigation and the address bar.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 40
            color: UiTheme.colors.primary80
            RowLayout {
                anchors.fill: parent; anchors.leftMargin: 8; anchors.rightMargin: 8
                spacing: 6
                UiImageButton {
                    asset: "LeftArrow"; pToolTipText: qsTr("Back")
                    enabled: root.pView ? root.pView.canGoBack : false
                    onClicked: root.pView.goBack()
                }
                UiImageButton {
                    asset: "RightArrow"; pToolTipText: qsTr("Forward")
                    enabled: root.pView ? root.pView.canGoForward : false
                    onClicked: root.pView.goForward()
                }
                UiImageButton {
                    asset: "Refresh"; pToolTipText: qsTr("Reload")
                    enabled: root.pView !== null
                    onClicked: root.pView.reload()
                }
                TextField {
                    id: address
                    objectName: "addressBar"
                    Layout.fillWidth: true
                    color: UiTheme.colors.primary10
                    font.family: "Rubik"; font.pixelSize: 13
                    selectByMouse: true
                    text: {
                        if (!root.pView)
                            return ""
                        var ui = root.fUi()
                        var u = root.pView.url.toString()
                        return ui ? ui.getUrlWithoutParams(u) : u
                    }
                    background: Rectangle { radius: 6; color: UiTheme.colors.primary70 }
                    onAccepted: root.fGo(text)
                }
            }
        }
        // One view per tab; only the current one shows.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Repeater {
                id: views
                model: tabs
                WebEngineView {
                    required property int index
                    required property string pUrl
                    anchors.fill: parent
                    visible: index === root.pCurrent
                    profile: browserProfile
                    audioMuted: root.pMuted
                    url: pUrl
                    Component.onCompleted: {
                        var b = root.fBackend()
                        if (b)
                            b.setWebEngineProfile(browserProfile)
                    }
                    // A page's own full screen (a video's button) switches the player's.
                    onFullScreenRequested: function (request) {
                        request.accept()
                        var b = root.fBackend()
                        if (b)
                            b.changeFullScreenState(request.toggleOn)
                    }
                    onNewWindowRequested: function (request) {
                        root.fOpenTab(request.requestedUrl.toString(), false)
                    }
                }
            }
            Rectangle {
                objectName: "downloadBar"
                visible: root.pDownloadText !== ""
                z: 1
                anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
                height: 40
                color: UiTheme.colors.primary80
                Text {
                    objectName: "downloadText"
                    anchors.left: parent.left; anchors.leftMargin: 12
                    anchors.right: downloadButtons.left; anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.pDownloadText
                    elide: Text.ElideMiddle
                    color: UiTheme.colors.primary10; font.family: "Rubik"; font.pixelSize: 13
                }
                Row {
                    id: downloadButtons
                    anchors.right: parent.right; anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    UiButton {
                        objectName: "openDownloadFolderButton"
                        visible: root.pDownloadFolder !== ""
                        text: qsTr("Open folder")
                        pSize: UiTheme.buttons.sizes.small
                        pColor: UiTheme.buttons.colors.outline
                        onClicked: root.fOpenDownloadFolder()
                    }
                    UiImageButton {
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "Close"; pImageWidth: 12; pImageHeight: 12
                        pToolTipText: qsTr("Close")
                        onClicked: root.pDownloadText = ""
                    }
                }
            }
            Text {
                anchors.centerIn: parent
                visible: tabs.count === 0
                text: qsTr("No tab is open")
                color: UiTheme.colors.primary30; font.family: "Rubik"; font.pixelSize: 14
            }
        }
    }
}
