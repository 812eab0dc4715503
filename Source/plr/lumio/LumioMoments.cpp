// The backend's recording part: it owns the recorder, starts and stops moments
// mode and full recordings with their checks (graphics engine, free space, the
// other mode), saves moments, handles the recorder's reports and restarts a
// moments recording when the guest display turns.
#include <QCoreApplication>
#include <QString>
#include <QThreadPool>
#include <QVariant>

#include <boost/json.hpp>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioHost.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"
#include "plr/PlrWindow.h"
#include "plr/lumio/LumioInt.h"
#include "ui/UiBackend.h"
#include "ui/UiWindow.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr uintmax_t kMinFreeBytes = 200ull * 1024 * 1024;
// The last recording's moments and save: each mix may retry for minutes.
constexpr int kRecorderIdleWaitMs = 20 * 60 * 1000;
// A moments run whose encoder fails again this soon after it was started again is not restarted once more.
constexpr int64_t kRecoveryProbationMs = 60 * 1000;

int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::mutex g_probeMutex;
LumioFreeSpaceProbe g_probe;

// Width over height of the guest display as the window shows it (it follows the turns).
std::string orientationWord() {
    float aspect = g_plr ? g_plr->displayAspect : 1.0f;
    if (!(aspect > 0.0f) && g_plr && g_plr->guestFrameHeight > 0)
        aspect = float(g_plr->guestFrameWidth) / float(g_plr->guestFrameHeight);
    return aspect >= 1.0f ? "Landscape" : "Portrait";
}

void sendStats(const char* event, const std::string& arg2 = std::string()) {
    cldSendMomentsStats(event, lumioForegroundPackage(), orientationWord(), arg2);
}

std::string modeComment(const char* mode) {
    boost::json::object o;
    o["mode"] = mode;
    return boost::json::serialize(o);
}

PlrScreenRecordConfig settings(int momentLength) {
    PlrScreenRecordConfig c;
    c.momentLength = momentLength;
    c.segmentLength = 10;
    c.presetIndex = 1;
    c.largestNativeSide = 1600;
    return c;
}

// Not named tr: lupdate takes a free tr() for one without a context and skips its text, so callers
// mark theirs with QT_TRANSLATE_NOOP.
QString momentText(const char* text) { return QCoreApplication::translate("QObject", text); }

// The volume that holds the folder: measured at its nearest existing ancestor (the folder itself
// is made with the first recording).
std::error_code measureFreeSpace(const std::string& folder, uintmax_t& available) {
    std::error_code ec;
    std::filesystem::path at = folder.empty() ? std::filesystem::path("/") : std::filesystem::path(folder);
    while (!std::filesystem::exists(at, ec)) {
        if (ec && ec != std::errc::no_such_file_or_directory) return ec;
        if (!at.has_parent_path() || at.parent_path() == at) break;
        at = at.parent_path();
    }
    const std::filesystem::space_info info = std::filesystem::space(at, ec);
    if (!ec) available = info.available;
    return ec;
}

// Whether the path exists; a failed query (other than a missing file or folder) is logged and ends
// the caller's operation (`failed` set).
bool fileExists(const std::string& path, bool& failed) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    failed = ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory;
    if (failed) XLOGE(kLogModule, "file system error in %s: %s (%s)", "exists", ec.message().c_str(), path.c_str());
    return exists && !failed;
}

bool unsupportedEngine() {
    if (confGetInstanceString("graphics_engine") != "pga") return false;
    PlrDialogInfo info;
    info.type = UiDialogWindow::DescriptiveNarrow;
    info.title = momentText(QT_TRANSLATE_NOOP("QObject", "Error!"));
    info.description = momentText(QT_TRANSLATE_NOOP(
        "QObject", "This feature requires different settings. Please view the article to fix the issue."));
    info.image = QStringLiteral("ErrorLarge");
    info.buttonSize = QStringLiteral("medium");
    info.button1Text = momentText(QT_TRANSLATE_NOOP("QObject", "View article"));
    info.button1Action = [] {
        if (g_plr && g_plr->uiBackend) g_plr->uiBackend->openHelpArticle(QStringLiteral("screen_record_unsupported"));
    };
    info.button2Text = momentText(QT_TRANSLATE_NOOP("QObject", "Close"));
    info.button2Color = QStringLiteral("secondary");
    plrShowDialog(info);
    return true;
}
}  // namespace

