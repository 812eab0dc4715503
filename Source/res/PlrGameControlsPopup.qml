// The side bar's game-controls pop-up: the app's control schemes, the
// key-mapping and overlay switches, the overlay's opacity, the gamepad
// bindings and the mouse sensitivity of a look-around control. It works on the
// key-map backend's copy of the key map, handed back when it closes.
import QtQuick
import QtQuick.Window
import QtQuick.Controls

UiWindowedPopup {
    id: root
    objectName: "gameControlsPopup"
    property var pSideBar: null
    property var pSchemes: [-1, [], 0]
    property bool pHasPan: false
    property bool pHasGamepad: false
    property bool pClosing: false
    // The spin boxes' steps as the pop-up showed them: only a value the user moved goes back.
    property var pShownSensitivity: [0, 0]
    signal closed()

    function fKmm() { return typeof kmmBackend !== "undefined" && kmmBackend ? kmmBackend : null }
    function fRead() {
        var kmm = fKmm()
        if (!kmm)
            return
        pSchemes = kmm.popupSchemes
        pHasPan = kmm.hasPanControl()
        pHasGamepad = kmm.hasGamepadControls
        gamepadSwitch.checked = kmm.gamepadControlsSelected
        if (pHasPan) {
            sensitivityX.pValue = kmm.mouseSensitivityX
            sensitivityY.pValue = kmm.mouseSensitivityY
            pShownSensitivity = [sensitivityX.value, sensitivityY.value]
        }
    }
    function fHandBackSensitivity(kmm) {
        if (pHasPan && (sensitivityX.value !== pShownSensitivity[0] || sensitivityY.value !== pShownSensitivity[1]))
            kmm.setMouseSensitivity(sensitivityX.pValue, sensitivityY.pValue)
    }
    function fOpen(px, py) {
        var kmm = fKmm()
        if (kmm) {
            kmm.kmmPopupStart()
            opacitySlider.value = kmm.overlayOpacity()
            overlaySwitch.checked = kmm.overlayEnabled()
        }
        mappingSwitch.checked = pSideBar ? pSideBar.pGameControlsEnabled : true
        fRead()
        x = Math.round(px - pShadowMargin)
        y = Math.round(py - pShadowMargin)
        show()
        requestActivate()
    }
    function fClose() { close() }
    // However it closes (a click elsewhere, the button again), the copy goes back once.
    onVisibleChanged: {
        if (visible || pClosing)
            return
        pClosing = true
        var kmm = fKmm()
        if (kmm) {
            fHandBackSensitivity(kmm)
            kmm.kmmPopupCommit()
        }
        closed()
    }

    Column {
        padding: 14
        spacing: 10
        width: 280
        Text {
            text: qsTr("Game controls")
            font: UiTheme.fonts.titleSmall
            color: UiTheme.colors.primary10
        }
        Text {
            visible: root.pSchemes[1].length > 0
            text: qsTr("Control scheme")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary30
        }
        Column {
            objectName: "schemeList"
            width: 252
            Repeater {
                model: root.pSchemes[1]
                delegate: Rectangle {
                    required property int index
                    required property string modelData
                    readonly property bool pSelected: index === root.pSchemes[0]
                    objectName: "scheme_" + modelData
                    width: 252; height: 28; radius: 4
                    color: pSelected ? UiTheme.colors.primary60 : (schemeHover.hovered ? UiTheme.colors.primary70 : "transparent")
                    Text {
                        anchors.left: parent.left; anchors.leftMargin: 8
                        anchors.right: parent.right; anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData; elide: Text.ElideRight
                        font: parent.pSelected ? UiTheme.fonts.titleSmallest : UiTheme.fonts.bodySmall
                        color: UiTheme.colors.primary10
                    }
                    HoverHandler { id: schemeHover }
                    TapHandler {
                        onTapped: {
                            var kmm = root.fKmm()
                            if (!kmm || parent.pSelected)
                                return
                            root.fHandBackSensitivity(kmm)
                            kmm.setActiveScheme(parent.modelData)
                            root.fRead()
                        }
                    }
                }
            }
        }
        Text {
            visible: root.pSchemes[1].length === 0
            width: 252; wrapMode: Text.WordWrap
            text: qsTr("This app has no game controls.")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary30
        }
        UiToggleButton {
            id: mappingSwitch
            objectName: "keyMappingSwitch"
            text: qsTr("Key mapping")
            onToggled: {
                var kmm = root.fKmm()
                // The overlay follows key mapping by itself, keeping the user's switch.
                if (kmm)
                    kmm.setKeyMappingState(checked)
                if (root.pSideBar)
                    root.pSideBar.pGameControlsEnabled = checked
            }
        }
        UiToggleButton {
            id: overlaySwitch
            objectName: "overlaySwitch"
            text: qsTr("Show controls on screen")
            onToggled: {
                var kmm = root.fKmm()
                if (kmm)
                    kmm.toggleOverlayVisibility(checked, true)
                if (root.pSideBar)
                    root.pSideBar.pGameControlsVisible = checked
            }
        }
        Row {
            spacing: 8
            enabled: overlaySwitch.checked
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Opacity")
                font: UiTheme.fonts.bodySmall
                color: UiTheme.colors.primary10
            }
            UiSlider {
                id: opacitySlider
                objectName: "overlayOpacitySlider"
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                pShowValues: false
                from: 0; to: 100; stepSize: 1; snapMode: Slider.SnapAlways
                onMoved: if (root.fKmm()) root.fKmm().setOverlayTransparency(Math.round(value))
                onPressedChanged: if (!pressed && root.fKmm()) root.fKmm().saveOverlayOpacityInConf(Math.round(value))
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Math.round(opacitySlider.value) + "%"
                font: UiTheme.fonts.bodySmall
                color: UiTheme.colors.primary10
            }
        }
        UiToggleButton {
            id: gamepadSwitch
            objectName: "gamepadControlsSwitch"
            visible: root.pHasGamepad
            text: qsTr("Show gamepad controls")
            onToggled: {
                var kmm = root.fKmm()
                if (kmm)
                    kmm.gamepadControlsSelected = checked
                if (root.pSideBar)
                    root.pSideBar.pGamepadControlsSelected = checked
            }
        }
        Column {
            visible: root.pHasPan
            spacing: 6
            Text {
                text: qsTr("Mouse sensitivity")
                font: UiTheme.fonts.bodySmall
                color: UiTheme.colors.primary30
            }
            Row {
                spacing: 8
                Text { anchors.verticalCenter: parent.verticalCenter; text: "X"; font: UiTheme.fonts.bodySmall; color: UiTheme.colors.primary10 }
                UiSpinBox { id: sensitivityX; objectName: "sensitivityX"; width: 104; pDecimals: 2; pFrom: 0; pTo: 10; pStep: 0.05 }
                Text { anchors.verticalCenter: parent.verticalCenter; text: "Y"; font: UiTheme.fonts.bodySmall; color: UiTheme.colors.primary10 }
                UiSpinBox { id: sensitivityY; objectName: "sensitivityY"; width: 104; pDecimals: 2; pFrom: 0; pTo: 10; pStep: 0.05 }
            }
        }
    }
}
