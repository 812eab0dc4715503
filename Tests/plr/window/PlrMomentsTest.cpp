// Moments mode and full recordings driven through the real backend, the real
// recorder (ffmpeg on frames fed from a renderer thread) and the real side bar,
// top bar and prompts: the checks before a start, the mode table, two quick
// saves, the orientation restart, a recorder that refuses, the saved moment's
// tag without an upload, and screenshots of what the user sees.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PlrQmlSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"
#include "plr/PlrWindow.h"
#include "plr/lumio/LumioInt.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"

namespace {
using namespace std::chrono_literals;

LumioBackend* lumio() { return g_plr->lumioBackend; }
QObject* child(const char* name) { return g_plr->mainWindow->findChild<QObject*>(QString::fromLatin1(name)); }
// The moments statistics sent (PlrBackendMediaTest.cpp records them as "moments(event|package|arg1|arg2)"),
// of one event ("" for all) and, when given, its first argument.
int stats(const std::string& event, const char* arg1 = nullptr) {
    int n = 0;
    for (const std::string& call : plrfake::callsOf("moments(" + event)) {
        std::vector<std::string> fields;
        std::string rest = call.substr(8, call.size() - 9);
        for (size_t at; (at = rest.find('|')) != std::string::npos; rest.erase(0, at + 1))
            fields.push_back(rest.substr(0, at));
        fields.push_back(rest);
        if (fields.size() != 4 || (!event.empty() && fields[0] != event)) continue;
        n += !arg1 || fields[2] == arg1;
    }
    return n;
}
QString scaled(const char* name) {
    return QStringLiteral("%1_%2x").arg(QLatin1String(name)).arg(plrGetQtScaleFactor());
}
bool onXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void clickIn(QQuickWindow* window, const char* name) {
    ASSERT_NE(window, nullptr);
    auto* target = window->findChild<QQuickItem*>(QString::fromLatin1(name));
    ASSERT_NE(target, nullptr) << name;
    ASSERT_TRUE(target->isVisible()) << name;
    // A pop-up window need not hold the pointer's grab here: the button's own click.
    QMetaObject::invokeMethod(target, "clicked");
}

class PlrMomentsTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        RecordingTest::SetUp();
        setenv("HOME", home_.path().c_str(), 1);
        PlrMediaGlobal& media = plrMediaGlobal();
        media.recordingsFolder = home_.file("Videos/Tarvix-Pie64");
        media.momentsFolder = media.recordingsFolder + "/Moments";
        confSetBool("tvx.lumio_signin_completed", false);
        confSetBool("tvx.guest_login_completed", true);
        confSetBool("tvx.feature.show_moments", true);
        confSetBool("tvx.feature.auto_upload_lumio_moments", true);
        confSetString("tvx.shortcut.record_moment", "Ctrl + Shift + O");
        confSetInstanceString("graphics_engine", "aga");
        lumioSetFreeSpaceProbe([this](const std::string&, uintmax_t& available) {
            available = free_;
            return error_;
        });
        plrSetDialogHook([this](const PlrDialogInfo& info) {
            std::lock_guard lock(mutex_);
            dialogs_.push_back(info);
        });
        plrOnOrientationChanged(0, false);
        g_plr->mainWindow->show();
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fUiHideBootProgressBar", Q_ARG(QVariant, false));
        g_plr->mainWindow->setProperty("pBooting", false);
        plrtest::settle();
    }
    void TearDown() override {
        stopFrames();
        if (lumio()->activeRecordMode() == LumioBackend::MOMENT) lumio()->handleMomentsToggled(false);
        if (lumio()->activeRecordMode() == LumioBackend::NORMAL) lumio()->startRecording(false);
        tvxtest::pumpUntil([] { return lumio()->activeRecordMode() == LumioBackend::NONE; }, 30s);
        // The last recording's save and tags run out before the next case.
        tvxtest::pumpUntil([] { return false; }, 500ms);
        plrSetDialogHook({});
        lumioSetFreeSpaceProbe({});
        QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseAllChildWindows");
        g_plr->mainWindow->setProperty("pBooting", true);
        plrtest::settle();
        RecordingTest::TearDown();
    }
    // The renderer's pictures at the guest size, from its own thread.
    void startFrames() {
        stop_ = false;
        renderer_ = std::thread([this] {
            std::vector<uint8_t> frame(size_t(g_plr->guestFrameWidth) * g_plr->guestFrameHeight * 4, 90);
            for (int n = 0; !stop_; ++n) {
                frame[size_t(n % 1000) * 4] = uint8_t(n);
                lumio()->onScreenPixels(frame.data(), int(frame.size()), g_plr->guestFrameWidth,
                                        g_plr->guestFrameHeight);
                std::this_thread::sleep_for(33ms);
            }
        });
    }
    void stopFrames() {
        stop_ = true;
        if (renderer_.joinable()) renderer_.join();
    }
    std::vector<PlrDialogInfo> dialogs() {
        std::lock_guard lock(mutex_);
        return dialogs_;
    }

    tvxtest::TempDir home_;
    uintmax_t free_ = 10ull << 30;
    std::error_code error_;
    std::mutex mutex_;
    std::vector<PlrDialogInfo> dialogs_;
    std::atomic<bool> stop_{false};
    std::thread renderer_;
};