void lumioSetFreeSpaceProbe(LumioFreeSpaceProbe probe) {
    std::lock_guard lock(g_probeMutex);
    g_probe = std::move(probe);
}

int lumioEnoughSpaceForRecording(const char* caller) {
    LumioFreeSpaceProbe probe;
    {
        std::lock_guard lock(g_probeMutex);
        probe = g_probe;
    }
    const std::string folder = plrMediaGlobal().recordingsFolder;
    uintmax_t available = 0;
    const std::error_code ec = probe ? probe(folder, available) : measureFreeSpace(folder, available);
    if (ec) {
        XLOGE(kLogModule, "file system error in %s (%s): %s", "space", caller, ec.message().c_str());
        return -1;
    }
    return available >= kMinFreeBytes ? 1 : 0;
}

PlrScreenRecord* LumioBackend::getScreenRecorder() {
    if (recorder_) return recorder_;
    recorder_ = new PlrScreenRecord();
    if (g_plr) g_plr->screenRecord = recorder_;
    qRegisterMetaType<std::string>("std::string");
    connect(recorder_, &PlrScreenRecord::momentCompleted, this, &LumioBackend::onMomentCompleted);
    connect(recorder_, &PlrScreenRecord::recordCompleted, this, &LumioBackend::onRecordCompleted);
    connect(recorder_, &PlrScreenRecord::recordStopped, this, &LumioBackend::onRecordStopped);
    return recorder_;
}

void LumioBackend::onScreenPixels(const void* pixels, int length, int width, int height) {
    // Created at UI start, before the renderer reads anything back: no lock on the frame path.
    if (recorder_) recorder_->onRenderedFrame(pixels, length, width, height);
}

void LumioBackend::runEncoderDetection() { plrRecordSelectEncoderAsync(getScreenRecorder()); }

void LumioBackend::setRecordState(int mode) {
    recordMode_ = mode;
    shownRecordMode_ = mode;
    shownRecorderOn_ = mode != NONE;
    emit recordModeChanged();
    emit screenRecordingChanged();
    lumioInvokeQml("topbar", "fHandleScreenRecordingStateChanged");
}

bool LumioBackend::initAndStart(int momentLength, bool fromOrientationChange) {
    XPL_ASSERT_GUI_THREAD();
    PlrScreenRecord* r = getScreenRecorder();
    if (r->busy()) {
        // The last run's moments or save still read the recorder's settings: this run starts once
        // they are done, waited for off the GUI thread (ffmpeg may take minutes).
        XLOGI(kLogModule, "%s: the last recording is still being finished, the start waits for it", __func__);
        const int generation = ++deferredStartGeneration_;
        deferredStart_ = true;
        std::thread([this, r, momentLength, fromOrientationChange, generation] {
            const bool idle = r->waitIdle(kRecorderIdleWaitMs);
            plrPostToGui([this, momentLength, fromOrientationChange, generation, idle] {
                resumeDeferredStart(momentLength, fromOrientationChange, generation, idle);
            });
        }).detach();
        return false;  // the mode stays; the start and its announcements come with the resume
    }
    if (plrRecordInit(settings(momentLength)) && plrRecordStart()) return true;
    return startFailed(fromOrientationChange);
}

bool LumioBackend::cancelDeferredStart() {
    XPL_ASSERT_GUI_THREAD();
    if (!deferredStart_) return false;
    deferredStart_ = false;
    ++deferredStartGeneration_;
    const bool moments = recordMode_ == MOMENT;
    setRecordState(NONE);
    if (moments) lumioInvokeQml(nullptr, "fCloseMomentsNotificationWindow");
    lumioInvokeQml("sidebar", "fToggleScreenRecordingStatus", {false});
    return true;
}

