// An application-modal "Loading" pop-up with a spinning loader.
import QtQuick
import QtQuick.Window

Window {
    id: root
    property string pText: qsTr("Loading")
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.pCompositing ? "transparent" : UiTheme.colors.primary70
    width: container.implicitWidth
    height: container.implicitHeight

    UiShadowContainer {
        id: container
        anchors.fill: parent
        pColor: UiTheme.colors.primary70
        pBorderColor: UiTheme.colors.primary60
        Row {
            padding: 20
            spacing: 12
            UiSpinner { anchors.verticalCenter: parent.verticalCenter; running: root.visible }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.pText
                font: UiTheme.fonts.titleSmall
                color: UiTheme.colors.primary10
            }
        }
    }
}