TEST_F(PlrMomentsTest, MomentsSwitchAsksForAnAccountOnceAndOffersTheGuest) {
    confSetBool("tvx.guest_login_completed", false);
    lumio()->handleMomentsToggled(true);
    lumio()->handleMomentsToggled(true);
    QQuickWindow* prompt = plrqml::waitForWindow(QStringLiteral("signinRequiredWindow"));
    ASSERT_NE(prompt, nullptr);
    plrqml::pause();
    int shown = 0;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        shown += w->objectName() == QLatin1String("signinRequiredWindow") && w->isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(stats("moments_signin_popup_shown"), 2);
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NONE);
    clickIn(prompt, "guestButton");
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("signinRequiredWindow")));
    EXPECT_EQ(stats("moments_signin_popup_signin_clicked", "guest_button"), 1);
    // Without the service (no address came with the boot-time data) the guest is told why nothing starts.
    ASSERT_EQ(plrLumioCommunication(), nullptr);
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("Moments need the Lumio cloud, which cannot be reached now")));
}

TEST_F(PlrMomentsTest, EngineSpaceAndOtherModeChecksStopEveryStart) {
    // The "pga" engine: its dialog, and neither mode.
    confSetInstanceString("graphics_engine", "pga");
    lumio()->handleMomentsToggled(true);
    lumio()->startRecording(true);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return dialogs().size() == 2; }, 2s));
    const PlrDialogInfo info = dialogs()[0];
    EXPECT_EQ(info.type, 2);
    EXPECT_EQ(info.title, "Error!");
    EXPECT_EQ(info.description, "This feature requires different settings. Please view the article to fix the issue.");
    EXPECT_EQ(info.image, "ErrorLarge");
    EXPECT_EQ(info.buttonSize, "medium");
    EXPECT_EQ(info.button1Text, "View article");
    EXPECT_EQ(info.button2Text, "Close");
    EXPECT_EQ(info.button2Color, "secondary");
    EXPECT_TRUE(info.button1Action);
    EXPECT_FALSE(info.button2Action);
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NONE);
    EXPECT_EQ(stats(""), 0);
    confSetInstanceString("graphics_engine", "aga");

    // Just under 200 MiB: the low-disk dialog (once), whose "Okay" starts without a second check.
    free_ = 200ull * 1024 * 1024 - 1;
    lumio()->handleMomentsToggled(true);
    lumio()->startRecording(true);
    QQuickWindow* low = plrqml::waitForWindow(QStringLiteral("lowDiskSpace"));
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NONE);
    // A failed query: nothing at all.
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseAllChildWindows");
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("lowDiskSpace")));
    error_ = std::make_error_code(std::errc::io_error);
    lumio()->handleMomentsToggled(true);
    lumio()->startRecording(true);
    plrqml::pause();
    EXPECT_EQ(plrqml::shownWindow(QStringLiteral("lowDiskSpace")), nullptr);
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NONE);
    EXPECT_EQ(stats(""), 0);
}

