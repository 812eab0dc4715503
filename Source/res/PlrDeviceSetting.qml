// Phone: the device profile and carrier the guest presents, and root access.
import QtQuick

UiSettingPage {
    id: page
    objectName: "deviceProfile"
    pTitle: qsTr("Phone")
    property var pProfiles: []
    property var pCarriers: []
    property bool pProfileFailed: false

    function fAfterLoad() {
        if (fIsPlayer() && typeof plrBackend.getDeviceProfileList === "function") plrBackend.getDeviceProfileList()
    }
    function fBeforeCommit() {
        if (!fIsPlayer()) return
        if ((uiBackend.confIsInstancePropModified("device_profile_code")
                || uiBackend.confIsInstancePropModified("device_carrier_code"))
                && typeof plrBackend.setDeviceProfile === "function")
            plrBackend.setDeviceProfile(uiBackend.confGetInstanceString("device_profile_code"),
                                        uiBackend.confGetInstanceString("device_carrier_code"))
        // A custom phone goes to the guest as a whole, with the chosen network.
        if (uiBackend.confIsInstancePropModified("device_custom_manufacturer")
                || uiBackend.confIsInstancePropModified("device_custom_brand")
                || uiBackend.confIsInstancePropModified("device_custom_model"))
            plrBackend.setCustomDeviceProfile(uiBackend.confGetInstanceString("device_custom_manufacturer"),
                                              uiBackend.confGetInstanceString("device_custom_brand"),
                                              uiBackend.confGetInstanceString("device_custom_model"),
                                              uiBackend.confGetInstanceString("device_carrier_code"))
        if (uiBackend.confIsInstancePropModified("enable_root_access") && typeof plrBackend.setEnableRootAccess === "function")
            plrBackend.setEnableRootAccess(uiBackend.confGetInstanceBool("enable_root_access"))
    }

    // Called by the program by name.
    function fSetDeviceProfile(replyText) {
        var reply
        try { reply = JSON.parse(replyText) } catch (e) { fDeviceProfileReceiveFailed(); return }
        var profiles = []
        var list = reply.device_profile_list || []
        for (var i = 0; i < list.length; ++i)
            if (list[i] && list[i].pcode !== undefined) profiles.push({ text: String(list[i].display_name), value: String(list[i].pcode) })
        var carriers = []
        var cas = reply.ca_selector_list || []
        for (var j = 0; j < cas.length; ++j)
            if (cas[j] && cas[j].ca_selector !== undefined) carriers.push({ text: String(cas[j].display_name), value: String(cas[j].ca_selector) })
        pProfileFailed = false
        pProfiles = profiles
        pCarriers = carriers
        profile.fLoad()
        carrier.fLoad()
    }
    function fDeviceProfileReceiveFailed() { pProfileFailed = true }
    // The guest's answers: success keeps what was saved, a failure restores the page.
    function fDeviceProfileSettingChangedClbk(status) {
        if (status === 0) uiBackend.confCommit()
        else { uiBackend.confDiscard(); fLoad() }
    }
    function fDeviceRootSettingChangedClbk(status) { fDeviceProfileSettingChangedClbk(status) }

    UiSettingHeading { text: qsTr("Device profile") }
    UiSettingCombo {
        id: profile
        objectName: "device_profile_code"
        pKey: "device_profile_code"; pInstance: true
        text: qsTr("Phone model")
        pDescription: page.pProfileFailed ? qsTr("The list of phone models could not be fetched.")
                                          : qsTr("The phone that Android and apps see.")
        pOptions: page.pProfiles
        // No model chosen yet: the guest runs the cloud's default profile, so that one shows.
        pEmptyValue: page.fIsPlayer() && plrBackend.getDefaultDeviceProfile() !== "" ? plrBackend.getDefaultDeviceProfile()
                                                                                      : undefined
    }
    UiSettingCombo {
        id: carrier
        objectName: "device_carrier_code"
        pKey: "device_carrier_code"; pInstance: true
        text: qsTr("Mobile network")
        pOptions: page.pCarriers
    }
    UiSettingField {
        objectName: "device_custom_manufacturer"
        pKey: "device_custom_manufacturer"; pInstance: true
        text: qsTr("Custom manufacturer")
    }
    UiSettingField {
        objectName: "device_custom_brand"
        pKey: "device_custom_brand"; pInstance: true
        text: qsTr("Custom brand")
    }
    UiSettingField {
        objectName: "device_custom_model"
        pKey: "device_custom_model"; pInstance: true
        text: qsTr("Custom model")
    }
    UiSettingHeading { text: qsTr("Root access") }
    UiSettingToggle {
        objectName: "enable_root_access"
        pKey: "enable_root_access"; pInstance: true
        text: qsTr("Enable root access")
        pDescription: qsTr("Lets apps run with administrator rights inside Android.")
        pPendingTip: uiBackend.confGetBool("tvx.feature.rooting") ? "" : qsTr("Root access is not offered in this edition.")
    }
}
