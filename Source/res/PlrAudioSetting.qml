// Devices: speaker, microphone and camera, and the tap sound of the guest.
import QtQuick

UiSettingPage {
    id: page
    objectName: "audioSetting"
    pTitle: qsTr("Devices")
    readonly property bool pHasDeviceModels: typeof plrOutputDevicesModel !== "undefined" && plrOutputDevicesModel !== null

    // The device lists are re-read when a device comes or goes; the choice made so far is dropped.
    function fRefreshAudioSettingModels(kind) {
        uiBackend.confDiscard()
        fLoad()
    }

    UiSettingHeading { text: qsTr("Audio") }
    UiSettingCombo {
        objectName: "speaker_device"
        pKey: "tvx.speaker_device"
        text: qsTr("Speaker")
        pOptions: [{ text: qsTr("Windows default"), value: "" }]
        pPendingTip: page.pHasDeviceModels ? "" : qsTr("Choosing a device is not available in this version yet.")
    }
    UiSettingCombo {
        objectName: "microphone_device"
        pKey: "tvx.microphone_device"
        text: qsTr("Microphone")
        pOptions: [{ text: qsTr("Windows default"), value: "" }]
        pPendingTip: page.pHasDeviceModels ? "" : qsTr("Choosing a device is not available in this version yet.")
    }
    UiSettingToggle {
        objectName: "android_sound_while_tapping"
        pKey: "android_sound_while_tapping"; pInstance: true
        text: qsTr("Play a sound on each tap")
    }
    UiSettingHeading { text: qsTr("Camera") }
    UiSettingCombo {
        objectName: "camera_device"
        pKey: "camera_device"; pInstance: true
        text: qsTr("Camera")
        pOptions: [{ text: qsTr("Windows default"), value: "" }]
        pPendingTip: page.pHasDeviceModels ? "" : qsTr("Choosing a device is not available in this version yet.")
    }
}
