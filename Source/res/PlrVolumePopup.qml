// The side bar's volume pop-up: mute and a slider over the guest's volume steps.
// It closes when it loses focus, and after a few seconds without the pointer over
// it (sooner when a shortcut opened it), since a click into the guest view never reaches it.
import QtQuick
import QtQuick.Window
import QtQuick.Controls

UiWindowedPopup {
    id: root
    objectName: "volumePopup"
    property var pSideBar: null
    readonly property int pVolume: pSideBar ? pSideBar.pVolume : 0
    readonly property int pMaxVolume: pSideBar ? pSideBar.pMaxVolume : 15
    readonly property bool pMuted: pSideBar ? pSideBar.pMuted : false
    signal closed()

    function fBackend() { return typeof plrBackend !== "undefined" && plrBackend ? plrBackend : null }
    function fOpen(px, py, startTimer) {
        x = Math.round(px - pShadowMargin)
        y = Math.round(py - pShadowMargin)
        show()
        closeTimer.interval = startTimer ? 2500 : 5000
        closeTimer.restart()
    }
    function fClose() {
        closeTimer.stop()
        close()
    }
    onVisibleChanged: if (!visible) closed()

    Timer {
        id: closeTimer
        interval: 5000
        onTriggered: hover.hovered || slider.pressed ? restart() : root.fClose()
    }
    HoverHandler { id: hover }
    Column {
        padding: 10
        spacing: 6
        Row {
            spacing: 8
            UiImageButton {
                objectName: "muteButton"
                anchors.verticalCenter: parent.verticalCenter
                asset: root.pMuted || root.pVolume === 0 ? "VolumeOff" : "Volume"
                pImageWidth: 18; pImageHeight: 18
                pToolTipText: root.pMuted ? qsTr("Unmute") : qsTr("Mute")
                pShortcutText: "Ctrl + Shift + M"
                onClicked: if (root.pSideBar) root.pSideBar.fRequestMuteUnmute()
            }
            UiSlider {
                id: slider
                objectName: "volumeSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                pShowValues: false
                from: 0; to: root.pMaxVolume; stepSize: 1; snapMode: Slider.SnapAlways
                value: root.pMuted ? 0 : root.pVolume
                onMoved: {
                    closeTimer.restart()
                    var backend = root.fBackend()
                    if (backend)
                        backend.requestSetVolume(false, Math.round(value), root.pMaxVolume)
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                horizontalAlignment: Text.AlignRight
                text: root.pMuted ? "0" : String(root.pVolume)
                font: UiTheme.fonts.bodyMedium
                color: UiTheme.colors.primary10
            }
        }
        // Every instance's player mutes its guest, this one's too.
        UiButton {
            objectName: "muteAllButton"
            text: qsTr("Mute all instances")
            pSize: UiTheme.buttons.sizes.small
            pColor: UiTheme.buttons.colors.outline
            asset: "VolumeOff"
            onClicked: {
                var backend = root.fBackend()
                if (backend)
                    backend.enableMuteModeForRunningInstances(true)
                root.fClose()
            }
        }
    }
}
