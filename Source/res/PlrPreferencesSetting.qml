// Preferences: language, notifications, the window and what the player shares.
import QtQuick
import QtQuick.Window
import UiFolderDialog 1.0

UiSettingPage {
    id: page
    objectName: "preferencesSetting"
    pTitle: qsTr("Preferences")
    property string pCommittedLocale: ""

    function fAfterLoad() {
        pCommittedLocale = uiBackend.confGetString("tvx.locale")
        if (fIsPlayer()) windowsFolders.checked = plrBackend.canAccessWindowsFolder()
    }
    function fBeforeCommit() {
        // The guest confirms a new language; its answer keeps or reverts "tvx.locale".
        if (fIsPlayer() && uiBackend.confIsPropModified("tvx.locale") && typeof plrBackend.setPlayerLocale === "function")
            plrBackend.setPlayerLocale(pCommittedLocale, uiBackend.confGetString("tvx.locale"))
    }
    function fAfterCommit() {
        // The guest's own ads follow the saved switch (and split-screen ads with them).
        if (fIsPlayer() && ads.pChanged)
            plrBackend.enableAndroidAds(uiBackend.confGetBool("tvx.enable_programmatic_ads"))
        ads.pChanged = false
        if (fIsPlayer() && discord.pChanged && typeof plrBackend.discordSettingToggle === "function")
            plrBackend.discordSettingToggle()
        discord.pChanged = false
        // The guest's sign-in prompt at a game's start follows the saved switch.
        if (fIsPlayer() && signIn.pChanged)
            plrBackend.toggleSignInOnGameLaunchPopup(uiBackend.confGetBool("tvx.enable_sigin_gamelaunch"))
        signIn.pChanged = false
        // Programmatic ads switched off: the banner column closes at once.
        if (fIsPlayer() && typeof adsBackend !== "undefined" && adsBackend
                && !uiBackend.confGetBool("tvx.enable_programmatic_ads"))
            adsBackend.closeBannerAds()
        pCommittedLocale = uiBackend.confGetString("tvx.locale")
    }
    function fPreferenceSettingChangedClbk(status) { fLoad() }

    UiSettingHeading { text: qsTr("Language") }
    UiSettingCombo {
        objectName: "locale"
        pKey: "tvx.locale"
        text: qsTr("Language")
        pDescription: qsTr("Language of the player and of Android.")
        pOptions: [{ text: qsTr("System language"), value: "" }, { text: "English", value: "en-US" },
                   { text: "Deutsch", value: "de-DE" }, { text: "Español", value: "es-ES" },
                   { text: "Français", value: "fr-FR" }, { text: "Português (Brasil)", value: "pt-BR" },
                   { text: "Русский", value: "ru-RU" }, { text: "日本語", value: "ja-JP" },
                   { text: "한국어", value: "ko-KR" }, { text: "繁體中文", value: "zh-TW" }]
    }
    UiSettingHeading { text: qsTr("Notifications") }
    UiSettingToggle {
        objectName: "enable_notifications"
        pKey: "enable_notifications"; pInstance: true
        text: qsTr("Show Android notifications on the desktop")
    }
    UiSettingToggle {
        objectName: "autohide_notifications"
        pKey: "autohide_notifications"; pInstance: true
        text: qsTr("Hide notifications after a few seconds")
    }
    UiSettingToggle {
        id: signIn
        objectName: "enable_sigin_gamelaunch"
        property bool pChanged: false
        pKey: "tvx.enable_sigin_gamelaunch"
        text: qsTr("Offer Google sign-in when a game starts")
        onToggled: pChanged = true
    }
    // The product's services program keeps the push notifications' own settings.
    UiSettingRow {
        objectName: "pushNotifications"
        visible: fIsPlayer() && plrBackend.pPushNotificationSettingVisible
        text: qsTr("Push notifications")
        pDescription: qsTr("Which news and offers %1 may send you.").arg(uiBackend.productName)
        UiButton {
            objectName: "managePushNotifications"
            text: qsTr("Manage")
            pSize: UiTheme.buttons.sizes.small
            pColor: UiTheme.buttons.colors.outline
            onClicked: if (!plrBackend.runTarvixServicesNotificationManager())
                           page.Window.window.fShowToast(qsTr("The %1 services program is not installed.").arg(uiBackend.productName))
        }
    }
    UiSettingHeading { text: qsTr("Window") }
    UiSettingToggle {
        objectName: "pin_to_top"
        pKey: "pin_to_top"; pInstance: true
        text: qsTr("Keep the player above other windows")
    }
    UiSettingToggle {
        objectName: "show_sidebar"
        pKey: "show_sidebar"; pInstance: true
        text: qsTr("Show the side bar")
    }
    UiSettingToggle {
        objectName: "create_desktop_shortcuts"
        pKey: "tvx.create_desktop_shortcuts"
        text: qsTr("Create desktop shortcuts for installed games")
    }
    UiSettingHeading { text: qsTr("Sharing") }
    // The folder list reaches Android when it starts: the window asks for a restart.
    UiSettingToggle {
        id: windowsFolders
        objectName: "access_windows_folders"
        visible: page.fIsPlayer()
        text: qsTr("Let Android open my Documents and Pictures folders")
        pDescription: qsTr("Takes effect after a restart.")
        onToggled: function(checked) { plrBackend.setAccessWindowsFolder(checked) }
    }
    UiSettingToggle {
        id: discord
        objectName: "enable_discord_integration"
        property bool pChanged: false
        pKey: "tvx.enable_discord_integration"
        text: qsTr("Show the game I play on Discord")
        onToggled: pChanged = true
    }
    UiSettingToggle {
        id: ads
        property bool pChanged: false
        objectName: "enable_programmatic_ads"
        pKey: "tvx.enable_programmatic_ads"
        visible: uiBackend.confGetBool("tvx.feature.show_programmatic_ads_preference")
        text: qsTr("Allow ads")
        pDescription: qsTr("Ads keep %1 free.").arg(uiBackend.productName)
        onToggled: function(checked) {
            pChanged = true
            uiBackend.sendSettingStats("preferences", "allow_programmatic_ads", checked ? "enabled" : "disabled")
        }
    }
    UiSettingRow {
        id: mediaFolder
        objectName: "media_folder"
        pKey: "tvx.media_folder"
        text: qsTr("Media folder")
        // Recordings go to the Movies folder of their own (the gallery shows them).
        pDescription: qsTr("Where screenshots are saved.")
        function fLoad() { mediaField.text = uiBackend.confGetString(pKey) }
        Row {
            spacing: 8
            UiTextField {
                id: mediaField
                objectName: "mediaFolderField"
                width: 220
                readOnly: true
                Accessible.name: mediaFolder.text
                placeholderText: qsTr("Pictures/%1").arg(uiBackend.productName)
            }
            UiButton {
                objectName: "mediaFolderChange"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Change")
                pSize: UiTheme.buttons.sizes.small
                pColor: UiTheme.buttons.colors.outline
                onClicked: {
                    if (mediaField.text !== "") folderDialog.folder = "file://" + mediaField.text
                    folderDialog.open()
                }
            }
        }
        UiFolderDialog {
            id: folderDialog
            objectName: "mediaFolderDialog"
            title: qsTr("Choose the media folder")
            onAccepted: {
                var path = decodeURIComponent(String(folderDialog.currentFolder).replace(/^file:\/\//, ""))
                folderDialog.close()
                if (path === "" || path === mediaField.text) return
                mediaField.text = path
                uiBackend.confSetString(mediaFolder.pKey, path)
                mediaFolder.fNotify()
            }
        }
    }
}
