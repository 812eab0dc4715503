// The shared controls in their states, for the screenshot test.
import QtQuick
import QtQuick.Window
import "qrc:/"

Window {
    id: page
    width: 1240
    height: 720
    color: UiTheme.colors.primary90
    title: "Controls"

    Column {
        x: 24
        y: 24
        spacing: 22

        Row {
            spacing: 12
            Repeater {
                model: ["accent", "secondary", "tertiary", "danger", "outline", "alternate", "transparent",
                        "cloudButton", "pebcoinButton", "accentWhiteBorder"]
                UiButton {
                    required property string modelData
                    text: modelData
                    pColor: UiTheme.buttons.colors[modelData]
                }
            }
        }
        Row {
            spacing: 12
            UiButton { text: "Small"; pSize: UiTheme.buttons.sizes.small }
            UiButton { text: "Medium"; asset: "Refresh" }
            UiButton { text: "Large"; pSize: UiTheme.buttons.sizes.large; asset: "Settings"; pImageAfterText: true }
            UiButton { text: "Extra large"; pSize: UiTheme.buttons.sizes.extraLarge }
            UiButton { text: "Compound"; pSubText: "with a second line"; pSize: UiTheme.buttons.sizes.extraLargeCompound }
            UiButton { objectName: "pressed"; text: "Pressed" }
            UiButton { text: "Disabled"; enabled: false }
            UiButton { text: "A label far too long to fit"; width: 120 }
        }
        Row {
            spacing: 20
            UiCheckBox { text: "Checked"; checked: true }
            UiCheckBox { text: "Unchecked" }
            UiCheckBox { text: "Small"; pSize: UiTheme.checkBoxes.small; checked: true }
            UiCheckBox { text: "Disabled"; enabled: false; checked: true }
            UiRadioButton { text: "Selected"; checked: true }
            UiRadioButton { text: "Other" }
            UiToggleButton { text: "On"; checked: true }
            UiToggleButton { text: "Off" }
            UiToggleButton { text: "Small"; pSize: UiTheme.toggleButtons.small; checked: true }
        }
        Row {
            spacing: 12
            UiTextField { text: "Valid text"; width: 150 }
            UiTextField { placeholderText: "Placeholder"; width: 150 }
            UiTextField { text: "Close to the limit"; width: 150; pValidationState: UiTextField.Validation.Warning }
            UiTextField { text: "Not a number"; width: 150; pValidationState: UiTextField.Validation.Error }
            UiTextField { text: "Small"; width: 100; pSize: UiTheme.textFields.sizes.small }
            UiSpinBox { pValue: 1.5; pFrom: 0.5; pTo: 3 }
        }
        Row {
            spacing: 12
            UiComboBox { model: ["1920 x 1080", "1600 x 900", "1280 x 720"]; width: 180 }
            UiComboBox { model: ["Error state"]; pError: true; width: 160 }
            UiComboBox { model: ["Small"]; pSize: UiTheme.comboBoxes.sizes.small; width: 120 }
            UiTextImageField { text: "/home/user/Pictures"; asset: "Search"; pToolTipText: "Choose"; width: 220 }
            UiImageButton { asset: "Settings"; pImageWidth: 20; pImageHeight: 20; pToolTipText: "Settings" }
            UiImageButton { asset: "Help"; pImageWidth: 20; pImageHeight: 20 }
            UiImageLabel { asset: "Info"; text: "News"; pShowDot: true; height: 24 }
        }
        Row {
            spacing: 32
            UiSlider { from: 1; to: 8; value: 4; stepSize: 1; pRecommendedValue: 2; width: 300 }
            UiSlider { from: 0; to: 100; value: 30; enabled: false; width: 200; pSize: UiTheme.sliders.sizes.small }
            Column {
                spacing: 14
                UiProgressBar { value: 0.6; width: 200 }
                UiText { text: "An elided line of text that does not fit"; width: 200 }
                UiTextUrl { text: "Rich text with <a href='x'>a link</a>"; width: 200 }
            }
        }
        Row {
            spacing: 24
            UiCalendar {
                selectedDate: new Date(2026, 11, 15)
                minimumDate: new Date(2026, 11, 10)
            }
            Column {
                spacing: 16
                UiToast { id: toast; pCloseVisible: true; Component.onCompleted: { fShow("Settings saved", 60000) } }
                Rectangle {
                    width: 300
                    height: 120
                    color: "transparent"
                    UiLoadingScreen { anchors.fill: parent }
                }
            }
        }
    }
}
