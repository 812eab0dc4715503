// One line of text cut with an ellipsis; the full text shows as a tooltip while hovered.
import QtQuick
import UiToolTipControl 1.0
import QtQuick.Controls

Text {
    id: root
    font: UiTheme.fonts.bodyLarge
    color: UiTheme.colors.primary10
    elide: Text.ElideRight
    maximumLineCount: 1
    verticalAlignment: Text.AlignVCenter
    opacity: enabled ? 1 : 0.5

    HoverHandler { id: hover }
    UiToolTip.visible: hover.hovered && root.truncated
    UiToolTip.text: root.text
}
