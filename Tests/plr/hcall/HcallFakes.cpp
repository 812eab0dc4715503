/*
 * Replaces the player's QML objects, its backends and the functions of other modules with
 * recorders, so that code calling them can be tested without the real window, cloud or input
 * layers. A call to a fake normally ends as one line in plrfake's list: QML-style calls go through
 * qml(), which adds the object's name, and the rest through plrfake::record. Where the caller
 * needs an answer, the fake returns a fixed value or one of the g_ globals that a test sets
 * beforehand. These globals outlive a test, so reset() has to run before the next one sets its own
 * values.
 */
#include "HcallFakes.h"

#include "cld/Cld.h"
#include "dcrd/Dcrd.h"
#include "effect/Effect.h"
#include "gfilter/Gfilter.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "lsg/Lsg.h"
#include "mns/Mns.h"
#include "plr/PlrWindow.h"
#include "qst/Qst.h"
#include "tmap/Tmap.h"

using plrfake::record;

namespace hcalltest {
namespace {

// Strings are quoted so that the log tells them from other types: the string 5 becomes "5" with
// its quotes, the number 5 stays bare. Quotes inside a string are not escaped. A variant that is
// empty or has no string form adds nothing between the commas.
std::string text(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? "true" : "false";
    if (v.typeId() == QMetaType::QString) return "\"" + v.toString().toStdString() + "\"";
    return v.toString().toStdString();
}

// Builds a line such as main.fShowAdsInfoPrompt(true). The object name is read at the time of the
// call, so two recorders of one class stay apart only if they were constructed with different
// names.
void qml(const QObject* target, const char* function, std::initializer_list<QVariant> args) {
    std::string line = target->objectName().toStdString() + "." + function + "(";
    bool first = true;
    for (const QVariant& a : args) {
        // The separator goes before each argument but the first, so an empty list gives
        // "main.fUpdateForRawMode()" and two arguments give "(a, b)".
        line += (first ? "" : ", ") + text(a);
        first = false;
    }
    plrfake::recordLine(line + ")");
}

}  // namespace

// Call this before a test sets its answers, since it wipes them together with the recorded calls.
// A new answer global needs a line here too, or its value leaks from one test into the next.
void reset() {
    plrfake::clearCalls();
    g_fullScreenSetting = false;
    g_troubleSigningIn = false;
    g_startupMacro = false;
    g_macroRunning = false;
    g_panKeyText.clear();
    // Null means that grmEvaluateRules finds no rule.
    g_rule = nullptr;
    g_needsSemaphore = false;
    // Drops the callback kept by cldSendAppInstallStats, so a later test cannot answer an install
    // that an earlier one reported.
    g_installReply = nullptr;
    g_mediaFolder.clear();
}

// The object name is the prefix that qml() writes in front of each call, so expected lines depend
// on it.
QmlRecorder::QmlRecorder(const char* name, QObject* parent) : QObject(parent) { setObjectName(name); }
// __func__ is the bare method name without its class. Renaming a method here therefore also
// changes the line that tests compare against.
void QmlRecorder::fToggleTopbarIconAfterBoot(const QVariant& a, const QVariant& b) { qml(this, __func__, {a, b}); }
void QmlRecorder::fShowFeedbackPopup(const QVariant& a, const QVariant& b, const QVariant& c) {
    qml(this, __func__, {a, b, c});
}
void QmlRecorder::fInitVolume(const QVariant& a, const QVariant& b, const QVariant& c) {
    qml(this, __func__, {a, b, c});
}
void QmlRecorder::fVolumeChangedCb(const QVariant& a, const QVariant& b) { qml(this, __func__, {a, b}); }
void QmlRecorder::fUpdateMacroBtnEnabled(const QVariant& a) { qml(this, __func__, {a}); }
void QmlRecorder::fShowMediaSavedPopup(const QVariant& a) { qml(this, __func__, {a}); }

SettingsRecorder::SettingsRecorder(const char* name, QObject* parent) : QObject(parent) { setObjectName(name); }
// Wraps the direct children as QObject pointers, in the order QObject holds them, and gives an
// empty list when there are none. The list is built anew on each call and does not own the
// children, so it must not be used after one is deleted. The call itself is not recorded.
QVariantList SettingsRecorder::settingsItems() const {
    QVariantList items;
    for (QObject* child : children()) items.append(QVariant::fromValue(child));
    return items;
}
void SettingsRecorder::fAdvanceSettingChangedClbk(const QVariant& a) { qml(this, __func__, {a}); }
void SettingsRecorder::fPreferenceSettingChangedClbk(const QVariant& a) { qml(this, __func__, {a}); }
void SettingsRecorder::fReloadSettingComboboxes() { qml(this, __func__, {}); }
void SettingsRecorder::fOnAppDataCleared(const QVariant& a) { qml(this, __func__, {a}); }
void SettingsRecorder::fDeviceRootSettingChangedClbk(const QVariant& a) { qml(this, __func__, {a}); }
void SettingsRecorder::fDeviceProfileSettingChangedClbk(const QVariant& a) { qml(this, __func__, {a}); }

// Both bars are members and also QObject children of the window. This is sound because members are
// destroyed before the QObject base: each bar takes itself off the child list before the base
// would delete what is left on it.
FakeMainWindow::FakeMainWindow() : topbar_("topbar", this), sidebar_("sidebar", this) { setObjectName("main"); }
void FakeMainWindow::fUpdateForRawMode() { qml(this, __func__, {}); }
void FakeMainWindow::fUiHideBootProgressBar(const QVariant& a) { qml(this, __func__, {a}); }
void FakeMainWindow::fShowRawModeWarning(const QVariant& a) { qml(this, __func__, {a}); }
void FakeMainWindow::fUiShowPanControlTooltip(const QVariant& a) { qml(this, __func__, {a}); }
void FakeMainWindow::fShowSignInScrollBtn(const QVariant& a) { qml(this, __func__, {a}); }
void FakeMainWindow::fShowTroubleSigningInBtn(const QVariant& a) { qml(this, __func__, {a}); }
void FakeMainWindow::fShowInterstitialAdsInfo(const QVariant& a) { qml(this, __func__, {a}); }
void FakeMainWindow::fShowImportSuccessPopup() { qml(this, __func__, {}); }
void FakeMainWindow::fShowPartialImportFailedPopup() { qml(this, __func__, {}); }
void FakeMainWindow::fShowAllImportFailedPopup() { qml(this, __func__, {}); }
void FakeMainWindow::fShowInstallApkFailureMsg() { qml(this, __func__, {}); }
void FakeMainWindow::fOpenTarvixStoreWindow(const QVariant& a) { qml(this, __func__, {a}); }
void FakeMainWindow::fShowAdsInfoPrompt(const QVariant& a) { qml(this, __func__, {a}); }

// A pure answer: the package is ignored and nothing is recorded, so a test cannot see from the log
// that it was asked.
bool FakePlrBackend::getFullScreenSettingForApp(const QString&) { return g_fullScreenSetting; }
void FakePlrBackend::checkSplitAdAndSetFullScreen(bool fullScreen) { record(__func__, fullScreen); }
// Fixed to false, whereas the trouble button below follows g_troubleSigningIn.
bool FakePlrBackend::isSignInScrollBtnRequired(const QString&, const QString&) { return false; }
bool FakePlrBackend::isTroubleSigningInBtnRequired(const QString&, const QString&) { return g_troubleSigningIn; }
void FakePlrBackend::setBootCompleteTime() { record(__func__); }
void FakePlrBackend::showSplitScreenOverlay(bool show) { record(__func__, show); }
void FakePlrBackend::changeResolution(int width, int height) { record(__func__, width, height); }
void FakePlrBackend::restoreResolution() { record(__func__); }
QString FakePlrBackend::getMediaFolder() { return g_mediaFolder; }
void FakePlrBackend::setLocaleInBrowser() { record(__func__); }

void FakeLumioBackend::pebcoinLoginCompleted(const std::string& refreshToken, const std::string& accessToken,
                                             bool fromAndroid) {
    // Both tokens are plain strings, so only their position tells them apart in the line: refresh
    // token first, then access token.
    record(__func__, refreshToken, accessToken, fromAndroid);
}
void FakeLumioBackend::signOutLumioAccount(const QString& accountType, bool doneFromAndroid) {
    record(__func__, accountType.toStdString(), doneFromAndroid);
}
void FakeLumioBackend::getPebcoinBalance() { record(__func__); }
void FakeLumioBackend::checkAndClaimPebcoinReward(const QString& offerType, double amount, const QString& appPackage,
                                                  const QString& purchaseSource, const QString& orderId,
                                                  const QString& extraData) {
    // The QString arguments are turned into UTF-8 std::string first, the type that the cloud fakes
    // below pass as well.
    record(__func__, offerType.toStdString(), amount, appPackage.toStdString(), purchaseSource.toStdString(),
           orderId.toStdString(), extraData.toStdString());
}

void FakeUiBackend::openHelpArticle(const QString& articleKey) { record(__func__, articleKey.toStdString()); }
void FakeUiBackend::sendSettingStats(const QString& eventType, const QString& subEventType, const QString& arg1) {
    record(__func__, eventType.toStdString(), subEventType.toStdString(), arg1.toStdString());
}

}  // namespace hcalltest

