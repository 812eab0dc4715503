// The currency pop-up below the top bar's currency button: the "pebCoin" tab with the
// introduction (signed out) or the balance and account actions (signed in), and the "Earn"
// tab with the offers. Texts from the cloud are shown as plain text.
import QtQuick
import QtQuick.Controls

UiWindowedPopup {
    id: popup
    objectName: "pebcoinRewardsPopup"
    property string pTab: "balance"
    property bool pRedDot: false
    property bool pSignedIn: false
    signal rewardsTabShown()
    signal giftCardClicked()

    function fLumio() { return typeof lumioBackend !== "undefined" && lumioBackend ? lumioBackend : null }
    function fStats(event, arg1, arg2) {
        var lumio = fLumio()
        if (lumio)
            lumio.sendPebcoinStats(event, arg1 === undefined ? "" : String(arg1), arg2 === undefined ? "" : String(arg2))
    }
    function fHelp(article) {
        popup.close()
        if (typeof uiBackend !== "undefined" && uiBackend)
            uiBackend.openHelpArticle(article)
    }
    function fOr(value, fallback) { return value !== undefined && value !== null && value !== "" ? value : fallback }
    function fSelect(tab) {
        pTab = tab
        if (tab === "rewards" && pRedDot)
            rewardsTabShown()
    }
    // Terms pages open in the host's browser, and only web addresses do.
    function fOpenTerms(url) {
        if (/^https?:\/\//i.test(url))
            Qt.openUrlExternally(url)
    }
    readonly property var pIntro: fLumio() ? fLumio().pPebcoinIntroData : null
    readonly property int pBalance: fLumio() ? fLumio().pPebcoinBalance : 0

    component Tab: Rectangle {
        id: tab
        property string pName: ""
        property alias text: label.text
        property bool pDot: false
        signal activated()
        width: 150; height: 32; radius: 6
        color: popup.pTab === pName ? UiTheme.colors.primary60 : area.containsMouse ? UiTheme.colors.primary70 : "transparent"
        UiText { id: label; anchors.centerIn: parent; font: UiTheme.fonts.titleSmall }
        Rectangle {
            objectName: "pebcoinRedDot"
            visible: tab.pDot
            width: 8; height: 8; radius: 4
            color: UiTheme.colors.dangerNormal
            anchors.left: label.right; anchors.leftMargin: 4; anchors.top: label.top
        }
        MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: tab.activated() }
    }
    component Link: UiText {
        id: link
        signal activated()
        color: UiTheme.colors.accentNormal
        font: UiTheme.fonts.bodyMedium
        textFormat: Text.PlainText
        MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: link.activated() }
    }
    component OfferTile: Rectangle {
        property string pIcon: ""
        property string pText: ""
        width: 148; height: 84; radius: 8
        color: UiTheme.colors.primary70
        Image {
            x: 12; y: 12; width: 28; height: 28
            source: parent.pIcon
            sourceSize: Qt.size(56, 56)
            fillMode: Image.PreserveAspectFit
        }
        UiText {
            x: 12; y: 46; width: parent.width - 24
            text: parent.pText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
            font: UiTheme.fonts.bodySmall
        }
    }

    Column {
        width: 332
        padding: 16
        spacing: 12
        Row {
            spacing: 0
            Tab {
                objectName: "pebcoinBalanceTab"
                pName: "balance"
                text: qsTranslate("QObject", "pebCoin")
                onActivated: { popup.fSelect("balance"); popup.fStats("pebcoin_popup_balance_tab_clicked", popup.pBalance) }
            }
            Tab {
                objectName: "pebcoinRewardsTab"
                pName: "rewards"
                pDot: popup.pRedDot
                text: qsTranslate("QObject", "Earn")
                onActivated: { popup.fSelect("rewards"); popup.fStats("pebcoin_popup_rewards_tab_clicked") }
            }
        }
        // ---- The balance tab, signed out: the introduction ----
        Column {
            objectName: "pebcoinIntro"
            visible: popup.pTab === "balance" && !popup.pSignedIn
            width: 300
            spacing: 10
            UiText {
                objectName: "pebcoinIntroTitle"
                width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 8; textFormat: Text.PlainText
                text: popup.fOr(popup.pIntro ? popup.pIntro.pTitle : "", qsTranslate("QObject", "Introducing pebCoin"))
                font: UiTheme.fonts.titleLarge
            }
            UiText {
                objectName: "pebcoinIntroDescription"
                width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 8; textFormat: Text.PlainText
                text: popup.fOr(popup.pIntro ? popup.pIntro.pDescription : "", qsTranslate("QObject", "The gaming currency you’ve been waiting for."))
                color: UiTheme.colors.primary20
                font: UiTheme.fonts.bodyMedium
            }
            Link {
                objectName: "pebcoinIntroLink"
                text: popup.fOr(popup.pIntro ? popup.pIntro.pDetailsLinkText : "", qsTranslate("QObject", "Read More"))
                onActivated: popup.fHelp("what_is_pebCoin")
            }
            Row {
                spacing: 4
                OfferTile {
                    objectName: "pebcoinPrimaryOffer"
                    pIcon: popup.fOr(popup.pIntro ? popup.pIntro.pPrimaryOfferIcon : "", "qrcAssets/Cashback.svg")
                    pText: popup.fOr(popup.pIntro ? popup.pIntro.pPrimaryOfferText : "", qsTranslate("QObject", "5% cashback"))
                }
                OfferTile {
                    objectName: "pebcoinSecondaryOffer"
                    pIcon: popup.fOr(popup.pIntro ? popup.pIntro.pSecondaryOfferIcon : "", "qrcAssets/Controller.svg")
                    pText: popup.fOr(popup.pIntro ? popup.pIntro.pSecondaryOfferText : "", qsTranslate("QObject", "Earn as you play"))
                }
            }
            Rectangle {
                width: parent.width; height: loginColumn.implicitHeight + 24; radius: 8
                color: UiTheme.colors.primary70
                Column {
                    id: loginColumn
                    x: 12; y: 12; width: parent.width - 24
                    spacing: 8
                    readonly property string pHeader: popup.pIntro ? popup.pIntro.pLoginOfferHeaderText : ""
                    readonly property string pSubHeader: popup.pIntro ? popup.pIntro.pLoginOfferHeaderSubText : ""
                    Row {
                        objectName: "pebcoinLoginHeader"
                        visible: loginColumn.pHeader !== "" || loginColumn.pSubHeader !== ""
                        spacing: 4
                        UiText { text: loginColumn.pHeader; textFormat: Text.PlainText; font: UiTheme.fonts.titleMedium }
                        UiText { text: loginColumn.pSubHeader; textFormat: Text.PlainText; font: UiTheme.fonts.titleMedium; color: UiTheme.colors.warning }
                    }
                    UiText {
                        objectName: "pebcoinLoginHeaderFallback"
                        visible: loginColumn.pHeader === "" && loginColumn.pSubHeader === ""
                        textFormat: Text.StyledText
                        text: qsTranslate("QObject", "Win upto %1").arg("<font color=\"#FFB54D\">" + qsTranslate("QObject", "10 pebCoin") + "</font>")
                        font: UiTheme.fonts.titleMedium
                    }
                    UiText {
                        objectName: "pebcoinLoginBody"
                        width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 8; textFormat: Text.PlainText
                        text: popup.fOr(popup.pIntro ? popup.pIntro.pLoginOfferBodyText : "", qsTranslate("QObject", "on your first login."))
                        color: UiTheme.colors.primary20
                        font: UiTheme.fonts.bodyMedium
                    }
                    UiButton {
                        objectName: "pebcoinLoginButton"
                        text: qsTranslate("QObject", "Login/Sign-up")
                        pColor: UiTheme.buttons.colors.pebcoinButton
                        onClicked: {
                            var lumio = popup.fLumio()
                            popup.close()
                            if (!lumio)
                                return
                            lumio.pLinkAccountSource = "topbar_pebcoin"
                            lumio.signinToPebCoin()
                        }
                    }
                }
            }
            UiText {
                objectName: "pebcoinConversion"
                visible: text !== ""
                width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 8; textFormat: Text.PlainText
                text: popup.pIntro ? popup.pIntro.pConversionText : ""
                color: UiTheme.colors.primary30
                font: UiTheme.fonts.bodySmall
            }
        }
        // ---- The balance tab, signed in ----
        Column {
            objectName: "pebcoinBalance"
            visible: popup.pTab === "balance" && popup.pSignedIn
            width: 300
            spacing: 12
            Row {
                spacing: 8
                UiImage { asset: "Pebcoin"; pImageWidth: 32; pImageHeight: 32; anchors.verticalCenter: parent.verticalCenter }
                UiText {
                    objectName: "pebcoinBalanceValue"
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(popup.pBalance)
                    font: UiTheme.fonts.titleLargest
                }
            }
            Row {
                spacing: 8
                UiButton {
                    objectName: "pebcoinMyAccountButton"
                    text: qsTranslate("QObject", "My Account")
                    pColor: UiTheme.buttons.colors.tertiary
                    onClicked: {
                        var lumio = popup.fLumio()
                        popup.close()
                        if (lumio)
                            lumio.openPebcoinAccountPage()
                    }
                }
                UiButton {
                    objectName: "pebcoinAddGiftCardButton"
                    text: qsTranslate("QObject", "Add Gift Card")
                    pColor: UiTheme.buttons.colors.pebcoinButton
                    onClicked: {
                        popup.close()
                        popup.fStats("pebcoin_add_gift_card")
                        popup.giftCardClicked()
                    }
                }
            }
            Row {
                spacing: 16
                Link {
                    objectName: "pebcoinWhatIsLink"
                    text: qsTranslate("QObject", "What is pebCoin?")
                    onActivated: { popup.fStats("pebcoin_help_clicked"); popup.fHelp("what_is_pebCoin") }
                }
                Link {
                    objectName: "pebcoinHowToUseLink"
                    text: qsTranslate("QObject", "How to use")
                    onActivated: { popup.fStats("pebcoin_help_clicked"); popup.fHelp("how_to_use_pebCoin") }
                }
            }
        }
        // ---- The rewards tab ----
        Column {
            objectName: "pebcoinNoOffers"
            visible: popup.pTab === "rewards" && (!popup.fLumio() || popup.fLumio().pPebcoinUserRewardsCount === 0)
            width: 300
            spacing: 6
            UiText { text: qsTranslate("QObject", "No offers available"); font: UiTheme.fonts.titleMedium }
            UiText {
                width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 8
                text: qsTranslate("QObject", "Check back soon for more ways to earn pebCoin!")
                color: UiTheme.colors.primary20
                font: UiTheme.fonts.bodyMedium
            }
        }
        Flickable {
            id: offers
            objectName: "pebcoinOffers"
            visible: popup.pTab === "rewards" && offerList.count > 0
            width: 300
            height: Math.min(offerColumn.implicitHeight, 320)
            contentHeight: offerColumn.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar { policy: offers.contentHeight > offers.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
            Column {
                id: offerColumn
                spacing: 8
                Repeater {
                    id: offerList
                    model: popup.fLumio() ? popup.fLumio().pPebcoinUserRewards : []
            delegate: Rectangle {
                required property var modelData
                objectName: "pebcoinOffer"
                width: 292; height: row.implicitHeight + 20; radius: 8
                color: UiTheme.colors.primary70
                Row {
                    id: row
                    x: 10; y: 10
                    spacing: 10
                    Image {
                        width: 36; height: 36
                        source: modelData.pRewardIcon
                        sourceSize: Qt.size(72, 72)
                        fillMode: Image.PreserveAspectFit
                    }
                    Column {
                        width: 150
                        spacing: 4
                        UiText {
                            width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 8; textFormat: Text.PlainText
                            text: modelData.pRewardDescription
                            font: UiTheme.fonts.bodyMedium
                        }
                        Link {
                            objectName: "pebcoinKnowMore"
                            visible: modelData.pRewardTncUrl !== ""
                            text: qsTranslate("QObject", "Know More")
                            font: UiTheme.fonts.bodySmall
                            onActivated: {
                                var url = modelData.pRewardTncUrl, id = modelData.pRewardOfferId, pkg = modelData.pRewardAppPkg
                                popup.close()
                                popup.fOpenTerms(url)
                                popup.fStats("pebcoin_offer_tnc_clicked", id, pkg)
                            }
                        }
                    }
                    Column {
                        spacing: 6
                        Row {
                            spacing: 4
                            UiImage { asset: "Pebcoin"; pImageWidth: 16; pImageHeight: 16; anchors.verticalCenter: parent.verticalCenter }
                            UiText {
                                objectName: "pebcoinOfferValue"
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.pRewardValueText
                                textFormat: Text.PlainText
                                font: UiTheme.fonts.titleSmall
                                color: UiTheme.colors.warning
                                MouseArea {
                                    id: valueArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                }
                                ToolTip.visible: valueArea.containsMouse && modelData.pRewardTncSummary !== ""
                                ToolTip.text: modelData.pRewardTncSummary
                            }
                            UiImage {
                                visible: modelData.pRewardTncSummary !== ""
                                asset: "Info"; pImageWidth: 12; pImageHeight: 12
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        UiButton {
                            objectName: "pebcoinOfferButton"
                            visible: modelData.pRewardBtnText !== ""
                            text: modelData.pRewardBtnText
                            pSize: UiTheme.buttons.sizes.small
                            pColor: UiTheme.buttons.colors.pebcoinButton
                            onClicked: {
                                var lumio = popup.fLumio()
                                var type = modelData.pRewardOfferType, action = modelData.pRewardActionType
                                var id = modelData.pRewardOfferId, pkg = modelData.pRewardAppPkg
                                popup.close()
                                if (!lumio)
                                    return
                                lumio.handleRewardActionClicked(type, action, pkg)
                                popup.fStats("pebcoin_offer_clicked", id, pkg)
                            }
                        }
                    }
                }
            }
            }
        }
        }
    }
}
