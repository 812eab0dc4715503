// Spin box over decimal values: pDecimals places between pFrom and pTo in steps of pStep.
import QtQuick
import QtQuick.Controls

SpinBox {
    id: root
    property int pDecimals: 1
    property real pFrom: 0
    property real pTo: 10
    property real pStep: 0.1
    property real pValue: 0
    readonly property int pFactor: Math.pow(10, pDecimals)
    property QtObject pSize: UiTheme.textFields.sizes.medium
    property QtObject pColor: UiTheme.textFields.colors.accent

    from: Math.round(pFrom * pFactor)
    to: Math.round(pTo * pFactor)
    stepSize: Math.max(1, Math.round(pStep * pFactor))
    value: Math.round(pValue * pFactor)
    onValueModified: pValue = value / pFactor
    editable: true
    hoverEnabled: true
    implicitHeight: pSize.height
    implicitWidth: 120
    font: pSize.font
    opacity: enabled ? 1 : 0.5

    validator: DoubleValidator {
        bottom: Math.min(root.pFrom, root.pTo)
        top: Math.max(root.pFrom, root.pTo)
        decimals: root.pDecimals
        notation: DoubleValidator.StandardNotation
    }
    textFromValue: function(value, locale) { return Number(value / pFactor).toLocaleString(locale, "f", pDecimals) }
    valueFromText: function(text, locale) { return Math.round(Number.fromLocaleString(locale, text) * pFactor) }

    contentItem: TextInput {
        text: root.displayText
        font: root.font
        color: root.pColor.normal.textColor
        selectionColor: root.pColor.selection
        selectedTextColor: root.pColor.selectionText
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !root.editable
        validator: root.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }
    up.indicator: Rectangle {
        x: root.mirrored ? 0 : parent.width - width
        height: parent.height
        width: height
        color: root.up.pressed ? UiTheme.colors.primary60 : root.up.hovered ? UiTheme.colors.primary80 : "transparent"
        radius: 4
        UiImage { anchors.centerIn: parent; asset: "Plus"; pColor: UiTheme.colors.primary20; enabled: root.value < root.to }
    }
    down.indicator: Rectangle {
        x: root.mirrored ? parent.width - width : 0
        height: parent.height
        width: height
        color: root.down.pressed ? UiTheme.colors.primary60 : root.down.hovered ? UiTheme.colors.primary80 : "transparent"
        radius: 4
        UiImage { anchors.centerIn: parent; asset: "Minus"; pColor: UiTheme.colors.primary20; enabled: root.value > root.from }
    }
    background: Rectangle {
        radius: 4
        color: root.pColor.normal.background
        border.width: 1
        border.color: root.activeFocus ? root.pColor.active.border : root.hovered ? root.pColor.hover.border
                                                                               : root.pColor.normal.border
    }
}