using namespace hcalltest;

// Cloud.
void cldSendEngineBootStats(const std::string& op, const std::string& arg3, const std::string& status) {
    // From here on the fakes sit outside hcalltest because they define global functions that
    // callers link against. The signature has to match the declaration exactly: with a changed
    // parameter this would be a new overload, and the caller's symbol would stay undefined.
    record(__func__, op, arg3, status);
}
void cldSendMiscStats(const std::string& appPackage, const std::string& tag, const std::string& arg1,
                      const std::string& arg2, const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&, const std::string&) {
    // The last six strings are unnamed and left out of the line, so a test cannot check them here.
    record(__func__, appPackage, tag, arg1, arg2);
}
void cldSendAppInstallStats(const std::string& appLabel, const std::string& package, int versionCode,
                            const std::string& source, bool isUpdate, const std::string& attemptId,
                            CldResponseCallback reply) {
    record(__func__, appLabel, package, versionCode, source, isUpdate, attemptId);
    // The reply is kept, not called, which lets a test decide when and with what the cloud
    // answers. There is one slot: a second install report replaces the first one's reply.
    g_installReply = std::move(reply);
}
void cldSendAppUninstallStats(const std::string& appLabel, const std::string& package, int versionCode) {
    record(__func__, appLabel, package, versionCode);
}
void cldSendOrientationChangedStats(const std::string& package, const std::string& orientation,
                                    const std::string& previous) {
    record(__func__, package, orientation, previous);
}
void cldSendQuestButtonClickedStats(const std::string& eventType) { record(__func__, eventType); }
void cldSendGoogleLoginCompletedStats(const std::string& emailId) { record(__func__, emailId); }
int cldSendAppInstallStatsV2(const std::string& eventType, const std::string& appPackage, int versionCode,
                             const std::string& versionName, const std::string& appLabel, const std::string& source,
                             const std::string& sourceExtraData, const std::string& attemptId,
                             const std::string& eventStatus, const std::string& eventStatusCode,
                             const std::string& installType, const std::string& arg1) {
    // Unlike the older call above, this one takes no reply callback; the caller gets 0 at once and
    // g_installReply stays as it was.
    record(__func__, eventType, appPackage, versionCode, versionName, appLabel, source, sourceExtraData, attemptId,
           eventStatus, eventStatusCode, installType, arg1);
    return 0;
}

