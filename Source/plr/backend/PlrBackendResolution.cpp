// Split-screen ads and the guest's orientation. While split-screen ads show,
// the guest's display is wider (taller in portrait) by the ads strip and the
// window grows with it; a window or mode that needs the whole display
// suspends them. The guest's size reports arrive on the guest-call worker;
// their bookkeeping and the window steps run on the GUI thread, in the order
// the reports came, so the worker never waits for the GUI.
#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <boost/json.hpp>

#include <mutex>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "conf/ConfCommitProp.h"
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int kSplitAdsFollowUpMs = 1000;

bool onGuiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool splitAdsSetting() { return confGetInstanceBool("split_ad_enabled"); }

// Code 2 shows the guest's split-screen ads, code 3 stops them.
void sendSplitAdsCode(bool enable) {
    const int code = enable ? GCALL_CC_EnableAds : GCALL_CC_DisableAds;
    plrBackendSendToGuest([code] { gcallCommonCommandRpc(code, "", ""); });
}

bool isPortrait(int orientation) { return orientation == 1 || orientation == 3; }
}  // namespace

void PlrBackend::changeResolution(int fbWidth, int fbHeight) {
    if (onGuiThread())
        applyResolutionChange(fbWidth, fbHeight);
    else
        plrBackendPost([this, fbWidth, fbHeight] { applyResolutionChange(fbWidth, fbHeight); }, this);
}

void PlrBackend::restoreResolution() {
    if (onGuiThread())
        applyResolutionRestore();
    else
        plrBackendPost([this] { applyResolutionRestore(); }, this);
}

void PlrBackend::applyResolutionChange(int fbWidth, int fbHeight) {
    if (!g_plr) return;
    QMutexLocker lock(&backendMutex);
    const int width = confGetInstanceI32("fb_width");
    const int height = confGetInstanceI32("fb_height");
    adsScreenWidth = std::max(confGetInstanceI32("ads_screen_width"), 0);
    const bool landscape = width > height;
    const int newWidth = landscape ? width + adsScreenWidth : width;
    const int newHeight = landscape ? height : height + adsScreenWidth;
    plrAdsHideBannerAds();
    XLOGI(kLogModule, "[%s] fbWidth: %d, fbHeight: %d, Orientation=%d, width=%d, height=%d", "changeResolution",
          fbWidth, fbHeight, g_plr->orientation, newWidth, newHeight);
    // The display grows again: an action that waited for its restore no longer applies.
    pendingAction = nullptr;
    if (fbWidth <= 0 || fbHeight <= 0) return;
    if (newWidth <= 0 || newHeight <= 0) {
        XLOGE(kLogModule, "%s: the instance's frame size %dx%d gives no display", __func__, width, height);
        return;
    }
    if (fbWidth != g_plr->guestFrameWidth || fbHeight != g_plr->guestFrameHeight) {
        savedFbWidth = g_plr->guestFrameWidth;
        savedFbHeight = g_plr->guestFrameHeight;
        if (g_plr->adsBackend) g_plr->adsBackend->displayAspectWithoutStrip = g_plr->displayAspect;
        if (landscape && isPortrait(g_plr->orientation))
            plrOnOrientationChanged(0, true);
        else if (!landscape && !isPortrait(g_plr->orientation))
            plrOnOrientationChanged(1, true);
    }
    setRatio(newWidth, newHeight);
}

void PlrBackend::applyResolutionRestore() {
    if (!g_plr) return;
    QMutexLocker lock(&backendMutex);
    XLOGD(kLogModule, "[%s] fbWidth: %d, fbHeight: %d, Orientation=%d", "restoreResolution", savedFbWidth,
          savedFbHeight, g_plr->orientation);
    adsScreenWidth = 0;
    if (savedFbWidth > 0 && savedFbHeight > 0) {
        const int width = savedFbWidth, height = savedFbHeight;
        savedFbWidth = savedFbHeight = 0;
        refitWindow(width, height, true);
    } else if (pendingAction) {
        // Nothing to give back, but the strip is gone: what waited for that may run.
        runPendingActionLater();
    }
}

int PlrBackend::getAdsScreenWidth() { return adsScreenWidth; }

void PlrBackend::enableSplitAds(bool enable) {
    if (enable) {
        PlrAdsBackend* ads = g_plr ? g_plr->adsBackend.get() : nullptr;
        if (!ads || !ads->splitAdsPermitted) return;
        const int days = ads->splitAdsMinIapAgeDays;
        if (days > 0) {
            // The purchase must be `days` old by the cloud's clock.
            const int64_t allowedFrom = confGetI64("tvx.iap_date") + int64_t(days) * 86400;
            if (allowedFrom + ads->serverClockOffset - plrBackendNow().toSecsSinceEpoch() > 0) return;
        }
    }
    confSetInstanceBool("split_ad_enabled", enable);
    confCommitProp("tvx.instance." + confGetCurrentInstance() + ".split_ad_enabled");
    sendSplitAdsCode(enable);
}

