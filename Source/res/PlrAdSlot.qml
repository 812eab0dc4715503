// One banner ad page in the column at the player window's left: a web view in a
// bordered slot, zoomed to the page's reported size. The page reaches the player
// only through the view's web channel ("ZiDoz"); its link clicks go to the view.
import QtQuick
import QtQuick.Window
import QtWebEngine

Rectangle {
    id: slot
    objectName: "plrAdSlot"
    // The PlrBannerAdUi of this row, its row, and the main window.
    property var dataObject: null
    property int pIndex: 0
    property var pWindow: null
    // The web view goes when the page is closed.
    property bool pViewAlive: true
    readonly property int pWindowHeight: pWindow ? pWindow.height : height
    readonly property int pVerticalOffset: dataObject ? dataObject.pAdVerticalOffset : 8
    width: dataObject ? Math.max(0, Math.min(dataObject.pAdMaxWidth,
                                             (pWindowHeight - pVerticalOffset) * dataObject.pAdRatio + pVerticalOffset)) : 0
    opacity: dataObject && dataObject.pAdVisible ? 1 : 0
    color: UiTheme.colors.primary100
    border.width: 4
    border.color: UiTheme.colors.primary90

    function fAds() { return typeof adsBackend !== "undefined" && adsBackend ? adsBackend : null }
    function fLsg() { return typeof lsgBackend !== "undefined" && lsgBackend ? lsgBackend : null }
    function fBannerShowing() { return fAds() && fAds().currentBannerAdVisibile }
    // A link of the page: the player's own browser first for the "tvx" preference.
    function fClicked(url) {
        if (!dataObject)
            return
        var text = url.toString()
        if (dataObject.pAdClickBrowserPreference === "tvx")
            dataObject.openInPlayerBrowser(text)
        dataObject.adClicked(text)
    }
    function fCopyWidth() {
        if (pIndex === 0 && dataObject && fAds())
            fAds().pExtendedBannerAdWidth = dataObject.pExtendedBannerAdWidth
    }
    onPIndexChanged: fCopyWidth()
    // A page that takes over the slot draws its first frames on its own time: the
    // window is asked to draw again for a moment, or it may keep the old page's picture.
    onOpacityChanged: repaint.restart()
    Timer {
        id: repaint
        interval: 250
        repeat: true
        property int pTicks: 0
        onTriggered: {
            if (slot.pWindow)
                slot.pWindow.requestUpdate()
            if (++pTicks >= 8) {
                stop()
                pTicks = 0
            }
        }
    }
    Component.onCompleted: {
        if (dataObject)
            dataObject.pExtendedBannerAdWidth = Qt.binding(function () { return slot.dataObject.pAdVisible ? slot.width : 0 })
        fCopyWidth()
    }

    Connections {
        target: slot.dataObject
        function onExtendedBannerAdWidthChanged() { slot.fCopyWidth() }
        function onRunJsFuncInWebEngineView(script) {
            console.info("fRunJsFunctionInWebView - script: " + script)
            if (slot.pViewAlive)
                view.runJavaScript(script)
        }
        function onAdCloseClicked() {
            if (!slot.pViewAlive)
                return
            slot.pViewAlive = false
            view.destroy()
        }
    }
    // The first row follows the editor, the stream and the window.
    Connections {
        target: slot.fAds()
        enabled: slot.pIndex === 0
        function onEditorWindowVisibleChanged() {
            if (!slot.fBannerShowing())
                return
            if (slot.fAds().editorWindowVisible)
                slot.dataObject.adHide()
            else
                slot.dataObject.adUnhide()
        }
    }
    Connections {
        target: slot.fLsg()
        enabled: slot.pIndex === 0
        ignoreUnknownSignals: true
        function onScreenStreamingChanged() {
            if (!slot.fBannerShowing())
                return
            if (slot.fLsg().pIsScreenStreamingOn)
                slot.dataObject.adHide()
            else
                slot.dataObject.adUnhide()
        }
    }
    Connections {
        target: slot.pWindow
        enabled: slot.pIndex === 0
        function onHeightChanged() {
            if (slot.dataObject && slot.dataObject.pAdVisible)
                slot.dataObject.adResize()
        }
        function onVisibilityChanged(visibility) {
            if (!slot.fBannerShowing() || !slot.dataObject)
                return
            if (visibility === Window.FullScreen)
                slot.dataObject.adHide()
            else if (visibility === Window.Maximized || visibility === Window.Windowed)
                slot.dataObject.pAdVisible ? slot.dataObject.adResize() : slot.dataObject.adUnhide()
        }
    }

    WebEngineView {
        id: view
        objectName: "bannerAdView"
        anchors.fill: parent
        anchors.margins: 4
        settings.javascriptEnabled: true
        settings.showScrollBars: false
        backgroundColor: "transparent"
        zoomFactor: {
            var d = slot.dataObject
            if (!d || d.pAdWidth <= 0 || d.pAdHeight <= 0)
                return 1.0
            var z = Math.min((slot.width - d.pAdHorizontalOffset) / d.pAdWidth,
                             (slot.height - d.pAdVerticalOffset) / d.pAdHeight)
            return Math.max(0.25, Math.min(5.0, z))
        }
        profile: WebEngineProfile {
            id: adProfile
            offTheRecord: true
        }
        Binding {
            target: adProfile
            property: "httpUserAgent"
            value: slot.dataObject ? slot.dataObject.pWebEngineUserAgent : ""
            when: slot.dataObject !== null && slot.dataObject.pWebEngineUserAgent !== ""
        }
        webChannel: slot.dataObject ? slot.dataObject.pWebChannel : null
        url: slot.dataObject ? slot.dataObject.pWebEngineViewUrl : "about:blank"
        onNavigationRequested: function (request) {
            if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation) {
                request.reject()
                slot.fClicked(request.url)
            }
        }
        onNewWindowRequested: function (request) { slot.fClicked(request.requestedUrl) }
    }
}
