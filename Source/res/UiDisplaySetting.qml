// Display: the instance's resolution and pixel density, and the player's UI scale.
import QtQuick

UiSettingPage {
    id: page
    pTitle: qsTr("Display")
    readonly property var pPresets: [[1280, 720], [1600, 900], [1920, 1080], [2560, 1440],
                                     [720, 1280], [900, 1600], [1080, 1920]]

    function fResolutionOptions() {
        var out = []
        for (var i = 0; i < pPresets.length; ++i) {
            var r = pPresets[i]
            out.push({ text: r[0] + " × " + r[1] + (r[0] > r[1] ? "" : qsTr(" (portrait)")), value: r[0] + "x" + r[1] })
        }
        var custom = uiBackend.getCustomResolutionList()
        for (var j = 0; j < custom.length; ++j) {
            var parts = custom[j].split("x")
            if (parts.length === 2) out.push({ text: parts[0] + " × " + parts[1] + qsTr(" (custom)"), value: custom[j] })
        }
        return out
    }

    UiSettingHeading { text: qsTr("Resolution") }
    UiSettingCombo {
        id: resolution
        objectName: "resolution"
        text: qsTr("Display resolution")
        pDescription: qsTr("Size of the Android screen in pixels. Takes effect after a restart.")
        pOptions: page.fResolutionOptions()
        // Two keys behind one choice: read and written here rather than through pKey.
        function fLoad() {
            fSelect(uiBackend.confGetInstanceI32("fb_width") + "x" + uiBackend.confGetInstanceI32("fb_height"))
        }
        onActivated: function(value) {
            var parts = String(value).split("x")
            uiBackend.confSetInstanceI32("fb_width", parseInt(parts[0]))
            uiBackend.confSetInstanceI32("fb_height", parseInt(parts[1]))
            var custom = uiBackend.getCustomResolutionList().indexOf(String(value)) >= 0
            if (uiBackend.confGetInstanceBool("custom_resolution_selected") !== custom)
                uiBackend.confSetInstanceBool("custom_resolution_selected", custom)
        }
    }
    UiSettingRow {
        text: qsTr("Add a custom resolution")
        pPendingTip: qsTr("Custom resolutions are not available in this version yet.")
        UiButton { text: qsTr("Add"); pColor: UiTheme.buttons.colors.outline; asset: "Plus" }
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
}