void LumioBackend::resumeDeferredStart(int momentLength, bool fromOrientationChange, int generation, bool idle) {
    XPL_ASSERT_GUI_THREAD();
    if (!deferredStart_ || generation != deferredStartGeneration_) return;  // switched off meanwhile
    deferredStart_ = false;
    if (recordMode_ != (momentLength > 0 ? MOMENT : NORMAL)) return;
    if (!idle) {
        XLOGE(kLogModule, "%s: the last recording did not finish in %d ms", __func__, kRecorderIdleWaitMs);
        startFailed(fromOrientationChange);
        return;
    }
    if (momentLength > 0)
        startMomentMode(fromOrientationChange);
    else
        recordScreen();
}

bool LumioBackend::startFailed(bool fromOrientationChange) {
    // Nothing started, so no stop report will ever end the mode: it ends here, and the user is told.
    // A restart's bar and the side bar's switch are still up.
    const bool restart = recordMode_ == MOMENT && fromOrientationChange;
    setRecordState(NONE);
    if (restart) {
        lumioInvokeQml(nullptr, "fCloseMomentsNotificationWindow");
        lumioInvokeQml("sidebar", "fToggleScreenRecordingStatus", {false});
    }
    lumioInvokeQml("sidebar", "fShowMomentRunningToast",
                   {momentText(QT_TRANSLATE_NOOP("QObject", "The recording could not be started"))});
    return false;
}

void LumioBackend::handleMomentsToggled(bool toggledOn) {
    XPL_ASSERT_GUI_THREAD();
    if (toggledOn) {
        if (!confGetBool("tvx.lumio_signin_completed") && !confGetBool("tvx.guest_login_completed")) {
            lumioInvokeQml(nullptr, "fShowSigninRequiredDialog");
            cldSendMomentsStats("moments_signin_popup_shown", lumioForegroundPackage(), "", "");
            return;
        }
        const int enough = lumioEnoughSpaceForRecording(__func__);
        momentsRecoveredAtMs_ = 0;
        if (enough == 1)
            startMomentMode(false);
        else if (enough == 0)
            lumioInvokeQml(nullptr, "fShowLowDiskSpaceDialog", {true});
        return;
    }
    XplLock lock(restartMutex_);
    ++momentsSession_;
    if (recordMode_ == MOMENT && cancelDeferredStart()) return;
    if (restartPending_.exchange(false) && recordMode_ == MOMENT) {
        restartStopsDue_ = 0;
        // Stopped for a restart that will not come: its stop report kept the mode, so it ends here.
        setRecordState(NONE);
        lumioInvokeQml(nullptr, "fCloseMomentsNotificationWindow");
        return;
    }
    momentsStopAsked_ = recordMode_ == MOMENT;
    getScreenRecorder()->stop();
}

void LumioBackend::startMomentMode(bool fromOrientationChange) {
    XPL_ASSERT_GUI_THREAD();
    if (unsupportedEngine()) return;
    XLOGI(kLogModule, "LumioBackend::startMomentMode");
    if (recordMode_ == NORMAL) {
        lumioInvokeQml(nullptr, "fShowDisableRecordingDialog");
        return;
    }
    setRecordState(MOMENT);
    if (!initAndStart(30, fromOrientationChange)) return;
    // Queued either way: told after the start, the side bar never announces a recording that failed.
    if (!fromOrientationChange) lumioInvokeQml("sidebar", "fToggleScreenRecordingStatus", {true});
    sendStats("moments_enabled");
}

void LumioBackend::startRecording(bool start) {
    XPL_ASSERT_GUI_THREAD();
    if (unsupportedEngine()) return;
    if (recordMode_ == MOMENT) {
        lumioInvokeQml(nullptr, "fShowDisableMomentsDialog");
        return;
    }
    if (start) {
        const int enough = lumioEnoughSpaceForRecording(__func__);
        if (enough < 0) return;
        if (enough == 0) {
            lumioInvokeQml(nullptr, "fShowLowDiskSpaceDialog", {false});
            return;
        }
    }
    XLOGI(kLogModule, "LumioBackend::startRecording : %d", start ? 1 : 0);
    if (start)
        recordScreen();
    else if (!(recordMode_ == NORMAL && cancelDeferredStart()))
        plrRecordStop();
}

