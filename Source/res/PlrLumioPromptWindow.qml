// The frameless account prompts of moments mode (sign-in required, link account): an image,
// a heading, a title and a text, the sign-in button, an "Or" line, the guest button and,
// when asked for, a check box. Application-modal over the player; it destroys itself when closed.
import QtQuick
import QtQuick.Layouts
import QtQuick.Window

Window {
    id: window
    property string pImage: "Record"
    property string pHeading: ""
    property string pTitle: ""
    property string pText: ""
    property string pSigninText: ""
    property string pGuestText: ""
    property string pCheckBoxText: ""
    readonly property bool pChecked: checkBox.checked
    signal closeIconClicked()
    signal signinClicked()
    signal guestClicked()

    function fTr(text) { return qsTranslate("QObject", text) }
    function fPlace() {
        var p = transientParent
        if (!p)
            return
        x = Math.round(p.x + (p.width - width) / 2)
        y = Math.round(p.y + (p.height - height) / 2)
    }

    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.dialogs.colors.accent.background
    width: 380
    height: column.implicitHeight + 48
    onVisibleChanged: {
        if (visible) {
            fPlace()
            card.forceActiveFocus()
        }
    }
    onClosing: Qt.callLater(function () { try { window.destroy() } catch (e) {} })

    Rectangle {
        id: card
        anchors.fill: parent
        color: UiTheme.dialogs.colors.accent.background
        border.color: UiTheme.dialogs.colors.accent.border
        focus: true
        Keys.onEscapePressed: { window.closeIconClicked(); window.close() }
        UiImageButton {
            objectName: "closeIcon"
            anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 12
            asset: "Close"
            pToolTipText: window.fTr("Close")
            onClicked: { window.closeIconClicked(); window.close() }
        }
        ColumnLayout {
            id: column
            x: 24; y: 24
            width: parent.width - 48
            spacing: 12
            UiImage {
                Layout.alignment: Qt.AlignHCenter
                asset: window.pImage; pImageWidth: 48; pImageHeight: 48
                pColor: UiTheme.colors.accentNormal
            }
            Text {
                objectName: "heading"
                visible: window.pHeading !== ""
                Layout.alignment: Qt.AlignHCenter
                text: window.pHeading
                font: UiTheme.fonts.titleSmallest
                color: UiTheme.colors.accentNormal
            }
            Text {
                objectName: "title"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: window.pTitle
                font: UiTheme.fonts.titleLarge
                color: UiTheme.colors.primary10
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "text"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: window.pText
                font: UiTheme.fonts.bodyLarge
                color: UiTheme.colors.primary20
                wrapMode: Text.Wrap
            }
            UiButton {
                objectName: "signinButton"
                Layout.fillWidth: true
                text: window.pSigninText
                onClicked: window.signinClicked()
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: window.fTr("Or")
                font: UiTheme.fonts.bodySmall
                color: UiTheme.colors.primary30
            }
            UiButton {
                objectName: "guestButton"
                Layout.fillWidth: true
                pColor: UiTheme.buttons.colors.secondary
                text: window.pGuestText
                onClicked: window.guestClicked()
            }
            UiCheckBox {
                id: checkBox
                objectName: "doNotShowAgain"
                visible: window.pCheckBoxText !== ""
                text: window.pCheckBoxText
            }
        }
    }
}
