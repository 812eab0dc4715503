// The player's main window: a frameless frame of bars around the guest view, into
// which the native input window is laid by the program. The native side calls the
// f-functions here and on "topbar" and "sidebar" by name.
import QtQuick
import QtQuick.Controls
import UiDialogWindow 1.0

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
    // The user's "show_sidebar" setting; the mini player hides the bar whatever it says.
    property bool pSideBarEnabled: true
    readonly property bool pSideBarVisible: pSideBarEnabled && !pMiniPlayer
    property bool pBooting: true
    property bool pCursorLocked: false
    property bool pRawMode: false
    property string pImageName: ""
    // The mini player: a small window without the side bar, kept on top in the screen's corner.
    property bool pMiniPlayer: false
    property bool pPinnedToTop: false
    property rect pGeometryBeforeMiniPlayer: Qt.rect(0, 0, 0, 0)
    property bool pSignInScrollBtnVisible: false
    property bool pTroubleSigningInBtnVisible: false
    // The windows this one opened (dialogs, toasts, pop-ups); fCloseAllChildWindows closes them.
    property var pChildWindows: []
    // A close while the session ends goes on at once and says why; the player stops with it.
    onClosing: {
        var settings = fUiSettingsBackend()
        var player = fBackend()
        if (settings && settings.isOsShuttingDown() && player)
            player.onCloseCalled("OS_shutting_down")
    }
    readonly property var pSettingsWindow: settingsLoader.item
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
    Component.onCompleted: {
        fApplyWindowPreferences()
        fPublishLayout()
    }
    function fBackend() { return typeof plrBackend !== "undefined" && plrBackend ? plrBackend : null }
    onPSideBarVisibleChanged: if (fBackend()) fBackend().onSidebarVisibilityChanged()
    onVisibilityChanged: function (visibility) {
        if (visibility !== Window.Hidden && fBackend())
            fBackend().setWindowMinimizedState(visibility === Window.Minimized)
    }

    // --- Window state: maximise, stay on top, the mini player ---
    function fToggleMaximized() {
        var player = fBackend()
        if (root.visibility === Window.Maximized)
            player ? player.onRestoreClicked() : fUiShowNormal()
        else
            player ? player.onMaximizeClicked() : fUiShowMaximized()
    }
    // `persist`: the user's choice (the top bar's pin), kept as the instance's "pin_to_top";
    // the mini player's own pin is not.
    function fSetPinToTop(pin, persist) {
        pPinnedToTop = pin
        var settings = fUiSettingsBackend()
        if (persist && settings && settings.confGetInstanceBool("pin_to_top") !== pin) {
            // Changes the settings window holds pending go with its own save, not with this one.
            var othersPending = settings.confIsModified()
            settings.confSetInstanceBool("pin_to_top", pin)
            if (!othersPending)
                settings.confCommit()
        }
        if (fBackend())
            fBackend().setPinToTop(pin)
    }
    // The window follows the saved "show_sidebar" and "pin_to_top": at start and after a save.
    function fApplyWindowPreferences() {
        var settings = fUiSettingsBackend()
        if (!settings)
            return
        pSideBarEnabled = settings.confGetInstanceBool("show_sidebar")
        var pin = settings.confGetInstanceBool("pin_to_top")
        if (!pMiniPlayer && pin !== pPinnedToTop)
            fSetPinToTop(pin, false)
    }
    function fToggleMiniPlayer() {
        if (pFullScreen)
            return
        if (!pMiniPlayer) {
            if (root.visibility === Window.Maximized)
                fBackend() ? fBackend().onRestoreClicked() : fUiShowNormal()
            pGeometryBeforeMiniPlayer = Qt.rect(root.x, root.y, root.width, root.height)
            pMiniPlayer = true
            fSetPinToTop(true, false)
            // After the restore and the side bar's departure have reached the window.
            Qt.callLater(function () { if (root.fBackend()) root.fBackend().resizeToMiniPlayer() })
            return
        }
        pMiniPlayer = false
        var settings = fUiSettingsBackend()
        fSetPinToTop(settings ? settings.confGetInstanceBool("pin_to_top") : false, false)
        var g = pGeometryBeforeMiniPlayer
        if (g.width > 0 && g.height > 0) {
            root.x = g.x; root.y = g.y; root.width = g.width; root.height = g.height
        }
    }

    // --- Shared helpers of the bars and pop-ups ---

    function fKeepChild(window) {
        var kept = pChildWindows.filter(function (w) { return w !== null && w !== undefined })
        kept.push(window)
        pChildWindows = kept
        return window
    }
    // A short message over the guest view; returns the toast window.
    function fShowToast(message) { return fShowToastFor(message, 2000, 0.85, false) }
    function fShowToastFor(message, duration, heightRatio, danger) {
        var toast = fLazyComponent("qrc:/UiToastPopup.qml").createObject(null, { objectName: "plrToast", transientParent: root, pSidebarWidth: pFullScreen ? 0 : pRight,
                                                        pBannerAdWidth: pBannerWidth, pDuration: duration,
                                                        pHeightRatio: heightRatio, pDanger: danger })
        if (!toast)
            return null
        fKeepChild(toast)
        toast.fShowMessage(message)
        return toast
    }
    // A modal message dialog; each button (at most two) is { text, color ("accent", "secondary",
    // "danger"), action }; a check box below the text when checkBoxText is given. The dialog
    // destroys itself when closed.
    function fShowMessageDialog(type, title, description, image, buttons, objectName, checkBoxText) {
        var dialog = fLazyComponent("qrc:/PlrMessageDialog.qml").createObject(null, { pDialogType: type, title: title, pDescription: description,
                                                                 pDialogImageSource: image, transientParent: root,
                                                                 objectName: objectName || "plrMessageDialog",
                                                                 pButtonInfos: buttons,
                                                                 pCheckBoxText: checkBoxText || "" })
        if (!dialog)
            return null
        fKeepChild(dialog)
        dialog.show()
        return dialog
    }
    function fUiSettingsBackend() { return typeof uiBackend !== "undefined" && uiBackend ? uiBackend : null }
    // A help or cloud page that could not be opened: an address without a scheme is a page of the
    // product's cloud, whose address is not configured; any other found no program to open it.
    function fShowLinkNotOpened(address) {
        fShowToast(/^[A-Za-z][A-Za-z0-9+.-]*:/.test(address)
                   ? qsTr("No program was found to open %1").arg(address)
                   : qsTr("This page is on the product's cloud, and no cloud address is configured."))
    }
    Connections {
        target: root.fUiSettingsBackend()
        ignoreUnknownSignals: true
        function onLinkNotOpened(address) { root.fShowLinkNotOpened(address) }
    }
    function fTr(text) { return qsTranslate("QObject", text) }

    // --- Called by the program by name ---

    function fCloseAllChildWindows() {
        if (typeof adsBackend !== "undefined" && adsBackend)
            adsBackend.closeBannerAds()
        fCloseMediaGalleryWindow()
        fCloseSettingsWindow()
        sidebar.fCloseAllPopups()
        topbar.fCloseAllPopups()
        if (pScreenTranslateWindow)
            pScreenTranslateWindow.close()
        var windows = pChildWindows
        pChildWindows = []
        for (var i = 0; i < windows.length; ++i) {
            // A toast or dialog that already went may still be listed.
            try {
                windows[i].close()
                windows[i].destroy()
            } catch (e) {}
        }
    }
    // The geometry a normal window returns to. Without a window manager (a bare X
    // server) nobody else sizes a maximised or full-screen window, so the window
    // takes the screen's area itself.
    property rect pNormalGeometry: Qt.rect(0, 0, 0, 0)
    // The guest's orientation (0 landscape, 1 portrait) that normal geometry was made for.
    property int pNormalOrientation: -1
    // A window given back by the task bar may still say minimised: shown, it has its normal size.
    function fKeepNormalGeometry() {
        if (!pFullScreen && root.visible && root.visibility !== Window.Maximized && root.visibility !== Window.FullScreen) {
            pNormalGeometry = Qt.rect(root.x, root.y, root.width, root.height)
            pNormalOrientation = fBackend() ? fBackend().getOrientation() : -1
        }
    }
    function fTakeArea(r) { root.x = r.x; root.y = r.y; root.width = r.width; root.height = r.height }
    // Only a window manager minimises: without one the window would only believe itself
    // minimised, and Maximize and Restore would then keep no normal size to return to.
    function fHasWindowManager() {
        var ui = fUiSettingsBackend()
        return !ui || typeof ui.hasWindowManager !== "function" || ui.hasWindowManager()
    }
    function fMinimize() {
        if (fHasWindowManager())
            root.showMinimized()
    }
    function fUiShowMaximized() {
        fKeepNormalGeometry()
        pFullScreen = false
        root.showMaximized()
        // A window manager sizes the window it maximises: a size asked for on top would make it
        // a normal window again (openbox), and Restore would then maximise once more.
        if (fHasWindowManager())
            return
        var s = root.screen
        var area = Qt.rect(s.virtualX, s.virtualY, s.desktopAvailableWidth, s.desktopAvailableHeight)
        fTakeArea(area)
        if (fBackend() && area.width === s.width && area.height === s.height)
            fBackend().setMainWindowGeometryOnMaximized(area.x, area.y, area.width, area.height)
    }
    function fUiShowNormal() {
        var wasFull = pFullScreen || root.visibility === Window.Maximized || root.visibility === Window.FullScreen
        pFullScreen = false
        root.showNormal()
        var kept = wasFull && pNormalGeometry.width > 0 && pNormalGeometry.height > 0
        if (kept)
            fTakeArea(pNormalGeometry)
        // Back to a normal window: it takes the guest's orientation again when the guest turned
        // meanwhile; the kept geometry has the shape it left, the banner column included.
        if (wasFull && fBackend())
            fBackend().onRestoreOrientation()
    }
    function fUiShowFullscreen(showPopup) {
        fKeepNormalGeometry()
        pFullScreen = true
        root.showFullScreen()
        fTakeArea(Qt.rect(root.screen.virtualX, root.screen.virtualY, root.screen.width, root.screen.height))
        if (showPopup)
            fShowExitFullScreenPopup()
    }
    // Covers the guest view while the guest changes its display's size; gone at the
    // guest's report, or after a while should that report never come.
    function fShowSplitScreenOverlay(show) {
        if (!show) {
            if (pSplitScreenOverlay)
                pSplitScreenOverlay.visible = false
            return
        }
        // Built on its first use: a window hidden at start would cost the first frame its creation.
        if (!pSplitScreenOverlay)
            pSplitScreenOverlay = splitScreenOverlayComponent.createObject(root)
        var overlay = pSplitScreenOverlay
        if (!overlay)
            return
        var o = fBackend() ? fBackend().inputWinOffsets : [pLeft, pTop, root.width - pLeft - pRight, root.height - pTop - pBottom]
        overlay.x = root.x + o[0]; overlay.y = root.y + o[1]
        overlay.width = Math.max(1, o[2]); overlay.height = Math.max(1, o[3])
        overlay.visible = true
        overlay.raise()
        splitScreenOverlayTimeout.restart()
    }
    function fShowMemoryTrimmedToast(freedMb) { fShowToast(qsTr("Memory trimmed: %1 MB freed").arg(freedMb)) }
    function fShowAirplaneSettingChangedToast(enabled) {
        sidebar.pAirplaneMode = enabled
        fShowToast(enabled ? qsTr("Airplane mode: on") : qsTr("Airplane mode: off"))
    }
    // With a cached app in front, the toast carries that app's launch-in-full-screen switch.
    function fShowExitFullScreenPopup() {
        var player = fBackend()
        if (!player || !player.showFullScreenSetting()) {
            fShowToast(qsTr("Press F11 to exit full screen"))
            return
        }
        var popup = fLazyComponent("qrc:/PlrFullScreenPopup.qml").createObject(null, { transientParent: root,
                                                                          pChecked: player.getFullScreenSettingForApp("") })
        if (!popup)
            return
        fKeepChild(popup)
        popup.toggled.connect(function (checked) { player.setLaunchInFullScreenForAppPkg(checked) })
        popup.fShowMessage(qsTr("Press F11 to exit full screen"))
    }
    function fUiEnableMouseCursorLock(enabled) {
        pCursorLocked = enabled
        fShowToast(enabled ? qsTr("Mouse cursor locked. Press Ctrl + Shift + F8 to unlock")
                           : qsTr("Mouse cursor unlocked"))
    }
    function fGamepadDetectionMessage() {
        var settings = fUiSettingsBackend()
        if (!settings || settings.confGetBool("tvx.show_gamepad_detection_message"))
            fShowToast(qsTr("Gamepad detected. Its controls are ready to use"))
    }
    function fUiHideBootProgressBar(showAdInfoPopup) {
        pBooting = false
        if (showAdInfoPopup)
            fShowAdsInfoPrompt(true)
    }
    function fUpdateForRawMode() { pRawMode = true }
    // The same warning as the top bar's icon; the guest's first report also stops it coming back.
    function fShowRawModeWarning(editConf) {
        var player = fBackend()
        if (player)
            player.showRawModeWarningPopup()
        var backend = fUiSettingsBackend()
        if (editConf && backend && typeof backend.confSetBool === "function") {
            backend.confSetBool("tvx.show_raw_mode_warning", false)
            backend.confCommit()
        }
    }
    function fUiShowPanControlTooltip(keyText) {
        fShowToast(qsTr("Press {%1} to use mouse for look around.").arg(keyText))
    }
    // The Google sign-in pages' helpers: a scroll button (the guest's page hides its button below
    // the fold) and "Trouble signing in?", in a small window over the guest view's bottom edge.
    function fShowSignInScrollBtn(visible) {
        pSignInScrollBtnVisible = visible
        fUpdateSignInButtons()
    }
    function fShowTroubleSigningInBtn(visible) {
        if (visible && !pTroubleSigningInBtnVisible && fBackend())
            fBackend().sendTroubleSigningInBtnStats("trouble_signing_in_shown")
        pTroubleSigningInBtnVisible = visible
        fUpdateSignInButtons()
    }
    property var pSignInButtons: null
    function fUpdateSignInButtons() {
        if (!pSignInScrollBtnVisible && !pTroubleSigningInBtnVisible) {
            if (pSignInButtons)
                pSignInButtons.visible = false
            return
        }
        if (!pSignInButtons)
            pSignInButtons = signInButtonsComponent.createObject(root)
        if (pSignInButtons) {
            pSignInButtons.visible = true
            pSignInButtons.raise()
        }
    }
    function fShowImportSuccessPopup() { fShowToast(fTr("File(s) imported to Media Manager")) }
    function fShowAllImportFailedPopup() { fShowToast(fTr("Error importing files to Media Manager")) }
    function fShowPartialImportFailedPopup() { fShowToast(fTr("Error importing some files. Check Media Manager to review")) }
    function fShowImportFolderUnsupportedPopup() { fShowToast(qsTr("Folders cannot be imported. Drop the files instead")) }
    function fShowInstallApkFailureMsg() {
        fShowMessageDialog(UiDialogWindow.Simple, fTr("Installation error"),
                           fTr("Unfortunately, this app could not be installed. Please verify the installation file before trying again."),
                           "", [{ text: fTr("Ok") }], "installApkFailure")
    }
    function fShowMultipleCameraDetectedPrompt() {
        fShowMessageDialog(UiDialogWindow.Simple, qsTr("Multiple cameras detected"),
                           qsTr("Choose the camera that apps use in Settings > Device."),
                           "Info", [{ text: qsTr("Open settings"), action: function () { root.fOpenSettingsWindow() } },
                                    { text: qsTr("Later"), color: "secondary" }], "multipleCameras")
    }
    // The key-map module: the cloud's default controls of the game in front were revised.
    property var pGameControlsPrompt: null
    function fShowGameControlsUpdatedInfo(articleKey) {
        if (pGameControlsPrompt)
            return
        // The key comes from the cloud: only a web address is opened.
        var url = articleKey ? String(articleKey) : ""
        var button = /^https?:\/\//i.test(url)
            ? { text: qsTr("Know more"), color: "accent", action: function () { Qt.openUrlExternally(url) } }
            : { text: qsTr("Okay"), color: "accent" }
        pGameControlsPrompt = fShowMessageDialog(UiDialogWindow.Simple, qsTr("Game controls updated"),
                                                 qsTr("The default game controls have been updated. If you have created your own controls, they won't be affected."),
                                                 "", [button], "gameControlsUpdatedPrompt")
        if (pGameControlsPrompt)
            pGameControlsPrompt.closed.connect(function () { root.pGameControlsPrompt = null })
    }
    function fSetImageName(name) { pImageName = name }
    function fOpenSettingsWindow() {
        if (settingsLoader.item) {
            settingsLoader.item.show()
            settingsLoader.item.raise()
            settingsLoader.item.requestActivate()
            return
        }
        // Window activations are ignored while it builds.
        if (typeof plrBackend !== "undefined" && plrBackend)
            plrBackend.pSettingWindowInitializing = true
        settingsLoader.active = true
    }
    function fCloseSettingsWindow() {
        if (settingsLoader.item)
            settingsLoader.item.close()
        fSettingsWindowGone()
    }
    function fSettingsWindowGone() {
        // A late call for an earlier window must not drop the one shown now.
        if (!settingsLoader.active || (settingsLoader.item && settingsLoader.item.visible))
            return
        if (typeof plrBackend !== "undefined" && plrBackend)
            plrBackend.clearSettingsWindowObject()
        settingsLoader.active = false
    }

    // A window whose backend object this program lacks: the user sees a short notice.
    function fShowNotAvailable(what) { fShowToast(qsTr("%1 is not available in this version").arg(what)) }
    // The macro manager beside this window; the top bar's strip shows a recording or a run.
    property var pMacroManagerWindow: null
    function fMnsBackend() { return typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend : null }
    function fOpenMacroManagerWindow() {
        var backend = fMnsBackend()
        if (!backend) {
            fShowNotAvailable(qsTr("The macro recorder"))
            return
        }
        if (!backend.onOpenMacroManagerWindow()) {
            fShowToast(qsTr("Stop the macro recording first"))
            return
        }
        if (!pMacroManagerWindow) {
            // The whole display for the macros: the split-screen ads pause while the window is open.
            if (typeof plrBackend !== "undefined" && plrBackend)
                plrBackend.temporarilyToggleSplitAds(false)
            var component = Qt.createComponent("qrc:/MnsMacroManagerWindow.qml")
            pMacroManagerWindow = component.status === Component.Ready ? component.createObject(null, { transientParent: root }) : null
            if (!pMacroManagerWindow) {
                console.warn("fOpenMacroManagerWindow: " + component.errorString())
                return
            }
            var opened = pMacroManagerWindow
            opened.closed.connect(function () {
                if (root.pMacroManagerWindow === opened)
                    root.pMacroManagerWindow = null
                if (typeof plrBackend !== "undefined" && plrBackend)
                    plrBackend.resetSplitAdsState()
                // The guest takes the input again: a recording or a run starts as the window closes.
                root.requestActivate()
                Qt.callLater(function () { try { opened.destroy() } catch (e) {} })
            })
        }
        var w = pMacroManagerWindow
        w.pIsMacroRunning = topbar.pMacroControlVisible
        var screenRight = root.screen ? root.screen.virtualX + root.screen.width : root.x + root.width + w.width
        w.x = root.x + root.width + 8 + w.width <= screenRight ? root.x + root.width + 8 : Math.max(0, root.x - w.width - 8)
        w.y = root.y
        w.show()
        w.raise()
        w.requestActivate()
    }
    function fCloseMacroManagerWindow() {
        if (pMacroManagerWindow)
            pMacroManagerWindow.close()
    }
    function fDestroyMacroManagerWindow() {
        var w = pMacroManagerWindow
        pMacroManagerWindow = null
        if (w) {
            w.hide()
            w.destroy()
        }
    }
    function fShowMacroMessageToast(code) {
        if (code === 5)
            fShowToast(qsTr("No operation was performed"))
        else if (pMacroManagerWindow)
            pMacroManagerWindow.fShowMessage(code)
        else if (code === 8)
            fShowToast(qsTr("Macros exported successfully."))
        else if (code === 12)
            fShowToast(qsTr("Macro unified successfully"))
    }
    // The end of an import and of an import scan go to the macro manager, which started them.
    function fShowMacroImportSuccessToast(code, count) {
        if (pMacroManagerWindow)
            pMacroManagerWindow.fShowMessage(code, count)
        else
            fShowToast((code === 11 ? qsTr("%1 macro imported successfully.") : qsTr("%1 macros imported successfully.")).arg(count))
    }
    function fImportMacros() {
        if (pMacroManagerWindow) {
            pMacroManagerWindow.fImportMacros()
            return
        }
        // The manager was closed during the scan: nothing is imported behind the user's back.
        var backend = fMnsBackend()
        if (backend)
            backend.clearImportMacroModels()
    }
    function fTopbarMacroControlVisibility(visible, isMacroRecording, enableTimer) {
        topbar.fTopbarMacroControlVisibility(visible, isMacroRecording, enableTimer)
        if (pMacroManagerWindow)
            pMacroManagerWindow.pIsMacroRunning = visible
    }
    function fTopbarMacroControlIterationUpdate(count) { topbar.fTopbarMacroControlIterationUpdate(count) }
    function fTopbarMacroControlNameUpdate(macroName, dependentName) { topbar.fTopbarMacroControlNameUpdate(macroName, dependentName) }
    function fStopMacro() { topbar.fStopMacro() }
    // --- The media gallery and its account prompts ---
    property var pMediaGalleryWindow: null
    // The windows and pop-ups made from these files load their types when first opened, not with this one.
    property var pLazyComponents: ({})
    function fLazyComponent(url) {
        if (!pLazyComponents[url])
            pLazyComponents[url] = Qt.createComponent(url)
        return pLazyComponents[url]
    }
    function fOpenMediaGalleryWindow() {
        if (typeof mediaBackend === "undefined" || !mediaBackend) {
            fShowNotAvailable(qsTr("The media manager"))
            return
        }
        if (pMediaGalleryWindow) {
            pMediaGalleryWindow.raise()
            pMediaGalleryWindow.requestActivate()
            return
        }
        // A child of this window, so that the backend finds it by its object name.
        var gallery = fLazyComponent("qrc:/PlrMediaGalleryWindow.qml").createObject(root, { transientParent: root })
        if (!gallery)
            return
        pMediaGalleryWindow = gallery
        gallery.closing.connect(function () {
            if (root.pMediaGalleryWindow === gallery)
                root.pMediaGalleryWindow = null
            gallery.destroy()
        })
        gallery.show()
        gallery.requestActivate()
    }
    function fCloseMediaGalleryWindow() {
        var gallery = pMediaGalleryWindow
        pMediaGalleryWindow = null
        if (gallery) {
            gallery.close()
            gallery.destroy()
        }
    }
    // --- The recording prompts (each at most once; its reference clears when it closes) ---
    property var pSigninRequiredWindow: null
    property var pLinkAccountWindow: null
    property var pLowDiskSpaceDialog: null
    property var pDisableMomentsDialog: null
    property var pDisableRecordingDialog: null
    property var pMomentsNotificationBar: null
    function fLumioPrompt(name, properties) {
        var component = Qt.createComponent("qrc:/PlrLumioPromptWindow.qml")
        if (component.status !== Component.Ready) {
            console.warn("PlrLumioPromptWindow.qml: " + component.errorString())
            return null
        }
        properties.transientParent = root
        var w = component.createObject(null, properties)
        if (!w)
            return null
        root[name] = w
        w.closing.connect(function () { if (root[name] === w) root[name] = null })
        return w
    }
    function fShowSigninRequiredDialog() {
        if (pSigninRequiredWindow)
            return
        var w = fLumioPrompt("pSigninRequiredWindow", {
            objectName: "signinRequiredWindow", pImage: "Record", pHeading: fTr("MOMENTS"),
            pTitle: fTr("Sign in required"), pText: fTr("Moments mode is powered by Lumio cloud. Please log in to continue."),
            pSigninText: fTr("Sign in with Lumio"), pGuestText: fTr("Continue as guest") })
        if (!w)
            return
        w.closeIconClicked.connect(function () {
            var lumio = root.fLumio()
            if (lumio)
                lumio.sendMomentsStats("moments_signin_popup_closed")
        })
        w.signinClicked.connect(function () {
            w.close()
            var lumio = root.fLumio()
            if (lumio)
                lumio.signinToLumio(true)
        })
        w.guestClicked.connect(function () {
            w.close()
            var lumio = root.fLumio()
            if (!lumio)
                return
            lumio.handleGuestLogin()
            lumio.sendMomentsStats("moments_signin_popup_signin_clicked", "guest_button")
        })
        w.show()
    }
    // The check box's choice is kept for every instance.
    function fKeepDoNotShowLinkAccount() {
        var settings = fUiSettingsBackend()
        if (settings) {
            settings.confSetBool("tvx.do_not_show_link_account_popup", true)
            settings.confCommit()
        }
        if (fBackend())
            fBackend().reloadConfInAllInstances()
    }
    function fShowLinkLumioAccountDialog(videoId, showDoNotShowAgain) {
        if (pLinkAccountWindow)
            return
        var lumio = fLumio()
        var source = lumio ? lumio.pLinkAccountSource : ""
        var w = fLumioPrompt("pLinkAccountWindow", {
            objectName: "linkLumioAccountWindow", pImage: "Record", pTitle: fTr("Link your account"),
            pText: fTr("Sign in to link your moments to your account"), pSigninText: fTr("Sign in with Lumio"),
            pGuestText: fTr("No, continue as guest"), pCheckBoxText: showDoNotShowAgain ? fTr("Do not show this again") : "" })
        if (!w)
            return
        var stats = function (event) {
            var l = root.fLumio()
            if (l)
                l.sendMomentsStats(event, source)
        }
        w.closeIconClicked.connect(function () { stats("moments_link_account_popup_closed") })
        w.signinClicked.connect(function () {
            stats("moments_link_account_signin_clicked")
            var ticked = showDoNotShowAgain && w.pChecked
            w.close()
            var l = root.fLumio()
            if (l)
                l.signinToLumio(false)
            if (ticked)
                root.fKeepDoNotShowLinkAccount()
        })
        w.guestClicked.connect(function () {
            stats("moments_link_account_continue_as_guest_click")
            if (showDoNotShowAgain && w.pChecked) {
                stats("moments_link_account_do_not_show_again_selected")
                root.fKeepDoNotShowLinkAccount()
            }
            w.close()
            if (videoId !== "" && typeof mediaBackend !== "undefined" && mediaBackend)
                mediaBackend.playMoments(videoId, false)
        })
        w.show()
        stats("moments_link_account_popup_shown")
    }
    function fShowDisableMomentsDialog() {
        if (pDisableMomentsDialog)
            return
        fKeepPrompt("pDisableMomentsDialog",
                    fShowMessageDialog(UiDialogWindow.DescriptiveNarrow, fTr("Record Gameplay"),
                                       fTr("To start recording, you need to disable Moments first."), "ErrorLarge",
                                       [{ text: fTr("Okay"), color: "accent" }], "disableMomentsDialog"))
    }
    function fShowDisableRecordingDialog() {
        if (pDisableRecordingDialog)
            return
        fKeepPrompt("pDisableRecordingDialog",
                    fShowMessageDialog(UiDialogWindow.DescriptiveNarrow, fTr("Record Moments"),
                                       fTr("To start moments, you need to stop recording first."), "ErrorLarge",
                                       [{ text: fTr("Okay"), color: "accent" }], "disableRecordingDialog"))
    }
    // The bar across the top of the game area, following the window.
    function fShowMomentsNotificationWindow(text) {
        if (pMomentsNotificationBar) {
            pMomentsNotificationBar.pText = text
            return
        }
        var component = Qt.createComponent("qrc:/PlrNotificationBarWindow.qml")
        if (component.status !== Component.Ready) {
            console.warn("PlrNotificationBarWindow.qml: " + component.errorString())
            return
        }
        var bar = component.createObject(null, { transientParent: root, pText: text })
        if (!bar)
            return
        bar.x = Qt.binding(function () { return root.x + root.pLeft })
        bar.y = Qt.binding(function () { return root.y + root.pTop })
        bar.width = Qt.binding(function () { return Math.max(1, root.width - root.pLeft - root.pRight) })
        bar.closing.connect(function () { if (root.pMomentsNotificationBar === bar) root.pMomentsNotificationBar = null })
        pMomentsNotificationBar = bar
        fKeepChild(bar)
        bar.show()
    }
    function fCloseMomentsNotificationWindow() {
        var bar = pMomentsNotificationBar
        // A quest's notification keeps the bar.
        if (!bar || bar.pIsQuest)
            return
        pMomentsNotificationBar = null
        bar.fAnimateOut()
    }
    // Input sync: the sync window, and the state the module reports (a leader mirrors its input,
    // a follower performs another instance's).
    property var pSyncWindow: null
    property bool pSyncing: false
    property bool pSyncIsSource: false
    function fOpenSyncOperationsWindow() {
        if (!fMnsBackend()) {
            fShowNotAvailable(qsTr("Instance sync"))
            return
        }
        if (!pSyncWindow) {
            var component = Qt.createComponent("qrc:/MnsSyncOperationWindow.qml")
            pSyncWindow = component.status === Component.Ready
                ? component.createObject(null, { transientParent: root, pSyncing: pSyncing, pIsSource: pSyncIsSource }) : null
            if (!pSyncWindow) {
                console.warn("fOpenSyncOperationsWindow: " + component.errorString())
                return
            }
            var opened = pSyncWindow
            opened.closed.connect(function () {
                if (root.pSyncWindow === opened)
                    root.pSyncWindow = null
                root.requestActivate()
                Qt.callLater(function () { try { opened.destroy() } catch (e) {} })
            })
        }
        var w = pSyncWindow
        var screenRight = root.screen ? root.screen.virtualX + root.screen.width : root.x + root.width + w.width
        w.x = root.x + root.width + 8 + w.width <= screenRight ? root.x + root.width + 8 : Math.max(0, root.x - w.width - 8)
        w.y = root.y
        w.show()
        w.raise()
        w.requestActivate()
    }
    function fCloseSyncWindow() {
        if (pSyncWindow)
            pSyncWindow.close()
    }
    function fUpdateSyncUiState(syncing, isSource) {
        pSyncing = syncing
        pSyncIsSource = isSource
        topbar.fSetSyncControl(syncing, isSource)
        sidebar.pSyncEnabled = !(syncing && !isSource)
        if (pSyncWindow) {
            pSyncWindow.pSyncing = syncing
            pSyncWindow.pIsSource = isSource
        }
    }
    function fPauseResumeSync() { topbar.pSyncPaused = !topbar.pSyncPaused }
    // The game's screen, translated: the window goes out of the way while the screen is grabbed, then shows
    // the answer. Shortcuts stay off while it is open.
    property var pScreenTranslateWindow: null
    function fOpenScreenTranslateWindow() {
        var player = fBackend()
        if (!player) {
            fShowNotAvailable(qsTr("Screen translation"))
            return
        }
        var ui = fUiSettingsBackend()
        if (!pScreenTranslateWindow) {
            var window = fLazyComponent("qrc:/PlrScreenTranslateWindow.qml").createObject(null, { transientParent: root,
                                                                                   pAspectRatio: player.getAspectedRatio() })
            if (!window)
                return
            pScreenTranslateWindow = window
            window.x = root.x + (root.width - window.width) / 2
            window.y = root.y + Math.max(0, (root.height - window.height) / 2)
            window.retryClicked.connect(function () { root.fOpenScreenTranslateWindow() })
            window.closing.connect(function () {
                if (root.pScreenTranslateWindow === window)
                    root.pScreenTranslateWindow = null
                var settings = root.fUiSettingsBackend()
                if (settings)
                    settings.pIsShortcutsEnabled = true
                Qt.callLater(function () { try { window.destroy() } catch (e) {} })
            })
        }
        if (ui)
            ui.pIsShortcutsEnabled = false
        pScreenTranslateWindow.pWaiting = true
        if (pScreenTranslateWindow.visible) {
            pScreenTranslateWindow.hide()
            screenTranslateGrab.restart()
            return
        }
        fGrabForTranslation()
    }
    function fGrabForTranslation() {
        var window = pScreenTranslateWindow
        var player = fBackend()
        if (!window || !player)
            return
        player.getTranslatedImage()
        if (pScreenTranslateWindow === window) {
            window.show()
            window.raise()
            window.requestActivate()
        }
    }
    // The hidden window must be off the screen before the grab.
    Timer {
        id: screenTranslateGrab
        interval: 150
        onTriggered: root.fGrabForTranslation()
    }
    // The store's page in the in-player browser (the store's home for an empty or non-web link).
    function fOpenTarvixStoreWindow(url) {
        var player = fBackend()
        if (player)
            player.openInPlayerBrowser(url)
    }
    // The banner page's ad-info icon (false), and at boot the offer to allow ads again (true).
    property var pAdsInfoPrompt: null
    function fShowAdsInfoPrompt(showBootAdsInfo) {
        if (pAdsInfoPrompt || (pSettingsWindow && pSettingsWindow.visible) || root.visibility === Window.Minimized)
            return
        var ui = fUiSettingsBackend()
        var product = ui ? ui.productName : ""
        if (!showBootAdsInfo) {
            pAdsInfoPrompt = fShowMessageDialog(UiDialogWindow.Simple, qsTr("About these ads"),
                                                qsTr("Ads keep %1 free. You can turn them off in Settings > Preferences.").arg(product),
                                                "Info", [{ text: qsTr("Okay"), color: "accent" },
                                                         { text: qsTr("Open settings"), color: "secondary",
                                                           action: function () { root.fOpenSettingsWindow() } }],
                                                "adsInfoPrompt")
        } else {
            var answer = "close_btn_clicked"
            pAdsInfoPrompt = fShowMessageDialog(UiDialogWindow.Simple, qsTr("Allow ads?"),
                                                qsTr("Ads keep %1 free. Allow them to support it; you can change this at any time in Settings > Preferences.").arg(product),
                                                "Info", [{ text: qsTr("Allow ads"), color: "accent", action: function () {
                                                             answer = "enable_btn_clicked"
                                                             if (ui) {
                                                                 ui.confSetBool("tvx.enable_programmatic_ads", true)
                                                                 ui.confCommit()
                                                             }
                                                         } },
                                                         { text: qsTr("Not now"), color: "secondary",
                                                           action: function () { answer = "disable_btn_clicked" } }],
                                                "adsPreferencePrompt")
            if (pAdsInfoPrompt)
                pAdsInfoPrompt.closed.connect(function () {
                    // A button's action runs after the close.
                    Qt.callLater(function () {
                        if (ui) ui.sendSettingStats("programmatic_ads_preference_popup", "allow_ads", answer)
                    })
                })
        }
        if (pAdsInfoPrompt)
            pAdsInfoPrompt.closed.connect(function () { root.pAdsInfoPrompt = null })
    }
    // While the guest shows one of its own ads: a notice over the guest view's top edge, made
    // once and shown when the window is taller than 260; false takes it away.
    property var pInterstitialAdsInfo: null
    function fShowInterstitialAdsInfo(enable) {
        if (!enable) {
            if (pInterstitialAdsInfo) {
                var old = pInterstitialAdsInfo
                pInterstitialAdsInfo = null
                old.close()
                Qt.callLater(function () { try { old.destroy() } catch (e) {} })
            }
            return
        }
        if (!pInterstitialAdsInfo)
            pInterstitialAdsInfo = interstitialAdsInfoComponent.createObject(root)
        if (pInterstitialAdsInfo && root.height > 260) {
            pInterstitialAdsInfo.visible = true
            pInterstitialAdsInfo.raise()
        }
    }
    function fShowCheckEffectUpgrade() { fShowToast(qsTr("Checking for game effect updates…")) }
    function fShowEffectUpgradeFinished() { fShowToast(qsTr("Game effects were updated")) }
    // --- Live streaming: onboarding, name, share link, the GameRoom's chat window ---
    function fLsg() { return typeof lsgBackend !== "undefined" && lsgBackend ? lsgBackend : null }
    property var pStreamOnboardingWindow: null
    property var pStreamSupportedGamesWindow: null
    property var pStreamNameWindow: null
    property var pStreamUrlPrompt: null
    property var pGameRoomChatWindow: null
    property var pStreamExitWarning: null
    function fStreamWindow(file, properties) {
        var component = Qt.createComponent("qrc:/" + file)
        if (component.status !== Component.Ready) {
            console.warn(file + ": " + component.errorString())
            return null
        }
        properties.transientParent = root
        return component.createObject(null, properties)
    }
    function fStreamStats(event, extraData) {
        if (fLsg())
            fLsg().sendLiveStreamStats(event, extraData)
    }
    function fHandleScreenStreamingClicked() {
        var lsg = fLsg()
        if (!lsg)
            return
        var active = lsg.pSidebarScreenStreamActive
        fStreamStats("side_bar_clicked", JSON.stringify({ stream_active: active }))
        if (active)
            fShowChatRoomWindow()
        else
            fShowStreamingOnboardingMsg()
    }
    function fShowStreamingOnboardingMsg() {
        var lsg = fLsg()
        if (!lsg)
            return
        if (!lsg.isAppSupportedForStreaming()) {
            if (pStreamSupportedGamesWindow)
                return pStreamSupportedGamesWindow.requestActivate()
            var info = fStreamWindow("PlrStreamSupportedGamesWindow.qml", {})
            if (!info)
                return
            info.supportedGamesClicked.connect(function () {
                fStreamStats("supported_games_button_clicked", "")
                info.close()
                fOpenTarvixStoreWindow("")
            })
            info.closing.connect(function () { info.destroy(); root.pStreamSupportedGamesWindow = null })
            pStreamSupportedGamesWindow = info
            info.show()
            return
        }
        // The list may have arrived since the "not supported" window opened: it gives way.
        if (pStreamSupportedGamesWindow)
            pStreamSupportedGamesWindow.close()
        if (pStreamOnboardingWindow || pStreamNameWindow)
            return
        lsg.setScreenStreaming(true)
        var onboarding = fStreamWindow("PlrStreamOnboardingWindow.qml", {})
        if (!onboarding)
            return lsg.setScreenStreaming(false)
        onboarding.continueClicked.connect(function () {
            fStreamStats("continue_button_clicked", "")
            root.pStreamOnboardingWindow = null
            onboarding.close()
            fShowGameRoomInfoWindow()
        })
        onboarding.closeClicked.connect(function () { lsg.setScreenStreaming(false) })
        onboarding.closing.connect(function () {
            onboarding.destroy()
            if (root.pStreamOnboardingWindow === onboarding)
                root.pStreamOnboardingWindow = null
        })
        pStreamOnboardingWindow = onboarding
        onboarding.show()
    }
    function fShowGameRoomInfoWindow() {
        var lsg = fLsg()
        if (!lsg || pStreamNameWindow)
            return
        var named = fStreamWindow("PlrStreamNameWindow.qml", {})
        if (!named)
            return lsg.setScreenStreaming(false)
        named.createClicked.connect(function (name) {
            fStreamStats("create_game_room_button_clicked", "")
            root.pStreamNameWindow = null
            named.close()
            lsg.startStreaming(true, name)
        })
        named.closeClicked.connect(function () { lsg.setScreenStreaming(false) })
        named.closing.connect(function () {
            named.destroy()
            if (root.pStreamNameWindow === named)
                root.pStreamNameWindow = null
        })
        pStreamNameWindow = named
        named.show()
    }
    function fShowLiveStreamingUrlPrompt(shareUrl) {
        var lsg = fLsg()
        if (!lsg || pStreamUrlPrompt)
            return
        var prompt = fStreamWindow("PlrStreamUrlPrompt.qml", { pShareUrl: shareUrl, pStreamerName: lsg.getStreamerName() })
        if (!prompt)
            return
        prompt.copyClicked.connect(function () {
            lsg.copyStreamingUrl(shareUrl)
            fStreamStats("copy_url_clicked", JSON.stringify({ location: "gameroom" }))
            fShowToast(qsTr("Link copied"))
        })
        prompt.continueClicked.connect(function () {
            root.pStreamUrlPrompt = null
            prompt.close()
            fCreateChatRoomWindow(shareUrl)
            fShowChatRoomWindow()
        })
        prompt.closing.connect(function () {
            prompt.destroy()
            if (root.pStreamUrlPrompt === prompt)
                root.pStreamUrlPrompt = null
        })
        pStreamUrlPrompt = prompt
        prompt.show()
    }
    function fCreateChatRoomWindow(shareUrl) {
        var lsg = fLsg()
        if (pGameRoomChatWindow || !lsg)
            return pGameRoomChatWindow
        var chat = fStreamWindow("LsgGameRoomChatWindow.qml", { pShareUrl: shareUrl })
        if (!chat)
            return null
        chat.copyClicked.connect(function () {
            lsg.copyStreamingUrl(chat.pShareUrl)
            fStreamStats("copy_url_clicked", JSON.stringify({ location: "chatWindow" }))
            fShowToast(qsTr("Link copied"))
        })
        chat.endClicked.connect(fShowStreamingExitWarning)
        pGameRoomChatWindow = chat
        return chat
    }
    function fShowChatRoomWindow() {
        var chat = pGameRoomChatWindow || fCreateChatRoomWindow("")
        if (!chat)
            return
        chat.show()
        chat.raise()
        chat.requestActivate()
    }
    function fShowStreamingExitWarning() {
        if (pStreamExitWarning)
            return
        var warning = fShowMessageDialog(UiDialogWindow.Simple, qsTr("End your GameRoom?"),
                                         qsTr("Your viewers will no longer see your game, and the chat ends."), "",
                                         [{ text: qsTr("Cancel"), color: "secondary" },
                                          { text: qsTr("End GameRoom"), color: "danger",
                                            action: function () { root.fEndGameRoom() } }],
                                         "streamExitWarning")
        if (!warning)
            return
        pStreamExitWarning = warning
        warning.closed.connect(function () { root.pStreamExitWarning = null })
    }
    function fEndGameRoom() {
        fCloseStreamingPopups()
        if (fLsg())
            fLsg().startStreaming(false, "")
    }
    function fCloseStreamingPopups() {
        var windows = [pStreamOnboardingWindow, pStreamSupportedGamesWindow, pStreamNameWindow, pStreamUrlPrompt,
                       pGameRoomChatWindow]
        pStreamOnboardingWindow = null
        pStreamSupportedGamesWindow = null
        pStreamNameWindow = null
        pStreamUrlPrompt = null
        pGameRoomChatWindow = null
        for (var i = 0; i < windows.length; ++i)
            if (windows[i]) {
                windows[i].close()
                windows[i].destroy()
            }
    }
    Connections {
        target: root.fLsg()
        ignoreUnknownSignals: true
        function onLiveLsgConnectionReady(success) {
            if (success)
                root.fLsg().startLiveLsgEventListening()
            else
                root.fCloseStreamingPopups()
        }
    }
    function fGameRoomViewerPublish(eventType, name) {
        var chat = pGameRoomChatWindow
        if (!chat)
            return
        if (eventType === "removed")
            chat.fRemoveViewer(name)
        else if (eventType === "added")
            chat.fAddViewer(name)
    }
    function fGameRoomChatPublish(sender, eventType, eventValue, shareUrl) {
        var chat = fCreateChatRoomWindow(shareUrl)
        if (!chat)
            return
        if (!chat.visible)
            fShowChatRoomWindow()
        if (eventType === "comment" || eventType === "chat_msg")
            chat.fAppendChat(sender, eventValue)
    }
    function fTranslatedImageResponse(ok) {
        if (pScreenTranslateWindow)
            pScreenTranslateWindow.fOnResponse(ok)
        else if (!ok)
            fShowToast(qsTr("The screen could not be translated"))
    }
    // The native side holds the instances' charger-warning lock while this decides and shows:
    // every path ends in releasing it.
    property var pChargerWarning: null
    function fShowChargerWarning() {
        var player = fBackend()
        if (pChargerWarning || !player)
            return
        if (!player.isChargerWarningRequired()) {
            player.releaseDisplayChargerWarningLock()
            return
        }
        var dialog = fShowMessageDialog(UiDialogWindow.Simple, qsTr("Running on battery"),
                                        qsTr("Your computer runs on battery. Plug in the charger for the best performance"),
                                        "Warning", [{ text: qsTr("Ok") }], "chargerWarning", qsTr("Do not show this again"))
        if (!dialog) {
            player.releaseDisplayChargerWarningLock()
            return
        }
        pChargerWarning = dialog
        player.sendPopupStats("charger_warning", "impression")
        dialog.closed.connect(function () {
            var settings = fUiSettingsBackend()
            if (dialog.pCheckBoxState && settings) {
                settings.confSetBool("tvx.show_charger_warning", false)
                settings.confCommit()
            }
            root.pChargerWarning = null
            player.releaseDisplayChargerWarningLock()
        })
    }
    // Eco mode was switched by the program (shortcut, IPC, stop): the side bar only shows it.
    function fToggleEcoMode(enable) { sidebar.pEcoMode = enable }
    function fShowLowDiskSpaceDialog(isMoment) {
        if (pLowDiskSpaceDialog)
            return
        fKeepPrompt("pLowDiskSpaceDialog",
                    fShowMessageDialog(UiDialogWindow.DescriptiveNarrow, fTr("Warning!"),
                                       fTr("Your system is running low on disk space. Please free up some space to avoid any issues."),
                                       "Warning", [{ text: fTr("Okay"), color: "accent", action: function () {
                                           var lumio = root.fLumio()
                                           if (!lumio)
                                               return
                                           if (isMoment)
                                               lumio.startMomentMode()
                                           else
                                               lumio.recordScreen()
                                       } }], "lowDiskSpace"))
    }
    // --- The account prompts (each at most once; its reference clears when it closes) ---
    property var pCheckBrowserDialog: null
    property var pSigninSuccessfulDialog: null
    property var pSignOutDialog: null
    property var pSignOutConfirmationDialog: null
    function fLumio() { return typeof lumioBackend !== "undefined" && lumioBackend ? lumioBackend : null }
    function fKeepPrompt(name, dialog) {
        if (!dialog)
            return null
        root[name] = dialog
        dialog.closed.connect(function () { if (root[name] === dialog) root[name] = null })
        return dialog
    }
    function fShowCheckBrowserDialog(source) {
        if (pCheckBrowserDialog)
            return
        var dialog = fShowMessageDialog(UiDialogWindow.Tall, qsTranslate("QObject", "Check your browser"),
                                        qsTranslate("QObject", "Finish logging in from your web browser"), "Browser",
                                        [{ text: qsTranslate("QObject", "Try Again"), color: "accent", action: function () {
                                            var lumio = root.fLumio()
                                            if (!lumio)
                                                return
                                            if (source === "pebcoin")
                                                lumio.signinToPebCoin()
                                            else
                                                lumio.signinToLumio(true)
                                        } }], "lumioCheckBrowserDialog")
        if (!dialog)
            return
        dialog.pNotice = qsTranslate("QObject", "Not seeing the browser tab? Try again")
        fKeepPrompt("pCheckBrowserDialog", dialog)
    }
    function fCloseCheckBrowserDialog() {
        if (pCheckBrowserDialog)
            pCheckBrowserDialog.close()
    }
    function fShowSigninSuccessfulDialog(showEnableMoments) {
        fCloseCheckBrowserDialog()
        if (pSigninSuccessfulDialog)
            return
        var button = showEnableMoments
                ? { text: qsTranslate("QObject", "Turn Moments Mode on"), color: "accent", action: function () {
                    var lumio = root.fLumio()
                    if (!lumio)
                        return
                    lumio.handleMomentsToggled(true)
                    lumio.sendMomentsStats("moments_signin_enabled")
                } }
                : { text: qsTranslate("QObject", "Okay"), color: "accent" }
        fKeepPrompt("pSigninSuccessfulDialog",
                    fShowMessageDialog(UiDialogWindow.Tall, qsTranslate("QObject", "Sign in successful"),
                                       qsTranslate("QObject", "You are now ready to use moments mode and record your epic gameplay"),
                                       "Success", [button], "lumioSigninSuccessfulDialog"))
    }
    // --- The currency's windows (the top bar holds its pop-ups) ---
    property var pPebcoinSigninWindow: null
    function fShowPebcoinSigninSuccessfulDialog() {
        fCloseCheckBrowserDialog()
        if (pPebcoinSigninWindow)
            return
        var window = pebcoinSigninSuccessComponent.createObject(null, { transientParent: root })
        if (!window)
            return
        pPebcoinSigninWindow = window
        window.closing.connect(function () {
            if (root.pPebcoinSigninWindow === window)
                root.pPebcoinSigninWindow = null
            Qt.callLater(function () { try { window.destroy() } catch (e) {} })
        })
        window.show()
        window.requestActivate()
    }
    function fShowPebcoinIapRewardDialog(success, data) {
        if (success)
            topbar.fShowPebcoinIapRewardDialog(data)
    }
    function fShowPebcoinRedeemGiftCardDialog(success, message) { topbar.fShowPebcoinRedeemGiftCardDialog(success, message) }
    function fShowPebcoinSigninRewardDialog(success, data, loginWithIapTransactions) {
        if (pPebcoinSigninWindow)
            pPebcoinSigninWindow.close()
        var properties = { transientParent: root }
        if (!success) {
            properties.pHeadline = qsTranslate("QObject", "Better luck next time")
            properties.pText = qsTranslate("QObject", "You'll get many more opportunities to earn pebCoin on Tarvix!")
            properties.pButtonText = qsTranslate("QObject", "Continue")
        } else if (loginWithIapTransactions) {
            properties.pHeadline = qsTranslate("QObject", "Congratulations!")
            properties.pText = qsTranslate("QObject", "Your winnings have been credited to your account.")
            properties.pButtonText = qsTranslate("QObject", "Okay")
        } else {
            properties.pHeadline = qsTranslate("QObject", "Congratulations!") + "\n" + qsTranslate("QObject", "You won")
            properties.pAmount = String(data ? data.pPebcoinWon : 0)
            properties.pText = data ? data.pDescription : ""
            properties.pButtonText = qsTranslate("QObject", "Claim reward")
        }
        var window = pebcoinSigninRewardComponent.createObject(null, properties)
        if (!window)
            return
        window.pData = data
        window.buttonClicked.connect(function () {
            window.close()
            if (success)
                topbar.fOpenPebcoinRewardsPopup("balance")
        })
        window.closing.connect(function () { Qt.callLater(function () { try { window.destroy() } catch (e) {} }) })
        window.show()
    }
    Component {
        id: pebcoinSigninSuccessComponent
        PlrPebcoinMessageWindow {
            id: signinSuccess
            objectName: "pebcoinSigninSuccessWindow"
            pAsset: "Success"
            pHeadline: qsTranslate("QObject", "Login successful")
            pText: qsTranslate("QObject", "You have been successfully logged in.")
            pButtonText: qsTranslate("QObject", "Continue")
            onButtonClicked: {
                var lumio = root.fLumio()
                if (!lumio) {
                    signinSuccess.close()
                    return
                }
                // The claim's answer (fShowPebcoinSigninRewardDialog) closes this window.
                signinSuccess.pBusy = true
                lumio.sendPebcoinStats("pebcoin_signin_claim_rewards_clicked")
                lumio.checkAndClaimPebcoinReward("PEBCOIN_LOGIN")
            }
        }
    }
    Component {
        id: pebcoinSigninRewardComponent
        PlrPebcoinMessageWindow {
            objectName: "pebcoinSigninRewardWindow"
            // Keeps the result alive while it is shown.
            property var pData: null
        }
    }
    function fShowSignOutDialog() {
        if (pSignOutDialog)
            return
        var settings = fUiSettingsBackend()
        var name = settings ? settings.confGetString("tvx.lumio_username") : ""
        var email = settings ? settings.confGetString("tvx.lumio_email") : ""
        fKeepPrompt("pSignOutDialog",
                    fShowMessageDialog(UiDialogWindow.TallAlert, name !== "" ? name : qsTranslate("QObject", "Lumio user"),
                                       email !== "" ? email : qsTranslate("QObject", "Signed in with Lumio"), "UserCircle",
                                       [{ text: qsTranslate("QObject", "Sign Out"), color: "accent",
                                          action: function () { root.fShowSignOutConfirmationDialog() } }], "lumioSignOutDialog"))
    }
    function fShowSignOutConfirmationDialog() {
        if (pSignOutConfirmationDialog)
            return
        fKeepPrompt("pSignOutConfirmationDialog",
                    fShowMessageDialog(UiDialogWindow.GraphicSimple, qsTranslate("QObject", "Confirm sign out"),
                                       qsTranslate("QObject", "You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?"),
                                       "Warning", [{ text: qsTranslate("QObject", "Sign Out"), color: "danger", action: function () {
                                           if (root.pSignOutDialog)
                                               root.pSignOutDialog.close()
                                           var lumio = root.fLumio()
                                           if (lumio)
                                               lumio.signOutLumioAccount("moments")
                                       } }, { text: qsTranslate("QObject", "Cancel"), color: "secondary" }],
                                       "lumioSignOutConfirmationDialog"))
    }
    // The boot screen shows promotions only while no Android ad covers it.
    property bool pBootAdShown: false
    function fChangeBootPromotion(imagePath, buttonText, buttonClickMessage) {
        if (!pBootAdShown)
            bootScreen.fChangeBootPromotion(imagePath, buttonText, buttonClickMessage)
    }
    function fSetDefaultAppSpecificBootBanner(fileName, title, appDetails) {
        if (!pBootAdShown)
            bootScreen.fSetDefaultAppSpecificBootBanner(fileName, title, appDetails)
    }

    // --- The app-install pop-up (at most one) ---

    property var pFlePopup: null
    function fCreateFlePopup(packageName, instance) {
        if (pFlePopup)
            return
        var component = Qt.createComponent("qrc:/PlrLaunchAppWindow.qml")
        if (component.status !== Component.Ready) {
            console.warn("PlrLaunchAppWindow.qml: " + component.errorString())
            return
        }
        var popup = component.createObject(null, { transientParent: root })
        if (!popup)
            return
        // Centred over the player's content area.
        popup.x = Math.round(root.x + pLeft + (root.width - pLeft - pRight - popup.width) / 2)
        popup.y = Math.round(root.y + pTop + (root.height - pTop - pBottom - popup.height) / 2)
        popup.closed.connect(function () { if (root.pFlePopup === popup) root.pFlePopup = null })
        pFlePopup = popup
        popup.loadWindow(packageName, instance)
    }
    function fShowFlePopup(store, packageName, extraData, source, instance) {
        fCreateFlePopup(packageName, instance)
        var popup = pFlePopup
        if (!popup)
            return
        popup.installClicked.connect(function () {
            if (typeof plrBackend !== "undefined" && plrBackend)
                plrBackend.launchAppStore(store, packageName, extraData, source)
        })
        popup.show()
        popup.requestActivate()
    }
    function fCloseFlePopup() {
        if (!pFlePopup)
            return
        var popup = pFlePopup
        pFlePopup = null
        popup.destroy()
    }
    // A quest's notification: a bar over the top of the game whose button performs its action. A second
    // one waits for nothing and is dropped, except that it takes the moments notice's place.
    property var pQuestNotificationBar: null
    function fShowQuestNotificationWindow(json, title, text, buttonText, redDot) {
        if (redDot === true)
            topbar.pRewardsRedDot = true
        var moments = pMomentsNotificationBar !== null && sidebar.fCheckIfMomentsNotificationIsVisible()
        if (pQuestNotificationBar && !moments)
            return
        for (var open of [pQuestNotificationBar, pMomentsNotificationBar])
            if (open)
                open.fAnimateOut()
        pQuestNotificationBar = null
        pMomentsNotificationBar = null
        var component = Qt.createComponent("qrc:/PlrNotificationBarWindow.qml")
        var bar = component.status === Component.Ready
            ? component.createObject(null, { transientParent: root, pIsQuest: true, pButtonText: buttonText,
                                             pText: title !== "" && text !== "" ? title + " · " + text : title + text })
            : null
        if (!bar) {
            console.warn("fShowQuestNotificationWindow: " + component.errorString())
            return
        }
        bar.x = Qt.binding(function () { return root.x + root.pLeft })
        bar.y = Qt.binding(function () { return root.y + root.pTop })
        bar.width = Qt.binding(function () { return Math.max(1, root.width - root.pLeft - root.pRight) })
        bar.closing.connect(function () { if (root.pQuestNotificationBar === bar) root.pQuestNotificationBar = null })
        bar.buttonClicked.connect(function () {
            if (typeof plrBackend !== "undefined" && plrBackend) {
                plrBackend.onNotificationBarButtonClicked(json)
                plrBackend.sendNotificationBarStats("notification_bar_claimBtn_clicked", json)
            }
            bar.fAnimateOut()
        })
        pQuestNotificationBar = bar
        fKeepChild(bar)
        bar.show()
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: root.pFullScreen ? 0 : root.pBorder
        border.color: UiTheme.colors.primary60
        z: 2
    }
    // The banner column at the left: one ad slot per page of adsBackend.pLeftAds (two
    // while a refresh replaces one); the slot's web view is loaded only with a page.
    Item {
        id: bannerColumn
        objectName: "bannerColumn"
        visible: !root.pFullScreen
        x: root.pBorder; y: root.pBorder
        width: root.pBannerWidth; height: root.height - 2 * root.pBorder
        Repeater {
            model: (typeof adsBackend !== "undefined" && adsBackend) ? adsBackend.pLeftAds : null
            delegate: Item {
                id: slotHolder
                required property var dataObject
                required property int index
                property var item: null
                height: bannerColumn.height
                width: item ? item.width : 0
                Component.onCompleted: item = root.fCreateAdSlot(slotHolder, { dataObject: dataObject, pIndex: index,
                                                                               pWindow: root, height: bannerColumn.height })
                Binding { target: slotHolder.item; property: "pIndex"; value: slotHolder.index; when: slotHolder.item !== null }
                Binding { target: slotHolder.item; property: "height"; value: bannerColumn.height; when: slotHolder.item !== null }
            }
        }
    }
    // The ad slots are made in this file's context, not in their row's: a row goes
    // before its slot does, and a page still navigating must find its engine.
    property var pAdSlotComponent: null
    function fCreateAdSlot(parent, properties) {
        if (!pAdSlotComponent)
            pAdSlotComponent = Qt.createComponent("qrc:/PlrAdSlot.qml")
        if (pAdSlotComponent.status !== Component.Ready) {
            console.warn("PlrAdSlot.qml: " + pAdSlotComponent.errorString())
            return null
        }
        return pAdSlotComponent.createObject(parent, properties)
    }
    PlrTopbar {
        id: topbar
        visible: !root.pFullScreen
        x: root.pBorder + root.pBannerWidth; y: root.pBorder
        width: root.width - 2 * root.pBorder - root.pBannerWidth; height: root.pTopBarHeight
        pTitle: (typeof plrBackend !== "undefined" && plrBackend && plrBackend.title) ? plrBackend.title : root.title
        pMaximized: root.visibility === Window.Maximized
        onMinimizeClicked: root.fMinimize()
        pMiniPlayer: root.pMiniPlayer
        pPinnedToTop: root.pPinnedToTop
        pRawMode: root.pRawMode
        onMaximizeClicked: root.fToggleMaximized()
        onMiniPlayerClicked: root.fToggleMiniPlayer()
        onPinClicked: root.fSetPinToTop(!root.pPinnedToTop, true)
        // The question was answered: the player stops and its stop hides the window.
        onCloseClicked: fBackend() ? fBackend().onCloseCalled() : root.close()
        DragHandler {
            target: null
            onActiveChanged: if (active) root.startSystemMove()
        }
        TapHandler {
            onDoubleTapped: if (root.visibility !== Window.Maximized && !root.pMiniPlayer) root.fToggleMaximized()
        }
    }
    PlrSidebar {
        id: sidebar
        visible: !root.pFullScreen && root.pSideBarVisible
        x: root.width - root.pRight; y: root.pTop
        width: root.pSideBarWidth; height: root.height - root.pTop - root.pBottom
        pFullScreen: root.pFullScreen
        pBooting: root.pBooting
        pCursorLocked: root.pCursorLocked
        onSettingsClicked: root.fOpenSettingsWindow()
        onFullScreenClicked: {
            if (typeof plrBackend !== "undefined" && plrBackend)
                plrBackend.checkSplitAdAndSetFullScreen(true)
        }
    }
    PlrBootProgressBar {
        id: bootScreen
        objectName: "bootScreen"
        visible: root.pBooting
        x: root.pLeft; y: root.pTop
        width: root.width - root.pLeft - root.pRight; height: root.height - root.pTop - root.pBottom
    }
    // The guest view's rectangle on the screen, in this window's units: [x, y, width, height].
    function fGuestRect() {
        return [root.x + pLeft, root.y + pTop, Math.max(1, root.width - pLeft - pRight),
                Math.max(1, root.height - pTop - pBottom)]
    }
    Component {
        id: signInButtonsComponent
        Window {
            id: signInButtons
            objectName: "signInButtonsWindow"
            transientParent: root
            flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
            color: UiTheme.colors.primary80
            visible: false
            width: buttonsRow.implicitWidth + 16
            height: buttonsRow.implicitHeight + 16
            x: { var g = root.fGuestRect(); return Math.round(g[0] + (g[2] - width) / 2) }
            y: { var g = root.fGuestRect(); return Math.round(g[1] + g[3] - height - 24) }
            Row {
                id: buttonsRow
                x: 8; y: 8
                spacing: 12
                UiButton {
                    objectName: "signInScrollButton"
                    visible: root.pSignInScrollBtnVisible
                    asset: "DownArrow"
                    text: qsTr("Scroll down")
                    pColor: UiTheme.buttons.colors.secondary
                    onClicked: if (root.fBackend()) root.fBackend().handleMouseScrollOnSignIn()
                }
                UiButton {
                    objectName: "troubleSigningInButton"
                    visible: root.pTroubleSigningInBtnVisible
                    asset: "Help"
                    text: qsTr("Trouble signing in?")
                    onClicked: {
                        if (root.fBackend())
                            root.fBackend().sendTroubleSigningInBtnStats("trouble_signing_in_clicked")
                        var ui = root.fUiSettingsBackend()
                        if (ui)
                            ui.openHelpArticle("google_signin_help")
                    }
                }
            }
        }
    }
    Component {
        id: interstitialAdsInfoComponent
        Window {
            objectName: "interstitialAdsInfoWindow"
            transientParent: root
            flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
            color: UiTheme.colors.primary80
            visible: false
            width: Math.min(root.fGuestRect()[2], infoRow.implicitWidth + 32)
            height: infoRow.implicitHeight + 16
            x: { var g = root.fGuestRect(); return Math.round(g[0] + (g[2] - width) / 2) }
            y: root.fGuestRect()[1] + 12
            Row {
                id: infoRow
                x: 16; y: 8
                spacing: 8
                UiImage { asset: "Info"; pImageWidth: 16; pImageHeight: 16; anchors.verticalCenter: parent.verticalCenter }
                UiText {
                    objectName: "interstitialAdsInfoText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("This ad is shown by the game.")
                    font: UiTheme.fonts.bodySmall
                }
                UiTextUrl {
                    objectName: "interstitialAdsInfoLink"
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                    font: UiTheme.fonts.bodySmall
                    text: "<a href=\"about\">" + qsTr("About these ads") + "</a>"
                    onLinkActivated: {
                        if (root.fBackend())
                            root.fBackend().sendAndroidAdsStats("android_interstitial_ad_info_click")
                        root.fShowAdsInfoPrompt(false)
                    }
                }
            }
        }
    }
    property var pSplitScreenOverlay: null
    Component {
        id: splitScreenOverlayComponent
        Window {
            objectName: "splitScreenOverlay"
            transientParent: root
            flags: Qt.Tool | Qt.FramelessWindowHint
            color: UiTheme.colors.primary100
            visible: false
            UiLoadingScreen { anchors.fill: parent; text: "" }
        }
    }
    Timer {
        id: splitScreenOverlayTimeout
        interval: 5000
        onTriggered: if (root.pSplitScreenOverlay) root.pSplitScreenOverlay.visible = false
    }
    // The settings window is built when first opened and dropped when closed.
    Loader {
        id: settingsLoader
        active: false
        source: "qrc:/PlrSettingsWindow.qml"
        onStatusChanged: {
            if (status === Loader.Error) {
                if (typeof plrBackend !== "undefined" && plrBackend)
                    plrBackend.pSettingWindowInitializing = false
                active = false
            }
        }
        onLoaded: {
            if (item.transientParent !== undefined)
                item.transientParent = root
            // Centred on the player, kept on its screen.
            var left = root.x + (root.width - item.width) / 2
            var top = root.y + (root.height - item.height) / 2
            item.x = Math.round(Math.max(root.screen.virtualX, left))
            item.y = Math.round(Math.max(root.screen.virtualY, top))
            item.show()
            if (typeof plrBackend !== "undefined" && plrBackend) {
                plrBackend.setSettingsWindowObject()
                plrBackend.pSettingWindowInitializing = false
            }
        }
    }
    Connections {
        target: settingsLoader.item
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (settingsLoader.item && !settingsLoader.item.visible)
                Qt.callLater(root.fSettingsWindowGone)
        }
        function onSaved() { root.fApplyWindowPreferences() }
    }
}
