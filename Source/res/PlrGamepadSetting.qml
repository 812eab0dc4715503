// Gamepad: detection, its message, vibration and the native gamepad mode.
import QtQuick

UiSettingPage {
    id: page
    objectName: "gamepadSetting"
    pTitle: qsTr("Gamepad")

    UiSettingToggle {
        objectName: "enable_gamepad_detection"
        pKey: "tvx.enable_gamepad_detection"
        text: qsTr("Detect gamepads")
        pDescription: qsTr("Gamepads drive games through their key maps.")
    }
    UiSettingToggle {
        objectName: "show_gamepad_detection_message"
        pKey: "tvx.show_gamepad_detection_message"
        text: qsTr("Tell me when a gamepad is connected")
    }
    UiSettingToggle {
        objectName: "enable_gamepad_vibration"
        pKey: "tvx.enable_gamepad_vibration"
        text: qsTr("Vibration")
        pDescription: qsTr("Passes the game's vibration on to the gamepad.")
    }
    UiSettingCombo {
        objectName: "enable_native_gamepad"
        pKey: "tvx.enable_native_gamepad"; pType: "int"
        text: qsTr("Native gamepad support")
        pDescription: qsTr("Hands the gamepad to games that support one themselves.")
        pOptions: [{ text: qsTr("Off"), value: 0 }, { text: qsTr("On"), value: 1 }, { text: qsTr("Automatic"), value: 2 }]
    }
}