void LumioBackend::recordScreen() {
    XPL_ASSERT_GUI_THREAD();
    setRecordState(NORMAL);
    if (!initAndStart(0, false)) return;
    lumioInvokeQml("sidebar", "fToggleScreenRecordingStatus", {true});
    sendStats("recording_started");
}

void LumioBackend::addScreenMoment(bool fromShortcut) {
    XplLock lock(momentMutex_);
    if (recordMode_ != MOMENT) return;
    if (momentBeingSaved_) {
        lumioInvokeQml(
            "sidebar", "fShowMomentRunningToast",
            {momentText(QT_TRANSLATE_NOOP("QObject", "Moment is being processed, cannot save a new Moment"))});
        return;
    }
    momentBeingSaved_ = true;
    if (plrRecordAddMoment() == -1) {
        momentBeingSaved_ = false;
        lumioInvokeQml("sidebar", "fToggleMediaLoaderState", {false, QString()});
        showMomentNotSaved();
        return;
    }
    lumioInvokeQml("sidebar", "fShowToast", {momentText(QT_TRANSLATE_NOOP("QObject", "Processing Moment"))});
    if (const PlrMediaGlobal& media = plrMediaGlobal(); media.toggleLoader)
        media.toggleLoader(true);
    else
        lumioInvokeQml("sidebar", "fToggleMediaLoaderState", {true, QString()});
    const std::string package = lumioForegroundPackage();
    AppcAppInfo app;
    if (AppcInstance* appc = appcGetInstance()) appc->getUserApp(package, app);
    getScreenRecorder()->setAppInfo(package, app.appLabel);
    sendStats(fromShortcut ? "moments_saved_shortcut" : "moments_saved_button");
}

void LumioBackend::onMomentCompleted(int momentId, std::string path) {
    XPL_ASSERT_GUI_THREAD();
    XplLock lock(momentMutex_);
    momentBeingSaved_ = false;
    bool failed = false;
    if (!fileExists(path, failed)) {
        if (!failed) lumioInvokeQml("sidebar", "fToggleMediaLoaderState", {false, QString()});
        showMomentNotSaved();
        return;
    }
    XLOGI(kLogModule, "[%s] %s", "onMomentCompleted",
          QStringLiteral("momentId:%1 is saved in the path:%2")
              .arg(momentId)
              .arg(QString::fromStdString(path))
              .toUtf8()
              .constData());
    PlrMediaGlobal& media = plrMediaGlobal();
    if (media.addToGallery) media.addToGallery(path, true);
    media.openingTab = 0;
    PlrScreenRecord* r = getScreenRecorder();
    // Two ffmpeg runs and the upload's start: never on the GUI thread.
    std::thread([r, path] {
        PlrMetadata tags = r->getMetadatas(path);
        tags["comment"] = modeComment("moments");
        r->setMetadatas(QString::fromStdString(path), tags);
        const PlrMediaGlobal& m = plrMediaGlobal();
        if (confGetBool("tvx.feature.auto_upload_lumio_moments") && m.uploadMoment)
            m.uploadMoment(path);
        else if (m.toggleLoader)
            m.toggleLoader(false);
        else
            lumioInvokeQml("sidebar", "fToggleMediaLoaderState", {false, QString()});
    }).detach();
}

void LumioBackend::showMomentNotSaved() {
    lumioInvokeQml("sidebar", "fShowToast",
                   {momentText(QT_TRANSLATE_NOOP("QObject", "The moment could not be saved"))});
}

