// The side bar's eco-mode pop-up: the switch, the frame rate the guest keeps while eco mode is on,
// and the guest's sound. It closes when it loses focus or at a press elsewhere; a frame rate moved
// while eco mode is on is applied as it closes.
import QtQuick
import QtQuick.Window
import QtQuick.Controls

UiWindowedPopup {
    id: root
    objectName: "ecoModePopup"
    property var pSideBar: null
    readonly property bool pEcoMode: pSideBar ? pSideBar.pEcoMode : false
    readonly property bool pMuted: pSideBar ? pSideBar.pMuted : false
    // The frame rate when the pop-up opened: a different one on closing is applied.
    property int pOpenedFps: 0
    signal closed()

    function fBackend() { return typeof plrBackend !== "undefined" && plrBackend ? plrBackend : null }
    function fOpen(px, py) {
        var backend = fBackend()
        pOpenedFps = backend ? Math.max(1, Math.min(30, backend.getEcoModeMaxFps())) : 5
        fps.value = pOpenedFps
        x = Math.round(px - pShadowMargin)
        y = Math.round(py - pShadowMargin)
        show()
        requestActivate()
    }
    function fClose() { close() }
    onVisibleChanged: {
        if (visible)
            return
        var backend = fBackend()
        var chosen = Math.round(fps.value)
        if (backend && pEcoMode && chosen !== pOpenedFps)
            backend.setEcoModeMaxFps(chosen)
        closed()
    }

    Column {
        padding: 12
        spacing: 10
        width: 260
        Row {
            spacing: 10
            Text {
                width: 170
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Eco mode")
                font: UiTheme.fonts.titleSmall
                color: UiTheme.colors.primary10
            }
            UiToggleButton {
                objectName: "ecoModeSwitch"
                anchors.verticalCenter: parent.verticalCenter
                checked: root.pEcoMode
                onToggled: if (root.pSideBar) root.pSideBar.fSetEcoMode(checked, Math.round(fps.value))
            }
        }
        Text {
            width: 236
            wrapMode: Text.WordWrap
            text: qsTr("Lowers the game's frame rate to save power and processor time.")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary30
        }
        Row {
            spacing: 8
            Text {
                width: 80
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Frame rate")
                font: UiTheme.fonts.bodyMedium
                color: UiTheme.colors.primary10
            }
            UiSlider {
                id: fps
                objectName: "ecoFpsSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                pShowValues: false
                from: 1; to: 30; stepSize: 1; snapMode: Slider.SnapAlways
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("%1 FPS").arg(Math.round(fps.value))
                font: UiTheme.fonts.bodyMedium
                color: UiTheme.colors.primary10
            }
        }
        Row {
            spacing: 10
            Text {
                width: 170
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Game sound")
                font: UiTheme.fonts.bodyMedium
                color: UiTheme.colors.primary10
            }
            UiToggleButton {
                objectName: "ecoSoundSwitch"
                anchors.verticalCenter: parent.verticalCenter
                checked: !root.pMuted
                // The guest reports its new state, which the side bar shows here.
                onToggled: {
                    var backend = root.fBackend()
                    if (backend)
                        backend.forceMuteUnmute(!checked)
                }
            }
        }
    }
}
