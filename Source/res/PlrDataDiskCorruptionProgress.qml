// The data-disk repair: a progress window while the engine's tool works, then
// the outcome as a message dialog whose closing quits the application (the
// player's own window is hidden by then, so nothing else would end it).
import QtQuick
import QtQuick.Window
import UiDialogWindow 1.0
import DialogButtonModel 1.0
import DialogButtonModelList 1.0

Window {
    id: root
    // The product's support address, shown in the failure prompt as a mail link.
    property string pSupportEmail: ""
    // The outcome's dialog while it is open.
    property var pPrompt: null

    function fShowSuccessPrompt() {
        fShowPrompt(UiDialogWindow.Simple, qsTr("Repair successful"), qsTr("You can now start Tarvix."),
                    "SuccessIcon")
    }
    function fShowFailurePrompt() {
        var link = "<a href=\"mailto:" + pSupportEmail + "\">" + pSupportEmail + "</a>"
        fShowPrompt(UiDialogWindow.DescriptiveNarrow, qsTr("Something went wrong"),
                    qsTr("Please contact %1 for further assistance.").arg(link), "WarningIcon")
    }
    function fShowPrompt(type, title, description, image) {
        if (pPrompt)
            return
        root.hide()
        var list = buttonListComponent.createObject(root)
        var okay = buttonComponent.createObject(list, {
            pSize: UiTheme.buttons.sizes.medium,
            pColor: UiTheme.buttons.colors.accent,
            pText: qsTr("Okay")
        })
        list.pButtons.push(okay)
        var component = Qt.createComponent("qrc:/UiMessageDialog.qml")
        pPrompt = component.createObject(null, {
            pDialogType: type,
            title: title,
            pDescription: description,
            pDialogImageSource: image,
            pButtonsList: list
        })
        if (!pPrompt) {
            console.error("the repair outcome cannot be shown: " + component.errorString())
            Qt.quit()
            return
        }
        okay.clicked.connect(function() { pPrompt.close() })
        pPrompt.hyperlinkClicked.connect(function() {
            if (pSupportEmail !== "")
                Qt.openUrlExternally("mailto:" + pSupportEmail)
        })
        pPrompt.closed.connect(function() { Qt.quit() })
        pPrompt.show()
        pPrompt.requestActivate()
    }

    title: qsTr("Minor repair in progress")
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.pCompositing ? "transparent" : UiTheme.colors.primary70
    width: 320
    height: container.implicitHeight

    Component { id: buttonListComponent; DialogButtonModelList {} }
    Component { id: buttonComponent; DialogButtonModel {} }

    UiShadowContainer {
        id: container
        anchors.fill: parent
        pColor: UiTheme.colors.primary70
        pBorderColor: UiTheme.colors.primary60
        Column {
            id: column
            width: root.width - 2 * container.pShadowMargin
            padding: 24
            spacing: 12
            UiSpinner {
                objectName: "repairSpinner"
                anchors.horizontalCenter: parent.horizontalCenter
                running: root.visible
            }
            Text {
                width: column.width - 2 * column.padding
                text: root.title
                font: UiTheme.fonts.titleSmall
                color: UiTheme.colors.primary10
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                width: column.width - 2 * column.padding
                text: qsTr("A few more moments, it will be done in no time at all.")
                font: UiTheme.fonts.bodyLarge
                color: UiTheme.colors.primary20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
