// Advanced: the Android debug bridge, Android's input-debugging marks and the memory optimisations
// of the engine.
import QtQuick
import QtQuick.Window

UiSettingPage {
    id: page
    objectName: "advanceSetting"
    pTitle: qsTr("Advanced")
    property string pMessage: ""
    // Android's input-debugging marks are applied at once; the guest's answer confirms them.
    // pInputShown is what the guest was last known to show, pInputAsked what it was asked since.
    property var pInputShown: null
    property var pInputAsked: null

    function fAfterLoad() {
        if (!fIsPlayer()) return
        touchPoints.checked = plrBackend.getShowGuestTouchPoints()
        pointerLocation.checked = plrBackend.getShowGuestPointerLocation()
        if (pInputAsked === null)
            pInputShown = { touches: touchPoints.checked, pointer: pointerLocation.checked }
    }
    function fAskInputDebugging(touches, pointer) {
        pInputAsked = { touches: touches, pointer: pointer }
        plrBackend.setEnableInputDebugging(touches, pointer)
    }
    // The guest's answer to an input-debugging request: kept on success; on a failure the backend is
    // put back to what the guest still shows. False for the answer to that put-back, which leaves the
    // failure's notice in place (and is never asked again, so a second failure cannot loop).
    function fInputDebuggingAnswered(status) {
        var asked = pInputAsked
        pInputAsked = null
        if (asked.revert) return false
        if (status === 0) {
            pInputShown = asked
            page.Window.window.fShowToast(qsTr("Changes saved"))
            return true
        }
        var shown = pInputShown
        if (shown && (shown.touches !== asked.touches || shown.pointer !== asked.pointer)) {
            pInputAsked = { touches: shown.touches, pointer: shown.pointer, revert: true }
            plrBackend.setEnableInputDebugging(shown.touches, shown.pointer)
        }
        return true
    }

    function fBeforeCommit() {
        // The guest confirms the debug bridge; its answer stores "tvx.enable_adb_access".
        if (fIsPlayer() && uiBackend.confIsPropModified("tvx.enable_adb_access")
                && typeof plrBackend.enableAdbAccess === "function")
            plrBackend.enableAdbAccess(uiBackend.confGetBool("tvx.enable_adb_access"))
    }
    // Called by the program by name.
    function fAdvanceSettingChangedClbk(status) {
        if (pInputAsked !== null && !fInputDebuggingAnswered(status)) {
            fLoad()
            return
        }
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
    UiSettingHeading { visible: page.fIsPlayer(); text: qsTr("Input debugging") }
    UiSettingToggle {
        id: touchPoints
        objectName: "show_touch_points"
        visible: page.fIsPlayer()
        text: qsTr("Show taps")
        pDescription: qsTr("Android marks every touch on its screen.")
        onToggled: page.fAskInputDebugging(checked, pointerLocation.checked)
    }
    UiSettingToggle {
        id: pointerLocation
        objectName: "show_pointer_location"
        visible: page.fIsPlayer()
        text: qsTr("Pointer location")
        pDescription: qsTr("Android shows the position and path of every touch.")
        onToggled: page.fAskInputDebugging(touchPoints.checked, checked)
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
