// Wrapped styled text (bold, italics, links); its links turn the cursor into a pointing hand and report through linkActivated.
import QtQuick

Text {
    id: root
    font: UiTheme.fonts.bodyLarge
    color: UiTheme.colors.primary20
    linkColor: UiTheme.colors.accentNormal
    wrapMode: Text.Wrap
    textFormat: Text.StyledText

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
