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
    property string pFeedbackPackage: ""
    property string pFeedbackAppLabel: ""
    property var pClosePrompt: null
    property var pHelpMenu: null
    property bool pMiniPlayer: false
    property bool pPinnedToTop: false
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
        var main = Window.window
        var promotions = typeof plrBackend !== "undefined" && plrBackend ? plrBackend.pExitPromotionViewModel : null
        if (promotions && promotions.pReady) {
            pClosePrompt = exitPromotionsComponent.createObject(null, { transientParent: main, pModel: promotions,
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
    // The feedback form is a cloud page that is not built: the app is only remembered.
    function fShowFeedbackPopup(appPackage, appLabel, showFeedbackPopup) {
        pFeedbackPackage = appPackage
        pFeedbackAppLabel = appLabel
    }
    // The macro strip shows only while a macro runs; macros are not built, so it stays hidden.
    // The recording indicator is not built: nothing to lay out when the recording state changes.
    function fHandleScreenRecordingStateChanged() {}
    function fTopbarMacroControlVisibility(visible) { pMacroControlVisible = visible }
    function fTopbarMacroControlNameUpdate(name) { pMacroName = name }
    function fTopbarMacroControlIterationUpdate(text) { pMacroIteration = text }
    function fToggleMacroPause(isShortcutUsed) { if (pMacroControlVisible) pMacroPaused = !pMacroPaused }
    function fCloseAllPopups() {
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
    Component { id: exitPromotionsComponent; PlrExitPromotionsWindow {} }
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
        anchors.right: buttons.left; anchors.rightMargin: 8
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
    Row {
        id: buttons
        anchors.right: parent.right; anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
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
