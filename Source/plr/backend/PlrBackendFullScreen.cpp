// The backend's per-app launch-in-full-screen settings and the small in-game
// prompts: the full-screen blurb, the onboarding buttons, the charger and
// raw-mode warnings, the Google sign-in buttons, the feedback list and the
// app survey.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMetaObject>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <utility>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGameSettingModel.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/UiBackend.h"
#include "utl/UtlBase64.h"
#include "xpl/Xpl.h"

namespace {

// Carries requests between the player's window and three places that hold state: the app records
// behind appcGetInstance(), the settings model in g_plr, and conf. A full-screen edit takes two
// calls: modifyFullScreenSetting changes the model, then setAppLaunchInFullScreen hands the
// model's whole map to the app records. The lookups that decide what to show go through
// cachedUserApp, so an unknown app simply gets "no". The blurb and the charger warning remember in
// conf that they were shown and commit at once. g_plr, its model and the app instance can each be
// null and are tested before use.
constexpr int kLogModule = XLOG_MODULE_PLR;
// One day: 24 * 60 * 60 * 1000 ms.
constexpr int64_t kChargerWarningPeriodMs = 86400000;

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// An empty name stands for the foreground app. The result can still be empty when no app is in
// front, which cachedUserApp turns away.
std::string packageOrForeground(const QString& package) {
    return package.isEmpty() ? plrGetCurrentPackage() : utf8(package);
}

// True only when getUserApp answers 0. The record is read into a local first, so on false the
// caller's info keeps the values it had; plrAppSurveyUrl and getFullScreenSettingForApp build on
// that.
bool cachedUserApp(const std::string& package, AppcAppInfo* info = nullptr) {
    AppcInstance* apps = appcGetInstance();
    if (package.empty() || apps == nullptr) return false;
    AppcAppInfo found;
    if (apps->getUserApp(package, found) != 0) return false;
    if (info) *info = std::move(found);
    return true;
}

const char* enabledText(bool enabled) { return enabled ? "enabled" : "disabled"; }

// Package and activity must match within the same pair. Even then the answer is true only while
// the instance has no Google account listed; that list is read only after a match.
bool signInPairListed(const std::string& package, const std::string& activity,
                      std::initializer_list<std::pair<const char*, const char*>> pairs) {
    for (const auto& [p, a] : pairs)
        if (package == p && activity == a) return confGetInstanceList("google_account_logins").empty();
    return false;
}

}  // namespace

// ---- Launch in full screen ----

void PlrBackend::populateFullScreenSettingModel() { plrGameSettingModelRefresh(); }

void PlrBackend::clearGameSettingsModel() {
    if (g_plr && g_plr->gameSettingsModel) g_plr->gameSettingsModel->clear();
}

// Counts what the model holds at this moment, not what the app records say, so the two can differ
// until setAppLaunchInFullScreen has run.
int PlrBackend::getFullScreenAppsCount() {
    PlrGameSettingModel* model = g_plr ? g_plr->gameSettingsModel : nullptr;
    if (!model) return 0;
    int count = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->data(model->index(row), PlrGameSettingModel::IsFullScreen).toBool()) ++count;
    return count;
}

// An empty appName becomes the foreground package even when isAllAppsClicked is set. No app record
// is written here.
void PlrBackend::modifyFullScreenSetting(bool isFullScreen, bool isAllAppsClicked, const QString& appName) {
    if (!g_plr || !g_plr->gameSettingsModel) return;
    g_plr->gameSettingsModel->setFullScreen(isFullScreen, isAllAppsClicked,
                                            QString::fromStdString(packageOrForeground(appName)));
}

// The values come from the model's map, app by app, and not from the argument. Without a model the
// records stay as they are.
void PlrBackend::setAppLaunchInFullScreen(bool) {
    AppcInstance* apps = appcGetInstance();
    if (!apps || !g_plr || !g_plr->gameSettingsModel) return;
    const auto rows = g_plr->gameSettingsModel->fullScreenMap();
    apps->setFullScreenForAll(rows);
}

// Works on the foreground app and writes its record directly, past the model. The "toast" in the
// statistic tells this origin from the "settings" that sendGameSettingsStats sends.
void PlrBackend::setLaunchInFullScreenForAppPkg(bool isFullScreen) {
    const std::string package = plrGetCurrentPackage();
    if (AppcInstance* apps = appcGetInstance()) apps->setFullScreen(package, isFullScreen);
    cldSendSettingStats("game_settings", "full_screen_launch", package, enabledText(isFullScreen), "toast", "", "", "");
}

// The flag is read only after a successful lookup, so an app without a record counts as not full
// screen.
bool PlrBackend::getFullScreenSettingForApp(const QString& appPackage) {
    AppcAppInfo info;
    return cachedUserApp(packageOrForeground(appPackage), &info) && info.isFullScreen;
}

bool PlrBackend::showFullScreenSetting() { return cachedUserApp(plrGetCurrentPackage()); }

