// One setting of a settings page: its label and description on the left, its control on the right.
// A row whose feature is not built yet gets pPendingTip: the control stays disabled and the tip,
// shown under the description, says why.
import QtQuick
import UiToolTipControl 1.0
import QtQuick.Controls

Item {
    id: root
    property string pKey: ""
    // An instance key (bare name of the current instance) rather than a whole global key.
    property bool pInstance: false
    property string text: ""
    property string pDescription: ""
    property string pPendingTip: ""
    readonly property bool pAvailable: pPendingTip === ""
    default property alias control: slot.data

    width: parent ? parent.width : 480
    implicitHeight: Math.max(slot.childrenRect.height, labels.implicitHeight)

    // Tells the page that the user changed this row's key (the pending change is already recorded).
    function fNotify() {
        var p = parent
        while (p && typeof p.fSettingChanged !== "function") p = p.parent
        if (p) p.fSettingChanged(pKey)
    }

    Column {
        id: labels
        anchors.left: parent.left
        anchors.right: slot.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            opacity: root.pAvailable ? 1 : 0.5
            text: root.text
            font: UiTheme.fonts.bodyLarge
            color: UiTheme.colors.primary10
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            visible: text !== ""
            opacity: root.pAvailable ? 1 : 0.5
            text: root.pDescription
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary30
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "pendingReason"
            width: parent.width
            visible: !root.pAvailable
            text: root.pPendingTip
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.warning
            wrapMode: Text.WordWrap
        }
    }
    Item {
        id: slot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
        enabled: root.pAvailable
    }
}
