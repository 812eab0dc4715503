// Devices: speaker, microphone and camera, and the tap sound of the guest. The device rows list
// the player's device models ("System default" first); a choice is stored by the device's name
// (empty for the default) and handed to the virtual devices when the user saves.
import QtQuick

UiSettingPage {
    id: page
    objectName: "audioSetting"
    pTitle: qsTr("Devices")
    readonly property bool pHasDeviceModels: fIsPlayer() && typeof plrOutputDevicesModel !== "undefined"
                                             && plrOutputDevicesModel !== null
    property bool pCameraUnsupported: false

    // { text, value } per row of a device model; the default row's value is empty.
    function fDeviceOptions(model, camera) {
        var options = []
        var count = model.rowCount()
        for (var i = 0; i < count; ++i) {
            var name = String(model.data(model.index(i, 0), camera ? 1 : 0))
            var value = i === 0 ? "" : (camera ? plrBackend.getCameraDeviceInfo(i) : name)
            options.push({ text: name, value: value })
        }
        return options
    }
    // The rows show what the models have selected, which is the device in use.
    function fShowModel(row, model, camera) {
        row.pEntries = fDeviceOptions(model, camera)
        row.currentIndex = camera ? model.selectedCameraIndex : model.selectedIndex
    }
    function fAfterLoad() {
        if (!pHasDeviceModels) return
        fShowModel(speaker, plrOutputDevicesModel, false)
        fShowModel(microphone, plrInputDevicesModel, false)
        fShowModel(camera, plrCameraDevicesModel, true)
    }
    function fOnQmlLoaded() {
        if (pHasDeviceModels) plrBackend.setDeviceModelIndices()
        fLoad()
    }
    function fDiscardChanges() {
        pCameraUnsupported = false
        if (pHasDeviceModels) plrBackend.setDeviceModelIndices()
        fLoad()
    }
    // Before the window commits: the chosen devices go to the virtual devices.
    function fBeforeCommit() {
        // The guest's tap sound follows the switch at once.
        if (fIsPlayer() && uiBackend.confIsInstancePropModified("android_sound_while_tapping"))
            plrBackend.androidSoundWhileTappingToggle(uiBackend.confGetInstanceBool("android_sound_while_tapping"))
        if (!pHasDeviceModels) return
        if (uiBackend.confIsPropModified("tvx.speaker_device")) plrBackend.setSpeakerDevice(speaker.currentIndex)
        if (uiBackend.confIsPropModified("tvx.microphone_device"))
            plrBackend.setMicrophoneDevice(microphone.currentIndex)
        if (uiBackend.confIsInstancePropModified("camera_device") && !pCameraUnsupported)
            plrBackend.setCameraDevice(camera.currentIndex, camera.pEntries[camera.currentIndex].text)
    }
    // The device lists were re-read after a device came or went; the choice made so far is dropped.
    function fRefreshAudioSettingModels(kind) {
        uiBackend.confDiscard()
        pCameraUnsupported = false
        fLoad()
        fSettingChanged("")
    }

    UiSettingHeading { text: qsTr("Audio") }
    UiSettingCombo {
        id: speaker
        objectName: "speaker_device"
        pKey: "tvx.speaker_device"
        text: qsTr("Speaker")
        pOptions: [{ text: qsTr("System default"), value: "" }]
        pPendingTip: page.pHasDeviceModels ? "" : qsTr("Choosing a device is not available in this version yet.")
    }
    UiSettingCombo {
        id: microphone
        objectName: "microphone_device"
        pKey: "tvx.microphone_device"
        text: qsTr("Microphone")
        pOptions: [{ text: qsTr("System default"), value: "" }]
        pPendingTip: page.pHasDeviceModels ? "" : qsTr("Choosing a device is not available in this version yet.")
    }
    UiSettingToggle {
        objectName: "android_sound_while_tapping"
        pKey: "android_sound_while_tapping"; pInstance: true
        text: qsTr("Play a sound on each tap")
    }
    UiSettingHeading { text: qsTr("Camera") }
    UiSettingCombo {
        id: camera
        objectName: "camera_device"
        pKey: "camera_device"; pInstance: true
        text: qsTr("Camera")
        pDescription: page.pCameraUnsupported ? qsTr("This device is not supported") : ""
        pOptions: [{ text: qsTr("System default"), value: "" }]
        pPendingTip: page.pHasDeviceModels ? "" : qsTr("Choosing a device is not available in this version yet.")
        onActivated: function(value) {
            if (page.pHasDeviceModels)
                page.pCameraUnsupported = !plrBackend.isCameraSupported(currentIndex, pEntries[currentIndex].text)
        }
    }
}
