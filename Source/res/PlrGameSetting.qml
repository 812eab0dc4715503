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

    // The per-app switches edit the list's rows; "Save changes" stores every row in the installed-app
    // cache, "Discard" (or closing unsaved) refills the rows from it. Each changed app maps to the
    // flag it had when the page loaded, so a switch flipped back is no change.
    property var pChangedApps: ({})
    property bool pAllAppsChanged: false
    function fIsAnyAppSettingsChanged() { return Object.keys(pChangedApps).length > 0 }
    function fClearChangedSettingsOfApp() { pChangedApps = ({}) }
    function fAppToggled(appPkg, checked) {
        var changed = pChangedApps
        if (changed.hasOwnProperty(appPkg)) {
            if (changed[appPkg] === checked) delete changed[appPkg]
        } else {
            changed[appPkg] = !checked
        }
        pChangedApps = changed
        plrBackend.modifyFullScreenSetting(checked, false, appPkg)
        fSettingChanged("")
    }
    // The all-apps switch shows on while every listed app launches in full screen.
    function fAfterLoad() {
        if (!pHasAppModel)
            return
        plrBackend.populateFullScreenSettingModel()
        var rows = plrGameSettingViewModel.rowCount()
        if (rows > 0)
            allApps.checked = plrBackend.getFullScreenAppsCount() === rows
    }
    // Saving stores the rows in the cache and reports the apps changed one by one, else the all-apps switch.
    function fAfterCommit() {
        var apps = Object.keys(pChangedApps)
        var allChanged = pAllAppsChanged
        fClearChangedSettingsOfApp()
        pAllAppsChanged = false
        if ((apps.length === 0 && !allChanged) || !pHasAppModel) return
        plrBackend.setAppLaunchInFullScreen(true)
        plrBackend.sendGameSettingsStats(apps.length > 0 ? apps.join("+") + "+" : "")
    }
    function fDiscardChanges() {
        fClearChangedSettingsOfApp()
        pAllAppsChanged = false
        fLoad()
    }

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
                    onToggled: page.fAppToggled(appPkg, checked)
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
