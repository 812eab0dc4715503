// Recording fakes of the modules the guest-call handlers reach, and a main
// window whose QML functions record their calls. Every call becomes one line of
// plrfake::calls(), "<function>(<args>)".
#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QVariant>

#include <string>

#include "PlrFakes.h"
#include "cld/Cld.h"
#include "grm/Grm.h"
#include "plr/PlrBackend.h"
#include "ui/Ui.h"

namespace hcalltest {

// What the fakes answer.
inline bool g_fullScreenSetting = false;
inline bool g_troubleSigningIn = false;
inline bool g_startupMacro = false;
inline bool g_macroRunning = false;
inline std::string g_panKeyText;
inline GrmMessageWindow* g_rule = nullptr;
inline bool g_needsSemaphore = false;
inline CldResponseCallback g_installReply;
// SetUp points this at "media" under the test's temporary directory, and does so after its call of
// reset().
inline QString g_mediaFolder;

// SetUp calls this before each test. The answers above are inline variables with one copy for the
// whole program, so a value set by one test would otherwise still be there in the next.
void reset();

// QML functions of the main window's children "topbar" and "sidebar".
class QmlRecorder : public QObject {
    Q_OBJECT
public:
    explicit QmlRecorder(const char* name, QObject* parent);
    // C++ sees a QML function as an invokable whose parameters are QVariant. Keep that type here,
    // since a call by name is matched on the parameter types too.
    Q_INVOKABLE void fToggleTopbarIconAfterBoot(const QVariant& a, const QVariant& b);
    Q_INVOKABLE void fShowFeedbackPopup(const QVariant& a, const QVariant& b, const QVariant& c);
    Q_INVOKABLE void fInitVolume(const QVariant& a, const QVariant& b, const QVariant& c);
    Q_INVOKABLE void fVolumeChangedCb(const QVariant& a, const QVariant& b);
    Q_INVOKABLE void fUpdateMacroBtnEnabled(const QVariant& a);
    Q_INVOKABLE void fShowMediaSavedPopup(const QVariant& a);
};

// The settings window and its pages "advanceSetting" and "deviceProfile".
class SettingsRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList pSettingsItems READ settingsItems)
public:
    // The name becomes the front part of each recorded line, as in
    // "advanceSetting.fOnAppDataCleared(3)". The window and both pages have the same functions, so
    // only this name shows which of them a status reached.
    explicit SettingsRecorder(const char* name, QObject* parent = nullptr);
    QVariantList settingsItems() const;
    Q_INVOKABLE void fAdvanceSettingChangedClbk(const QVariant& a);
    Q_INVOKABLE void fPreferenceSettingChangedClbk(const QVariant& a);
    Q_INVOKABLE void fReloadSettingComboboxes();
    Q_INVOKABLE void fOnAppDataCleared(const QVariant& a);
    Q_INVOKABLE void fDeviceRootSettingChangedClbk(const QVariant& a);
    Q_INVOKABLE void fDeviceProfileSettingChangedClbk(const QVariant& a);
};

// A settings window with its two pages, as the settings QML makes it.
struct FakeSettingsWindow {
    // The window must stay the first member. The pages take its address as parent, and as later
    // members they are destroyed before it and leave its child list; the other way round the
    // window's destructor would delete objects that are not on the heap.
    SettingsRecorder window{"settingsWindow"};
    SettingsRecorder advance{"advanceSetting", &window};
    SettingsRecorder profile{"deviceProfile", &window};
};

// Its own functions are recorded with the prefix "main.", as in "main.fShowAdsInfoPrompt(false)".
// It is a real QQuickWindow, so a test can move it and expect its position in a browser's
// arguments.
class FakeMainWindow : public QQuickWindow {
    Q_OBJECT
public:
    FakeMainWindow();
    Q_INVOKABLE void fUpdateForRawMode();
    Q_INVOKABLE void fUiHideBootProgressBar(const QVariant& a);
    Q_INVOKABLE void fShowRawModeWarning(const QVariant& a);
    Q_INVOKABLE void fUiShowPanControlTooltip(const QVariant& a);
    Q_INVOKABLE void fShowSignInScrollBtn(const QVariant& a);
    Q_INVOKABLE void fShowTroubleSigningInBtn(const QVariant& a);
    Q_INVOKABLE void fShowInterstitialAdsInfo(const QVariant& a);
    Q_INVOKABLE void fShowImportSuccessPopup();
    Q_INVOKABLE void fShowPartialImportFailedPopup();
    Q_INVOKABLE void fShowAllImportFailedPopup();
    Q_INVOKABLE void fShowInstallApkFailureMsg();
    Q_INVOKABLE void fOpenTarvixStoreWindow(const QVariant& a);
    Q_INVOKABLE void fShowAdsInfoPrompt(const QVariant& a);

private:
    // Plain members are destroyed before the QQuickWindow base, so these children have left the
    // window's child list by the time the base deletes what is still in it.
    QmlRecorder topbar_;
    QmlRecorder sidebar_;
};

class FakePlrBackend : public PlrBackend {
public:
    bool getFullScreenSettingForApp(const QString& package) override;
    void checkSplitAdAndSetFullScreen(bool fullScreen) override;
    bool isSignInScrollBtnRequired(const QString& package, const QString& activity) override;
    bool isTroubleSigningInBtnRequired(const QString& package, const QString& activity) override;
    void setBootCompleteTime() override;
    void showSplitScreenOverlay(bool show) override;
    // The numbers are recorded as the handler parsed them: the guest's text " 1280px" shows up
    // here as 1280.
    void changeResolution(int width, int height) override;
    void restoreResolution() override;
    QString getMediaFolder() override;
    void setLocaleInBrowser() override;
};

class FakeLumioBackend : public LumioBackend {
public:
    void pebcoinLoginCompleted(const std::string& refreshToken, const std::string& accessToken,
                               bool fromAndroid) override;
    void signOutLumioAccount(const QString& accountType, bool doneFromAndroid) override;
    void getPebcoinBalance() override;
    // The amount arrives as a number, so a purchase text of "4.99" is recorded as 4.99 and one
    // that can't be parsed as 0.
    void checkAndClaimPebcoinReward(const QString& offerType, double amount, const QString& appPackage,
                                    const QString& purchaseSource, const QString& orderId,
                                    const QString& extraData) override;
};

class FakeUiBackend : public UiBackend {
public:
    void openHelpArticle(const QString& articleKey) override;
    void sendSettingStats(const QString& eventType, const QString& subEventType, const QString& arg1) override;
};

}  // namespace hcalltest