// An empty string reports the all-apps switch as one event; otherwise the string holds packages
// joined by '+'. Each state is read from the app records, so an edit that is still only in the
// model is not reported.
void PlrBackend::sendGameSettingsStats(const QString& packages) {
    try {
        if (packages.isEmpty()) {
            cldSendSettingStats("game_settings", "full_screen_launch", "",
                                enabledText(confGetInstanceBool("enable_fullscreen_all_apps")), "settings",
                                "all_apps_clicked", "", "");
            return;
        }
        // "com.a+ com.b+" splits into "com.a", " com.b" and "", which gives two events, for com.a
        // and com.b.
        for (const QString& part : packages.split(QLatin1Char('+'))) {
            const QString package = part.trimmed();
            // Without this skip, an empty part would make getFullScreenSettingForApp answer for
            // the foreground app, and that state would go out under an empty package.
            if (package.isEmpty()) continue;
            cldSendSettingStats("game_settings", "full_screen_launch", utf8(package),
                                enabledText(getFullScreenSettingForApp(package)), "settings", "", "", "");
        }
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{} : failed to send game settings stats, exc {}", "sendGameSettingsStats", e.what());
    }
}

// ---- The full-screen blurb and the first-launch chat ----

void PlrBackend::showFullScreenBlurb() { plrShowFullScreenBlurb(); }

// Offers at most one prompt per call. The blurb comes first and is shown once, for whichever app
// is in front; only after that can an app's first launch open the chat, and only while this
// process owns chatWindowLock and no macro or sync runs. In full screen neither appears.
void plrShowFullScreenBlurb() {
    const std::string package = plrGetCurrentPackage();
    AppcAppInfo info;
    if (!g_plr || !cachedUserApp(package, &info)) return;
    const bool fullscreen = g_plr->isFullscreen;
    if (!confGetBool("tvx.fullscreen_blurb_shown") && !fullscreen) {
        if (QObject* sidebar = plrMainChild("sidebar"))
            QMetaObject::invokeMethod(sidebar, "fShowFullScreenBlurbPrompt", Qt::AutoConnection);
        // Committed at once, so the blurb stays a one-time prompt after a restart.
        confSetBool("tvx.fullscreen_blurb_shown", true);
        confCommit();
    } else if (!fullscreen && info.isFirstLaunch && !mnsIsMacroOrSyncRunning() && g_plr->chatWindowLock.owns_lock() &&
               confGetListString("tvx.feature.popout_ai_chat").find("app_first_launch") != std::string::npos &&
               confGetBool("tvx.feature.ai_chat")) {
        plrBackendPost([] { plrChatWindowShow("automatic"); });
    }
    // Cleared last because the chat condition above depends on it. It is cleared for a known app
    // in each case, also when the blurb took the turn or the window was in full screen, so a later
    // call will not open the chat for that app.
    if (AppcInstance* apps = appcGetInstance()) apps->setFirstLaunch(package, false);
}

// ---- Onboarding buttons ----

void PlrBackend::destroyOnboardingPopup() {
    // The onboarding window goes first. The blurb then passes its own checks and may well not
    // appear.
    plrOnboardingCloseWindow();
    showFullScreenBlurb();
}

void PlrBackend::doNotShowOnboardingAgain() { plrOnboardingDoNotShowAgain(true); }

// ---- Warnings ----

bool PlrBackend::isChargerWarningRequired() {
    // Another instance may have shown it meanwhile.
    confReload();
    // With the setting off, the stored time is neither read nor renewed.
    if (!confGetBool("tvx.show_charger_warning")) return false;
    // Taken from plrBackendNow, so a clock set through plrBackendSetClock governs the period too.
    const int64_t now = plrBackendNow().toMSecsSinceEpoch();
    // With "1000" stored, now = 86401000 gives a difference of exactly 86400000 and no warning;
    // one millisecond later the warning is due. A stored time later than now gives a negative
    // difference and counts as recent.
    const std::string last = confGetString("tvx.charger_warning_last_display_time");
    if (!last.empty()) {
        bool ok = false;
        const qint64 shown = QByteArray::fromStdString(last).toLongLong(&ok);
        // A value that is no decimal number (edited by hand) counts as never shown.
        if (!ok)
            XLOGFW(kLogModule, "{}: ignoring the stored time '{}'", __func__, last);
        else if (now - shown <= kChargerWarningPeriodMs)
            return false;
    }
    // A true answer also uses up the day's warning: the time is stored before anything is shown,
    // and a second call within the period gets false. Call this only when the warning can really
    // be displayed.
    confSetString("tvx.charger_warning_last_display_time", std::to_string(now));
    confCommit();
    return true;
}

// Unlocks only a lock that is held, so a second call does nothing.
void PlrBackend::releaseDisplayChargerWarningLock() {
    if (g_plr && g_plr->chargerWarningLock.owns_lock()) g_plr->chargerWarningLock.unlock();
}

