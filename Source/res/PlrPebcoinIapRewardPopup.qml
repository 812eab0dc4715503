// What a purchase won (or would win, signed out): a frameless tool pop-up under the currency
// button that takes no focus, stays through outside clicks and goes by itself after 30 s.
import QtQuick
import QtQuick.Window

Window {
    id: popup
    objectName: "pebcoinIapRewardPopup"
    property var pData: null
    property bool pSignedIn: false

    function fLumio() { return typeof lumioBackend !== "undefined" && lumioBackend ? lumioBackend : null }
    function fEntryColor(id) {
        return id === "pebcoin" ? "#3D3412" : id === "sweepstake" ? "#1F2F4D" : UiTheme.colors.primary70
    }
    function fEntryBorder(id) {
        return id === "pebcoin" ? "#E8B824" : id === "sweepstake" ? UiTheme.colors.accentNormal : UiTheme.colors.primary50
    }

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: UiTheme.colors.primary80
    width: 320
    height: column.implicitHeight + 32

    Timer {
        objectName: "pebcoinIapRewardTimer"
        interval: 30000
        running: popup.visible
        onTriggered: { popup.close(); popup.destroy() }
    }
    Rectangle {
        anchors.fill: parent
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60
        radius: 10
        UiImageButton {
            objectName: "pebcoinIapRewardClose"
            anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 8
            asset: "Close"
            pToolTipText: qsTranslate("QObject", "Close")
            onClicked: { popup.close(); popup.destroy() }
        }
        Column {
            id: column
            x: 16; y: 16; width: parent.width - 32
            spacing: 10
            UiText {
                objectName: "pebcoinIapRewardTitle"
                width: parent.width - 24; wrapMode: Text.Wrap; maximumLineCount: 8; textFormat: Text.PlainText
                text: popup.pData ? popup.pData.pTitle : ""
                font: UiTheme.fonts.titleMedium
            }
            UiText {
                width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 8; textFormat: Text.PlainText
                visible: text !== ""
                text: popup.pData ? popup.pData.pDescription : ""
                color: UiTheme.colors.primary20
                font: UiTheme.fonts.bodyMedium
            }
            Repeater {
                model: popup.pData ? popup.pData.pPebcoinRewards : []
                delegate: Rectangle {
                    required property var modelData
                    objectName: "pebcoinIapRewardEntry"
                    width: column.width; height: entryRow.implicitHeight + 16; radius: 8
                    color: popup.fEntryColor(modelData.pId)
                    border.color: popup.fEntryBorder(modelData.pId)
                    Row {
                        id: entryRow
                        x: 8; y: 8
                        spacing: 8
                        Image {
                            width: 28; height: 28
                            source: modelData.pIcon
                            sourceSize: Qt.size(56, 56)
                            fillMode: Image.PreserveAspectFit
                        }
                        Column {
                            width: column.width - 60
                            spacing: 2
                            UiText {
                                width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 8; textFormat: Text.PlainText
                                text: modelData.pDescription
                                font: UiTheme.fonts.bodyMedium
                            }
                            UiText {
                                visible: modelData.pDetailsLinkText !== ""
                                text: modelData.pDetailsLinkText
                                textFormat: Text.PlainText
                                color: UiTheme.colors.accentNormal
                                font: UiTheme.fonts.bodySmall
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: if (typeof uiBackend !== "undefined" && uiBackend)
                                                   uiBackend.openHelpArticle(modelData.pDetailsLinkArticleKey)
                                }
                            }
                        }
                    }
                }
            }
            UiButton {
                objectName: "pebcoinLoginToClaimButton"
                visible: !popup.pSignedIn
                text: qsTranslate("QObject", "Login to claim")
                pColor: UiTheme.buttons.colors.pebcoinButton
                onClicked: {
                    var lumio = popup.fLumio()
                    popup.close()
                    popup.destroy()
                    if (!lumio)
                        return
                    lumio.pLinkAccountSource = "iap_reward_notification"
                    lumio.signinToPebCoin()
                }
            }
        }
    }
}
