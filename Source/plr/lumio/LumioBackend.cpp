// The cloud-gaming backend: its construction and QML state, and its recording
// part (it owns the recorder, starts and stops the two modes and reports saved
// videos to the side bar).
#include <QCoreApplication>
#include <QFileInfo>
#include <QQuickWindow>
#include <QThreadPool>
#include <QVariant>
#include <QtQml>

#include <boost/json.hpp>
#include <thread>
#include <vector>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioHost.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"
#include "plr/lumio/LumioInt.h"
#include "ui/Ui.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

std::string orientationWord() {
    const float aspect =
        g_plr && g_plr->guestFrameHeight > 0 ? float(g_plr->guestFrameWidth) / float(g_plr->guestFrameHeight) : 1.0f;
    return aspect >= 1.0f ? "Landscape" : "Portrait";
}

std::string foregroundPackage() { return g_plr ? g_plr->foregroundPackage : std::string(); }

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

}  // namespace

void lumioInvokeQml(const char* child, const char* function, std::vector<QVariant> args) {
    plrPostToGui([child, function, args = std::move(args)] {
        XPL_ASSERT_GUI_THREAD();
        if (!g_plr || !g_plr->mainWindow) return;
        QObject* target = g_plr->mainWindow;
        if (child) target = target->findChild<QObject*>(QString::fromUtf8(child), Qt::FindChildrenRecursively);
        if (!target) return;
        bool ok = false;
        if (args.empty())
            ok = QMetaObject::invokeMethod(target, function);
        else if (args.size() == 1)
            ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, args[0]));
        else if (args.size() == 2)
            ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]));
        else
            ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]),
                                           Q_ARG(QVariant, args[2]));
        if (!ok) XLOGD(kLogModule, "%s: %s not invoked", __func__, function);
    });
}

LumioBackend::LumioBackend() {
    qmlRegisterUncreatableType<LumioBackend>("RecordModeEnum", 1, 0, "RecordMode",
                                             QStringLiteral("Not creatable as it is an enum type."));
    initCurrency();
}

void LumioBackend::setPRecordMode(int mode) {
    if (shownRecordMode_ == mode) return;
    shownRecordMode_ = mode;
    emit recordModeChanged();
}

void LumioBackend::setPIsScreenRecorderOn(bool on) {
    if (shownRecorderOn_ == on) return;
    shownRecorderOn_ = on;
    emit screenRecordingChanged();
}

QString LumioBackend::pLinkAccountSource() const {
    std::lock_guard lock(sourceMutex_);
    return linkAccountSource_;
}

void LumioBackend::setPLinkAccountSource(const QString& source) {
    {
        std::lock_guard lock(sourceMutex_);
        if (linkAccountSource_ == source) return;
        linkAccountSource_ = source;
    }
    emit linkAccountSourceChanged();
}

void LumioBackend::setLinkAccountSource(const QString& source) {
    {
        std::lock_guard lock(sourceMutex_);
        linkAccountSource_ = source;
    }
    emit linkAccountSourceChanged();
}

void LumioBackend::setPPebcoinBalance(int balance) {
    if (pebcoinBalance_ == balance) return;
    pebcoinBalance_ = balance;
    emit pebcoinBalanceChanged();
}

void LumioBackend::setPebcoinBalance(int balance) {
    XPL_ASSERT_GUI_THREAD();
    const bool signedIn = confGetBool("tvx.feature.pebcoin") && confGetInstanceBool("pebcoin_signin_completed");
    pebcoinBalance_ = signedIn ? balance : 0;
    emit pebcoinBalanceChanged();
}

