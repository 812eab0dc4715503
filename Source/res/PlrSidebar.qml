// The tool column right of the guest view. The shortcuts ask its fGet...Enabled tests
// before they run the same actions as its buttons.
import QtQuick
import QtQuick.Controls
import UiFolderDialog 1.0
import UiDialogWindow 1.0

Rectangle {
    id: sidebar
    objectName: "sidebar"
    property bool pMuted: false
    property int pVolume: 0
    property int pMaxVolume: 15
    // Read by the player for the volume shortcuts and UI events.
    readonly property int pCurrentVolumeLevel: pVolume
    readonly property int pMaxVolumeLevel: pMaxVolume
    property bool pMacroEnabled: true
    property bool pFullScreen: false
    property bool pBooting: true
    property bool pCursorLocked: false
    property bool pEcoMode: false
    property bool pAirplaneMode: false
    property bool pGameControlsEnabled: true
    property bool pGameControlsVisible: true
    // The recorder runs (either mode): the record button shows it.
    readonly property bool pRecording: fLumio() ? fLumio().pIsScreenRecorderOn : false
    property bool pMediaLoaderRunning: false
    property var pScreenRecordPopup: null
    // False while this instance follows another's sync.
    property bool pSyncEnabled: true
    // Whether the game shows its gamepad bindings (the key-map backend keeps it per app).
    property bool pGamepadControlsSelected: false
    property var pVolumePopup: null
    property var pEcoModePopup: null
    property var pMediaSavedPopup: null
    property var pGameControlsPopup: null
    property var pControlsEditorWindow: null
    signal settingsClicked()
    signal fullScreenClicked()
    color: UiTheme.colors.primary90

    function fBackend() { return typeof plrBackend !== "undefined" && plrBackend ? plrBackend : null }
    function fMain() { return Window.window }
    function fToggleGamepadControlsState(isSelected) {
        pGamepadControlsSelected = isSelected
        if (typeof kmmBackend !== "undefined" && kmmBackend) kmmBackend.gamepadControlsSelected = isSelected
    }
    // The sidebar's own point in global coordinates, for pop-ups placed beside a button.
    function fGlobalPoint(item, dx, dy) {
        var p = item.mapToGlobal(dx, dy)
        return Qt.point(p.x, p.y)
    }

    // --- Tests the shortcuts run before their action (true: the action may run) ---
    function fGetVolumeBtnEnabled() { return volumeBtn.enabled }
    function fGetInstallApkBtnEnabled() { return installApkBtn.enabled }
    function fGetMacroBtnEnabled() { return macroBtn.enabled }
    // No buttons here for the location provider and the instance manager, but their
    // shortcuts run: a key the player owns never reaches the game.
    function fGetOpenMediaFolderBtnEnabled() { return mediaFolderBtn.enabled }
    function fGetLocationBtnEnabled() { return true }
    function fGetMimBtnEnabled() { return true }
    function fGetSyncBtnEnabled() { return syncBtn.enabled }
    function fGetRotateBtnEnabled() { return rotateBtn.enabled }
    function fGetShakeBtnEnabled() { return shakeBtn.enabled }
    function fGetScreenshotBtnEnabled() { return screenshotBtn.enabled }
    function fGetEcoModeBtnEnabled() { return ecoBtn.enabled }
    function fGetFullScreenBtbEnabled() { return fullScreenBtn.enabled }
    function fGetLockMouseCursorBtnEnabled() { return lockBtn.enabled }
    function fGetTrimMemoryBtnEnabled() { return trimBtn.enabled }

    // --- Called by the program by name ---
    function fCloseAllPopups() {
        if (pVolumePopup)
            pVolumePopup.fClose()
        if (pMediaSavedPopup)
            pMediaSavedPopup.fClose()
        if (pGameControlsPopup)
            pGameControlsPopup.fClose()
        if (pScreenRecordPopup)
            pScreenRecordPopup.fClose()
        if (pEcoModePopup)
            pEcoModePopup.fClose()
    }
    function fCloseAllPopupsOnOrientationChange() { fCloseAllPopups() }
    function fOpenGameControlsPopup() {
        if (!pGameControlsPopup) {
            pGameControlsPopup = fLazyComponent("qrc:/PlrGameControlsPopup.qml").createObject(null, { transientParent: fMain(), pSideBar: sidebar })
            if (!pGameControlsPopup)
                return
            pGameControlsPopup.closed.connect(function () { sidebar.pGameControlsPopup = null })
        }
        var p = fGlobalPoint(gameControlsBtn, 0, gameControlsBtn.height / 2)
        pGameControlsPopup.fOpen(p.x - pGameControlsPopup.width + 2 * pGameControlsPopup.pShadowMargin - 4,
                                 Math.max(0, p.y - 40))
    }
    function fInitVolume(isMute, vol, maxVol) { pMuted = isMute; pVolume = vol; pMaxVolume = maxVol }
    function fVolumeChangedCb(isMute, vol) {
        if (pMuted !== isMute) pMuted = isMute
        if (pVolume !== vol) pVolume = vol
    }
    function fUpdateMacroBtnEnabled(enable) { pMacroEnabled = enable }
    // Shows the volume pop-up beside the volume button; with startTimer it closes itself after a while.
    function fOpenVolumePopup(startTimer) {
        if (pFullScreen)
            return
        if (!pVolumePopup) {
            pVolumePopup = fLazyComponent("qrc:/PlrVolumePopup.qml").createObject(null, { transientParent: fMain(), pSideBar: sidebar })
            if (!pVolumePopup)
                return
            pVolumePopup.closed.connect(function () { sidebar.pVolumePopup = null })
        }
        var p = fGlobalPoint(volumeBtn, 0, volumeBtn.height / 2)
        // Centred on the button, but never over the top bar's buttons above the side bar.
        var top = fGlobalPoint(sidebar, 0, 0).y + 2
        pVolumePopup.fOpen(p.x - pVolumePopup.width + 2 * pVolumePopup.pShadowMargin - 4,
                           Math.max(top, p.y - pVolumePopup.height / 2 + pVolumePopup.pShadowMargin), startTimer)
    }
    function fShowMediaSavedPopup(popupMsg) {
        if (pMediaSavedPopup || pFullScreen)
            return
        pMediaSavedPopup = fLazyComponent("qrc:/PlrMediaSavedPopup.qml").createObject(null, { transientParent: fMain(), text: popupMsg + "\n" + qsTr("View it from here.") })
        if (!pMediaSavedPopup)
            return
        pMediaSavedPopup.closed.connect(function () { sidebar.pMediaSavedPopup = null })
        var p = fGlobalPoint(mediaFolderBtn, 0, mediaFolderBtn.height / 2)
        pMediaSavedPopup.fOpen(p.x - pMediaSavedPopup.width - 2, p.y - pMediaSavedPopup.height / 2)
    }
    // The one-time hint at the full-screen button, shown on an app's first launch.
    function fShowFullScreenBlurbPrompt() {
        if (pMediaSavedPopup || pFullScreen)
            return
        pMediaSavedPopup = fLazyComponent("qrc:/PlrMediaSavedPopup.qml").createObject(null, { transientParent: fMain(), text: qsTr("Play in full screen from here.") })
        if (!pMediaSavedPopup)
            return
        // The hint gone, the first launch may still pop the chat out.
        pMediaSavedPopup.closed.connect(function () {
            sidebar.pMediaSavedPopup = null
            var backend = sidebar.fBackend()
            if (backend)
                backend.showChatOnAppFirstLaunch()
        })
        var p = fGlobalPoint(fullScreenBtn, 0, fullScreenBtn.height / 2)
        pMediaSavedPopup.fOpen(p.x - pMediaSavedPopup.width - 2, p.y - pMediaSavedPopup.height / 2)
    }
    function fRequestMuteUnmute() {
        var backend = fBackend()
        if (backend)
            backend.muteUnmuteVolume()
    }
    function fHandleInstallApkBtnClicked() { apkDialog.open() }
    // The first screenshot asks where screenshots go: the default folder, or one the user picks.
    property var pScreenshotPrompt: null
    function fHandleScreenshotBtnClicked() {
        var backend = fBackend()
        if (!backend)
            return
        var ui = typeof uiBackend !== "undefined" && uiBackend ? uiBackend : null
        if (!ui || ui.confGetString("tvx.media_folder") !== "") {
            backend.takeScreenshot()
            return
        }
        if (pScreenshotPrompt) {
            pScreenshotPrompt.raise()
            return
        }
        pScreenshotPrompt = fMain().fShowMessageDialog(UiDialogWindow.Simple, qsTr("Where should screenshots go?"),
                                                       qsTr("Screenshots are saved in %1. Keep this folder or choose another one.").arg(backend.getMediaFolder()),
                                                       "Info", [{ text: qsTr("Use current"), color: "accent", action: function () { backend.takeScreenshot("") } },
                                                                { text: qsTr("Choose folder"), color: "secondary", action: function () { screenshotFolderDialog.open() } }],
                                                       "screenshotFolderPrompt")
        if (pScreenshotPrompt)
            pScreenshotPrompt.closed.connect(function () { sidebar.pScreenshotPrompt = null })
    }
    // A folder that cannot take a file, or that lies in the product's own folders, is refused.
    function fTakeScreenshotIn(path) {
        var backend = fBackend()
        var ui = typeof uiBackend !== "undefined" && uiBackend ? uiBackend : null
        if (!backend || !ui || path === "")
            return
        if (!backend.isDirWritable(path) || backend.isDirInInstallationFolder(path)) {
            fMain().fShowToastFor(qsTr("Screenshots cannot be saved in this folder. Choose another one."), 3000, 0.85, true)
            return
        }
        ui.confSetString("tvx.media_folder", path)
        ui.confCommit()
        backend.takeScreenshot(path)
    }
    function fTrimMemoryClick() {
        var backend = fBackend()
        if (backend)
            backend.onTrimMemoryClicked()
    }
    function fToggleEcoMode(enable) {
        pEcoMode = enable
        var backend = fBackend()
        if (backend)
            backend.enableEcoMode(enable)
    }
    // The eco-mode pop-up's switch, with the frame rate it shows.
    function fSetEcoMode(enable, fps) {
        pEcoMode = enable
        var backend = fBackend()
        if (backend)
            backend.enableEcoMode(enable, enable ? fps : 0)
    }
    // The foreground game's own orientation: chosen, then confirmed, since the game restarts in it.
    function fOpenGameOrientationPrompt() {
        var backend = fBackend()
        if (!backend)
            return
        if (!backend.isGameOrientationSupported()) {
            fMain().fShowToastFor(qsTranslate("QObject", "Open a game first: each game keeps its own orientation."), 3000, 0.85, false)
            return
        }
        var choose = function (orientation) { return function () { sidebar.fConfirmGameOrientation(orientation) } }
        fMain().fShowMessageDialog(UiDialogWindow.DescriptiveNarrow, qsTranslate("QObject", "Game orientation"),
                                   qsTranslate("QObject", "Choose how this game shows on the screen."), "",
                                   [{ text: qsTranslate("QObject", "Landscape"), color: "accent", action: choose("Landscape") },
                                    { text: qsTranslate("QObject", "Portrait"), color: "secondary", action: choose("Portrait") }],
                                   "gameOrientationPrompt")
    }
    function fConfirmGameOrientation(orientation) {
        var text = orientation === "Portrait" ? qsTranslate("QObject", "The game closes and starts again in portrait.")
                                              : qsTranslate("QObject", "The game closes and starts again in landscape.")
        fMain().fShowMessageDialog(UiDialogWindow.DescriptiveNarrow, qsTranslate("QObject", "Restart the game?"), text, "",
                                   [{ text: qsTranslate("QObject", "Save and Restart"), color: "accent", action: function () {
                                       var backend = sidebar.fBackend()
                                       if (backend)
                                           backend.setGameOrientation(orientation)
                                   } },
                                    { text: qsTranslate("QObject", "Cancel"), color: "secondary", action: function () {} }],
                                   "gameOrientationConfirm")
    }
    // Beside the eco-mode button: its switch, frame rate and sound.
    function fOpenEcoModePopup() {
        if (pFullScreen)
            return
        if (!pEcoModePopup) {
            pEcoModePopup = fLazyComponent("qrc:/PlrEcoModePopup.qml").createObject(null, { transientParent: fMain(), pSideBar: sidebar })
            if (!pEcoModePopup)
                return
            pEcoModePopup.closed.connect(function () { sidebar.pEcoModePopup = null })
        }
        var p = fGlobalPoint(ecoBtn, 0, ecoBtn.height / 2)
        var top = fGlobalPoint(sidebar, 0, 0).y + 2
        pEcoModePopup.fOpen(p.x - pEcoModePopup.width + 2 * pEcoModePopup.pShadowMargin - 4,
                            Math.max(top, p.y - pEcoModePopup.height / 2 + pEcoModePopup.pShadowMargin))
    }
    function fTr(text) { return qsTranslate("QObject", text) }
    function fShowToast(message) { fMain().fShowToastFor(fTr(message), 3000, 0.85, false) }
    function fShowMomentRunningToast(message) { fMain().fShowToastFor(message, 2000, 0.76, true) }
    function fLsg() { return typeof lsgBackend !== "undefined" && lsgBackend ? lsgBackend : null }
    function fHandleScreenStreamingClicked() { fMain().fHandleScreenStreamingClicked() }
    function fLumio() { return typeof lumioBackend !== "undefined" && lumioBackend ? lumioBackend : null }
    function fSettings() { return typeof uiBackend !== "undefined" && uiBackend ? uiBackend : null }
    function fMomentShortcut() { return fSettings() ? fSettings().confGetString("tvx.shortcut.record_moment") : "" }
    function fHandleScreenRecordingShortcut() {
        var lumio = fLumio()
        if (lumio)
            lumio.startRecording(!lumio.pIsScreenRecorderOn)
    }
    // The recording pop-up beside the record button; a second click closes it.
    function fOpenScreenRecordPopup() {
        if (pScreenRecordPopup && pScreenRecordPopup.visible) {
            pScreenRecordPopup.fClose()
            return
        }
        if (!pScreenRecordPopup) {
            pScreenRecordPopup = fLazyComponent("qrc:/PlrScreenRecordPopup.qml").createObject(null, { transientParent: fMain(), pSideBar: sidebar })
            if (!pScreenRecordPopup)
                return
            pScreenRecordPopup.closed.connect(function () { sidebar.pScreenRecordPopup = null })
        }
        var p = fGlobalPoint(recordBtn, 0, recordBtn.height / 2)
        var top = fGlobalPoint(sidebar, 0, 0).y + 2
        pScreenRecordPopup.fOpen(p.x - pScreenRecordPopup.width + 2 * pScreenRecordPopup.pShadowMargin - 4,
                                 Math.max(top, p.y - 40))
    }
    function fCheckIfMomentsNotificationIsVisible() { return fLumio() !== null && fLumio().pRecordMode === 1 }
    function fToggleScreenRecordingStatus(started) {
        if (started && pMediaSavedPopup)
            pMediaSavedPopup.fClose()
        var lumio = fLumio()
        if (lumio && lumio.pRecordMode === 1)
            fMain().fShowMomentsNotificationWindow(
                fTr("Moments Mode is now activated. Press “%1” to save last 30 sec of your gameplay").arg(fMomentShortcut()))
        else
            fShowScreenRecordingToast(lumio ? lumio.pIsScreenRecorderOn : started)
    }
    function fShowScreenRecordingToast(started) {
        fMain().fShowToastFor(started ? fTr("Recording Started") : fTr("Recording Stopped"), 3000, 0.85, false)
    }
    function fToggleMediaLoaderState(state, popupMsg) {
        pMediaLoaderRunning = state
        if (!state && popupMsg !== "")
            fShowMediaSavedPopup(popupMsg)
    }
    // The key-map editor beside the shrunk player window; one at a time.
    function fOpenControlsEditorWindow(isDevModeEnabled) {
        // The editor's items exist once the guest has booted.
        if (typeof kmmBackend === "undefined" || !kmmBackend || pBooting)
            return
        if (pControlsEditorWindow) {
            pControlsEditorWindow.requestActivate()
            return
        }
        // The split-screen ads' strip goes first: the backend opens the editor again once the
        // window fits the guest's display without it.
        var backend = fBackend()
        if (backend && backend.getAdsScreenWidth() > 0) {
            backend.temporarilyToggleSplitAds(false, true)
            return
        }
        fCloseAllPopups()
        kmmBackend.devModeEnabled = isDevModeEnabled === true
        var w = fLazyComponent("qrc:/KmmEditorWindow.qml").createObject(fMain(), { transientParent: fMain(), pPlayer: fMain() })
        if (!w)
            return
        pControlsEditorWindow = w
        if (typeof adsBackend !== "undefined" && adsBackend)
            adsBackend.editorWindowVisible = true
        w.sidebarCloseHook = function () {
            sidebar.pControlsEditorWindow = null
            w.destroy()
            // Set here at the opening, cleared here too: an editor opened before the key-map
            // side had set it up closes without the program's own call.
            if (typeof adsBackend !== "undefined" && adsBackend)
                adsBackend.editorWindowVisible = false
            // The guest shows its split-screen ads again, as configured.
            var closing = sidebar.fBackend()
            if (closing)
                closing.resetSplitAdsState()
        }
        w.fOpen()
    }
    // The player window was refitted for a new guest display size: the editor follows.
    function fResizeControlsEditorWindow() {
        if (!pControlsEditorWindow)
            return
        kmmBackend.kmmEditorStartAdjust()
        pControlsEditorWindow.fRelayoutWindow()
    }
    function fToggleGameControlsState(isEnabled) {
        pGameControlsEnabled = isEnabled
        fMain().fShowToast(isEnabled ? qsTr("Game controls on") : qsTr("Game controls off"))
    }
    function fToggleGameControlsVisibility(isVisible) { pGameControlsVisible = isVisible }
    function fToggleAirplaneModeSetting(enable) { pAirplaneMode = enable }

    UiFolderDialog {
        id: screenshotFolderDialog
        objectName: "screenshotFolderDialog"
        title: qsTr("Choose the screenshots folder")
        onAccepted: sidebar.fTakeScreenshotIn(decodeURIComponent(String(currentFolder).replace(/^file:\/\//, "")))
    }
    // A window of its own above the player, which takes the keyboard while it is open.
    UiFileDialog {
        id: apkDialog
        objectName: "installApkFileDialog"
        title: qsTr("Choose an APK file")
        nameFilters: [qsTr("Android apps (*.apk *.xapk)")]
        // Several at once: each is installed on its own.
        multiple: true
        onAccepted: {
            var backend = sidebar.fBackend()
            if (!backend)
                return
            for (var i = 0; i < selectedFiles.length; ++i)
                backend.installApkFromFile(selectedFiles[i])
        }
    }
    // The windows and pop-ups made from these files load their types when first opened, not with this one.
    property var pLazyComponents: ({})
    function fLazyComponent(url) {
        if (!pLazyComponents[url])
            pLazyComponents[url] = Qt.createComponent(url)
        return pLazyComponents[url]
    }

    // The tooltips open in a window of their own, left of the button.
    PlrToolTipWindow { id: toolTip }
    function fToolTipText(button) {
        return button.pShortcutText === "" ? button.pToolTipText : button.pToolTipText + "  (" + button.pShortcutText + ")"
    }
    component SideButton: UiImageButton {
        id: sideButton
        pImageWidth: 17; pImageHeight: 17
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        pShowToolTip: false
        onHoveredChanged: hovered ? toolTip.fShowFor(sideButton, sidebar.fToolTipText(sideButton), 0)
                                  : toolTip.fHideFor(sideButton)
        onClicked: toolTip.fHideFor(sideButton)
    }

    // In a short window the column scrolls with the wheel above the settings button, and a thin
    // bar at its edge shows how much of it is in view.
    Item {
        id: toolsView
        objectName: "sideBarTools"
        anchors.top: parent.top; anchors.topMargin: 6
        anchors.bottom: bottomTools.top; anchors.bottomMargin: 4
        anchors.left: parent.left; anchors.right: parent.right
        clip: true
        function fScrollTo(y) { tools.y = Math.max(Math.min(0, height - tools.height), Math.min(0, y)) }
        onHeightChanged: fScrollTo(tools.y)
        WheelHandler {
            onWheel: function (event) { toolsView.fScrollTo(tools.y + event.angleDelta.y / 120 * 27) }
        }
        Rectangle {
            objectName: "sideBarToolsIndicator"
            visible: tools.height > toolsView.height
            z: 1
            anchors.right: parent.right
            width: 2; radius: 1
            color: UiTheme.colors.primary50
            height: tools.height > 0 ? toolsView.height * toolsView.height / tools.height : 0
            y: tools.height > 0 ? -tools.y * toolsView.height / tools.height : 0
        }
        Column {
            id: tools
            anchors.left: parent.left; anchors.right: parent.right
            spacing: 2
            SideButton {
                id: volumeBtn; objectName: "volumeButton"
                asset: sidebar.pMuted || sidebar.pVolume === 0 ? "VolumeOff" : "Volume"
                pToolTipText: qsTr("Volume"); pShortcutText: "Ctrl + Shift + Up/Down"
                enabled: !sidebar.pBooting
                // A second click closes the pop-up.
            onClicked: sidebar.pVolumePopup && sidebar.pVolumePopup.visible ? sidebar.pVolumePopup.fClose()
                                                                            : sidebar.fOpenVolumePopup(false)
            }
            SideButton {
                id: fullScreenBtn; objectName: "fullScreenButton"
                asset: "Fullscreen"; pToolTipText: qsTr("Full screen"); pShortcutText: "F11"
                onClicked: sidebar.fullScreenClicked()
            }
            SideButton {
                id: lockBtn; objectName: "lockCursorButton"
                asset: sidebar.pCursorLocked ? "Lock" : "LockOpen"
                pToolTipText: sidebar.pCursorLocked ? qsTr("Unlock mouse cursor") : qsTr("Lock mouse cursor")
                pShortcutText: "Ctrl + Shift + F8"
                enabled: !sidebar.pBooting
                onClicked: if (sidebar.fBackend()) sidebar.fBackend().onLockMouseCursorClicked()
            }
            SideButton {
                id: controlsBtn; objectName: "controlsEditorButton"
                asset: "Keyboard"; pToolTipText: qsTr("Controls editor"); pShortcutText: "Ctrl + Shift + A"
                enabled: !sidebar.pBooting
                onClicked: sidebar.fOpenControlsEditorWindow(false)
            }
            SideButton {
                id: gameControlsBtn; objectName: "gameControlsButton"
                asset: "Gamepad"; pToolTipText: qsTr("Game controls")
                enabled: !sidebar.pBooting
                onClicked: sidebar.pGameControlsPopup && sidebar.pGameControlsPopup.visible
                           ? sidebar.pGameControlsPopup.fClose() : sidebar.fOpenGameControlsPopup()
            }
            SideButton {
                id: installApkBtn; objectName: "installApkButton"
                asset: "Apk"; pToolTipText: qsTr("Install APK"); pShortcutText: "Ctrl + Shift + B"
                enabled: !sidebar.pBooting
                onClicked: sidebar.fHandleInstallApkBtnClicked()
            }
            SideButton {
                id: screenshotBtn; objectName: "screenshotButton"
                asset: "Camera"; pToolTipText: qsTr("Screenshot"); pShortcutText: "Ctrl + Shift + S"
                enabled: !sidebar.pBooting
                onClicked: sidebar.fHandleScreenshotBtnClicked()
            }
            SideButton {
                id: recordBtn; objectName: "recordButton"
                asset: "Record"; pToolTipText: qsTranslate("QObject", "Screen Recording"); pShortcutText: "Ctrl + Shift + R"
                pColor: sidebar.pRecording ? UiTheme.colors.accentNormal : (hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20)
                enabled: !sidebar.pBooting && sidebar.fLumio() !== null
                onClicked: {
                    toolTip.fHideFor(recordBtn)
                    if (sidebar.fBackend())
                        sidebar.fBackend().logUIAction("Sidebar", "RecordScreen")
                    sidebar.fOpenScreenRecordPopup()
                }
            }
            SideButton {
                id: mediaFolderBtn; objectName: "mediaFolderButton"
                asset: "Folder"; pToolTipText: qsTr("Media manager"); pShortcutText: "Ctrl + Shift + 6"
                onClicked: {
                    if (sidebar.pMediaSavedPopup)
                        sidebar.pMediaSavedPopup.fClose()
                    sidebar.fMain().fOpenMediaGalleryWindow()
                }
                // A moment being cut, tagged or uploaded.
                UiSpinner {
                    objectName: "mediaLoader"
                    visible: sidebar.pMediaLoaderRunning
                    size: 12
                    anchors.right: parent.right; anchors.bottom: parent.bottom
                }
            }
            SideButton {
                id: rotateBtn; objectName: "rotateButton"
                asset: "Rotate"; pToolTipText: qsTr("Rotate"); pShortcutText: "Ctrl + Shift + 4"
                enabled: !sidebar.pBooting
                onClicked: if (sidebar.fBackend()) sidebar.fBackend().onRotateClicked()
            }
            SideButton {
                id: gameOrientationBtn; objectName: "gameOrientationButton"
                asset: "Orientation"; pToolTipText: qsTr("Game orientation")
                enabled: !sidebar.pBooting
                onClicked: sidebar.fOpenGameOrientationPrompt()
            }
            SideButton {
                id: shakeBtn; objectName: "shakeButton"
                asset: "Shake"; pToolTipText: qsTr("Shake"); pShortcutText: "Ctrl + Shift + 3"
                enabled: !sidebar.pBooting
                onClicked: if (sidebar.fBackend()) sidebar.fBackend().shake()
            }
            SideButton {
                id: airplaneBtn; objectName: "airplaneModeButton"
                asset: "Airplane"; pToolTipText: sidebar.pAirplaneMode ? qsTr("Airplane mode: on") : qsTr("Airplane mode: off")
                pShortcutText: "Ctrl + Shift + H"
                pColor: sidebar.pAirplaneMode ? UiTheme.colors.accentNormal : (hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20)
                enabled: !sidebar.pBooting
                onClicked: {
                    var enable = !sidebar.pAirplaneMode
                    if (sidebar.fBackend())
                        sidebar.fBackend().setAirplaneModeSetting(enable)
                    sidebar.fToggleAirplaneModeSetting(enable)
                }
            }
            SideButton {
                id: ecoBtn; objectName: "ecoModeButton"
                asset: "Eco"; pToolTipText: sidebar.pEcoMode ? qsTr("Eco mode: on") : qsTr("Eco mode: off")
                pShortcutText: "Ctrl + Shift + F"
                pColor: sidebar.pEcoMode ? UiTheme.colors.accentNormal : (hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20)
                enabled: !sidebar.pBooting
                // A second click closes the pop-up.
                onClicked: sidebar.pEcoModePopup && sidebar.pEcoModePopup.visible ? sidebar.pEcoModePopup.fClose()
                                                                                  : sidebar.fOpenEcoModePopup()
            }
            SideButton {
                id: trimBtn; objectName: "trimMemoryButton"
                asset: "Memory"; pToolTipText: qsTr("Trim memory"); pShortcutText: "Ctrl + Shift + T"
                enabled: !sidebar.pBooting
                onClicked: sidebar.fTrimMemoryClick()
            }
            SideButton {
                id: streamBtn; objectName: "streamButton"
                readonly property bool pActive: sidebar.fLsg() ? sidebar.fLsg().pSidebarScreenStreamActive : false
                asset: "Broadcast"
                pToolTipText: pActive ? qsTr("GameRoom: live") : qsTr("Go live")
                pColor: pActive ? UiTheme.colors.dangerNormal : (hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20)
                enabled: !sidebar.pBooting && sidebar.fLsg() !== null
                onClicked: sidebar.fHandleScreenStreamingClicked()
            }
            SideButton {
                id: macroBtn; objectName: "macroButton"
                asset: "Macro"; pToolTipText: qsTr("Macro recorder"); pShortcutText: "Ctrl + Shift + 7"
                enabled: sidebar.pMacroEnabled
                onClicked: { var w = sidebar.fMain(); if (w && w.fOpenMacroManagerWindow) w.fOpenMacroManagerWindow() }
            }
            // The assistant chat, where the chat feature is on (the cloud's switch, read again once the
            // guest has booted); a second click hides it.
            SideButton {
                id: chatBtn; objectName: "chatButton"
                asset: "Chat"; pToolTipText: qsTr("Assistant chat")
                visible: !sidebar.pBooting && sidebar.fSettings() !== null
                         && sidebar.fSettings().confGetBool("tvx.feature.ai_chat")
                onClicked: if (sidebar.fBackend()) sidebar.fBackend().showChatWindow()
            }
            SideButton {
                id: syncBtn; objectName: "syncButton"
                asset: "Sync"; pToolTipText: qsTr("Sync operations"); pShortcutText: "Ctrl + Shift + 9"
                enabled: sidebar.pSyncEnabled
                onClicked: { var w = sidebar.fMain(); if (w && w.fOpenSyncOperationsWindow) w.fOpenSyncOperationsWindow() }
            }
        }
    }
    Column {
        id: bottomTools
        anchors.bottom: parent.bottom; anchors.bottomMargin: 6
        anchors.left: parent.left; anchors.right: parent.right
        SideButton {
            objectName: "settingsButton"
            asset: "Settings"; pToolTipText: qsTr("Settings"); pShortcutText: "Ctrl + Shift + I"
            onClicked: sidebar.settingsClicked()
        }
    }
}
