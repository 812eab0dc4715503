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

void reset();

// QML functions of the main window's children "topbar" and "sidebar".
class QmlRecorder : public QObject {
    Q_OBJECT
public:
    explicit QmlRecorder(const char* name, QObject* parent);
    Q_INVOKABLE void fToggleTopbarIconAfterBoot(const QVariant& a, const QVariant& b);
    Q_INVOKABLE void fShowFeedbackPopup(const QVariant& a, const QVariant& b, const QVariant& c);
    Q_INVOKABLE void fInitVolume(const QVariant& a, const QVariant& b, const QVariant& c);
    Q_INVOKABLE void fVolumeChangedCb(const QVariant& a, const QVariant& b);
    Q_INVOKABLE void fUpdateMacroBtnEnabled(const QVariant& a);
};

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

private:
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
};

class FakeUiBackend : public UiBackend {
public:
    void openHelpArticle(const QString& articleKey) override;
    void sendSettingStats(const QString& eventType, const QString& subEventType, const QString& arg1) override;
};

}  // namespace hcalltest
