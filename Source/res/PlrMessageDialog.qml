// A message dialog made from QML with up to two buttons, each { text, color, action }:
// a click closes the dialog, then runs the button's action.
import QtQuick
import DialogButtonModel 1.0
import DialogButtonModelList 1.0

UiMessageDialog {
    id: dialog
    property var pButtonSpecs: []

    function fSpec(i) { return i < pButtonSpecs.length ? pButtonSpecs[i] : null }
    function fClick(i) {
        var spec = fSpec(i)
        dialog.close()
        if (spec && spec.action)
            spec.action()
    }
    onCloseClicked: dialog.close()

    DialogButtonModel {
        id: first
        pText: dialog.fSpec(0) ? dialog.fSpec(0).text : ""
        pColor: UiTheme.buttons.colors[dialog.fSpec(0) && dialog.fSpec(0).color ? dialog.fSpec(0).color : "accent"]
        pSize: UiTheme.buttons.sizes.medium
        onClicked: dialog.fClick(0)
    }
    DialogButtonModel {
        id: second
        pText: dialog.fSpec(1) ? dialog.fSpec(1).text : ""
        pColor: UiTheme.buttons.colors[dialog.fSpec(1) && dialog.fSpec(1).color ? dialog.fSpec(1).color : "secondary"]
        pSize: UiTheme.buttons.sizes.medium
        onClicked: dialog.fClick(1)
    }
    pButtonsList: DialogButtonModelList { pButtons: dialog.pButtonSpecs.length > 1 ? [first, second] : [first] }
}
