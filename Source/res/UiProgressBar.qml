// Progress bar in accentNormal on overLayTint.
import QtQuick
import QtQuick.Controls

ProgressBar {
    id: root
    implicitWidth: 200
    implicitHeight: 4
    background: Rectangle {
        radius: height / 2
        color: UiTheme.colors.overLayTint
    }
    contentItem: Item {
        Rectangle {
            visible: !root.indeterminate
            width: root.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: UiTheme.colors.accentNormal
        }
        Rectangle {
            id: runner
            visible: root.indeterminate
            width: parent.width / 4
            height: parent.height
            radius: height / 2
            color: UiTheme.colors.accentNormal
            NumberAnimation on x {
                running: root.indeterminate && root.visible
                from: -runner.width
                to: root.width
                duration: 1200
                loops: Animation.Infinite
            }
        }
        clip: true
    }
}
