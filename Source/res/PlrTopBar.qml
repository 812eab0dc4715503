// The slim title bar: logo, instance name, window buttons; drags the frameless window.
import QtQuick

Rectangle {
    id: topbar
    objectName: "topbar"
    property string pTitle: ""
    property bool pQuestIconVisible: false
    property bool pCurrencyIconVisible: false
    signal minimizeClicked()
    signal maximizeClicked()
    signal closeClicked()
    color: UiTheme.colors.primary90

    function fShowClosePlrMsg() { closeClicked() }
    function fToggleTopbarIconAfterBoot(questVisible, currencyVisible) {
        pQuestIconVisible = questVisible; pCurrencyIconVisible = currencyVisible
    }
    function fShowFeedbackPopup(appPackage, appLabel, showFeedbackPopup) {}
    function fTopbarMacroControlVisibility(visible) {}
    function fTopbarMacroControlNameUpdate(name) {}
    function fTopbarMacroControlIterationUpdate(text) {}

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
    Row {
        id: buttons
        anchors.right: parent.right; anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        UiImageButton { asset: "Minus"; pToolTipText: qsTr("Minimize"); onClicked: topbar.minimizeClicked() }
        UiImageButton { asset: "UpArrow"; pToolTipText: qsTr("Maximize"); onClicked: topbar.maximizeClicked() }
        UiImageButton { asset: "Close"; pToolTipText: qsTr("Close"); onClicked: topbar.closeClicked() }
    }
}
