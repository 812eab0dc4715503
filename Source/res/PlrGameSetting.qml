// Game settings: full screen for apps and the keys that leave full screen and the mouse lock.
import QtQuick

UiSettingPage {
    id: page
    objectName: "gameSetting"
    pTitle: qsTr("Game settings")
    // The list needs the model and the backend that fills it from the installed apps.
    readonly property bool pHasAppModel: typeof plrGameSettingViewModel !== "undefined" && plrGameSettingViewModel !== null
                                         && typeof plrBackend !== "undefined" && plrBackend !== null
                                         && typeof plrBackend.populateFullScreenSettingModel === "function"

    // Per-app switches live in the installed-app list, not in the configuration.
    function fIsAnyAppSettingsChanged() { return false }
    function fClearChangedSettingsOfApp() {}

    UiSettingHeading { text: qsTr("Full screen") }
    UiSettingToggle {
        objectName: "enable_fullscreen_all_apps"
        pKey: "enable_fullscreen_all_apps"; pInstance: true
        text: qsTr("Launch every app in full screen")
    }
    UiSettingRow {
        objectName: "perAppFullScreen"
        text: qsTr("Launch in full screen, app by app")
        pDescription: qsTr("A switch for each installed game.")
        pPendingTip: page.pHasAppModel ? "" : qsTr("The list of installed games is not available in this version yet.")
        UiToggleButton { enabled: false }
    }
    UiSettingHeading { text: qsTr("Esc key") }
    UiSettingToggle {
        objectName: "enable_esc_fullscreen"
        pKey: "tvx.enable_esc_fullscreen"
        text: qsTr("Esc leaves full screen")
    }
    UiSettingToggle {
        objectName: "enable_esc_mousecursor"
        pKey: "tvx.enable_esc_mousecursor"
        text: qsTr("Esc frees the locked mouse cursor")
    }
    UiSettingToggle {
        objectName: "custom_cursor_enabled"
        pKey: "tvx.custom_cursor_enabled"
        text: qsTr("Use the player's own mouse cursor over games")
    }
}
