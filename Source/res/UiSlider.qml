// Themed slider that shows its range, its selected value and, when set, a recommended value.
import QtQuick
import QtQuick.Controls

Slider {
    id: root
    property QtObject pSize: UiTheme.sliders.sizes.medium
    property QtObject pColor: UiTheme.sliders.colors.accent
    property real pRecommendedValue: NaN
    property string pUnit: ""
    property int pDecimals: 0
    property bool pShowValues: true
    function fText(v) { return Number(v).toFixed(pDecimals) + pUnit }

    hoverEnabled: true
    implicitWidth: 240
    implicitHeight: pSize.handleHeight + (pShowValues ? rangeRow.implicitHeight + 6 : 0)
    topPadding: 0
    bottomPadding: pShowValues ? rangeRow.implicitHeight + 6 : 0
    leftPadding: pSize.handleWidth / 2
    rightPadding: pSize.handleWidth / 2

    background: Item {
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - root.pSize.grooveHeight) / 2
        width: root.availableWidth
        height: root.pSize.grooveHeight
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: root.enabled ? root.pColor.sliderBackground : root.pColor.sliderBackgroundDisabled
        }
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: root.enabled ? root.pColor.sliderFill : root.pColor.sliderFillDisabled
        }
        Rectangle {
            visible: !isNaN(root.pRecommendedValue)
            x: (root.pRecommendedValue - root.from) / (root.to - root.from) * parent.width - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 2
            height: 8
            color: root.pColor.recommendedValue
        }
    }
    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * root.availableWidth - width / 2
        y: root.topPadding + (root.availableHeight - height) / 2
        width: root.pSize.handleWidth
        height: root.pSize.handleHeight
        radius: width / 2
        color: root.enabled ? root.pColor.handleBackground : root.pColor.handleBackgroundDisabled
        border.width: root.visualFocus ? 3 : 2
        border.color: root.visualFocus ? UiTheme.colors.accentHover : root.pColor.handleBorder
        scale: root.pressed ? 1.1 : root.hovered ? 1.05 : 1
        Behavior on scale { NumberAnimation { duration: 80 } }
    }
    Item {
        id: rangeRow
        visible: root.pShowValues
        x: 0
        y: root.height - height
        width: root.width
        implicitHeight: selected.implicitHeight
        height: implicitHeight
        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.fText(root.from)
            font: root.pSize.rangeValueFont
            color: root.pColor.rangeValue
        }
        Text {
            id: selected
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.fText(root.value)
            font: root.pSize.selectedValueFont
            color: root.pColor.selectedValue
        }
        Text {
            visible: !isNaN(root.pRecommendedValue)
            anchors.right: upper.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Recommended: %1").arg(root.fText(root.pRecommendedValue))
            font: root.pSize.recommendedValueFont
            color: root.pColor.recommendedValue
        }
        Text {
            id: upper
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.fText(root.to)
            font: root.pSize.rangeValueFont
            color: root.pColor.rangeValue
        }
    }
}