void LumioBackend::onRecordCompleted(std::string path) {
    XPL_ASSERT_GUI_THREAD();
    bool failed = false;
    if (!fileExists(path, failed)) return;
    plrMediaGlobal().openingTab = 1;
    PlrScreenRecord* r = getScreenRecorder();
    // The tag passes and the duration probe run ffmpeg: off the GUI thread, the pop-up once they are done.
    QThreadPool::globalInstance()->start([r, path] {
        PlrMetadata tags = r->getMetadatas(path);
        std::string all;
        for (const auto& [key, value] : tags) all += key + ":" + value + ",";
        XLOGI(kLogModule, "[%s] %s", "onRecordCompleted",
              QStringLiteral("Record complete, file is saved in the path:%1, metadatas is:(%2)")
                  .arg(QString::fromStdString(path), QString::fromStdString(all))
                  .toUtf8()
                  .constData());
        tags = r->getMetadatas(path);
        tags["comment"] = modeComment("fullRecording");
        r->setMetadatas(QString::fromStdString(path), tags);
        lumioInvokeQml("sidebar", "fShowMediaSavedPopup",
                       {momentText(QT_TRANSLATE_NOOP("QObject", "Your video is saved."))});
        if (const PlrMediaGlobal& m = plrMediaGlobal(); m.addToGallery) m.addToGallery(path, false);
        sendStats("recording_stopped", std::to_string(r->getVideoDuration(QString::fromStdString(path))));
    });
}

void LumioBackend::onRecordStopped(bool failed) {
    XPL_ASSERT_GUI_THREAD();
    XLOGI(kLogModule, "[%s] failed:%d", "onRecordStopped", failed ? 1 : 0);
    const bool stopAsked = std::exchange(momentsStopAsked_, false);
    if (recordMode_ == NORMAL) {
        // Busy from now on, so that no start empties the Temp folder before the save has read it.
        getScreenRecorder()->holdForSave();
        QThreadPool::globalInstance()->start([] { plrRecordSaveFull(std::string()); });
        setRecordState(NONE);
        lumioInvokeQml("sidebar", "fToggleScreenRecordingStatus", {false});
    } else if (recordMode_ == MOMENT) {
        XplLock lock(restartMutex_);
        // A restart's own stop: the mode goes on, whether the restart has come yet or not.
        if (restartPending_ || restartStopsDue_ > 0) {
            if (restartStopsDue_ > 0) --restartStopsDue_;
            return;
        }
        if (failed && !stopAsked) {
            // The encoder went (or stopped reading) while moments were on: a new run with the same
            // settings takes the next moment. One that fails again right after its restart would only
            // fail on: moments go off, and the user is told once.
            const int64_t now = steadyMs();
            if (momentsRecoveredAtMs_ == 0 || now - momentsRecoveredAtMs_ >= kRecoveryProbationMs) {
                XLOGE(kLogModule, "[%s] the moments recording's encoder ended, starting it again", "onRecordStopped");
                momentsRecoveredAtMs_ = now;
                startMomentMode(true);
                return;
            }
            XLOGE(kLogModule, "[%s] the moments recording's encoder ended again, moments are switched off",
                  "onRecordStopped");
            startFailed(true);
            return;
        }
        setRecordState(NONE);
        lumioInvokeQml(nullptr, "fCloseMomentsNotificationWindow");
    }
}

void LumioBackend::onOrientationChanged() {
    if (recordMode_ != MOMENT) return;
    std::thread([this] {
        int session = 0;
        {
            XplLock lock(restartMutex_);
            PlrScreenRecord* r = recorder_;
            if (!r || !r->getIsRecording() || recordMode_ != MOMENT) return;
            session = momentsSession_;
            restartPending_ = true;
            plrPostToGui([this] {
                XplLock relock(restartMutex_);
                ++restartStopsDue_;
            });
            plrRecordStop();
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        plrPostToGui([this, session] { finishOrientationRestart(session); });
    }).detach();
}

void LumioBackend::finishOrientationRestart(int session) {
    XPL_ASSERT_GUI_THREAD();
    XplLock lock(restartMutex_);
    // Moments switched off meanwhile (a new session), or the restart already ended: no new recording.
    if (session != momentsSession_ || !restartPending_ || recordMode_ != MOMENT) return;
    restartPending_ = false;
    startMomentMode(true);
}

void plrLumioOnOrientationChanged() {
    if (g_plr && g_plr->lumioBackend) g_plr->lumioBackend->onOrientationChanged();
}
