// The backend's statistics, ads, promotions, notification and quest actions.
// Statistics are fire and forget: each hands its texts to one sender of the
// cloud client and nothing waits for it.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/PlrAction.h"
#include "plr/PlrAds.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrPromoHost.h"
#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

namespace {

// Decides whether the guest may show an ad while it boots, carries out the ad, notification and
// quest buttons, and reports statistics. The boot check reads settings and a shared limit table on
// its caller's thread, then posts the change of the boot duration and skip button, because QML
// listens to those fields. The statistics methods turn their texts into UTF-8, add context such as
// the current package where the sender takes it, and call one cld function without looking at a
// result. The notification and scaling statistics first check their input, and log and send
// nothing when it is unusable.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int64_t kSecondsPerDay = 86400;
const QString kDayFormat = QStringLiteral("dd/MM/yyyy");

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// "%f" gives six decimals, so 1920 is sent as "1920.000000". A text longer than the buffer would
// be cut, not written past its end.
std::string printed(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// The day a "dd/MM/yyyy" setting names; invalid for an empty or malformed text.
QDate configuredDay(const char* key) {
    return QDate::fromString(QString::fromStdString(confGetString(key)), kDayFormat);
}

}  // namespace

// ---- The programmatic ad during boot (on the boot-time data reader's worker) ----

void PlrBackend::checkAndroidProgrammaticAds(int, int bootIncreaseTimeMSecs, bool skipBtnVisible, int skipBtnTimerMSecs,
                                             int startDayFromIap) {
    XLOGI(kLogModule, "%s", "checkAndroidProgrammaticAds");
    if (!confGetBool("tvx.enable_programmatic_ads") || g_plr->isWarmup || g_plr->isHidden) return;
    const QDateTime now = plrBackendNow();
    // The purchase time is on the cloud's clock; the offset brings it to ours.
    const int64_t iap = confGetI64("tvx.iap_date");
    // Without an ads backend the offset is 0 and the purchase time is taken as it stands.
    const int64_t offset = g_plr->adsBackend ? g_plr->adsBackend->serverClockOffset.load() : 0;
    // A purchase at second 1,000,000 with startDayFromIap 3 and offset 0 blocks the ad until
    // second 1,259,200. An iap of 0 skips the wait. The day count is widened before it is
    // multiplied, so the product is formed in 64 bits.
    if (iap != 0 && iap + int64_t{startDayFromIap} * kSecondsPerDay + offset > now.toSecsSinceEpoch()) return;

    const QDate today = now.date();
    const QDate shown = configuredDay("tvx.programmatic_android_ads_show_date");
    // The count is per day: a show date before today clears it before it is compared with the
    // limit below. A missing or malformed date leaves the count as it is.
    if (shown.isValid() && shown < today) {
        confSetI32("tvx.programmatic_android_ads_count", 0);
        confCommit();
    }
    const QDate installed = configuredDay("tvx.install_date");
    // Without a readable install date the install counts as made today, age 0.
    const int64_t installAge = installed.isValid() ? installed.daysTo(today) : 0;
    std::map<int32_t, int32_t> table;
    {
        // The table is copied under its mutex so that the lookup below runs without holding the
        // lock.
        XplLock lock(g_plr->programmaticAdRangesMutex);
        table = g_plr->programmaticAdRanges;
    }
    // Finds the first key above the age; the step back below then lands on the largest key not
    // above it. With entries 0:1 and 7:3, age 5 gives a limit of 1 and age 10 a limit of 3. The
    // clamp keeps a huge age from wrapping when it is narrowed to the key type.
    auto entry = table.upper_bound(static_cast<int32_t>(std::clamp<int64_t>(installAge, INT32_MIN, INT32_MAX)));
    if (entry == table.begin()) return;  // empty, or every entry for an older install
    --entry;
    // The entry's value is the number of shows allowed in the day. This method compares the count
    // but does not raise it.
    if (confGetI32("tvx.programmatic_android_ads_count") >= entry->second) return;

    gcallAndroidInterstitialAdSettingRpc("{ \"show_interstitial\" : true}");
    // The numbers are captured by value because the step may run after this method has returned.
    plrBackendPost(
        [this, bootIncreaseTimeMSecs, skipBtnVisible, skipBtnTimerMSecs] {
            // From the duration in force (the default when none is configured).
            bootDuration = getBootDuration() + bootIncreaseTimeMSecs;
            // Both fields are set before either signal, so a handler of the first already reads
            // the new timer too.
            pShowProgrammaticAdsSkipBtn = skipBtnVisible;
            pProgrammaticAdsSkipBtnTimerMSecs = skipBtnTimerMSecs;
            emit showProgrammaticAdsSkipBtnChanged();
            emit programmaticAdsSkipBtnTimerMSecsChanged();
        },
        this);
}

// ---- Ads and promotions ----

void PlrBackend::enableAndroidAds(bool enable) {
    gcallEnableAndroidAdsRpc(enable, "");
    enableSplitAds(enable);
}

// The local shared pointer keeps the ad object alive while it handles the click. With close set,
// the blurb follows even when there was no ad object.
void PlrBackend::handleAdsClick(bool close) {
    if (std::shared_ptr<InterstitialAds> ads = plrGetInterstitialAds()) ads->handleAdClick(close);
    if (close) showFullScreenBlurb();
}

void PlrBackend::bootPromotionButtonClicked() { plrBootPromotionButtonClicked(); }

// ---- Notification bar and quests ----

void PlrBackend::onNotificationBarButtonClicked(const QString& notificationJson) {
    // The parser hands over ownership, so the action is destroyed right after it has run. A null
    // result means there is nothing to perform.
    if (std::unique_ptr<PlrAction> action{plrNotificationActionParseFromJson(utf8(notificationJson))})
        action->perform();
}

void PlrBackend::sendNotificationBarStats(const QString& event, const QString& notificationJson) {
    // Text that does not parse gives a null document and an empty object, so the lookups below
    // yield undefined values and the check that follows rejects them.
    const QJsonDocument document = QJsonDocument::fromJson(notificationJson.toUtf8());
    const QJsonObject notification = document.object();
    const QJsonValue package = notification.value(QLatin1String("packageName"));
    const QJsonValue promotion = notification.value(QLatin1String("promotionId"));
    if (!document.isObject() || !package.isString() || !(promotion.isUndefined() || promotion.isString())) {
        XLOGW(kLogModule, "%s: the notification is not usable: %s", __func__, utf8(notificationJson).c_str());
        return;
    }
    // An absent promotionId becomes an empty text here; one of another type, such as a number, was
    // refused above. The notification itself is passed on as received, not re-serialised.
    cldSendNotificationStats(utf8(event), utf8(package.toString()), utf8(promotion.toString()), "",
                             utf8(notificationJson));
}

// The activity is launched whatever the source; the source only selects what is noted afterwards,
// a flag for one and a statistic for the other.
void PlrBackend::onQuestIconClick(const QString& source, const QString& extras) {
    gcallLaunchActivityRpc("com.tarvix.quest", "com.tarvix.quest.QuestActivity", utf8(extras));
    if (source == QLatin1String("play_and_win")) {
        g_plr->questFromTopbar = true;
    } else if (source == QLatin1String("rewards_center")) {
        cldSendQuestButtonClickedStats("tv5_rewards_center_topbar_icon_clicked");
    }
}

QString PlrBackend::getTimeAfterBootComplete() {
    // QML gets a text in either case: "0" until a boot completion time is set, then the elapsed
    // milliseconds.
    if (!bootCompleteTime.isValid()) return QStringLiteral("0");
    return QString::number(bootCompleteTime.msecsTo(QDateTime::currentDateTime()));
}

// ---- Statistics ----

void PlrBackend::sendAndroidAdsStats(const QString& event) { cldSendAndroidAdsStats(utf8(event), ""); }

void PlrBackend::sendDisplayAdsStats(const QString& eventType, const QString& arg1, const QString& arg2,
                                     const QString& arg3, const QString& arg4) {
    cldSendDisplayAdStats(utf8(eventType), plrGetCurrentPackage(), utf8(arg1), utf8(arg2), utf8(arg3), utf8(arg4));
}

void PlrBackend::sendPopupStats(const QString& popupType, const QString& eventType, const QString& package,
                                const QString& popupUrl, const QString& arg1) {
    cldSendPopupStats(utf8(popupType), utf8(eventType), utf8(package), utf8(popupUrl), utf8(arg1));
}

void PlrBackend::sendInterfaceScalingStat(const QString& oldUiScaleFactor) {
    bool ok = false;
    const double s = oldUiScaleFactor.toDouble(&ok);
    QQuickWindow* window = g_plr->mainWindow;
    // A missing window leaves the screen null too, so the one check on the screen below covers
    // both, including the later use of the window.
    QScreen* screen = window != nullptr ? window->screen() : nullptr;
    // The sizes are divided by the factor: a factor that is no positive number sends nothing.
    if (!ok || !(s > 0) || screen == nullptr) {
        XLOGE(kLogModule, "%s: no statistic for the scale factor \"%s\"", __func__, utf8(oldUiScaleFactor).c_str());
        return;
    }
    // With a factor of 1.25, an available area 1536 wide is reported as 1920.000000 and a pixel
    // ratio of 1.25 as 1.000000: the sides are multiplied by the factor, the ratio is divided by
    // it.
    const QRect area = screen->availableGeometry();
    cldSendSettingStats("display_settings", "interface_scaling", confGetString("tvx.ui_scale_factor"),
                        printed(std::round(area.width() * s)), printed(std::round(area.height() * s)),
                        printed(window->devicePixelRatio() / s), "", "");
}

void PlrBackend::sendFpsSliderSettingStats(const QString& arg1) {
    cldSendSettingStats("performance", "fps_slider", utf8(arg1), "", "", "", "", plrGetCurrentPackage());
}

void PlrBackend::sendTroubleSigningInBtnStats(const QString& tag) {
    cldSendLegacyMiscStats(utf8(tag), "", "", "", "", "", "", "", "");
}

void PlrBackend::sendMacroStopOnHomeStats(const QString& macroName, bool enabled) {
    cldSendMacroStopOnHomeStats(utf8(macroName), g_plr->instanceName, plrGetCurrentPackage(), enabled);
}

void PlrBackend::sendMiniModeStats(bool disablePinToTop) {
    cldSendMiniModeStats(plrGetCurrentPackage(), disablePinToTop);
}

void PlrBackend::sendWebshopIAPStats(const QString& actionData) {
    cldSendWebshopStats("applicationBrowserLoaded", "ApplicationBrowser", utf8(actionData), plrGetCurrentPackage());
}
