// The slim title bar: logo, instance name, window buttons; drags the frameless window.
import QtQuick
import QtQuick.Controls
import UiDialogWindow 1.0

Rectangle {
    id: topbar
    objectName: "topbar"
    property string pTitle: ""
    property bool pMaximized: false
    property bool pQuestIconVisible: false
    property bool pCurrencyIconVisible: false
    property bool pMacroControlVisible: false
    property string pMacroName: ""
    property string pMacroIteration: ""
    property bool pMacroPaused: false
    property bool pMacroRecording: false
    property bool pMacroTimerEnabled: false
    property string pMacroDependentName: ""
    property int pMacroSeconds: 0
    // Input sync: shown while this instance leads (pause and stop) or follows another.
    property bool pSyncVisible: false
    property bool pSyncIsSource: false
    property bool pSyncPaused: false
    property string pFeedbackPackage: ""
    property string pFeedbackAppLabel: ""
    property bool pFeedbackWanted: false
    property var pClosePrompt: null
    property var pHelpMenu: null
    property bool pMiniPlayer: false
    property bool pPinnedToTop: false
    // The engine runs on one CPU core: a warning icon explains why games are slow.
    property bool pRawMode: false
    // The account button's picture: the signed-in currency account's avatar, else the default one.
    property string pAvatarUrl: fSettings() ? fSettings().confGetInstanceString("lumio_userAvatarUrl") : ""
    property bool pAvatarFailed: false
    property var pAccountPopup: null
    // The currency's pop-ups (PlrPebcoin*.qml): at most one of each.
    property bool pCurrencyLabelShown: width >= 560
    property bool pRewardsRedDot: fSettings() ? fSettings().confGetInstanceBool("show_pebcoin_rewards_red_dot_onboarding") : false
    property var pPebcoinPopup: null
    property var pGiftCardWindow: null
    property var pIapRewardPopup: null
    signal miniPlayerClicked()
    signal pinClicked()
    signal minimizeClicked()
    signal maximizeClicked()
    signal closeClicked()
    color: UiTheme.colors.primary90

    // Asks before the player closes: the exit promotions while their list is ready, else the
    // plain question; a second request while either is open only raises it.
    function fShowClosePlrMsg() {
        if (pClosePrompt) {
            pClosePrompt.raise()
            return
        }
        if (fOfferFeedback())
            return
        var main = Window.window
        var promotions = typeof plrBackend !== "undefined" && plrBackend ? plrBackend.pExitPromotionViewModel : null
        if (promotions && promotions.pReady) {
            pClosePrompt = fLazyComponent("qrc:/PlrExitPromotionsWindow.qml").createObject(null, { transientParent: main, pModel: promotions,
                                                                        pDisplayName: plrBackend.title })
            if (pClosePrompt) {
                pClosePrompt.closePlayerClicked.connect(function () { plrBackend.onCloseCalled() })
                var shown = pClosePrompt
                shown.closing.connect(function () {
                    topbar.pClosePrompt = null
                    Qt.callLater(function () { try { shown.destroy() } catch (e) {} })
                })
                if (main.fKeepChild)
                    main.fKeepChild(pClosePrompt)
                pClosePrompt.show()
                pClosePrompt.requestActivate()
                return
            }
        }
        pClosePrompt = main.fShowMessageDialog(UiDialogWindow.Simple, qsTr("Close Tarvix?"),
                                               qsTr("The running apps stop and unsaved progress in them may be lost."),
                                               "", [{ text: qsTr("Close"), color: "accent", action: function () { topbar.closeClicked() } },
                                                    { text: qsTr("Cancel"), color: "secondary" }], "closePlayerPrompt")
        if (pClosePrompt)
            pClosePrompt.closed.connect(function () { topbar.pClosePrompt = null })
    }
    function fToggleTopbarIconAfterBoot(questVisible, currencyVisible) {
        pQuestIconVisible = questVisible; pCurrencyIconVisible = currencyVisible
    }
    // The app in front, and whether it asks for the users' feedback when the player closes.
    function fShowFeedbackPopup(appPackage, appLabel, showFeedbackPopup) {
        pFeedbackPackage = appPackage
        pFeedbackAppLabel = appLabel
        pFeedbackWanted = showFeedbackPopup === true
    }
    // Once per app, in place of the close question: "Share feedback" opens the app's survey and the
    // player stays; "Not now" goes on to the question.
    function fOfferFeedback() {
        var player = typeof plrBackend !== "undefined" && plrBackend ? plrBackend : null
        var app = pFeedbackPackage
        if (!pFeedbackWanted || app === "" || !player || player.checkInFeedbackPopupIgnoredList(app))
            return false
        player.addToFeedbackPopupIgnoredList(app)
        var main = Window.window
        var dialog = main.fShowMessageDialog(UiDialogWindow.Simple, qsTr("How was %1?").arg(pFeedbackAppLabel !== "" ? pFeedbackAppLabel : app),
                                             qsTr("A minute of your time helps us make it play better."), "",
                                             [{ text: qsTr("Share feedback"), color: "accent", action: function () { player.openAppSurvey(app) } },
                                              { text: qsTr("Not now"), color: "secondary",
                                                action: function () { Qt.callLater(topbar.fShowClosePlrMsg) } }],
                                             "feedbackPopup")
        if (!dialog)
            return false
        pClosePrompt = dialog
        dialog.closed.connect(function () { if (topbar.pClosePrompt === dialog) topbar.pClosePrompt = null })
        return true
    }
    // The full recording's strip: its timer counts from its first tick.
    property bool pIsScreenRecording: false
    property double pRecordingStartTime: -1
    property string pRecordingTimerText: "00:00:00"
    function fHandleScreenRecordingStateChanged() {
        var lumio = fLumio()
        pIsScreenRecording = lumio !== null && lumio.pRecordMode === 2
        pRecordingStartTime = -1
        pRecordingTimerText = fRecordingTimeText(0)
    }
    function fRecordingTimeText(ms) {
        var seconds = Math.max(0, Math.floor(ms / 1000))
        var two = function (n) { return n < 10 ? "0" + n : String(n) }
        return two(Math.floor(seconds / 3600)) + ":" + two(Math.floor(seconds / 60) % 60) + ":" + two(seconds % 60)
    }
    function fRecordingTick() {
        var now = Date.now()
        if (pRecordingStartTime < 0)
            pRecordingStartTime = now
        pRecordingTimerText = fRecordingTimeText(now - pRecordingStartTime)
    }
    // The macro strip: a recording, or the running macro with its iteration or its timer.
    function fMnsBackend() { return typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend : null }
    function fTopbarMacroControlVisibility(visible, isMacroRecording, enableTimer) {
        pMacroControlVisible = visible
        pMacroRecording = !!isMacroRecording
        pMacroTimerEnabled = !!enableTimer
        pMacroPaused = false
        pMacroSeconds = 0
        if (!visible) {
            pMacroName = ""; pMacroDependentName = ""; pMacroIteration = ""
        }
    }
    function fTopbarMacroControlNameUpdate(name, dependentName) {
        pMacroName = name
        pMacroDependentName = dependentName === undefined ? "" : dependentName
    }
    function fTopbarMacroControlIterationUpdate(count) { pMacroIteration = String(count) }
    function fToggleMacroPause(isShortcutUsed) {
        if (!pMacroControlVisible)
            return
        pMacroPaused = !pMacroPaused
        var backend = fMnsBackend()
        if (backend)
            backend.onMacroPaused(!!isShortcutUsed)
    }
    function fStopMacro() {
        fTopbarMacroControlVisibility(false, false, false)
        var backend = fMnsBackend()
        if (backend)
            backend.onMacroStopped()
    }
    function fSetSyncControl(visible, isSource) {
        pSyncVisible = visible
        pSyncIsSource = isSource
        pSyncPaused = false
    }
    function fMacroTimeText(seconds) {
        var h = Math.floor(seconds / 3600), m = Math.floor(seconds / 60) % 60, sec = seconds % 60
        var two = function (n) { return n < 10 ? "0" + n : String(n) }
        return (h > 0 ? h + ":" : "") + two(m) + ":" + two(sec)
    }
    function fCloseAllPopups() {
        if (pPebcoinPopup)
            pPebcoinPopup.close()
        if (pIapRewardPopup)
            pIapRewardPopup.destroy()
        if (pAccountPopup)
            pAccountPopup.close()
        if (pClosePrompt)
            pClosePrompt.close()
        if (pHelpMenu)
            pHelpMenu.close()
    }
    // The help button's menu below it: the help pages and the problem report.
    function fOpenHelpMenu(button) {
        if (pHelpMenu) {
            pHelpMenu.close()
            return
        }
        pHelpMenu = helpMenuComponent.createObject(null, { transientParent: Window.window })
        if (!pHelpMenu)
            return
        pHelpMenu.closing.connect(function () { topbar.pHelpMenu = null })
        var p = button.mapToGlobal(button.width, button.height)
        pHelpMenu.x = Math.round(p.x - pHelpMenu.width + pHelpMenu.pShadowMargin)
        pHelpMenu.y = Math.round(p.y + 2 - pHelpMenu.pShadowMargin)
        pHelpMenu.show()
        pHelpMenu.requestActivate()
    }
    function fOpenHelp() {
        if (typeof uiBackend !== "undefined" && uiBackend)
            uiBackend.openHelpArticle("player_help")
    }
    // The log collector gathers the logs of this instance and sends the report.
    function fReportProblem() {
        if (typeof uiBackend === "undefined" || !uiBackend)
            return
        var instance = typeof plrBackend !== "undefined" && plrBackend ? plrBackend.getVmName() : uiBackend.confGetInstance()
        uiBackend.runLogCollector("-instance=" + instance)
        Window.window.fShowToast(qsTr("Collecting a problem report…"))
    }
    function fSettings() { return typeof uiBackend !== "undefined" && uiBackend ? uiBackend : null }
    function fLumio() { return typeof lumioBackend !== "undefined" && lumioBackend ? lumioBackend : null }
    // The account pop-ups below the account button; opening one while it shows closes it.
    function fOpenAccountPopup(component) {
        if (pAccountPopup) {
            pAccountPopup.close()
            return
        }
        var popup = component.createObject(null, { transientParent: Window.window })
        if (!popup)
            return
        pAccountPopup = popup
        popup.closing.connect(function () { if (topbar.pAccountPopup === popup) topbar.pAccountPopup = null })
        var p = accountButton.mapToGlobal(accountButton.width, accountButton.height)
        popup.x = Math.round(p.x - popup.width + popup.pShadowMargin)
        popup.y = Math.round(p.y + 2 - popup.pShadowMargin)
        popup.show()
        popup.requestActivate()
    }
    function fOpenLumioAccountSigninPopup() { fOpenAccountPopup(accountSigninComponent) }
    function fOpenLumioAccountSignoutPopup() { fOpenAccountPopup(accountSignoutComponent) }
    function fAccountClicked() {
        var lumio = fLumio()
        if (lumio)
            lumio.sendPebcoinStats("topbar_account_clicked")
        var settings = fSettings()
        if (settings && settings.confGetInstanceBool("pebcoin_signin_completed"))
            fOpenLumioAccountSignoutPopup()
        else
            fOpenLumioAccountSigninPopup()
    }
    // ---- The currency ----
    function fPebcoinSignedIn() { return fSettings() ? fSettings().confGetInstanceBool("pebcoin_signin_completed") : false }
    function fPlaceBelowCurrency(window, margin) {
        var p = pebcoinButton.mapToGlobal(pebcoinButton.width, pebcoinButton.height)
        window.x = Math.round(p.x - window.width + margin)
        window.y = Math.round(p.y + 2 - margin)
    }
    function fOpenPebcoinRewardsPopup(tab) {
        if (tab === undefined || tab === "")
            tab = "balance"
        if (pPebcoinPopup) {
            if (pPebcoinPopup.visible)
                pPebcoinPopup.close()
            return
        }
        var lumio = fLumio()
        var signedIn = fPebcoinSignedIn()
        if (lumio && signedIn)
            lumio.getPebcoinBalance()
        var popup = fLazyComponent("qrc:/PlrPebcoinPopup.qml").createObject(null, { transientParent: Window.window, pTab: tab,
                                                               pRedDot: pRewardsRedDot, pSignedIn: signedIn })
        if (!popup)
            return
        pPebcoinPopup = popup
        popup.rewardsTabShown.connect(function () {
            topbar.pRewardsRedDot = false
            popup.pRedDot = false
            var settings = topbar.fSettings()
            if (settings) {
                settings.confSetInstanceBool("show_pebcoin_rewards_red_dot_onboarding", false)
                settings.confCommit()
            }
        })
        popup.giftCardClicked.connect(function () { topbar.fShowPebcoinAddGiftCardDialog() })
        if (tab === "rewards" && pRewardsRedDot)
            popup.rewardsTabShown()
        popup.closing.connect(function () {
            if (topbar.pPebcoinPopup !== popup)
                return
            topbar.pPebcoinPopup = null
            var l = topbar.fLumio()
            if (l)
                l.sendPebcoinStats("pebcoin_popup_closed")
            Qt.callLater(function () { try { popup.destroy() } catch (e) {} })
        })
        fPlaceBelowCurrency(popup, popup.pShadowMargin)
        popup.show()
        popup.requestActivate()
        if (lumio)
            lumio.sendPebcoinStats("pebcoin_popup_shown", tab === "balance" ? "View balance" : "View rewards")
    }
    function fShowPebcoinIapRewardDialog(data) {
        if (pIapRewardPopup)
            pIapRewardPopup.destroy()
        var lumio = fLumio()
        var signedIn = fPebcoinSignedIn()
        if (lumio && signedIn)
            lumio.getPebcoinBalance()
        var popup = fLazyComponent("qrc:/PlrPebcoinIapRewardPopup.qml").createObject(null, { transientParent: Window.window, pData: data,
                                                                   pSignedIn: signedIn })
        if (!popup)
            return
        pIapRewardPopup = popup
        popup.Component.destruction.connect(function () { if (topbar.pIapRewardPopup === popup) topbar.pIapRewardPopup = null })
        fPlaceBelowCurrency(popup, 0)
        popup.show()
    }
    function fShowPebcoinAddGiftCardDialog() {
        if (pGiftCardWindow)
            return
        var main = Window.window
        var window = fLazyComponent("qrc:/PlrPebcoinGiftCardWindow.qml").createObject(null, { transientParent: main })
        if (!window)
            return
        pGiftCardWindow = window
        window.closing.connect(function () {
            if (topbar.pGiftCardWindow === window)
                topbar.pGiftCardWindow = null
            Qt.callLater(function () { try { window.destroy() } catch (e) {} })
        })
        window.show()
        window.requestActivate()
    }
    function fShowPebcoinRedeemGiftCardDialog(success, message) {
        if (!success) {
            if (pGiftCardWindow)
                pGiftCardWindow.fShowError(message)
            return
        }
        if (pGiftCardWindow)
            pGiftCardWindow.close()
        var window = pebcoinGiftCardSuccessComponent.createObject(null, { transientParent: Window.window })
        if (window) {
            window.closing.connect(function () { Qt.callLater(function () { try { window.destroy() } catch (e) {} }) })
            window.show()
        }
        var lumio = fLumio()
        if (lumio && fPebcoinSignedIn())
            lumio.getPebcoinBalance()
    }
    function fPebcoinClicked() {
        console.info("topbar: pebCoin button clicked")
        var lumio = fLumio()
        if (lumio)
            lumio.sendPebcoinStats("topbar_pebcoin_clicked")
        fOpenPebcoinRewardsPopup("balance")
    }
    // The windows and pop-ups made from these files load their types when first opened, not with this one.
    property var pLazyComponents: ({})
    function fLazyComponent(url) {
        if (!pLazyComponents[url])
            pLazyComponents[url] = Qt.createComponent(url)
        return pLazyComponents[url]
    }
    Component {
        id: pebcoinGiftCardSuccessComponent
        PlrPebcoinMessageWindow {
            id: giftCardSuccess
            objectName: "pebcoinGiftCardSuccessWindow"
            pAsset: "GiftCard"
            pHeadline: qsTranslate("QObject", "Congratulations!")
            pText: qsTranslate("QObject", "Your gift card amount has been added to your pebCoin balance.")
            pButtonText: qsTranslate("QObject", "Redeem another code")
            onButtonClicked: { giftCardSuccess.close(); topbar.fShowPebcoinAddGiftCardDialog() }
        }
    }
    Connections {
        target: topbar.fLumio()
        ignoreUnknownSignals: true
        function onLinkAccountAvatarUrlChanged(url) {
            topbar.pAvatarFailed = false
            topbar.pAvatarUrl = url
        }
    }
    // A round picture: the URL's image, or the default avatar while there is none or it fails.
    component Avatar: Item {
        id: avatar
        property string pUrl: ""
        property bool pFailed: false
        readonly property bool pShowsImage: pUrl !== "" && !pFailed && picture.status !== Image.Error
        Image {
            id: picture
            anchors.fill: parent
            visible: avatar.pShowsImage && status === Image.Ready
            source: avatar.pUrl
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            smooth: true
            onStatusChanged: if (status === Image.Error) avatar.pFailed = true
        }
        UiImage {
            anchors.fill: parent
            visible: !picture.visible
            asset: "UserCircle"
            pImageWidth: width
            pImageHeight: height
        }
    }
    Component {
        id: accountSigninComponent
        UiWindowedPopup {
            objectName: "lumioAccountSigninPopup"
            Column {
                padding: 16
                spacing: 12
                width: 248
                Avatar { width: 40; height: 40; anchors.horizontalCenter: parent.horizontalCenter }
                UiText {
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTranslate("QObject", "Log into your Tarvix account")
                    font: UiTheme.fonts.bodyMedium
                }
                UiButton {
                    objectName: "lumioLoginButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("QObject", "Login")
                    pSize: UiTheme.buttons.sizes.medium
                    pColor: UiTheme.buttons.colors.accent
                    onClicked: {
                        var lumio = topbar.fLumio()
                        topbar.pAccountPopup.close()
                        if (!lumio)
                            return
                        lumio.setLinkAccountSource("topbar_account")
                        lumio.signinToPebCoin()
                    }
                }
            }
        }
    }
    Component {
        id: accountSignoutComponent
        UiWindowedPopup {
            objectName: "lumioAccountSignoutPopup"
            Column {
                padding: 12
                spacing: 10
                width: 264
                Row {
                    spacing: 10
                    Avatar {
                        width: 40; height: 40
                        pUrl: topbar.fSettings() ? topbar.fSettings().confGetInstanceString("lumio_userAvatarUrl") : ""
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        UiText {
                            objectName: "lumioAccountName"
                            width: 190; elide: Text.ElideRight
                            text: topbar.fSettings() ? topbar.fSettings().confGetInstanceString("lumio_username") : ""
                            font: UiTheme.fonts.bodyMedium
                        }
                        UiText {
                            objectName: "lumioAccountEmail"
                            width: 190; elide: Text.ElideRight
                            text: topbar.fSettings() ? topbar.fSettings().confGetInstanceString("lumio_email") : ""
                            font: UiTheme.fonts.bodySmall
                            color: UiTheme.colors.primary30
                        }
                    }
                }
                Rectangle { width: 240; height: 1; color: UiTheme.colors.primary60 }
                Rectangle {
                    id: signOutRow
                    objectName: "lumioSignOutRow"
                    width: 240; height: 32; radius: 6
                    color: signOutArea.containsMouse ? UiTheme.colors.primary70 : "transparent"
                    Row {
                        anchors.left: parent.left; anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        UiImage { asset: "Logout"; pImageWidth: 16; pImageHeight: 16; anchors.verticalCenter: parent.verticalCenter }
                        UiText { text: qsTranslate("QObject", "Sign out"); font: UiTheme.fonts.bodyMedium; anchors.verticalCenter: parent.verticalCenter }
                    }
                    MouseArea {
                        id: signOutArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            var lumio = topbar.fLumio()
                            topbar.pAccountPopup.close()
                            if (lumio)
                                lumio.signOutLumioAccount("pebcoin")
                        }
                    }
                }
            }
        }
    }
    Component {
        id: helpMenuComponent
        UiWindowedPopup {
            id: menu
            objectName: "helpMenu"
            component Entry: Rectangle {
                id: entry
                property alias text: label.text
                signal activated()
                width: 200; height: 32; radius: 6
                color: area.containsMouse ? UiTheme.colors.primary70 : "transparent"
                Text {
                    id: label
                    anchors.left: parent.left; anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    font: UiTheme.fonts.bodyMedium
                    color: UiTheme.colors.primary10
                }
                MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: entry.activated() }
            }
            Column {
                padding: 4
                Entry {
                    objectName: "helpEntry"
                    text: qsTr("Help")
                    onActivated: { menu.close(); menu.destroy(); topbar.fOpenHelp() }
                }
                Entry {
                    objectName: "reportProblemEntry"
                    text: qsTr("Report a problem")
                    onActivated: { menu.close(); menu.destroy(); topbar.fReportProblem() }
                }
            }
        }
    }

    Rectangle {
        id: logo
        x: 8; anchors.verticalCenter: parent.verticalCenter
        width: 18; height: 18; radius: 5
        color: UiTheme.colors.accentNormal
        Text { anchors.centerIn: parent; text: "T"; color: UiTheme.colors.primary10; font.family: "Rubik"; font.pixelSize: 12; font.weight: Font.Medium }
    }
    UiText {
        anchors.left: logo.right; anchors.leftMargin: 8
        anchors.right: recordingStrip.visible ? recordingStrip.left : macroStrip.visible ? macroStrip.left : buttons.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: topbar.pTitle
        font.pixelSize: 13
    }
    // The tooltips open in a window of their own, below the button.
    PlrToolTipWindow { id: toolTip }
    component BarButton: UiImageButton {
        id: barButton
        pShowToolTip: false
        onHoveredChanged: hovered ? toolTip.fShowFor(barButton, barButton.pToolTipText, 1) : toolTip.fHideFor(barButton)
        onClicked: toolTip.fHideFor(barButton)
    }
    Timer {
        interval: 1000; repeat: true
        running: topbar.pMacroControlVisible && !topbar.pMacroPaused && (topbar.pMacroRecording || topbar.pMacroTimerEnabled)
        onTriggered: topbar.pMacroSeconds += 1
    }
    // The mode's own change signal as well: the strip follows it even when the call by name comes late.
    Connections {
        target: topbar.fLumio()
        ignoreUnknownSignals: true
        function onRecordModeChanged() { topbar.fHandleScreenRecordingStateChanged() }
    }
    Timer {
        objectName: "recordingTimer"
        interval: 200; repeat: true; triggeredOnStart: true
        running: topbar.pIsScreenRecording
        onTriggered: topbar.fRecordingTick()
    }
    Rectangle {
        id: recordingStrip
        objectName: "recordingStrip"
        visible: topbar.pIsScreenRecording
        anchors.right: macroStrip.visible ? macroStrip.left : buttons.left; anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: 24; radius: 12
        width: recordingRow.implicitWidth + 16
        color: UiTheme.colors.primary70
        Row {
            id: recordingRow
            anchors.left: parent.left; anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            UiImage {
                anchors.verticalCenter: parent.verticalCenter
                asset: "Record"; pImageWidth: 12; pImageHeight: 12
                pColor: UiTheme.colors.dangerNormal
            }
            UiText {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 12
                text: qsTranslate("QObject", "Video recording")
            }
            UiText {
                objectName: "recordingTimerText"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 12
                color: UiTheme.colors.primary30
                text: topbar.pRecordingTimerText
            }
            BarButton {
                objectName: "recordingStopButton"
                anchors.verticalCenter: parent.verticalCenter
                asset: "Stop"; pImageWidth: 12; pImageHeight: 12
                pToolTipText: qsTranslate("QObject", "Stop screen recording")
                onClicked: if (topbar.fLumio()) topbar.fLumio().startRecording(false)
            }
        }
    }
    Rectangle {
        id: macroStrip
        objectName: "macroStrip"
        visible: topbar.pMacroControlVisible
        anchors.right: buttons.left; anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: 24; radius: 12
        width: stripRow.implicitWidth + 16
        color: UiTheme.colors.primary70
        Row {
            id: stripRow
            anchors.left: parent.left; anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: topbar.pMacroRecording
                width: 8; height: 8; radius: 4
                color: topbar.pMacroPaused ? UiTheme.colors.primary30 : UiTheme.colors.dangerNormal
            }
            UiText {
                objectName: "macroStripName"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 12
                width: Math.min(implicitWidth, 200)
                elide: Text.ElideRight
                text: topbar.pMacroRecording ? (topbar.pMacroPaused ? qsTr("Recording paused") : qsTr("Recording"))
                    : topbar.pMacroDependentName !== "" && topbar.pMacroDependentName !== topbar.pMacroName
                      ? topbar.pMacroName + " › " + topbar.pMacroDependentName : topbar.pMacroName
            }
            UiText {
                objectName: "macroStripIteration"
                anchors.verticalCenter: parent.verticalCenter
                visible: !topbar.pMacroRecording && !topbar.pMacroTimerEnabled && topbar.pMacroIteration !== ""
                font.pixelSize: 12
                color: UiTheme.colors.primary30
                text: qsTr("Loop %1").arg(topbar.pMacroIteration)
            }
            UiText {
                objectName: "macroStripTimer"
                anchors.verticalCenter: parent.verticalCenter
                visible: topbar.pMacroRecording || topbar.pMacroTimerEnabled
                font.pixelSize: 12
                color: UiTheme.colors.primary30
                text: topbar.fMacroTimeText(topbar.pMacroSeconds)
            }
            BarButton {
                objectName: "macroPauseButton"
                anchors.verticalCenter: parent.verticalCenter
                asset: topbar.pMacroPaused ? "Play" : "Pause"; pImageWidth: 12; pImageHeight: 12
                pToolTipText: topbar.pMacroPaused ? qsTr("Resume") : qsTr("Pause")
                onClicked: topbar.fToggleMacroPause(false)
            }
            BarButton {
                objectName: "macroStopButton"
                anchors.verticalCenter: parent.verticalCenter
                asset: "Stop"; pImageWidth: 12; pImageHeight: 12
                pToolTipText: qsTr("Stop")
                onClicked: topbar.fStopMacro()
            }
        }
    }
    Rectangle {
        id: syncStrip
        objectName: "syncStrip"
        visible: topbar.pSyncVisible
        anchors.right: macroStrip.visible ? macroStrip.left : buttons.left; anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: 24; radius: 12
        width: syncRow.implicitWidth + 16
        color: UiTheme.colors.primary70
        Row {
            id: syncRow
            anchors.left: parent.left; anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            UiImage {
                anchors.verticalCenter: parent.verticalCenter
                asset: "Sync"; pImageWidth: 14; pImageHeight: 14
            }
            UiText {
                objectName: "syncStripText"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 12
                text: !topbar.pSyncIsSource ? qsTr("Synced with another instance")
                    : topbar.pSyncPaused ? qsTr("Sync paused") : qsTr("Syncing")
            }
            BarButton {
                objectName: "syncPauseButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: topbar.pSyncIsSource
                asset: topbar.pSyncPaused ? "Play" : "Pause"; pImageWidth: 12; pImageHeight: 12
                pToolTipText: topbar.pSyncPaused ? qsTr("Resume sync") : qsTr("Pause sync")
                onClicked: { var b = topbar.fMnsBackend(); if (b) b.onSyncPaused() }
            }
            BarButton {
                objectName: "syncStopButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: topbar.pSyncIsSource
                asset: "Stop"; pImageWidth: 12; pImageHeight: 12
                pToolTipText: qsTr("Stop syncing")
                onClicked: { var b = topbar.fMnsBackend(); if (b) b.onSyncStopped() }
            }
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right; anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        // The currency button: the balance, and the currency pop-up below it.
        Rectangle {
            id: pebcoinButton
            objectName: "pebcoinButton"
            visible: topbar.pCurrencyIconVisible
            anchors.verticalCenter: parent.verticalCenter
            height: 24; radius: 12
            width: pebcoinRow.implicitWidth + 14
            color: pebcoinArea.containsMouse ? UiTheme.colors.primary60 : UiTheme.colors.primary70
            Row {
                id: pebcoinRow
                anchors.centerIn: parent
                spacing: 4
                UiImage { asset: "Pebcoin"; pImageWidth: 16; pImageHeight: 16; anchors.verticalCenter: parent.verticalCenter }
                UiText {
                    objectName: "pebcoinBalanceLabel"
                    visible: topbar.pCurrencyLabelShown
                    anchors.verticalCenter: parent.verticalCenter
                    text: topbar.fLumio() ? String(topbar.fLumio().pPebcoinBalance) : "0"
                    font: UiTheme.fonts.titleSmallest
                }
            }
            Rectangle {
                objectName: "pebcoinButtonRedDot"
                visible: topbar.pRewardsRedDot
                width: 6; height: 6; radius: 3
                color: UiTheme.colors.dangerNormal
                anchors.right: parent.right; anchors.top: parent.top
            }
            MouseArea {
                id: pebcoinArea
                anchors.fill: parent
                hoverEnabled: true
                onEntered: toolTip.fShowFor(pebcoinButton, qsTranslate("QObject", "pebCoin"), 1)
                onExited: toolTip.fHideFor(pebcoinButton)
                onClicked: { toolTip.fHideFor(pebcoinButton); topbar.fPebcoinClicked() }
            }
        }
        // The currency account's button, shown once the guest has booted with the currency on.
        Item {
            id: accountButton
            objectName: "lumioAccountButton"
            visible: topbar.pCurrencyIconVisible
            width: 28; height: 28
            anchors.verticalCenter: parent.verticalCenter
            Avatar {
                objectName: "lumioAccountAvatar"
                anchors.centerIn: parent
                width: 20; height: 20
                pUrl: topbar.pAvatarUrl
                pFailed: topbar.pAvatarFailed
                onPFailedChanged: if (pFailed) topbar.pAvatarFailed = true
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: toolTip.fShowFor(accountButton, qsTranslate("QObject", "Account"), 1)
                onExited: toolTip.fHideFor(accountButton)
                onClicked: { toolTip.fHideFor(accountButton); topbar.fAccountClicked() }
            }
        }
        // The quest app's icon, shown once the guest has booted with quests on.
        BarButton {
            objectName: "questButton"
            visible: topbar.pQuestIconVisible
            asset: "Quest"; pImageWidth: 16; pImageHeight: 16
            pToolTipText: qsTr("Play and win")
            onClicked: if (typeof plrBackend !== "undefined" && plrBackend) plrBackend.onQuestIconClick("play_and_win", "")
        }
        BarButton {
            objectName: "rawModeWarningButton"
            visible: topbar.pRawMode
            asset: "WarningIcon"
            pColor: UiTheme.colors.warning
            pToolTipText: qsTr("Performance warning")
            onClicked: { if (typeof plrBackend !== "undefined" && plrBackend) plrBackend.showRawModeWarningPopup() }
        }
        BarButton {
            id: helpButton
            objectName: "helpButton"
            asset: "Help"; pToolTipText: qsTr("Help")
            onClicked: topbar.fOpenHelpMenu(helpButton)
        }
        BarButton {
            objectName: "pinButton"
            asset: "Pin"; pImageWidth: 14; pImageHeight: 14
            pColor: topbar.pPinnedToTop ? UiTheme.colors.accentNormal : (hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20)
            pToolTipText: qsTr("Keep on top")
            onClicked: topbar.pinClicked()
        }
        BarButton {
            objectName: "miniPlayerButton"
            asset: "MiniPlayer"; pImageWidth: 14; pImageHeight: 14
            pColor: topbar.pMiniPlayer ? UiTheme.colors.accentNormal : (hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20)
            pToolTipText: qsTr("Mini player")
            onClicked: topbar.miniPlayerClicked()
        }
        BarButton { objectName: "minimizeButton"; asset: "Minus"; pToolTipText: qsTr("Minimize"); onClicked: topbar.minimizeClicked() }
        BarButton {
            objectName: "maximizeButton"
            asset: "Square"; pImageWidth: 14; pImageHeight: 14
            pToolTipText: topbar.pMaximized ? qsTr("Restore") : qsTr("Maximize")
            onClicked: topbar.maximizeClicked()
        }
        BarButton { objectName: "closeButton"; asset: "Close"; pToolTipText: qsTr("Close"); onClicked: topbar.fShowClosePlrMsg() }
    }
}
