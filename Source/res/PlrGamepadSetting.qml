// Gamepad: detection, its message, vibration and the native gamepad mode.
import QtQuick

UiSettingPage {
    id: page
    objectName: "gamepadSetting"
    pTitle: qsTr("Gamepad")

    // Saved detection and native mode reach the input map and the guest, each only when it changed.
    function fBeforeCommit() {
        if (!fIsPlayer()) return
        if (uiBackend.confIsPropModified("tvx.enable_gamepad_detection"))
            plrBackend.plrGamepadDetectionToggle(uiBackend.confGetBool("tvx.enable_gamepad_detection"))
        if (uiBackend.confIsPropModified("tvx.enable_native_gamepad"))
            plrBackend.plrSetNativeGamepadMode(uiBackend.confGetI32("tvx.enable_native_gamepad"))
    }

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
