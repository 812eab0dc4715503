// Themed text field with a validation state and an optional error pop-up below it.
import QtQuick
import QtQuick.Controls

TextField {
    id: root
    enum Validation { Valid, Warning, Error }
    property QtObject pSize: UiTheme.textFields.sizes.medium
    property QtObject pColor: UiTheme.textFields.colors.accent
    property int pValidationState: UiTextField.Validation.Valid
    property string pErrorText: ""
    property bool pShowErrorPopup: false
    readonly property QtObject pState: pValidationState === UiTextField.Validation.Error ? pColor.error
                                     : pValidationState === UiTextField.Validation.Warning ? pColor.warning
                                     : activeFocus ? pColor.active : hovered ? pColor.hover : pColor.normal

    implicitHeight: pSize.height
    leftPadding: pSize.horizontalPadding
    rightPadding: pSize.horizontalPadding
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    font: pSize.font
    color: pState.textColor
    placeholderTextColor: UiTheme.colors.primary30
    selectionColor: pColor.selection
    selectedTextColor: pColor.selectionText
    hoverEnabled: true
    selectByMouse: true
    opacity: enabled ? 1 : 0.5

    // The player's shortcuts stay quiet while the user types here.
    function fSetEditing(editing) {
        if (typeof uiBackend !== "undefined" && uiBackend)
            uiBackend.pIsEditingTextfield = editing
    }
    onActiveFocusChanged: fSetEditing(activeFocus)
    onEditingFinished: fSetEditing(false)
    // A view that scrolls moves the field away from its error pop-up: the pop-up closes
    // until the field's state or focus changes again.
    property bool pErrorPopupScrolledAway: false
    onPValidationStateChanged: pErrorPopupScrolledAway = false
    onPErrorTextChanged: pErrorPopupScrolledAway = false
    onPShowErrorPopupChanged: pErrorPopupScrolledAway = false
    Connections {
        target: typeof uiBackend !== "undefined" ? uiBackend : null
        ignoreUnknownSignals: true
        function onFlickableMovingChanged() {
            if (uiBackend.pFlickableMoving)
                root.pErrorPopupScrolledAway = true
        }
    }

    background: Rectangle {
        implicitWidth: 160
        radius: 4
        color: root.pState.background
        border.width: root.pState.border.a > 0 ? 1 : 0
        border.color: root.pState.border
    }

    Popup {
        y: root.height + 4
        width: root.width
        visible: root.pShowErrorPopup && !root.pErrorPopupScrolledAway && root.pErrorText !== ""
                 && root.pValidationState !== UiTextField.Validation.Valid
        padding: 8
        closePolicy: Popup.NoAutoClose
        background: Rectangle {
            radius: 4
            color: UiTheme.colors.primary80
            border.color: root.pValidationState === UiTextField.Validation.Error ? UiTheme.colors.dangerNormal
                                                                                  : UiTheme.colors.warning
        }
        contentItem: Text {
            text: root.pErrorText
            wrapMode: Text.Wrap
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary10
        }
    }
}