void PlrBackend::showRawModeWarningPopup() {
    PlrDialogInfo info;
    info.type = 3;  // Descriptive
    info.title = QCoreApplication::translate("PlrBackend", "Performance warning");
    // "%1" is filled in after the translation, so the lookup uses the constant text and a
    // translator can place the name freely.
    info.description = QCoreApplication::translate("PlrBackend",
                                                   "%1 is currently limited to using 1 CPU core on your PC. Read the "
                                                   "FAQ that explains how to resolve this.")
                           .arg(QStringLiteral("Tarvix"));
    info.image = QStringLiteral("ErrorBanner");
    info.button1Text = QCoreApplication::translate("PlrBackend", "Read FAQ");
    info.buttonSize = QStringLiteral("medium");
    // Runs when the button is pressed, possibly long after this function has returned. It
    // therefore captures nothing and tests g_plr and uiBackend at that time.
    info.button1Action = [] {
        if (g_plr && g_plr->uiBackend) g_plr->uiBackend->openRawModeHelp();
    };
    plrShowDialog(info);
}

// ---- Google sign-in ----

bool PlrBackend::isTroubleSigningInBtnRequired(const QString& package, const QString& appToken) {
    // The appToken is compared as a full activity name, exactly and with case.
    return signInPairListed(
        utf8(package), utf8(appToken),
        {{"com.android.vending", "com.android.vending.AssetBrowserActivity"},
         {"com.android.vending", "com.google.android.finsky.unauthenticated.activity.UnauthenticatedMainActivity"},
         {"com.google.android.gms", "com.google.android.gms.auth.uiflows.addaccount.PreAddAccountActivity"},
         {"com.google.android.gms", "com.google.android.gms.auth.uiflows.minutemaid.MinuteMaidActivity"},
         {"com.google.android.gms", "com.google.android.gms.setupservices.GoogleServicesActivity"}});
}

// This one page is also in the list above, so wherever the scroll button is wanted, the trouble
// button is too.
bool PlrBackend::isSignInScrollBtnRequired(const QString& package, const QString& appToken) {
    return signInPairListed(
        utf8(package), utf8(appToken),
        {{"com.google.android.gms", "com.google.android.gms.auth.uiflows.addaccount.PreAddAccountActivity"}});
}

void PlrBackend::toggleSignInOnGameLaunchPopup(bool enable) {
    cldSendLegacyMiscStats("settings", "Preferences", std::string("ToggleSignInWithGoogle_") + (enable ? "ON" : "OFF"),
                           utf8(version()), "vrd", confGetString("tvx.country"), "", "", "");
    gcallEnableSignInPopupRpc(enable);
}

// ---- Feedback popup and survey ----

void PlrBackend::addToFeedbackPopupIgnoredList(const QString& package) {
    // The whole list is read, extended and written back. Adding a package twice stores it twice,
    // which does not change what checkInFeedbackPopupIgnoredList answers.
    std::vector<std::string> list = confGetList("tvx.feedback_popup_ignored_apps");
    list.push_back(utf8(package));
    confSetList("tvx.feedback_popup_ignored_apps", list);
    confCommit();
}

bool PlrBackend::checkInFeedbackPopupIgnoredList(const QString& package) {
    const std::vector<std::string> list = confGetList("tvx.feedback_popup_ignored_apps");
    return std::find(list.begin(), list.end(), utf8(package)) != list.end();
}

QString plrAppSurveyUrl(const std::string& package) {
    AppcAppInfo info;
    // An app without a record still gets a survey, with an empty version name and -1 as its
    // version code.
    if (!cachedUserApp(package, &info)) {
        info.versionName.clear();
        info.versionCode = -1;
    }
    const std::string instance = g_plr ? g_plr->instanceName : std::string();
    const std::string base =
        cldGetCommonUrlQuery(confGetString("tvx.tarvix_cloud_url") + "/loft_player/open_app_survey", false);
    // android_image is the instance name up to the first '_': "Image_1" gives "Image". A name
    // without '_' is taken whole, since find then returns npos.
    return plrAppendUrlParams(base, {{"app_package", package},
                                     {"tarvix_account_id", utlBase64Encode(confGetString("tvx.tarvix_account_id"))},
                                     {"country", confGetString("tvx.country")},
                                     {"instance", instance},
                                     {"machine_id", confGetString("tvx.machine_id")},
                                     {"version_machine_id", confGetString("tvx.version_machine_id")},
                                     {"android_id", confGetInstanceString("android_id")},
                                     {"android_image", instance.substr(0, instance.find('_'))},
                                     {"campaign_hash", confGetString("tvx.campaign_hash")},
                                     {"install_id", confGetString("tvx.install_id")},
                                     {"app_versionName", info.versionName},
                                     {"app_versionCode", std::to_string(info.versionCode)}});
}

void PlrBackend::openAppSurvey(const QString& package) {
    // TolerantMode lets QUrl repair small encoding slips, such as a bare space, instead of
    // rejecting the address.
    QDesktopServices::openUrl(QUrl(plrAppSurveyUrl(utf8(package)), QUrl::TolerantMode));
}