TEST_F(PlrMomentsTest, ModeTableWithTheRealRecorder) {
    startFrames();
    // Moments on: the notification bar with the shortcut, the mode shown, the statistic.
    lumio()->handleMomentsToggled(true);
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::MOMENT);
    EXPECT_TRUE(lumio()->pIsScreenRecorderOn());
    QQuickWindow* bar = plrqml::waitForWindow(QStringLiteral("notificationBarWindow"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(
        bar->property("pText").toString(),
        QStringLiteral("Moments Mode is now activated. Press “Ctrl + Shift + O” to save last 30 sec of your gameplay"));
    EXPECT_EQ(stats("moments_enabled", "Landscape"), 1);
    EXPECT_TRUE(child("sidebar")->property("pRecording").toBool());
    EXPECT_FALSE(child("topbar")->property("pIsScreenRecording").toBool());

    // A full recording is refused while moments run, and the other way round.
    lumio()->startRecording(true);
    lumio()->startRecording(false);
    EXPECT_NE(plrqml::waitForWindow(QStringLiteral("disableMomentsDialog")), nullptr);
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::MOMENT);

    // Two quick saves: the second is told to wait; once the first is reported a third is taken.
    lumio()->addScreenMoment(false);
    lumio()->addScreenMoment(true);
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("Moment is being processed, cannot save a new Moment")));
    EXPECT_EQ(stats("moments_saved_button", "Landscape"), 1);
    EXPECT_EQ(stats("moments_saved_shortcut"), 0);
    lumio()->onMomentCompleted(1, home_.file("missing.mp4"));
    EXPECT_FALSE(child("sidebar")->property("pMediaLoaderRunning").toBool());
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("The moment could not be saved")));
    lumio()->addScreenMoment(true);
    EXPECT_EQ(stats("moments_saved_shortcut", "Landscape"), 1);
    lumio()->onMomentCompleted(2, home_.file("missing.mp4"));

    // The display turns: stopped, and 2 s later started again in the new shape, still in moments.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return plrRecorder()->getIsRecording(); }, 30s));
    plrOnOrientationChanged(1, false);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !plrRecorder()->getIsRecording(); }, 30s));
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::MOMENT);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return stats("moments_enabled", "Portrait") == 1; }, 30s));
    EXPECT_TRUE(plrRecorder()->getIsRecording());
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::MOMENT);
    EXPECT_NE(plrqml::shownWindow(QStringLiteral("notificationBarWindow")), nullptr);

    // Off: the stop report ends the mode and the bar goes.
    lumio()->handleMomentsToggled(false);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return lumio()->activeRecordMode() == LumioBackend::NONE; }, 30s));
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("notificationBarWindow")));
    EXPECT_FALSE(child("sidebar")->property("pRecording").toBool());
    plrOnOrientationChanged(0, false);

    // A full recording: the top bar's timer from 00:00:00; moments are refused; a turn changes nothing.
    lumio()->startRecording(true);
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NORMAL);
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("Recording Started")));
    EXPECT_EQ(stats("recording_started", "Landscape"), 1);
    lumio()->startMomentMode(false);
    EXPECT_NE(plrqml::waitForWindow(QStringLiteral("disableRecordingDialog")), nullptr);
    plrOnOrientationChanged(1, false);
    tvxtest::pumpUntil([] { return false; }, 2500ms);
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NORMAL);
    EXPECT_EQ(stats("moments_enabled"), 2);
    plrOnOrientationChanged(0, false);
    lumio()->startRecording(false);
    stopFrames();
    // The mode ends with the recorder's stop report.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return lumio()->activeRecordMode() == LumioBackend::NONE; }, 30s));
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("Recording Stopped")));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return stats("recording_stopped") == 1; }, 60s));
}