// Key maps, effects, filters, texture maps.
bool kmmGetPanToggleKeyText(std::string& keyText) {
    // The output is overwritten even when the result is false. With g_panKeyText "F8" the caller
    // gets "F8" and true; with it empty, an empty string and false.
    keyText = g_panKeyText;
    return !g_panKeyText.empty();
}
int kmmFetchCfgForPackage(const std::string& package, bool flag, int64_t argument) {
    record(__func__, package, flag, argument);
    return 0;
}
void kmmOverlaySetEnabled(bool enable, bool persist) { record(__func__, enable, persist); }
void kmmOverlayShow(bool show) { record(__func__, show); }
// The object passed in is ignored; only the fact of the call is recorded.
int effectInit(QObject*) {
    record(__func__);
    return 0;
}
int effectOnActivityDisplayed(const std::string& package, bool force) {
    record(__func__, package, force);
    return 0;
}
void effectOnEffectControl(int code, const std::string& name, const std::string& data) {
    record(__func__, code, name, data);
}
void gfilterOnActivityDisplayed(const std::string& package) { record(__func__, package); }
void tmapOnActivityDisplayed(const std::string& package, bool force) { record(__func__, package, force); }

// Input map.
void ImapSetGamepadMode(int mode) { record(__func__, mode); }
void imapSetTextEditMode(bool enable) { record(__func__, enable); }
void imapSetKeyMappingState(bool enable) { record(__func__, enable); }
int imapEnableNativeMouse(bool enable) {
    record(__func__, enable);
    return 0;
}
int imapEnableNativeMousePan(bool enable, bool fromGuest) {
    record(__func__, enable, fromGuest);
    return 0;
}

