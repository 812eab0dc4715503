// A message dialog made from QML with up to two buttons, each { text, color, action }:
// a click closes the dialog, then runs the button's action.
import QtQuick
import DialogButtonModel 1.0
import DialogButtonModelList 1.0

UiMessageDialog {
    id: dialog
    property var pButtonInfos: []

    function fButtonInfo(i) { return i < pButtonInfos.length ? pButtonInfos[i] : null }
    function fClick(i) {
        var info = fButtonInfo(i)
        dialog.close()
        if (info && info.action)
            info.action()
    }
    onCloseClicked: dialog.close()

    DialogButtonModel {
        id: first
        pText: dialog.fButtonInfo(0) ? dialog.fButtonInfo(0).text : ""
        pColor: UiTheme.buttons.colors[dialog.fButtonInfo(0) && dialog.fButtonInfo(0).color ? dialog.fButtonInfo(0).color : "accent"]
        pSize: UiTheme.buttons.sizes.medium
        onClicked: dialog.fClick(0)
    }
    DialogButtonModel {
        id: second
        pText: dialog.fButtonInfo(1) ? dialog.fButtonInfo(1).text : ""
        pColor: UiTheme.buttons.colors[dialog.fButtonInfo(1) && dialog.fButtonInfo(1).color ? dialog.fButtonInfo(1).color : "secondary"]
        pSize: UiTheme.buttons.sizes.medium
        onClicked: dialog.fClick(1)
    }
    pButtonsList: DialogButtonModelList { pButtons: dialog.pButtonInfos.length > 1 ? [first, second] : [first] }
}
