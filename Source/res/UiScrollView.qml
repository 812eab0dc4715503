// Scroll view with the themed scroll bars.
import QtQuick
import QtQuick.Controls

ScrollView {
    id: root
    clip: true
    // Open pop-ups of the fields inside close while a scroll bar is in use.
    readonly property bool pScrolling: ScrollBar.vertical.active || ScrollBar.horizontal.active
    onPScrollingChanged: {
        if (typeof uiBackend !== "undefined" && uiBackend)
            uiBackend.pFlickableMoving = pScrolling
    }
    ScrollBar.vertical: UiScrollBar {
        parent: root
        x: root.mirrored ? 0 : root.width - width
        y: root.topPadding
        height: root.availableHeight
        active: root.ScrollBar.horizontal.active
    }
    ScrollBar.horizontal: UiScrollBar {
        parent: root
        x: root.leftPadding
        y: root.height - height
        width: root.availableWidth
        active: root.ScrollBar.vertical.active
    }
}
