// A currency window with a picture, a headline, a text and one button: the gift-card
// success, the sign-in success and the sign-in reward windows. The button can give way to a
// spinner while the window waits for the next answer.
import QtQuick
import QtQuick.Layouts

PlrPebcoinWindow {
    id: window
    property string pAsset: "Pebcoin"
    property string pHeadline: ""
    property string pText: ""
    property string pAmount: ""
    property string pButtonText: ""
    signal buttonClicked()

    UiImage { Layout.alignment: Qt.AlignHCenter; asset: window.pAsset; pImageWidth: 48; pImageHeight: 48 }
    UiText {
        objectName: "pebcoinHeadline"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap; maximumLineCount: 8
        text: window.pHeadline
        font: UiTheme.fonts.titleLarger
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        visible: window.pAmount !== ""
        spacing: 6
        UiImage { asset: "Pebcoin"; pImageWidth: 24; pImageHeight: 24; anchors.verticalCenter: parent.verticalCenter }
        UiText {
            objectName: "pebcoinAmount"
            anchors.verticalCenter: parent.verticalCenter
            text: window.pAmount + " " + qsTranslate("QObject", "pebCoin")
            font: UiTheme.fonts.titleExtraLarge
            color: UiTheme.colors.warning
        }
    }
    UiText {
        objectName: "pebcoinText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap; maximumLineCount: 8
        textFormat: Text.PlainText
        text: window.pText
        color: UiTheme.colors.primary20
        font: UiTheme.fonts.bodyLarge
    }
    UiButton {
        objectName: "pebcoinWindowButton"
        Layout.alignment: Qt.AlignHCenter
        visible: !window.pBusy
        text: window.pButtonText
        pColor: UiTheme.buttons.colors.pebcoinButton
        onClicked: window.buttonClicked()
    }
    UiSpinner { objectName: "pebcoinWindowBusy"; Layout.alignment: Qt.AlignHCenter; size: 24; visible: window.pBusy }
}
