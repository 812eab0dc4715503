// The heading of a group of settings on a page.
import QtQuick

Text {
    width: parent ? parent.width : 0
    topPadding: 6
    font: UiTheme.fonts.titleSmall
    color: UiTheme.colors.primary20
    elide: Text.ElideRight
}
