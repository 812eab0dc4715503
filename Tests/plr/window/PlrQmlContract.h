// What the native side invokes by name on the player window's QML: the object it
// looks up, the function (or property) and the number of arguments it passes.
// Tests/plr/window checks each row against the real QML; tests that stand a fake
// window in for it check the fake against these rows.
#pragma once

#include <string>
#include <vector>

namespace plrcontract {

enum class Owner {
    Native,    // called by the native code today
    Contract,  // called by native code that is not built yet (dropped files)
    Settings,  // the settings window and its pages: checked once the real window replaces the stub
    Disk,      // the repair progress window (qrc:/PlrDataDiskCorruptionProgress.qml): checked when it exists
    Browser,   // the in-player browser window (qrc:/PlrBrowserWindow.qml): checked by the browser tests
    Chat,      // the chat window (qrc:/PlrChatWindow.qml): checked by the chat tests
    Overlay,   // the key-controls overlay's window and items (qrc:/KmmOverlay*.qml): checked by the overlay tests
    Ads,       // the interstitial flyer (qrc:/PlrAdsWindow.qml): checked by the ads tests
    Onboard,   // the onboarding overlay (qrc:/PlrOnboardingWindow.qml): checked by the onboarding tests
    Editor,    // the key-map editor's windows and items (qrc:/KmmEditor*.qml): checked by the editor tests
    Gallery,   // the media gallery window (qrc:/PlrMediaGalleryWindow.qml): checked by the gallery tests
};

struct Row {
    const char*
        object;  // "root", a child's object name, "settingsWindow", a page's object name, "diskProgress", "browser"
    const char* member;
    int arguments;  // -1: a property that the native side reads
    Owner owner;
};

inline const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        // The main window.
        {"root", "fCloseAllChildWindows", 0, Owner::Native},
        {"root", "fDestroyMacroManagerWindow", 0, Owner::Native},
        {"root", "fGameRoomChatPublish", 4, Owner::Native},
        {"root", "fGameRoomViewerPublish", 2, Owner::Native},
        {"root", "fShowLiveStreamingUrlPrompt", 1, Owner::Native},
        {"root", "fCloseStreamingPopups", 0, Owner::Native},
        {"root", "fUiShowMaximized", 0, Owner::Native},
        {"root", "fUiShowNormal", 0, Owner::Native},
        {"root", "fShowExitFullScreenPopup", 0, Owner::Native},
        {"root", "fUiEnableMouseCursorLock", 1, Owner::Native},
        {"root", "fGamepadDetectionMessage", 0, Owner::Native},
        {"root", "fUiHideBootProgressBar", 1, Owner::Native},
        {"root", "fShowRawModeWarning", 1, Owner::Native},
        {"root", "fUpdateForRawMode", 0, Owner::Native},
        {"root", "fUiShowPanControlTooltip", 1, Owner::Native},
        {"root", "fShowSignInScrollBtn", 1, Owner::Native},
        {"root", "fShowTroubleSigningInBtn", 1, Owner::Native},
        {"root", "fShowInterstitialAdsInfo", 1, Owner::Native},
        {"root", "fShowCheckEffectUpgrade", 0, Owner::Native},
        {"root", "fShowEffectUpgradeFinished", 0, Owner::Native},
        {"root", "fShowImportSuccessPopup", 0, Owner::Native},
        {"root", "fShowPartialImportFailedPopup", 0, Owner::Native},
        {"root", "fShowAllImportFailedPopup", 0, Owner::Native},
        {"root", "fShowAdsInfoPrompt", 1, Owner::Native},
        {"root", "fOpenTarvixStoreWindow", 1, Owner::Native},
        {"root", "fShowInstallApkFailureMsg", 0, Owner::Native},
        {"root", "fShowMultipleCameraDetectedPrompt", 0, Owner::Native},
        {"root", "fSetImageName", 1, Owner::Native},
        {"root", "fShowGameControlsUpdatedInfo", 1, Owner::Native},
        {"root", "fOpenMacroManagerWindow", 0, Owner::Native},
        {"root", "fCloseMacroManagerWindow", 0, Owner::Native},
        {"root", "fShowMacroMessageToast", 1, Owner::Native},
        {"root", "fShowMacroImportSuccessToast", 2, Owner::Native},
        {"root", "fImportMacros", 0, Owner::Native},
        {"root", "fTopbarMacroControlVisibility", 3, Owner::Native},
        {"root", "fTopbarMacroControlIterationUpdate", 1, Owner::Native},
        {"root", "fTopbarMacroControlNameUpdate", 2, Owner::Native},
        {"root", "fStopMacro", 0, Owner::Native},
        {"root", "fOpenMediaGalleryWindow", 0, Owner::Native},
        {"root", "fOpenSettingsWindow", 0, Owner::Native},
        {"root", "fTranslatedImageResponse", 1, Owner::Native},
        {"root", "fOpenSyncOperationsWindow", 0, Owner::Native},
        {"root", "fUpdateSyncUiState", 2, Owner::Native},
        {"root", "fPauseResumeSync", 0, Owner::Native},
        {"root", "fCloseSyncWindow", 0, Owner::Native},
        {"root", "fOpenScreenTranslateWindow", 0, Owner::Native},
        {"root", "fShowImportFolderUnsupportedPopup", 0, Owner::Native},
        {"root", "fShowChargerWarning", 0, Owner::Native},
        {"root", "fToggleEcoMode", 1, Owner::Native},
        {"root", "fShowQuestNotificationWindow", 5, Owner::Native},
        {"root", "fUiShowFullscreen", 1, Owner::Native},
        {"root", "fShowSplitScreenOverlay", 1, Owner::Native},
        {"root", "fShowMemoryTrimmedToast", 1, Owner::Native},
        {"root", "fShowToast", 1, Owner::Native},
        {"root", "fShowDisableRecordingDialog", 0, Owner::Native},
        {"root", "fShowDisableMomentsDialog", 0, Owner::Native},
        {"root", "fCloseMomentsNotificationWindow", 0, Owner::Native},
        {"root", "fShowAirplaneSettingChangedToast", 1, Owner::Native},
        {"root", "fShowFlePopup", 5, Owner::Native},
        {"root", "fCloseFlePopup", 0, Owner::Native},
        {"root", "fCreateFlePopup", 2, Owner::Native},
        {"root", "fChangeBootPromotion", 3, Owner::Native},
        {"root", "fSetDefaultAppSpecificBootBanner", 3, Owner::Native},
        {"root", "fShowCheckBrowserDialog", 1, Owner::Native},
        {"root", "fShowSigninSuccessfulDialog", 1, Owner::Native},
        {"root", "fShowPebcoinSigninSuccessfulDialog", 0, Owner::Native},
        {"root", "fShowPebcoinIapRewardDialog", 2, Owner::Native},
        {"root", "fShowPebcoinSigninRewardDialog", 3, Owner::Native},
        {"root", "fShowPebcoinRedeemGiftCardDialog", 2, Owner::Native},
        {"root", "fShowLowDiskSpaceDialog", 1, Owner::Native},
        // The top bar.
        {"topbar", "fShowClosePlrMsg", 0, Owner::Native},
        {"topbar", "fToggleTopbarIconAfterBoot", 2, Owner::Native},
        {"topbar", "fShowFeedbackPopup", 3, Owner::Native},
        {"topbar", "fHandleScreenRecordingStateChanged", 0, Owner::Native},
        {"topbar", "fToggleMacroPause", 1, Owner::Native},
        {"topbar", "fStopMacro", 0, Owner::Native},
        // The side bar.
        {"sidebar", "fCloseAllPopupsOnOrientationChange", 0, Owner::Native},
        {"sidebar", "fInitVolume", 3, Owner::Native},
        {"sidebar", "fVolumeChangedCb", 2, Owner::Native},
        {"sidebar", "fUpdateMacroBtnEnabled", 1, Owner::Native},
        {"sidebar", "fOpenVolumePopup", 1, Owner::Native},
        {"sidebar", "fShowMediaSavedPopup", 1, Owner::Native},
        {"sidebar", "fToggleScreenRecordingStatus", 1, Owner::Native},
        {"sidebar", "fToggleMediaLoaderState", 2, Owner::Native},
        {"sidebar", "fShowToast", 1, Owner::Native},
        {"sidebar", "fShowMomentRunningToast", 1, Owner::Native},
        {"sidebar", "fShowFullScreenBlurbPrompt", 0, Owner::Native},
        {"sidebar", "pCurrentVolumeLevel", -1, Owner::Native},
        {"sidebar", "pMaxVolumeLevel", -1, Owner::Native},
        {"sidebar", "fGetVolumeBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetInstallApkBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetMacroBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetOpenMediaFolderBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetLocationBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetMimBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetSyncBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetRotateBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetShakeBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetScreenshotBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetEcoModeBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetFullScreenBtbEnabled", 0, Owner::Native},
        {"sidebar", "fGetLockMouseCursorBtnEnabled", 0, Owner::Native},
        {"sidebar", "fGetTrimMemoryBtnEnabled", 0, Owner::Native},
        {"sidebar", "fHandleInstallApkBtnClicked", 0, Owner::Native},
        {"sidebar", "fRequestMuteUnmute", 0, Owner::Native},
        {"sidebar", "fHandleScreenshotBtnClicked", 0, Owner::Native},
        {"sidebar", "fTrimMemoryClick", 0, Owner::Native},
        {"sidebar", "fHandleScreenRecordingShortcut", 0, Owner::Native},
        {"sidebar", "fOpenControlsEditorWindow", 1, Owner::Native},
        {"sidebar", "fToggleGameControlsState", 1, Owner::Native},
        {"sidebar", "fToggleGamepadControlsState", 1, Owner::Native},
        {"sidebar", "fToggleGameControlsVisibility", 1, Owner::Native},
        {"sidebar", "fToggleAirplaneModeSetting", 1, Owner::Native},
        {"sidebar", "fResizeControlsEditorWindow", 0, Owner::Native},
        // The settings window (g_plr->settingsWindow) and its pages (plrFindSettingsItem).
        {"settingsWindow", "pSettingsItems", -1, Owner::Settings},
        {"settingsWindow", "fAdvanceSettingChangedClbk", 1, Owner::Settings},
        {"settingsWindow", "fPreferenceSettingChangedClbk", 1, Owner::Settings},
        {"settingsWindow", "fReloadSettingComboboxes", 0, Owner::Settings},
        {"settingsWindow", "fRefreshAudioSettingModels", 1, Owner::Settings},
        {"shortcutSettings", "fReloadShortcutsForTranslations", 0, Owner::Settings},
        {"advanceSetting", "fOnAppDataCleared", 1, Owner::Settings},
        {"advanceSetting", "fAdvanceSettingChangedClbk", 1, Owner::Settings},
        {"deviceProfile", "fDeviceRootSettingChangedClbk", 1, Owner::Settings},
        {"deviceProfile", "fDeviceProfileSettingChangedClbk", 1, Owner::Settings},
        {"deviceProfile", "fSetDeviceProfile", 1, Owner::Settings},
        {"deviceProfile", "fDeviceProfileReceiveFailed", 0, Owner::Settings},
        {"aboutSettings", "fCheckForUpdateCallback", 2, Owner::Settings},
        // Other windows the native side calls into.
        {"diskProgress", "fShowSuccessPrompt", 0, Owner::Disk},
        {"diskProgress", "fShowFailurePrompt", 0, Owner::Disk},
        {"browser", "fMuteBrowserAudio", 1, Owner::Browser},
        {"browser", "fCreateHomeTab", 1, Owner::Browser},
        {"browser", "fCloseAllTabs", 0, Owner::Browser},
        {"browser", "fOpenTab", 2, Owner::Browser},
        {"browser", "fSetLoacleInHomeTabs", 0, Owner::Browser},
        // The chat window (qrc:/PlrChatWindow.qml): checked by the chat tests.
        {"chat", "fSetChatWindowSize", 2, Owner::Chat},
        {"chat", "fRunJavaScriptMethod", 1, Owner::Chat},
        // The key-controls overlay (qrc:/KmmOverlayWindow.qml and its items): checked by the overlay tests.
        {"kmmOverlayWindow", "fShowSmartScrollPopup", 6, Owner::Overlay},
        {"kmmOverlayWindow", "fCloseSmartScrollPopup", 0, Owner::Overlay},
        {"qrc:/KmmOverlaySmartScroll.qml", "fSetSmartScrollCoords", 0, Owner::Overlay},
        {"qrc:/KmmOverlayCrosshair.qml", "fLoadCrosshairControlImgProps", 3, Owner::Overlay},
        // The interstitial flyer (qrc:/PlrAdsWindow.qml): checked by the ads tests.
        {"qrc:/PlrAdsWindow.qml", "fSetFlyerImage", 4, Owner::Ads},
        {"qrc:/PlrOnboardingWindow.qml", "fSetOnboardingImage", 9, Owner::Onboard},
        // The key-map editor (qrc:/KmmEditorWindow.qml, its items and the script editor): checked by the editor tests.
        {"qrc:/KmmEditorWindow.qml", "fDestroyChildWindows", 0, Owner::Editor},
        {"qrc:/KmmEditorWindow.qml", "fRelayoutWindow", 0, Owner::Editor},
        {"qrc:/KmmEditorWindow.qml", "fSetModelAndIndex", 3, Owner::Editor},
        {"qrc:/KmmEditorWindow.qml", "fShowErrorMessageToast", 1, Owner::Editor},
        {"qrc:/KmmEditorWindow.qml", "fReinitWindow", 0, Owner::Editor},
        {"qrc:/KmmEditorTap.qml", "fLoadControlProp", 1, Owner::Editor},
        {"qrc:/KmmEditorTap.qml", "fAssignGamepadKey", 1, Owner::Editor},
        {"qrc:/KmmEditorSwipe.qml", "fLoadControlProp", 1, Owner::Editor},
        {"qrc:/KmmEditorSwipe.qml", "fAssignGamepadKey", 1, Owner::Editor},
        {"qrc:/KmmEditorPan.qml", "fShowCrosshairPopup", 0, Owner::Editor},
        {"qrc:/KmmEditorMobaSkillWindow.qml", "fAssignGamepadKey", 1, Owner::Editor},
        {"qrc:/KmmScriptEditorWindow.qml", "fScriptValidated", 1, Owner::Editor},
        {"qrc:/KmmScriptEditorWindow.qml", "fDeactiveScripCommandArea", 0, Owner::Editor},
        {"qrc:/KmmScriptEditorWindow.qml", "fCopyPointerLocation", 1, Owner::Editor},
        // The media gallery: the main window's functions for it and the gallery window's own.
        {"root", "fCloseMediaGalleryWindow", 0, Owner::Native},
        {"root", "fShowSigninRequiredDialog", 0, Owner::Native},
        {"root", "fShowLinkLumioAccountDialog", 2, Owner::Native},
        {"root", "pMediaGalleryWindow", -1, Owner::Native},
        {"mediaGalleryWindow", "fSetStatusText", 4, Owner::Gallery},
    };
    return table;
}

// The row for this object and member, or null.
inline const Row* find(const std::string& object, const std::string& member) {
    for (const Row& row : rows())
        if (object == row.object && member == row.member) return &row;
    return nullptr;
}

}  // namespace plrcontract
