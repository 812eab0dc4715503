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

    // Per-app switches live in the installed-app cache, not in the configuration: a switch
    // is saved to the cache as soon as it is flipped.
    function fIsAnyAppSettingsChanged() { return false }
    function fClearChangedSettingsOfApp() {}
    // The all-apps switch shows on while every listed app launches in full screen.
    function fAfterLoad() {
        if (!pHasAppModel)
            return
        plrBackend.populateFullScreenSettingModel()
        var rows = plrGameSettingViewModel.rowCount()
        if (rows > 0)
            allApps.checked = plrBackend.getFullScreenAppsCount() === rows
    }
    // The all-apps switch edits every row; saving stores the rows in the cache and reports the switch.
    function fAfterCommit() {
        if (!pAllAppsChanged) return
        pAllAppsChanged = false
        if (!pHasAppModel) return
        plrBackend.setAppLaunchInFullScreen(true)
        plrBackend.sendGameSettingsStats("")
    }
    function fDiscardChanges() {
        pAllAppsChanged = false
        fLoad()
    }
    property bool pAllAppsChanged: false

    UiSettingHeading { text: qsTr("Full screen") }
    UiSettingToggle {
        id: allApps
        objectName: "enable_fullscreen_all_apps"
        pKey: "enable_fullscreen_all_apps"; pInstance: true
        text: qsTr("Launch every app in full screen")
        onToggled: function (checked) {
            page.pAllAppsChanged = true
            if (page.pHasAppModel) plrBackend.modifyFullScreenSetting(checked, true, "")
        }
    }
    UiSettingRow {
        objectName: "perAppFullScreen"
        text: qsTr("Launch in full screen, app by app")
        pDescription: qsTr("A switch for each installed game.")
        pPendingTip: page.pHasAppModel ? "" : qsTr("The list of installed games is not available in this version yet.")
    }
    Column {
        objectName: "perAppList"
        width: parent ? parent.width : 480
        spacing: 6
        visible: page.pHasAppModel
        Repeater {
            model: page.pHasAppModel ? plrGameSettingViewModel : null
            Item {
                required property string iconFileName
                required property string appLabel
                required property bool isFullScreen
                required property string appPkg
                objectName: "app_" + appPkg
                width: parent ? parent.width : 480
                height: 36
                Image {
                    id: icon
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28; height: 28
                    sourceSize.width: 56; sourceSize.height: 56
                    source: iconFileName
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    anchors.left: icon.right
                    anchors.leftMargin: 10
                    anchors.right: toggle.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: appLabel
                    elide: Text.ElideRight
                    font: UiTheme.fonts.bodyLarge
                    color: UiTheme.colors.primary10
                }
                UiToggleButton {
                    id: toggle
                    objectName: "fullScreen_" + appPkg
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    checked: isFullScreen
                    onToggled: {
                        plrBackend.modifyFullScreenSetting(checked, false, appPkg)
                        plrBackend.setAppLaunchInFullScreen(true)
                    }
                }
            }
        }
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
}
