// Until the backend, ads, onboarding and media modules land there is nothing
// to switch, close or refresh.
#include <QStandardPaths>

#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

XPL_PENDING void PlrBackend::muteUnmuteVolume() {
    if (g_plr) g_plr->isMuted = !g_plr->isMuted;
}

XPL_PENDING void PlrBackend::setPlayerLocale(const QString& oldLocale, const QString& newLocale) {
    if (!g_plr) return;
    g_plr->previousLocale = oldLocale;
    g_plr->requestedLocale = newLocale;
}

XPL_PENDING void PlrBackend::enableEcoMode(bool enable) {
    if (g_plr) g_plr->ecoMode = enable;
}

void PlrBackend::instanceConfigChanged() { plrNotifyInstanceConfigurationChanged(); }

XPL_PENDING void plrDevicesInit() {}
XPL_PENDING void plrInterstitialAdCloseUi(std::shared_ptr<PlrAdsConfig>) {}
XPL_PENDING void plrOnboardingCloseWindow() {}
XPL_PENDING void plrOnboardingReloadMetaData() {}
XPL_PENDING void plrUpdateMediaGalleryOnSignOut() { XLOGD(kLogModule, "%s (no gallery yet)", __func__); }
XPL_PENDING bool PlrBackend::getFullScreenSettingForApp(const QString&) { return false; }
XPL_PENDING void PlrBackend::checkSplitAdAndSetFullScreen(bool) {}
XPL_PENDING bool PlrBackend::isSignInScrollBtnRequired(const QString&, const QString&) { return false; }
XPL_PENDING bool PlrBackend::isTroubleSigningInBtnRequired(const QString&, const QString&) { return false; }
void PlrBackend::setBootCompleteTime() { bootCompleteTime_ = QDateTime::currentDateTime(); }

XPL_PENDING void PlrBackend::shake() {}
XPL_PENDING void PlrBackend::onRotateClicked() {}
XPL_PENDING void PlrBackend::temporarilyToggleSplitAds(bool, bool) {}
XPL_PENDING int PlrBackend::getAdsScreenWidth() { return 0; }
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

XPL_PENDING void PlrBackend::showSplitScreenOverlay(bool) {}
XPL_PENDING void PlrBackend::changeResolution(int, int) {}
XPL_PENDING void PlrBackend::restoreResolution() {}
XPL_PENDING QString PlrBackend::getMediaFolder() {
    QString folder = QString::fromStdString(confGetString("tvx.media_folder"));
    if (!folder.isEmpty()) return folder;
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Tarvix");
}
XPL_PENDING void PlrBackend::setLocaleInBrowser() {}
XPL_PENDING void LumioBackend::pebcoinLoginCompleted(const QString&, const QString&, bool) {}
XPL_PENDING void LumioBackend::signOutLumioAccount(const QString&, bool) {}
XPL_PENDING void LumioBackend::getPebcoinBalance() {}
XPL_PENDING void LumioBackend::checkAndClaimPebcoinReward(const QString&, double, const QString&, const QString&,
                                                          const QString&, const QString&) {}
XPL_PENDING void plrAdsOnIapCompleted(PlrAdsBackend*) {}
XPL_PENDING void plrChatUpdateLocale(const std::string&) {}
XPL_PENDING PlrMediaGlobal& plrMediaGlobal() {
    static PlrMediaGlobal media;
    return media;
}