void PlrBackend::temporarilyToggleSplitAds(bool enable, bool isFromEditorWindow) {
    if (enable == splitAdsSetting()) return;
    if (isFromEditorWindow) {
        auto openEditor = [] {
            if (QObject* sidebar = plrMainChild("sidebar"))
                QMetaObject::invokeMethod(sidebar, "fOpenControlsEditorWindow", Qt::AutoConnection,
                                          Q_ARG(QVariant, QVariant(kmmIsDevModeEnabled())));
        };
        // Without a strip the guest has no display to give back and no restore
        // would ever come: the editor opens at once.
        if (adsScreenWidth == 0)
            openEditor();
        else
            pendingAction = openEditor;
    }
    sendSplitAdsCode(enable);
}

void PlrBackend::resetSplitAdsState() {
    const bool enable = splitAdsSetting();
    // The ads come back: what waited for their suspension to end no longer applies.
    if (enable) pendingAction = nullptr;
    sendSplitAdsCode(enable);
}

void PlrBackend::showSplitScreenOverlay(bool show) {
    if (plrGetState() == Stopping) return;
    if (g_plr && g_plr->qmlRoot)
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowSplitScreenOverlay", Qt::AutoConnection,
                                  Q_ARG(QVariant, QVariant(show)));
}

void PlrBackend::checkSplitAdAndSetFullScreen(bool showPopupInFullscreen) {
    if (!g_plr) return;
    QMutexLocker lock(&backendMutex);
    if (!splitAdsSetting()) {
        setFullScreen(showPopupInFullscreen);
        return;
    }
    if (!g_plr->isFullscreen) {
        // The guest stops its ads and gives back its display before the switch.
        temporarilyToggleSplitAds(false, false);
        plrBackendStartWorker("delayed full screen", [this, showPopupInFullscreen] {
            plrBackendSleepThenPost(
                kSplitAdsFollowUpMs, [this, showPopupInFullscreen] { setFullScreen(showPopupInFullscreen); }, this);
        });
        return;
    }
    setFullScreen(showPopupInFullscreen);
    imapReleaseAllControls();
    plrBackendStartWorker("delayed split-ads restore", [this] {
        plrBackendSleepThenPost(
            kSplitAdsFollowUpMs, [this] { resetSplitAdsState(); }, this);
    });
}

void PlrBackend::onRotateClicked() { rotate(); }

void PlrBackend::rotate() {
    if (!g_plr) return;
    const int next = (g_plr->orientation + 1) % 2;
    if (adsScreenWidth != 0 && next == 1) {
        // Portrait has no room for the strip: the ads go first, the rotation
        // follows once the guest has given its display back.
        pendingAction = [this] { rotate(); };
        temporarilyToggleSplitAds(false, false);
        return;
    }
    plrOnOrientationChanged(next, true);
    XLOGD(kLogModule, "Orientation : %d", next);
    plrBackendSendToGuest([next] { gcallSetPreferredOrientationRpc(next); });
}

void PlrBackend::onRestoreOrientation() {
    if (g_plr) plrOnOrientationChanged(g_plr->orientation, false);
}

int PlrBackend::getOrientation() {
    if (!g_plr || g_plr->guestFrameHeight <= 0) return 0;
    return double(g_plr->guestFrameWidth) / double(g_plr->guestFrameHeight) > 1.0 ? 0 : 1;
}

void PlrBackend::setGameOrientation(const QString& orientation) {
    if (!g_plr) return;
    XLOGFI(kLogModule, "orientation {}", orientation.toStdString());
    const std::string package = plrGetCurrentPackage();
    boost::json::object entry;
    entry["packageName"] = package;
    entry["orientation"] = orientation.toStdString();
    const std::string json = boost::json::serialize(boost::json::array{entry});
    plrBackendSendToGuest([package, json] {
        gcallStopAppRpc(package);
        gcallSetCustomAppOrientationRpc(json);
    });
}

bool PlrBackend::isGameOrientationSupported() {
    AppcInstance* apps = appcGetInstance();
    if (!apps || !g_plr) return false;
    AppcAppInfo info;
    return apps->getUserApp(plrGetCurrentPackage(), info) == 0;
}
