// The player's main window: a frameless frame of bars around the guest view, into
// which the native input window is laid by the program.
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: root
    flags: Qt.Window | Qt.FramelessWindowHint
    x: 10; y: 10; width: 960; height: 540
    color: UiTheme.colors.primary100
    visible: false

    readonly property int pBorder: 1
    readonly property int pTopBarHeight: 32
    readonly property int pSideBarWidth: 32
    property bool pFullScreen: false
    property bool pSideBarVisible: true
    property bool pBooting: true
    property bool pCursorLocked: false
    readonly property int pBannerWidth: (typeof adsBackend !== "undefined" && adsBackend) ? adsBackend.pExtendedBannerAdWidth : 0
    readonly property int pLeft: pFullScreen ? 0 : pBorder + pBannerWidth + (pBannerWidth > 0 ? pBorder : 0)
    readonly property int pTop: pFullScreen ? 0 : pTopBarHeight + pBorder
    readonly property int pRight: pFullScreen ? 0 : pBorder + (pSideBarVisible ? pSideBarWidth : 0)
    readonly property int pBottom: pFullScreen ? 0 : pBorder
    readonly property int pMinimumWidth: pFullScreen ? 6 * pTopBarHeight + 2 * pBorder : 7 * pTopBarHeight + 50 + 2 * pBorder

    function fPublishLayout() {
        if (typeof plrBackend !== "undefined" && plrBackend)
            plrBackend.setBackendUiParams(pLeft, pTop, pRight, pBottom, pMinimumWidth)
    }
    onPLeftChanged: fPublishLayout()
    onPTopChanged: fPublishLayout()
    onPRightChanged: fPublishLayout()
    onPBottomChanged: fPublishLayout()
    onPMinimumWidthChanged: fPublishLayout()
    Component.onCompleted: fPublishLayout()

    // Called by the program by name.
    function fCloseAllChildWindows() {}
    function fUiShowMaximized() { pFullScreen = false; root.showMaximized() }
    function fUiShowNormal() { pFullScreen = false; root.showNormal() }
    function fUiShowFullscreen(showPopup) { pFullScreen = true; root.showFullScreen() }
    function fShowExitFullScreenPopup() {}
    function fUiEnableMouseCursorLock(enabled) { pCursorLocked = enabled }
    function fGamepadDetectionMessage() {}
    function fUiHideBootProgressBar(showAdInfoPopup) { pBooting = false }
    function fUpdateForRawMode() {}
    function fShowRawModeWarning(editConf) {}
    function fUiShowPanControlTooltip(keyText) {}
    function fShowSignInScrollBtn(visible) {}
    function fShowTroubleSigningInBtn(visible) {}
    function fShowInterstitialAdsInfo(enable) {}
    function fShowToast(message) {}
    function fShowCheckEffectUpgrade() {}
    function fGameRoomViewerPublish(eventType, name) {}
    function fGameRoomChatPublish(sender, eventType, eventValue, shareUrl) {}
    function fTranslatedImageResponse(ok) {}
    function fShowChargerWarning() {}
    function fShowMultipleCameraDetectedPrompt() {}
    function fShowSuccessPrompt() {}
    function fShowFailurePrompt() {}
    function fOpenSettingsWindow() { settingsLoader.active = true }
    function fOpenMacroManagerWindow() {}
    function fOpenMediaGalleryWindow() {}
    function fOpenSyncOperationsWindow() {}
    function fOpenScreenTranslateWindow() {}
    function fReloadShortcutsForTranslations() {}
    function fHandleScreenRecordingShortcut() {}
    function fHandleScreenRecordingStateChanged() {}
    function fToggleScreenRecordingStatus(started) {}
    function fShowScreenRecordingToast(started) {}
    function fToggleMediaLoaderState(state, popupMsg) {}
    function fShowMediaSavedPopup(popupMsg) {}
    function fShowLowDiskSpaceDialog(isMoment) {}
    function fShowMomentRunningToast(message) {}
    function fChangeBootPromotion(imagePath, buttonText, buttonClickMessage) {}
    function fSetDefaultAppSpecificBootBanner(fileName, title, appDetails) {}
    function fShowQuestNotificationWindow(json, title, text, buttonText, redDot) {}

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: root.pFullScreen ? 0 : root.pBorder
        border.color: UiTheme.colors.primary60
        z: 2
    }
    PlrTopBar {
        id: topbar
        visible: !root.pFullScreen
        x: root.pBorder; y: root.pBorder
        width: root.width - 2 * root.pBorder; height: root.pTopBarHeight
        pTitle: (typeof plrBackend !== "undefined" && plrBackend && plrBackend.title) ? plrBackend.title : root.title
        onMinimizeClicked: root.showMinimized()
        onMaximizeClicked: root.visibility === Window.Maximized ? root.fUiShowNormal() : root.fUiShowMaximized()
        onCloseClicked: root.close()
        DragHandler {
            target: null
            onActiveChanged: if (active) root.startSystemMove()
        }
    }
    PlrSideBar {
        id: sidebar
        visible: !root.pFullScreen && root.pSideBarVisible
        x: root.width - root.pRight; y: root.pTop
        width: root.pSideBarWidth; height: root.height - root.pTop - root.pBottom
    }
    PlrBootScreen {
        objectName: "bootScreen"
        visible: root.pBooting
        x: root.pLeft; y: root.pTop
        width: root.width - root.pLeft - root.pRight; height: root.height - root.pTop - root.pBottom
        pProgress: 0.45
    }
    Loader {
        id: settingsLoader
        active: false
        source: "qrc:/PlrSettingsWindow.qml"
        onLoaded: item.show()
    }
}
