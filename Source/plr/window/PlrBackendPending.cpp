// The backend's operations whose modules or themes are not built yet: apps
// and instances, per-app full screen, chat and browser.
// Each does the least its callers can rely on: it keeps a value where g_plr or
// the backend has one, answers "no" or "none", and otherwise does nothing.
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "xpl/Xpl.h"

namespace {
// Gives callers and QML something to link to and call for operations of several modules. Most
// bodies are empty or return a fixed answer, so a caller must not wait for a signal or a window
// from them. A few do real work: the APK install, the instance count, the browser values with
// their signals, and the shake and pen input passed to the input mapper.
constexpr int kLogModule = XLOG_MODULE_PLR;
}

// ---- Apps, instances and companion programs ----
XPL_PENDING void PlrBackend::launchMultiInstanceManager() {}
// Turns the local path into a file URL and joins the common install path, so both ways of choosing
// an APK behave alike.
XPL_PENDING void PlrBackend::onInstallApkClicked(const QString& apkfilePath) {
    installApkFromFile(QUrl::fromLocalFile(apkfilePath));
}
XPL_PENDING void PlrBackend::clearAppData(const QString&) {}
// Counts the instances named in the configuration, whether or not they are running.
XPL_PENDING int PlrBackend::getInstancesCount() { return static_cast<int>(confGetInstanceNames().size()); }
XPL_PENDING void PlrBackend::openLocationProvider() {}
XPL_PENDING void PlrBackend::launchApp(const QString&, const QString&) {}
XPL_PENDING void PlrBackend::launchAppStore(const QString&, const QString&, const QString&, const QString&) {}
XPL_PENDING void PlrBackend::launchQelmora(const QString&) {}
XPL_PENDING void PlrBackend::launchAndArrangeAllInstances() {}
XPL_PENDING void PlrBackend::openKelvaneOnQelmora() {}
XPL_PENDING bool PlrBackend::isKelvaneButtonVisble() { return false; }
XPL_PENDING void PlrBackend::launchDataManagerBinary(const QString&) {}
XPL_PENDING bool PlrBackend::getInstalledAppsCount() { return false; }
XPL_PENDING bool PlrBackend::runTarvixServicesNotificationManager() { return false; }
XPL_PENDING void PlrBackend::openPlayTogetherStore() {}

// ---- Per-app full-screen settings and in-game prompts ----
XPL_PENDING void PlrBackend::openAppSurvey(const QString&) {}
XPL_PENDING void PlrBackend::addToFeedbackPopupIgnoredList(const QString&) {}
// Matches the call above, which stores nothing: no package is ever on the list.
XPL_PENDING bool PlrBackend::checkInFeedbackPopupIgnoredList(const QString&) { return false; }
XPL_PENDING void PlrBackend::showRawModeWarningPopup() {}
XPL_PENDING void PlrBackend::toggleSignInOnGameLaunchPopup(bool) {}
XPL_PENDING void PlrBackend::destroyOnboardingPopup() {}
XPL_PENDING void PlrBackend::doNotShowOnboardingAgain() {}
XPL_PENDING void PlrBackend::setAppLaunchInFullScreen(bool) {}
XPL_PENDING void PlrBackend::modifyFullScreenSetting(bool, bool, const QString&) {}
XPL_PENDING void PlrBackend::populateFullScreenSettingModel() {}
XPL_PENDING void PlrBackend::clearGameSettingsModel() {}
XPL_PENDING void PlrBackend::setLaunchInFullScreenForAppPkg(bool) {}
// This and the next answers agree with each other: no app has a full-screen setting, the setting
// is not offered, and the count is 0.
XPL_PENDING bool PlrBackend::getFullScreenSettingForApp(const QString&) { return false; }
XPL_PENDING bool PlrBackend::showFullScreenSetting() { return false; }
XPL_PENDING bool PlrBackend::isChargerWarningRequired() { return false; }
XPL_PENDING void PlrBackend::releaseDisplayChargerWarningLock() {}
XPL_PENDING int PlrBackend::getFullScreenAppsCount() { return 0; }
XPL_PENDING void PlrBackend::sendGameSettingsStats(const QString&) {}
XPL_PENDING void PlrBackend::showFullScreenBlurb() {}
XPL_PENDING bool PlrBackend::isTroubleSigningInBtnRequired(const QString&, const QString&) { return false; }
XPL_PENDING bool PlrBackend::isSignInScrollBtnRequired(const QString&, const QString&) { return false; }

