// An in-window message strip: fShow(text, duration) shows it, fading in and out.
import QtQuick

Rectangle {
    id: root
    readonly property int pFadeTime: 300
    property bool pCloseVisible: false
    property string text: ""
    // How long the last fShow keeps the strip up, in milliseconds.
    readonly property alias pShownTime: hideTimer.interval

    // Shows the strip for `duration` milliseconds (3000 when not given), never shorter than both fades.
    function fShow(text, duration) {
        root.text = text
        var shown = duration === undefined ? 3000 : duration
        hideTimer.interval = Math.max(shown, 2 * pFadeTime)
        fadeOut.stop()
        visible = true
        fadeIn.restart()
        hideTimer.restart()
    }
    function fHide() {
        hideTimer.stop()
        fadeIn.stop()
        fadeOut.restart()
    }

    visible: false
    opacity: 0
    implicitWidth: Math.min(row.implicitWidth + 32, 480)
    implicitHeight: Math.max(40, label.implicitHeight + 16)
    radius: 6
    color: UiTheme.colors.primary80
    border.color: UiTheme.colors.primary60

    NumberAnimation on opacity { id: fadeIn; running: false; to: 1; duration: root.pFadeTime }
    SequentialAnimation {
        id: fadeOut
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: root.pFadeTime }
        PropertyAction { target: root; property: "visible"; value: false }
    }
    Timer {
        id: hideTimer
        onTriggered: fadeOut.restart()
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 12
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 480 - 32 - (close.visible ? close.width + row.spacing : 0))
            text: root.text
            wrapMode: Text.Wrap
            font: UiTheme.fonts.bodyLarge
            color: UiTheme.colors.primary10
        }
        UiImageButton {
            id: close
            anchors.verticalCenter: parent.verticalCenter
            visible: root.pCloseVisible
            asset: "Close"
            pToolTipText: qsTr("Close")
            onClicked: root.fHide()
        }
    }
}
