// Themed combo box. Entries may carry an image (imageRole), a second line (subTextRole) and a
// visibility flag (visibilityRole: an entry whose flag is false is not listed).
import QtQuick
import QtQuick.Controls

ComboBox {
    id: root
    property QtObject pSize: UiTheme.comboBoxes.sizes.medium
    property QtObject pColor: UiTheme.comboBoxes.colors.accent
    property bool pError: false
    property string imageRole: ""
    property string subTextRole: ""
    property string visibilityRole: ""
    readonly property QtObject pState: pError ? pColor.error : (hovered || popup.visible) ? pColor.hover : pColor.normal

    function fRole(entry, role, fallback) {
        if (role === "" || entry === undefined || entry === null) return fallback
        var value = entry[role]
        return value === undefined ? fallback : value
    }
    function fEntry(i) {
        if (Array.isArray(model)) return model[i]
        if (model && model.get) return model.get(i)
        return undefined
    }

    implicitHeight: pSize.height
    implicitWidth: 200
    hoverEnabled: true
    font: pSize.textField.font
    opacity: enabled ? 1 : 0.5

    background: Rectangle {
        radius: 4
        color: root.pState.background
        border.width: 1
        border.color: root.visualFocus ? UiTheme.colors.accentHover : root.pState.border
    }
    contentItem: Row {
        leftPadding: root.pSize.textField.horizontalPadding
        spacing: 8
        UiImage {
            anchors.verticalCenter: parent.verticalCenter
            property string current: root.fRole(root.fEntry(root.currentIndex), root.imageRole, "")
            visible: current !== ""
            asset: current
            enabled: true
        }
        UiText {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - root.pSize.indicatorWidth - root.pSize.textField.horizontalPadding
            text: root.displayText
            font: root.font
            color: root.pColor.textField.normal.textColor
        }
    }
    indicator: UiImage {
        x: root.width - root.pSize.indicatorWidth + (root.pSize.indicatorWidth - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        asset: root.popup.visible ? "UpArrow" : root.pSize.indicatorAsset
        pImageWidth: root.pSize.indicatorImageWidth
        pImageHeight: root.pSize.indicatorImageHeight
        pColor: UiTheme.colors.primary20
        enabled: true
    }
    delegate: ItemDelegate {
        id: entry
        readonly property var entryData: root.fEntry(index)
        readonly property bool shown: root.fRole(entryData, root.visibilityRole, true) !== false
        width: ListView.view ? ListView.view.width : root.width
        height: shown ? Math.max(root.pSize.height, column.implicitHeight + 8) : 0
        visible: shown
        hoverEnabled: true
        padding: 0
        highlighted: root.highlightedIndex === index
        background: Rectangle {
            color: entry.highlighted ? root.pColor.dropDownHighlight
                 : root.currentIndex === index ? root.pColor.dropDownSelection : "transparent"
        }
        contentItem: Row {
            leftPadding: root.pSize.textField.horizontalPadding
            spacing: 8
            UiImage {
                anchors.verticalCenter: parent.verticalCenter
                property string asset2: root.fRole(entry.entryData, root.imageRole, "")
                visible: asset2 !== ""
                asset: asset2
                enabled: true
            }
            Column {
                id: column
                anchors.verticalCenter: parent.verticalCenter
                UiText {
                    width: entry.width - 2 * root.pSize.textField.horizontalPadding
                    text: root.textRole === "" ? String(modelData) : root.fRole(entry.entryData, root.textRole, "")
                    font: root.font
                    color: UiTheme.colors.primary10
                }
                UiText {
                    width: entry.width - 2 * root.pSize.textField.horizontalPadding
                    property string sub: root.fRole(entry.entryData, root.subTextRole, "")
                    visible: sub !== ""
                    text: sub
                    font: UiTheme.fonts.bodySmall
                    color: UiTheme.colors.primary20
                }
            }
        }
    }
    Connections {
        target: typeof uiBackend !== "undefined" ? uiBackend : null
        ignoreUnknownSignals: true
        function onFlickableMovingChanged() {
            if (uiBackend.pFlickableMoving)
                root.popup.close()
        }
    }
    popup: Popup {
        y: root.height + 2
        width: root.width
        implicitHeight: Math.min(contentItem.implicitHeight + 2, root.pSize.maxDropDownHeight)
        padding: 1
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            ScrollBar.vertical: UiScrollBar {}
        }
        background: Rectangle {
            radius: 4
            color: root.pColor.normal.background
            border.color: root.pColor.normal.border
        }
    }
}