TEST_F(PlrMomentsTest, TopBarStripFollowsAFullRecording) {
    startFrames();
    lumio()->startRecording(true);
    QObject* topbar = child("topbar");
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return topbar->property("pIsScreenRecording").toBool(); }, 10s));
    EXPECT_EQ(topbar->property("pRecordingTimerText").toString(), QStringLiteral("00:00:00"));
    lumio()->startRecording(false);
    stopFrames();
    // The strip goes with the recorder's stop report, which a loaded machine delays.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !topbar->property("pIsScreenRecording").toBool(); }, 30s));
    EXPECT_TRUE(tvxtest::pumpUntil([] { return lumio()->activeRecordMode() == LumioBackend::NONE; }, 30s));
    // The video is saved and tagged before the recorder takes the next start.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return stats("recording_stopped") == 1; }, 60s));
}

TEST_F(PlrMomentsTest, SwitchingOffDuringAnOrientationRestartEndsTheMode) {
    startFrames();
    lumio()->handleMomentsToggled(true);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return plrRecorder()->getIsRecording(); }, 30s));
    plrOnOrientationChanged(1, false);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !plrRecorder()->getIsRecording(); }, 30s));
    lumio()->handleMomentsToggled(false);
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NONE);
    tvxtest::pumpUntil([] { return false; }, 2500ms);
    EXPECT_FALSE(plrRecorder()->getIsRecording());
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NONE);
    EXPECT_EQ(stats("moments_enabled"), 1);
    plrOnOrientationChanged(0, false);
}

// The last run's save still runs (its stop report holds the recorder): switching moments on returns at
// once with the mode shown and the GUI answering; the recorder starts once the save ends, or not at all
// when moments were switched off meanwhile.
TEST_F(PlrMomentsTest, AStartWhileTheLastRunIsFinishedWaitsOffTheGuiThread) {
    startFrames();
    PlrScreenRecord* r = lumio()->getScreenRecorder();
    for (const bool offMeanwhile : {false, true}) {
        SCOPED_TRACE(offMeanwhile ? "switched off meanwhile" : "waited for");
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return !r->busy(); }, 30s));
        r->holdForSave();
        const int enabled = stats("moments_enabled");
        const auto t0 = std::chrono::steady_clock::now();
        lumio()->handleMomentsToggled(true);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s);
        EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::MOMENT);
        EXPECT_FALSE(r->getIsRecording());
        bool ticked = false;
        QTimer::singleShot(20, [&] { ticked = true; });
        EXPECT_TRUE(tvxtest::pumpUntil([&] { return ticked; }, 2s)) << "the GUI thread answers meanwhile";
        if (offMeanwhile) {
            lumio()->handleMomentsToggled(false);
            EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NONE);
        }
        EXPECT_FALSE(r->saveFull(""));  // nothing was recorded: the save ends at once
        if (offMeanwhile) {
            tvxtest::pumpUntil([] { return false; }, 500ms);
            EXPECT_FALSE(r->getIsRecording());
            EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NONE);
            EXPECT_EQ(stats("moments_enabled"), enabled);
            EXPECT_FALSE(child("sidebar")->property("pRecording").toBool());
        } else {
            ASSERT_TRUE(tvxtest::pumpUntil([&] { return r->getIsRecording(); }, 10s));
            EXPECT_EQ(stats("moments_enabled"), enabled + 1);
            EXPECT_TRUE(child("sidebar")->property("pRecording").toBool());
            lumio()->handleMomentsToggled(false);
            ASSERT_TRUE(tvxtest::pumpUntil([] { return lumio()->activeRecordMode() == LumioBackend::NONE; }, 30s));
        }
    }
}