// ---- Chat window and in-player browser ----
XPL_PENDING QQmlWebChannel* PlrBackend::chatWebChannel() const { return nullptr; }
XPL_PENDING void PlrBackend::setChatWebChannel(QQmlWebChannel*) {}
// Keeps the address and fires the signal even when it is unchanged; the welcome page and the user
// agent below work the same way.
XPL_PENDING void PlrBackend::setBrowserHomeUrl(const QString& url) {
    pBrowserHomeUrl = url;
    emit browserHomeUrlChanged();
}
XPL_PENDING void PlrBackend::setBrowserWelcomeUrl(const QString& url) {
    pBrowserWelcomeUrl = url;
    emit browserWelcomeUrlChanged();
}
XPL_PENDING void PlrBackend::setBrowserUserAgent(const QString& userAgent) {
    pBrowserUserAgent = userAgent;
    emit browserUserAgentChanged();
}
XPL_PENDING void PlrBackend::showChatWindow() {}
XPL_PENDING void PlrBackend::closeChatWindow() {}
XPL_PENDING void PlrBackend::showChatOnAppFirstLaunch() {}
XPL_PENDING void PlrBackend::bringChatOnTop() {}
XPL_PENDING void PlrBackend::initChat() {}
XPL_PENDING void PlrBackend::showPlayerBrowser(bool) {}
XPL_PENDING void PlrBackend::closeAllBrowserTabs() {}
// Callers must accept null here as the answer for "no profile".
XPL_PENDING QObject* PlrBackend::getWebEngineProfile() { return nullptr; }
// Keeps the bare pointer and takes no ownership; no signal tells of the change.
XPL_PENDING void PlrBackend::setWebEngineProfile(QQuickWebEngineProfile* profile) { webEngineProfile = profile; }
XPL_PENDING void PlrBackend::setLocaleInBrowser() {}

// ---- The macro layer's shake and pen entry points ----
XPL_PENDING void mnsHandleUiShake(int state) {
    // Only state 1 triggers a shake; other states are ignored, so one gesture that reports several
    // states shakes once per 1.
    if (state == 1) imapShake();
}
XPL_PENDING void mnsHandleTabletEvent(const MnsTabletPoint& point) {
    ImapTabletEvent event;
    event.x = point.x;
    event.y = point.y;
    // The point's type is passed on unchanged as the event's state, so both sides must use the
    // same numbers.
    event.state = point.type;
    imapHandleEventTablet(event);
}

// ---- The other modules that the backend's neighbours call ----
XPL_PENDING void plrInterstitialAdCloseUi(std::shared_ptr<PlrAdsConfig>) {}
XPL_PENDING void plrOnboardingCloseWindow() {}
XPL_PENDING void plrOnboardingReloadMetaData() {}
// Leaves a trace in the log, so a sign-out can be seen to have come through here.
XPL_PENDING void plrUpdateMediaGalleryOnSignOut() { XLOGD(kLogModule, "%s (no gallery yet)", __func__); }
XPL_PENDING void PlrAdsBackend::setBannerRefreshEnabled(bool) {}
XPL_PENDING void InterstitialAds::onAppInstalled(const std::string&) {}
XPL_PENDING void LumioBackend::sendPebcoinStats(const QString&, const QString&, const QString&, const QString&,
                                                const QString&, const QString&) {}
XPL_PENDING void plrChatUpdateGameInfo(const std::string&) {}
XPL_PENDING void plrChatWindowShow(const std::string&) {}
XPL_PENDING void plrPromotionsSendBootPromoImpressionStats() {}
XPL_PENDING void plrBootPromotionsFree() {}
XPL_PENDING void plrBannerAdsOnAppChanged(const std::string&) {}
XPL_PENDING void plrOnboardingOnAppInstalled(const std::string&) {}
XPL_PENDING void LumioBackend::pebcoinLoginCompleted(const QString&, const QString&, bool) {}
XPL_PENDING void LumioBackend::signOutLumioAccount(const QString&, bool) {}
// No balance is fetched and no signal follows, so a display keeps what it showed before.
XPL_PENDING void LumioBackend::getPebcoinBalance() {}
XPL_PENDING void LumioBackend::checkAndClaimPebcoinReward(const QString&, double, const QString&, const QString&,
                                                          const QString&, const QString&) {}
XPL_PENDING void plrAdsOnIapCompleted(PlrAdsBackend*) {}
XPL_PENDING void plrChatUpdateLocale(const std::string&) {}
XPL_PENDING PlrMediaGlobal& plrMediaGlobal() {
    // Made on the first call, with initialization that C++ guards against concurrent first calls.
    // Every caller gets the same object, so what one writes the next one reads; access after that
    // has no lock here.
    static PlrMediaGlobal media;
    return media;
}
