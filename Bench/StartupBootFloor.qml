// The start-up bench's fair floor: the player's boot screen alone in a window of
// the player's size, on the player's theme and fonts.
import QtQuick

Window {
    title: "bootfloor"
    width: 1314; height: 754
    color: UiTheme.colors.primary100
    visible: true
    PlrBootProgressBar { anchors.fill: parent }
}
