// The standard message dialog: a frameless, application-modal window around UiDialog.
import QtQuick
import QtQuick.Window
import UiDialogWindow 1.0

UiDialogWindow {
    id: window
    property string pDialogImageHeadingText: ""
    // { imageWidth, imageHeight } for the large image; null keeps the size class's own.
    property var pDialogImageSize: null
    signal checkBoxClicked(var checked)

    function fSetShortcutsEnabled(enabled) {
        if (typeof uiBackend !== "undefined" && uiBackend)
            uiBackend.pIsShortcutsEnabled = enabled
    }
    // Centres the window on its transient parent, kept inside the parent's screen.
    function fPlace() {
        var parentWindow = window.transientParent
        if (!parentWindow)
            return
        var left = parentWindow.x + (parentWindow.width - width) / 2
        var top = parentWindow.y + (parentWindow.height - height) / 2
        var screen = parentWindow.screen
        if (screen) {
            var area = Qt.rect(screen.virtualX, screen.virtualY, screen.width, screen.height)
            left = Math.max(area.x, Math.min(left, area.x + area.width - width))
            top = Math.max(area.y, Math.min(top, area.y + area.height - height))
        }
        x = Math.round(left)
        y = Math.round(top)
    }

    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.pCompositing ? "transparent" : dialog.color
    width: dialog.width + 2 * container.pShadowMargin
    height: dialog.height + 2 * container.pShadowMargin
    pCheckBoxState: dialog.pCheckBoxChecked

    Component.onCompleted: fSetShortcutsEnabled(false)
    onClosed: {
        fSetShortcutsEnabled(true)
        if (pOwnership === 1)
            destroy()
    }
    onVisibleChanged: {
        if (visible && transientParent) {
            fPlace()
            dialog.fOpen()
        }
    }

    UiShadowContainer {
        id: container
        anchors.fill: parent
        UiDialog {
            id: dialog
            pWindow: window
        }
    }
}