// The encoder ends while moments are on: a new run with the same settings starts and the next moment
// is saved; an encoder that ends again right after its restart switches moments off with one toast.
TEST_F(PlrMomentsTest, AnEncoderThatEndsIsStartedAgainAndTheNextMomentIsSaved) {
    startFrames();
    PlrScreenRecord* r = lumio()->getScreenRecorder();
    const QString moments = QString::fromStdString(plrMediaGlobal().momentsFolder);
    lumio()->handleMomentsToggled(true);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return r->getIsRecording(); }, 30s));
    ASSERT_GT(r->childPid(), 0);
    ::kill(r->childPid(), SIGKILL);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return stats("moments_enabled") == 2; }, 30s));
    EXPECT_TRUE(r->getIsRecording());
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::MOMENT);
    EXPECT_TRUE(child("sidebar")->property("pRecording").toBool());
    EXPECT_FALSE(plrqml::toastShown(QStringLiteral("The recording could not be started"), 0ms));
    tvxtest::pumpUntil([] { return false; }, 1500ms);  // frames into the new run
    lumio()->addScreenMoment(false);
    lumio()->handleMomentsToggled(false);  // the final pass builds it
    ASSERT_TRUE(tvxtest::pumpUntil([] { return lumio()->activeRecordMode() == LumioBackend::NONE; }, 30s));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return QDir(moments).entryList({"*.mp4"}, QDir::Files).size() == 1; }, 60s));
    EXPECT_FALSE(plrqml::toastShown(QStringLiteral("The moment could not be saved"), 0ms));

    // Moments on again: the first loss restarts, the second, right after it, gives up.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !r->busy(); }, 30s));
    lumio()->handleMomentsToggled(true);
    for (int enabled : {3, 4}) {
        ASSERT_TRUE(
            tvxtest::pumpUntil([&] { return stats("moments_enabled") == enabled && r->getIsRecording(); }, 30s));
        ASSERT_GT(r->childPid(), 0);
        ::kill(r->childPid(), SIGKILL);
    }
    ASSERT_TRUE(tvxtest::pumpUntil([] { return lumio()->activeRecordMode() == LumioBackend::NONE; }, 30s));
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("The recording could not be started")));
    EXPECT_FALSE(child("sidebar")->property("pRecording").toBool());
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("notificationBarWindow")));
    tvxtest::pumpUntil([] { return false; }, 1500ms);
    EXPECT_FALSE(r->getIsRecording());
    EXPECT_EQ(stats("moments_enabled"), 4);
}

TEST_F(PlrMomentsTest, ARecorderThatCannotStartLeavesNoMode) {
    // No encoder to start.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    const std::string appFfmpeg = QCoreApplication::applicationDirPath().toStdString() + "/ffmpeg";
    if (QFileInfo::exists(QString::fromStdString(appFfmpeg))) GTEST_SKIP() << "an ffmpeg beside the program";
    setenv("PATH", home_.path().c_str(), 1);
    lumio()->handleMomentsToggled(true);
    lumio()->startRecording(true);
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NONE);
    EXPECT_FALSE(lumio()->pIsScreenRecorderOn());
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("The recording could not be started")));
    EXPECT_EQ(stats("moments_enabled"), 0);
    EXPECT_EQ(stats("recording_started"), 0);
    EXPECT_FALSE(child("sidebar")->property("pRecording").toBool());
}

TEST_F(PlrMomentsTest, SavedMomentIsTaggedAndNotUploadedWhenAutoUploadIsOff) {
    confSetBool("tvx.feature.auto_upload_lumio_moments", false);
    const QString clip = QString::fromStdString(home_.file("moment.mp4"));
    ASSERT_EQ(QProcess::execute(QString::fromStdString(PlrScreenRecord::ffmpegProgram()),
                                {"-v", "error", "-f", "lavfi", "-i", "color=c=blue:s=320x180:d=1", "-y", clip}),
              0);
    PlrMediaGlobal& media = plrMediaGlobal();
    const auto savedUpload = media.uploadMoment;
    const auto savedLoader = media.toggleLoader;
    std::atomic<int> uploads{0}, loaderOff{0};
    media.uploadMoment = [&](const std::string&) { ++uploads; };
    media.toggleLoader = [&](bool on) { loaderOff += !on; };
    lumio()->onMomentCompleted(7, clip.toStdString());
    EXPECT_EQ(media.openingTab, 0);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return loaderOff.load() == 1; }, 30s));
    EXPECT_EQ(uploads.load(), 0);
    EXPECT_EQ(plrRecorder()->getMetadatas(clip.toStdString())["comment"], "{\"mode\":\"moments\"}");
    media.uploadMoment = savedUpload;
    media.toggleLoader = savedLoader;
}