// Macros, rules, quests, presence, streaming.
void mnsCloseMacroManagerWindow() { record(__func__); }
// This and the next function read the same flag, so a test cannot make their answers differ.
bool mnsIsPlayingOrSyncing() { return g_macroRunning; }
bool mnsIsMacroOrSyncRunning() { return g_macroRunning; }
bool mnsPlayStartupMacro() {
    record(__func__);
    // The attempt is recorded whether or not a startup macro is reported as played.
    return g_startupMacro;
}
void mnsStopMacroOnHomeScreen() { record(__func__); }
std::shared_ptr<const GrmMessageWindow> grmEvaluateRules(const std::string& package, const std::string& trigger) {
    record(__func__, package, trigger);
    // Package and trigger are only recorded and do not select a rule: while g_rule is set, every
    // evaluation matches. Each call returns its own copy, so the caller may keep it after the test
    // changes or clears g_rule.
    return g_rule ? std::make_shared<GrmMessageWindow>(*g_rule) : nullptr;
}
// One answer for every package, and no line in the log.
bool grmNeedsPackageSemaphore(std::string) { return g_needsSemaphore; }
void qstUpdateTimeForPackage(const std::string& package) { record(__func__, package); }
void dcrdInit() { record(__func__); }
void dcrdUpdateActivity(const std::string& package) { record(__func__, package); }
void lsgSwitchStreamingPackage(const std::string& package) { record(__func__, package); }

// Player window, usage statistics, backend, ads.
void plrCheckChargerWarning() { record(__func__); }
void plrForceRelayout() { record(__func__); }
void plrSyncClipboardToGuest() { record(__func__); }
void plrSyncGamepadState() { record(__func__); }
void plrHandleAppLaunchPromotions(std::string package) { record(__func__, package); }
// The message window is left out of the line, so a test sees for which package the dialog was
// asked but not its contents.
void plrShowGrmDialog(const std::string& package, std::shared_ptr<const GrmMessageWindow>) {
    record(__func__, package);
}
void plrOnOrientationChanged(int orientation, bool closeOnboarding) { record(__func__, orientation, closeOnboarding); }
void plrSetCursorByName(const std::string& cursorName) { record(__func__, cursorName); }
void plrOpenOnScreenKeyboard() { record(__func__); }
void plrCloseOnScreenKeyboard() { record(__func__); }
// Only the position is recorded; the window handle is dropped, as its value would not be a stable
// thing to compare.
void plrImeMoveCandidateWindow(PlrWindowHandle, int x, int y) { record(__func__, x, y); }
bool plrCheckAppImagePreference(const std::string& package, QQuickWindow*) {
    record(__func__, package);
    // The answer is fixed to false, so the caller's path for true is not reached through this
    // fake.
    return false;
}
int plrGetAppImagePreferenceFromCloud() {
    record(__func__);
    return 0;
}
void plrActivateInputWindow() { record(__func__); }
void plrSetMuted(bool mute) { record(__func__, mute); }
void plrUsageStatsOnAppChanged(const std::string& package) { record(__func__, package); }
void setUpdateInterval(int seconds) { record(__func__, seconds); }
void plrSendAppClickStats(const std::string& package, const LaunchSource& source) {
    // Two fields of the source are written out one by one, after the package.
    record(__func__, package, source.source, source.alreadyRunning);
}
void plrRemoveDesktopShortcuts(const std::string& package) { record(__func__, package); }
void plrCreateDesktopShortcut(const std::string& package, const std::string& label, const std::string& icon) {
    record(__func__, package, label, icon);
}
void plrChatUpdateGameInfo(const std::string& package) { record(__func__, package); }
void plrChatWindowShow(const std::string& source) { record(__func__, source); }
void plrPromotionsSendBootPromoImpressionStats() { record(__func__); }
void plrBootPromotionsFree() { record(__func__); }
void plrBannerAdsOnAppChanged(const std::string& package) { record(__func__, package); }
void plrOnboardingOnAppInstalled(const std::string& package) { record(__func__, package); }
// Returns the shared pointer variable as it stands at the call, unrecorded. reset() does not
// assign it itself.
AppcInstance* appcGetInstance() { return plrfake::g_appCache; }
void plrLoadTranslations(const QString& locale) { record(__func__, locale.toStdString()); }
void plrGetAppExitPromotions() { record(__func__); }
void plrChatUpdateLocale(const std::string& locale) { record(__func__, locale); }
// The backend pointer is ignored, so the line holds no arguments.
void plrAdsOnIapCompleted(PlrAdsBackend*) { record(__func__); }