void LumioBackend::sendMomentsStats(const QString& eventName, const QString& arg1, const QString& arg2) {
    cldSendMomentsStats(eventName.toStdString(), foregroundPackage(), arg1.toStdString(), arg2.toStdString());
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
    // Created at UI start, before the renderer reads anything back.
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

void LumioBackend::startMomentMode(bool fromOrientationChange) {
    XLOGI(kLogModule, "LumioBackend::startMomentMode");
    if (recordMode_ == NORMAL) {
        lumioInvokeQml(nullptr, "fShowDisableRecordingDialog");
        return;
    }
    setRecordState(MOMENT);
    if (!fromOrientationChange) lumioInvokeQml("sidebar", "fToggleScreenRecordingStatus", {true});
    if (plrRecordInit(settings(30)) && plrRecordStart()) {
        cldSendMomentsStats("moments_enabled", foregroundPackage(), orientationWord(), "");
        return;
    }
    // Nothing started, so no stop report will end the mode.
    setRecordState(NONE);
    if (!fromOrientationChange) lumioInvokeQml("sidebar", "fToggleScreenRecordingStatus", {false});
}

void LumioBackend::startRecording(bool start) {
    if (recordMode_ == MOMENT) {
        lumioInvokeQml(nullptr, "fShowDisableMomentsDialog");
        return;
    }
    XLOGI(kLogModule, "LumioBackend::startRecording : %d", start ? 1 : 0);
    if (start)
        recordScreen();
    else
        plrRecordStop();
}

void LumioBackend::recordScreen() {
    setRecordState(NORMAL);
    if (plrRecordInit(settings(0)) && plrRecordStart()) {
        lumioInvokeQml("sidebar", "fToggleScreenRecordingStatus", {true});
        cldSendMomentsStats("recording_started", foregroundPackage(), orientationWord(), "");
        return;
    }
    setRecordState(NONE);
}

void LumioBackend::addScreenMoment(bool fromShortcut) {
    std::lock_guard<std::mutex> lock(momentMutex_);
    if (recordMode_ != MOMENT) return;
    if (momentBeingSaved_) {
        lumioInvokeQml("sidebar", "fShowMomentRunningToast",
                       {QCoreApplication::translate("QObject", "Moment is being processed, cannot save a new Moment")});
        return;
    }
    momentBeingSaved_ = true;
    if (plrRecordAddMoment() == -1) {
        momentBeingSaved_ = false;
        lumioInvokeQml("sidebar", "fToggleMediaLoaderState", {false, QString()});
        return;
    }
    lumioInvokeQml("sidebar", "fShowToast", {QCoreApplication::translate("QObject", "Processing Moment")});
    lumioInvokeQml("sidebar", "fToggleMediaLoaderState", {true, QString()});
    const std::string package = foregroundPackage();
    AppcAppInfo app;
    if (AppcInstance* appc = appcGetInstance()) appc->getUserApp(package, app);
    if (PlrScreenRecord* r = getScreenRecorder()) r->setAppInfo(package, app.appLabel);
    cldSendMomentsStats(fromShortcut ? "moments_saved_shortcut" : "moments_saved_button", package, orientationWord(),
                        "");
}

void LumioBackend::onMomentCompleted(int momentId, std::string path) {
    std::lock_guard<std::mutex> lock(momentMutex_);
    momentBeingSaved_ = false;
    if (!QFileInfo::exists(QString::fromStdString(path))) {
        lumioInvokeQml("sidebar", "fToggleMediaLoaderState", {false, QString()});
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
    std::thread([r, path] {
        PlrMetadata tags = r->getMetadatas(path);
        tags["comment"] = modeComment("moments");
        r->setMetadatas(QString::fromStdString(path), tags);
        PlrMediaGlobal& m = plrMediaGlobal();
        if (confGetBool("tvx.feature.auto_upload_lumio_moments") && m.uploadMoment)
            m.uploadMoment(path);
        else if (m.toggleLoader)
            m.toggleLoader(false);
        else
            lumioInvokeQml("sidebar", "fToggleMediaLoaderState", {false, QString()});
    }).detach();
}

void LumioBackend::onRecordCompleted(std::string path) {
    if (!QFileInfo::exists(QString::fromStdString(path))) return;
    plrMediaGlobal().openingTab = 1;
    PlrScreenRecord* r = getScreenRecorder();
    // The tag passes run ffmpeg twice: off the GUI thread, the pop-up once they are done.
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
                       {QCoreApplication::translate("QObject", "Your video is saved.")});
        if (const PlrMediaGlobal& m = plrMediaGlobal(); m.addToGallery) m.addToGallery(path, false);
        cldSendMomentsStats("recording_stopped", foregroundPackage(), orientationWord(),
                            std::to_string(r->getVideoDuration(QString::fromStdString(path))));
    });
}

void LumioBackend::onRecordStopped() {
    XLOGI(kLogModule, "[%s]", "onRecordStopped");
    if (recordMode_ == NORMAL) {
        QThreadPool::globalInstance()->start([] { plrRecordSaveFull(std::string()); });
        setRecordState(NONE);
        lumioInvokeQml("sidebar", "fToggleScreenRecordingStatus", {false});
    } else if (recordMode_ == MOMENT) {
        setRecordState(NONE);
        lumioInvokeQml(nullptr, "fCloseMomentsNotificationWindow");
    }
}

void plrLumioUiInit() {
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr) return;
    if (!g_plr->lumioBackend) g_plr->lumioBackend = new LumioBackend();
    g_plr->lumioBackend->runEncoderDetection();
    uiSetContextProperty(QStringLiteral("lumioBackend"), g_plr->lumioBackend);
}
