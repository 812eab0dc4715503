// The backend object itself: its properties and setters and the general
// operations.
#include <QtWebChannel/qqmlwebchannel.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "utl/UtlDirs.h"
#include "utl/UtlHost.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int kDefaultBootDurationMs = 30000;

// Windows 7, 8 and 8.1 report no major version number.
bool isOldWindows() {
    const std::string os = utlGetOsVersion();
    if (os.substr(0, os.find('.')) != "0") return false;
    const std::string current = utlGetWindowsCurrentVersion();
    return current == "6.1" || current == "6.2" || current == "6.3";
}

PlrStopHooks& stopHooks() {
    static PlrStopHooks* hooks = new PlrStopHooks;
    return *hooks;
}

QVariantList fourInts(int a, int b, int c, int d) { return {QVariant(a), QVariant(b), QVariant(c), QVariant(d)}; }

// The shown window of that name among the main window's children and the
// top-level windows (QML may create it either way); one just closed may wait
// for its deletion beside it.
QWindow* findSettingsWindow() {
    const QString name = QStringLiteral("settingsWindow");
    QList<QWindow*> candidates;
    if (g_plr->mainWindow) candidates = g_plr->mainWindow->findChildren<QWindow*>(name);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->objectName() == name) candidates.append(window);
    // A shown one first; else the newest: the pages ask while the window is being built,
    // before it shows, and an old, hidden one may still wait for its deletion.
    for (QWindow* window : candidates)
        if (window->isVisible()) return window;
    return candidates.isEmpty() ? nullptr : candidates.back();
}
}  // namespace

PlrBackend::PlrBackend(QObject* parent, std::shared_ptr<PlrExitPromotionViewModel> exitPromotionViewModel)
    : QObject(parent),
      pExitPromotionViewModel(std::move(exitPromotionViewModel)),
      pBrowserUserAgent(QStringLiteral("Mozilla/5.0 (Windows NT 6.2; Win64; x64) AppleWebKit/537.36 (KHTML, like "
                                       "Gecko) Chrome/108.0.5359.220 Safari/537.36")) {
    // A test's fake may be built before the configuration is loaded or has an instance.
    const bool confLoaded = confGetPropType("country", false) != CONF_PROP_NONE;
    bootDuration = confLoaded && !confGetCurrentInstance().empty() ? confGetInstanceI32("boot_duration") : -1;
    glWinRect = inputWinOffsets = plrWinOffsets = fourInts(0, 0, 0, 0);
    // A program run without an installation (a test of the window) has no data folder.
    std::error_code ec;
    pDiskOptimizationOnboarding = utlMissingInstallation().empty() &&
                                  std::filesystem::exists(utlDataDir() / "Engine" / "diskOptimization_onboarding", ec);
    if (isOldWindows()) setPushNotificationSettingVisible(false);
    const std::string country = confLoaded ? confGetString("tvx.country") : std::string();
    if (country == "KR" || country == "CN") setPushNotificationSettingVisible(false);
    plrBackendLifeBegin(this);
}

PlrBackend::~PlrBackend() { plrBackendLifeEnd(this); }

void PlrBackend::setVersion(const QString& version) {
    version_ = version;
    emit versionChanged();
}

void PlrBackend::setTitle(const QString& title) {
    title_ = title;
    emit titleChanged();
}

void PlrBackend::setGlWinRect(int x, int y, int width, int height) {
    glWinRect = fourInts(x, y, width, height);
    emit glWinRectChanged();
}

void PlrBackend::setInputWinOffsets(int x, int y, int width, int height) {
    inputWinOffsets = fourInts(x, y, width, height);
    emit inputWinOffsetsChanged();
}

void PlrBackend::setPlrWinOffsets(int left, int right, int top, int bottom) {
    plrWinOffsets = fourInts(left, right, top, bottom);
    emit plrWinOffsetsChanged();
}

void PlrBackend::setExitPromotionViewModel(std::shared_ptr<PlrExitPromotionViewModel> model) {
    pExitPromotionViewModel = std::move(model);
}

void PlrBackend::setDiskOptimizationOnboarding(bool onboarding) {
    pDiskOptimizationOnboarding = onboarding;
    emit diskOptimizationOnboardingChanged();
}

void PlrBackend::setPushNotificationSettingVisible(bool visible) {
    pPushNotificationSettingVisible = visible;
    emit pushNotificationSettingVisibilityChanged();
}

void PlrBackend::setSettingsWindowObject() {
    if (!g_plr || g_plr->settingsWindow) return;
    g_plr->settingsWindow = findSettingsWindow();
    if (!g_plr->settingsWindow) XLOGE(kLogModule, "settings window object not found!!");
}
void PlrBackend::clearSettingsWindowObject() {
    if (g_plr) g_plr->settingsWindow = nullptr;
}

int PlrBackend::getBootDuration() { return bootDuration > 0 ? bootDuration : kDefaultBootDurationMs; }

void plrSetStopHooks(PlrStopHooks hooks) { stopHooks() = std::move(hooks); }

void plrRequestRestart() {
    if (stopHooks().restart) stopHooks().restart();
}

void PlrBackend::restartPlayer() { plrRequestRestart(); }

void PlrBackend::instanceConfigChanged() { plrNotifyInstanceConfigurationChanged(); }

QString PlrBackend::getVmName() { return g_plr ? QString::fromStdString(g_plr->instanceName) : QString(); }

void PlrBackend::logUIAction(const QString& buttonLocation, const QString& buttonName) {
    XLOGI(kLogModule, "%s: %s clicked", buttonLocation.toUtf8().constData(), buttonName.toUtf8().constData());
}

void PlrBackend::onCloseCalled(const QString& reason) {
    if (stopHooks().stop) stopHooks().stop(false, reason.toStdString(), false);
}

void PlrBackend::setBootCompleteTime() { bootCompleteTime = QDateTime::currentDateTime(); }
