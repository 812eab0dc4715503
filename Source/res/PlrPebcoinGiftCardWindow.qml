// "Add a gift card": a code without blanks, redeemed into the currency account. While the
// answer is awaited the button gives way to a spinner and the window cannot be closed.
import QtQuick
import QtQuick.Layouts

PlrPebcoinWindow {
    id: window
    objectName: "pebcoinGiftCardWindow"
    title: qsTranslate("QObject", "Add a gift card")
    readonly property bool pCodeValid: /^\S+$/.test(codeField.text)
    property string pError: ""

    function fRedeem() {
        if (!pCodeValid || pBusy)
            return
        pBusy = true
        pError = ""
        var lumio = typeof lumioBackend !== "undefined" && lumioBackend ? lumioBackend : null
        if (lumio)
            lumio.redeemPebcoinGiftCard(codeField.text)
    }
    // The cloud's refusal: its message replaces the hint, and the button comes back.
    function fShowError(message) {
        pBusy = false
        pError = message
    }

    UiImage { Layout.alignment: Qt.AlignHCenter; asset: "GiftCard"; pImageWidth: 40; pImageHeight: 40 }
    UiText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("QObject", "Add a gift card")
        font: UiTheme.fonts.titleLarge
    }
    UiTextField {
        id: codeField
        objectName: "pebcoinGiftCodeField"
        Layout.fillWidth: true
        enabled: !window.pBusy
        placeholderText: qsTranslate("QObject", "Enter gift card code")
        pValidationState: text === "" || window.pCodeValid ? UiTextField.Validation.Valid : UiTextField.Validation.Error
        focus: true
        onAccepted: window.fRedeem()
    }
    UiText {
        objectName: "pebcoinGiftCardHint"
        Layout.fillWidth: true
        wrapMode: Text.Wrap; maximumLineCount: 8
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        text: window.pError !== "" ? window.pError : qsTranslate("QObject", "Amount will be added to your pebCoin balance")
        color: window.pError !== "" ? UiTheme.colors.error : UiTheme.colors.primary30
        font: UiTheme.fonts.bodySmall
    }
    UiButton {
        objectName: "pebcoinAddToAccountButton"
        Layout.alignment: Qt.AlignHCenter
        visible: !window.pBusy
        enabled: window.pCodeValid
        text: qsTranslate("QObject", "Add to account")
        pColor: UiTheme.buttons.colors.pebcoinButton
        onClicked: window.fRedeem()
    }
    Row {
        objectName: "pebcoinGiftCardBusy"
        Layout.alignment: Qt.AlignHCenter
        visible: window.pBusy
        spacing: 8
        UiSpinner { size: 20; anchors.verticalCenter: parent.verticalCenter }
        UiText { text: qsTranslate("QObject", "Please wait"); anchors.verticalCenter: parent.verticalCenter }
    }
    onVisibleChanged: if (visible) codeField.forceActiveFocus()
}
