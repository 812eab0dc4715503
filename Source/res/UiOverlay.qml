// The window behind UiOverlay: the theme's overlay colour over a rectangle of the screen.
import QtQuick
import QtQuick.Window

Window {
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: UiTheme.colors.overlayPrimary
    Component.onCompleted: if (transientParent) screen = transientParent.screen
}