TEST_F(PlrMomentsTest, TimerTexts) {
    QObject* topbar = child("topbar");
    QVariant text;
    for (const auto& [ms, expected] : std::vector<std::pair<double, const char*>>{
             {0, "00:00:00"}, {999, "00:00:00"}, {3605000, "01:00:05"}, {36000000 + 59000, "10:00:59"}}) {
        QMetaObject::invokeMethod(topbar, "fRecordingTimeText", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, ms));
        EXPECT_EQ(text.toString(), QString::fromLatin1(expected)) << ms;
    }
}

TEST_F(PlrMomentsTest, ScreenshotRecordingPopupTimerAndNotice) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    plrtest::settle();
    // The pop-up, idle.
    QMetaObject::invokeMethod(child("sidebar"), "fOpenScreenRecordPopup");
    QQuickWindow* popup = plrqml::waitForWindow(QStringLiteral("screenRecordPopup"));
    ASSERT_NE(popup, nullptr);
    plrtest::settle();
    plrtest::expectScreenshot(popup, scaled("plr_screen_record_popup"));
    // "Start Recording": the top bar's strip with its timer.
    startFrames();
    clickIn(popup, "startRecordingButton");
    EXPECT_TRUE(plrqml::waitGone(QStringLiteral("screenRecordPopup")));
    EXPECT_EQ(lumio()->activeRecordMode(), LumioBackend::NORMAL);
    auto* strip = g_plr->mainWindow->findChild<QQuickItem*>(QStringLiteral("recordingStrip"));
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return strip->isVisible(); }, 2s));
    // The timer's text is the moment's: the strip is grabbed with a fixed one.
    child("topbar")->setProperty("pRecordingStartTime", double(QDateTime::currentMSecsSinceEpoch()) - 3605000.0);
    tvxtest::pumpUntil([] { return false; }, 400ms);
    EXPECT_EQ(child("topbar")->property("pRecordingTimerText").toString(), QStringLiteral("01:00:05"));
    const qreal dpr = g_plr->mainWindow->devicePixelRatio();
    const QImage frame = g_plr->mainWindow->grabWindow();
    const QRectF r(strip->mapToScene(QPointF(0, 0)), QSizeF(strip->width(), strip->height()));
    const QImage shot = frame.copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toRect());
    shot.save(QStringLiteral(TVX_SCREENSHOT_DIR "/") + scaled("plr_recording_strip") + ".png");
    // The pop-up while recording: "Stop Recording" only.
    QMetaObject::invokeMethod(child("sidebar"), "fOpenScreenRecordPopup");
    popup = plrqml::waitForWindow(QStringLiteral("screenRecordPopup"));
    ASSERT_NE(popup, nullptr);
    plrtest::settle();
    plrtest::expectScreenshot(popup, scaled("plr_screen_record_popup_recording"));
    clickIn(popup, "stopRecordingButton");
    stopFrames();
    // The mode ends with the recorder's stop report.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return lumio()->activeRecordMode() == LumioBackend::NONE; }, 30s));
    // The saved video's notice beside the media button.
    QQuickWindow* saved = nullptr;
    ASSERT_TRUE(tvxtest::pumpUntil(
        [&] { return (saved = plrqml::shownWindow(QStringLiteral("mediaSavedPopup"))) != nullptr; }, 60s));
    plrtest::settle();
    saved->grabWindow().save(QStringLiteral(TVX_SCREENSHOT_DIR "/") + scaled("plr_recording_saved") + ".png");
    // The moments bar and the sign-in prompt.
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowMomentsNotificationWindow",
                              Q_ARG(QVariant, QStringLiteral("Moments Mode is now activated. Press “Ctrl + Shift + O” "
                                                             "to save last 30 sec of your gameplay")));
    QQuickWindow* bar = plrqml::waitForWindow(QStringLiteral("notificationBarWindow"));
    ASSERT_NE(bar, nullptr);
    plrtest::settle();
    plrtest::expectScreenshot(bar, scaled("plr_moments_notification_bar"));
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseMomentsNotificationWindow");
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowSigninRequiredDialog");
    QQuickWindow* signin = plrqml::waitForWindow(QStringLiteral("signinRequiredWindow"));
    ASSERT_NE(signin, nullptr);
    plrtest::settle();
    plrtest::expectScreenshot(signin, scaled("plr_moments_signin_required"));
}

}  // namespace
