// Display: the instance's resolution and pixel density, the player's UI scale and its mouse cursor.
import QtQuick
import UiHelper 1.0

UiSettingPage {
    id: page
    objectName: "displaySetting"
    pTitle: qsTr("Display")
    readonly property var pPresets: [[1280, 720], [1600, 900], [1920, 1080], [2560, 1440],
                                     [720, 1280], [900, 1600], [1080, 1920]]
    // The saved custom resolutions ("1280 x 720"), shared by every instance, and the rows of their grid
    // (-1: none saved).
    property var pCustomList: []
    property int pCustomRows: -1
    // Per entry: whether it offers a delete button.
    property var pCustomDeletable: []
    property string pCustomError: ""
    readonly property int pCustomMin: 320
    readonly property int pCustomMax: 7680

    // [width, height] of a "width x height" text; null when it is not one.
    function fParse(text) {
        var parts = String(text).split("x")
        if (parts.length !== 2) return null
        var w = parseInt(parts[0]), h = parseInt(parts[1])
        return isNaN(w) || isNaN(h) ? null : [w, h]
    }
    function fIsPreset(w, h) {
        for (var i = 0; i < pPresets.length; ++i)
            if (pPresets[i][0] === w && pPresets[i][1] === h) return true
        return false
    }
    function fResolutionOptions(custom) {
        var out = []
        for (var i = 0; i < pPresets.length; ++i) {
            var r = pPresets[i]
            out.push({ text: r[0] + " × " + r[1] + (r[0] > r[1] ? "" : qsTr(" (portrait)")), value: r[0] + "x" + r[1] })
        }
        for (var j = 0; j < custom.length; ++j) {
            var c = fParse(custom[j])
            if (c && !fIsPreset(c[0], c[1])) out.push({ text: c[0] + " × " + c[1] + qsTr(" (custom)"), value: c[0] + "x" + c[1] })
        }
        return out
    }
    function fRefreshCustom() {
        // Another player may have chosen one of the entries since this page read the file.
        uiBackend.confReload()
        var list = uiBackend.getCustomResolutionList()
        var w = uiBackend.confGetInstanceI32("fb_width"), h = uiBackend.confGetInstanceI32("fb_height")
        var deletable = []
        for (var i = 0; i < list.length; ++i) {
            var c = fParse(list[i])
            var current = c !== null && c[0] === w && c[1] === h
            deletable.push(!current && uiBackend.checkIfResCanBeDeleted(list[i]))
        }
        pCustomDeletable = deletable
        pCustomRows = uiBackend.getRowsCount()
        pCustomList = list
    }
    function fAfterLoad() { fRefreshCustom() }
    // A saved cursor choice shows over the guest at once: the game's own MOBA cursor, the player's
    // arrow, or the system's ("default").
    property bool pCursorChanged: false
    function fBeforeCommit() { pCursorChanged = fIsPlayer() && uiBackend.confIsPropModified("tvx.custom_cursor_enabled") }
    function fAfterCommit() {
        if (!pCursorChanged) return
        pCursorChanged = false
        var own = uiBackend.confGetBool("tvx.custom_cursor_enabled")
        plrBackend.setMouseCursor(!own ? "default" : plrBackend.isMobaCursorSupported() ? "moba" : "")
    }
    // Saves "width x height" unless it is out of range, a preset or saved already. Only the list is
    // written: the page's other unsaved changes stay as they are.
    function fAddCustom(widthText, heightText) {
        var w = parseInt(widthText), h = parseInt(heightText)
        if (isNaN(w) || isNaN(h) || w < pCustomMin || h < pCustomMin || w > pCustomMax || h > pCustomMax) {
            pCustomError = qsTr("Width and height must be between %1 and %2 pixels.").arg(pCustomMin).arg(pCustomMax)
            return false
        }
        if (fIsPreset(w, h) || uiBackend.checkIfResCanBeSaved(w, h)) {
            pCustomError = qsTr("%1 × %2 is in the list already.").arg(w).arg(h)
            return false
        }
        pCustomError = ""
        uiBackend.setCustomResolutionList(w + " x " + h)
        fRefreshCustom()
        uiBackend.instanceConfigChanged()
        return true
    }
    function fDeleteCustom(entry) {
        uiBackend.updateCustomResolutionList(entry)
        fRefreshCustom()
        uiBackend.instanceConfigChanged()
    }

    UiSettingHeading { text: qsTr("Resolution") }
    UiSettingCombo {
        id: resolution
        objectName: "resolution"
        text: qsTr("Display resolution")
        pDescription: qsTr("Size of the Android screen in pixels. Takes effect after a restart.")
        pOptions: page.fResolutionOptions(page.pCustomList)
        // Two keys behind one choice: read and written here rather than through pKey.
        function fLoad() {
            fSelect(uiBackend.confGetInstanceI32("fb_width") + "x" + uiBackend.confGetInstanceI32("fb_height"))
        }
        onActivated: function(value) {
            var c = page.fParse(value)
            uiBackend.confSetInstanceI32("fb_width", c[0])
            uiBackend.confSetInstanceI32("fb_height", c[1])
            var custom = !page.fIsPreset(c[0], c[1]) && uiBackend.checkIfResCanBeSaved(c[0], c[1])
            if (uiBackend.confGetInstanceBool("custom_resolution_selected") !== custom)
                uiBackend.confSetInstanceBool("custom_resolution_selected", custom)
        }
    }
    UiSettingRow {
        objectName: "addCustomResolution"
        text: qsTr("Add a custom resolution")
        pDescription: page.pCustomError !== "" ? page.pCustomError
                                               : qsTr("Saved for every instance; choose it above.")
        Row {
            spacing: 6
            UiTextField {
                id: customWidth
                objectName: "customWidth"
                width: 72
                pSize: UiTheme.textFields.sizes.small
                placeholderText: qsTr("Width")
                validator: IntValidator { bottom: 0; top: 99999 }
                pValidationState: page.pCustomError !== "" ? UiTextField.Validation.Error : UiTextField.Validation.Valid
                UiHelper.inputMethodEditing: false
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "×"
                font: UiTheme.fonts.bodyLarge
                color: UiTheme.colors.primary20
            }
            UiTextField {
                id: customHeight
                objectName: "customHeight"
                width: 72
                pSize: UiTheme.textFields.sizes.small
                placeholderText: qsTr("Height")
                validator: IntValidator { bottom: 0; top: 99999 }
                pValidationState: customWidth.pValidationState
                UiHelper.inputMethodEditing: false
            }
            UiButton {
                objectName: "addCustomButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Add")
                pSize: UiTheme.buttons.sizes.small
                pColor: UiTheme.buttons.colors.outline
                asset: "Plus"
                enabled: customWidth.text !== "" && customHeight.text !== ""
                onClicked: if (page.fAddCustom(customWidth.text, customHeight.text)) {
                    customWidth.text = ""
                    customHeight.text = ""
                }
            }
        }
    }
    Grid {
        objectName: "customGrid"
        visible: page.pCustomRows !== -1
        columns: 3
        spacing: 8
        Repeater {
            model: page.pCustomList
            Rectangle {
                id: chip
                required property string modelData
                required property int index
                objectName: "custom_" + modelData
                width: 150
                height: 28
                radius: 4
                color: UiTheme.colors.primary80
                border.color: UiTheme.colors.primary60
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData
                    font: UiTheme.fonts.bodyMedium
                    color: UiTheme.colors.primary10
                }
                UiImageButton {
                    objectName: "delete_" + chip.modelData
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    visible: page.pCustomDeletable[chip.index] === true
                    asset: "Close"
                    pImageWidth: 12
                    pImageHeight: 12
                    pToolTipText: qsTr("Delete")
                    onClicked: page.fDeleteCustom(chip.modelData)
                }
            }
        }
    }
    UiSettingHeading { text: qsTr("Pixel density") }
    UiSettingCombo {
        objectName: "dpi"
        pKey: "dpi"; pInstance: true; pType: "int"
        text: qsTr("Pixel density (DPI)")
        pDescription: qsTr("Higher values make the Android screen's text and icons larger.")
        pOptions: [{ text: "160 DPI", value: 160 }, { text: "240 DPI", value: 240 }, { text: "320 DPI", value: 320 },
                   { text: "480 DPI", value: 480 }]
    }
    UiSettingHeading { text: qsTr("Player") }
    UiSettingCombo {
        objectName: "ui_scale_factor"
        pKey: "tvx.ui_scale_factor"
        text: qsTr("Interface scale")
        pDescription: qsTr("Size of the player's own buttons and texts. Takes effect after a restart.")
        pOptions: [{ text: "100 %", value: "1.00" }, { text: "125 %", value: "1.25" }, { text: "150 %", value: "1.50" },
                   { text: "175 %", value: "1.75" }, { text: "200 %", value: "2.00" }]
    }
    UiSettingHeading { text: qsTr("Mouse cursor") }
    UiSettingToggle {
        objectName: "custom_cursor_enabled"
        pKey: "tvx.custom_cursor_enabled"
        text: qsTr("Use the player's own mouse cursor over games")
        pDescription: qsTr("Off: the system's cursor. Applied as soon as it is saved.")
    }
}
