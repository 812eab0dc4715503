// Advanced: the Android debug bridge and the memory optimisations of the engine.
import QtQuick

UiSettingPage {
    id: page
    objectName: "advanceSetting"
    pTitle: qsTr("Advanced")
    property string pMessage: ""

    function fBeforeCommit() {
        // The guest confirms the debug bridge; its answer stores "tvx.enable_adb_access".
        if (fIsPlayer() && uiBackend.confIsPropModified("tvx.enable_adb_access")
                && typeof plrBackend.enableAdbAccess === "function")
            plrBackend.enableAdbAccess(uiBackend.confGetBool("tvx.enable_adb_access"))
    }
    // Called by the program by name.
    function fAdvanceSettingChangedClbk(status) {
        pMessage = status === 0 ? "" : qsTr("The setting could not be changed in Android.")
        fLoad()
    }
    function fOnAppDataCleared(status) {
        if (status === 0) {
            pMessage = qsTr("Save the changes and restart to finish.")
            return
        }
        pMessage = qsTr("Failed to switch abi")
        uiBackend.confDiscard()
        fLoad()
    }

    Text {
        width: parent.width
        visible: page.pMessage !== ""
        text: page.pMessage
        font: UiTheme.fonts.bodyMedium
        color: UiTheme.colors.warning
        wrapMode: Text.WordWrap
    }
    UiSettingRow {
        objectName: "abiList"
        text: qsTr("Supported app architectures")
        readonly property string pAbis: qsTranslate("QObject", uiBackend.getAbiList())
        pDescription: pAbis !== "" ? pAbis : qsTr("Not reported for this instance")
    }
    UiSettingHeading { text: qsTr("Android debug bridge") }
    UiSettingToggle {
        id: adb
        objectName: "enable_adb_access"
        pKey: "tvx.enable_adb_access"
        text: qsTr("Android Debug Bridge (ADB)")
        pDescription: qsTr("Lets development tools connect to Android.")
    }
    UiSettingHeading { text: qsTr("Memory") }
    UiSettingToggle {
        objectName: "mem_pcd_enabled"
        pKey: "tvx.mem_pcd_enabled"
        text: qsTr("Share identical memory pages")
    }
    UiSettingToggle {
        objectName: "mem_pcr_enabled"
        pKey: "tvx.mem_pcr_enabled"
        text: qsTr("Reclaim memory that Android does not use")
    }
    UiSettingToggle {
        objectName: "mem_swap_enabled"
        pKey: "tvx.mem_swap_enabled"
        text: qsTr("Swap memory to disk")
    }
}
