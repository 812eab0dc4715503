// The tool column right of the guest view.
import QtQuick

Rectangle {
    id: sidebar
    objectName: "sidebar"
    property bool pMuted: false
    property int pVolume: 0
    property int pMaxVolume: 15
    property bool pMacroEnabled: true
    color: UiTheme.colors.primary90

    function fCloseAllPopupsOnOrientationChange() {}
    function fInitVolume(isMute, vol, maxVol) { pMuted = isMute; pVolume = vol; pMaxVolume = maxVol }
    function fVolumeChangedCb(isMute, vol) {
        if (pMuted !== isMute) pMuted = isMute
        if (pVolume !== vol) pVolume = vol
    }
    function fUpdateMacroBtnEnabled(enable) { pMacroEnabled = enable }
    function fOpenVolumePopup(startTimer) {}
    function fHandleScreenshotBtnClicked() {}
    function fHandleInstallApkBtnClicked() {}
    function fTrimMemoryClick() {}
    function fToggleEcoMode(enable) {}
    function fRequestMuteUnmute() { if (typeof plrBackend !== "undefined") plrBackend.muteUnmuteVolume() }

    Column {
        anchors.top: parent.top; anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        UiImageButton { asset: "Settings"; pToolTipText: qsTr("Settings") }
        UiImageButton { asset: "Plus"; pToolTipText: qsTr("Install APK") }
        UiImageButton { asset: "Refresh"; pToolTipText: qsTr("Rotate") }
        UiImageButton { asset: "Search"; pToolTipText: qsTr("Search") }
        UiImageButton { asset: "Help"; pToolTipText: qsTr("Help") }
    }
}
