// The recorder's life cycle, the ffmpeg pipe, the frame intake and the writer thread.
#include <QDesktopServices>
#include <QDir>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include "aud/Aud.h"
#include "gr/Gr.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"
#include "utl/Utl.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

extern char** environ;

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
// The queue holds at most two seconds of 30 Hz input; beyond that a picture only adds to the last one's repeat count.
constexpr size_t kMaxQueuedFrames = 60;
constexpr uint32_t kKeptFreeBuffers = 10;
// Waking a sleeping thread on another core costs the waker tens of microseconds, a fifth of a 720p
// frame's copy: the intake leaves the writer to look once a frame period and wakes it only when
// frames pile up (or at the stop). A frame waits at most one period; its place in the video comes
// from its repeat count, not from when it is written.
constexpr auto kWriterPoll = std::chrono::milliseconds(33);
constexpr size_t kWakeDepth = 3;
// Frames that arrive this long after the stop are still written (the renderer's read-back ends with the stop).
constexpr int64_t kStopGraceNs = 500'000'000;
// How long the recorder's end waits for a writer still finishing (its last pass runs ffmpeg).
constexpr int kWriterEndWaitMs = 30000;
// A frame goes through the ffmpeg pipe in a few large pieces rather than in 64 KiB ones, each a
// switch between the writer and ffmpeg (the system's limit for unprivileged pipes).
constexpr int kPipeBytes = 1 << 20;

std::string joined(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& a : args) {
        if (!out.empty()) out += ' ';
        out += a;
    }
    return out;
}

int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How long ffmpeg may take no input before the run counts as failed (it stays alive but stopped reading).
std::atomic<int> g_stallLimitMs{10000};

enum class PipeWrite { Written, Failed, Stalled };

// Writes all of it into the (non-blocking) pipe; a reader that takes nothing for the stall limit
// fails the write rather than holding the writer, and every later start, for good.
PipeWrite writeAll(int fd, const uint8_t* data, size_t size) {
    const int64_t limitNs = int64_t(g_stallLimitMs.load()) * 1'000'000;
    int64_t due = steadyNs() + limitNs;
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n > 0) {
            data += n;
            size -= size_t(n);
            due = steadyNs() + limitNs;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return PipeWrite::Failed;
        const int64_t left = due - steadyNs();
        if (left <= 0) return PipeWrite::Stalled;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, int((left + 999'999) / 1'000'000)) < 0 && errno != EINTR) return PipeWrite::Failed;
    }
    return PipeWrite::Written;
}

void setNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

// Waits for the child to end, at most timeoutMs; then kills and reaps it.
void reapChild(pid_t pid, int timeoutMs) {
    if (pid <= 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XLOGE(kLogModule, "%s: ffmpeg (%d) did not end in %d ms, killed", __func__, int(pid), timeoutMs);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
}
}  // namespace

int32_t PlrFrameClock::next(int64_t nowNs, int32_t* total) {
    if (!started_) {
        started_ = true;
        startNs_ = nowNs;
        total_ = 1;
        *total = total_;
        return 1;
    }
    const int64_t ticks = (nowNs - startNs_) * 30 / 1000000000LL + 1;
    const int32_t repeat = ticks > total_ ? int32_t(ticks - total_) : 0;
    total_ += repeat;
    *total = total_;
    return repeat;
}

PlrScreenRecord::PlrScreenRecord()
    : storeFolder_(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation)), encoder_("libx264") {
    presets_.insert(0, {1920, 1080, 8000, 30});
    presets_.insert(1, {1280, 720, 4500, 30});
    presets_.insert(2, {960, 540, 2000, 15});
    preset_ = presets_.value(1);
    watcher_ = new FileWatcher(this);
    // The pass runs ffmpeg (a moment's merge, cut and mix): on the watcher's own thread, never the GUI's.
    connect(watcher_, &FileWatcher::fileChanged, this, &PlrScreenRecord::handleFileChanged, Qt::DirectConnection);
}

PlrScreenRecord::~PlrScreenRecord() {
    // The writer thread is detached and uses the recorder until it has marked its end (after its
    // stop report): a recorder freed on that report would go while the writer still held its lock.
    if (!waitWriterDone(kWriterEndWaitMs))
        XLOGE(kLogModule, "%s: the writer has not ended in %d ms", __func__, kWriterEndWaitMs);
    watcher_->stopFlag = true;
    watcher_->wait(3000);
    XplLock lock(queueMutex_);
    releaseFramesLocked();
}

void PlrScreenRecord::releaseFramesLocked() {
    for (PlrRecordBuffer& b : freeList_) std::free(b.pixels);
    freeList_.clear();
    for (PlrRecordFrame& f : queue_) std::free(f.pixels);
    queue_.clear();
}

QString PlrScreenRecord::encoderName() const {
    XplLock lock(encoderMutex_);
    return encoder_;
}

void PlrScreenRecord::setEncoderName(const QString& name) {
    XplLock lock(encoderMutex_);
    encoder_ = name;
}

void PlrScreenRecord::setAppInfo(const std::string& package, const std::string& name) {
    XplLock lock(appMutex_);
    appPackage_ = package;
    appName_ = name;
}

std::pair<std::string, std::string> PlrScreenRecord::getAppInfo() const {
    XplLock lock(appMutex_);
    return {appPackage_, appName_};
}

bool PlrScreenRecord::init(PlrScreenRecordConfig config) {
    if (state_ == PlrRecordRecording) {
        XLOGE(kLogModule, "[%s] init fail because record is running.", __func__);
        return false;
    }
    // The last run's writer, final pass and save read its folders, lengths and metadata until they end.
    if (busy()) {
        XLOGE(kLogModule, "[%s] init fail because the last recording is still being written or saved.", __func__);
        return false;
    }
    if (!config.storeFolder.empty()) {
        const QString folder = QString::fromStdString(config.storeFolder);
        if (!QDir(folder).exists()) {
            XLOGE(kLogModule, "[%s] do not find this store directory: %s.", __func__, config.storeFolder.c_str());
            QDir().mkpath(folder);
            return false;
        }
        storeFolder_ = folder;
    }
    if (config.presetIndex != -1) config.videoPreset = presets_.value(config.presetIndex, PlrVideoPreset{});
    preset_ = config.videoPreset;
    momentLength_ = config.momentLength;
    segmentLength_ = std::max(1, config.segmentLength);
    largestNativeSide_ = config.largestNativeSide;
    keepCount_ = int32_t((uint32_t(momentLength_) - 1u) / uint32_t(segmentLength_) + 2u);
    const PlrMediaGlobal& media = plrMediaGlobal();
    recordingsFolder_ = QString::fromStdString(media.recordingsFolder);
    segmentsFolder_ = recordingsFolder_ + "/Segments";
    tempFolder_ = recordingsFolder_ + "/Temp";
    momentsFolder_ = QString::fromStdString(media.momentsFolder);
    metadata_ = std::move(config.metadata);
    state_ = PlrRecordInitialised;
    return true;
}

std::vector<std::string> PlrScreenRecord::recordArguments(int width, int height, const std::string& output) const {
    const int orientation = g_plr ? g_plr->orientation : 0;
    const bool turned = orientation == 1 || orientation == 3;
    std::vector<std::string> a = {"-y",
                                  "-f",
                                  "rawvideo",
                                  "-pixel_format",
                                  "rgba",
                                  "-video_size",
                                  std::to_string(width) + "x" + std::to_string(height),
                                  "-r",
                                  "30",
                                  "-i",
                                  "pipe:0",
                                  "-g",
                                  "10",
                                  "-bf",
                                  "0",
                                  "-b:v",
                                  std::to_string(preset_.bitrate) + "k",
                                  "-c:v",
                                  encoderName().toStdString()};
    if (momentLength_ >= 1) {
        for (const char* s : {"-f", "segment", "-segment_time"}) a.emplace_back(s);
        a.push_back(std::to_string(segmentLength_));
        for (const char* s : {"-reset_timestamps", "1", "-strftime", "1"}) a.emplace_back(s);
    }
    if (singleFilterChain_) {
        a.emplace_back("-vf");
        a.emplace_back(turned ? "transpose=2,format=yuv420p" : "format=yuv420p");
        a.emplace_back("-r");
        a.push_back(std::to_string(preset_.frameRate));
    } else {
        for (const char* s : {"-vf", "format=yuv420p", "-r"}) a.emplace_back(s);
        a.push_back(std::to_string(preset_.frameRate));
        if (turned) {
            a.emplace_back("-vf");
            a.emplace_back("transpose=2");
        }
    }
    a.emplace_back("-s");
    a.push_back(turned ? std::to_string(preset_.height) + "x" + std::to_string(preset_.width)
                       : std::to_string(preset_.width) + "x" + std::to_string(preset_.height));
    for (const auto& [key, value] : metadata_) {
        XLOGI(kLogModule, "[%s] metadata key: %s, value: %s", "startFfmpegPipe", key.c_str(), value.c_str());
        a.emplace_back("-metadata");
        a.push_back(key + "=" + value);
    }
    a.push_back(output);
    return a;
}

bool PlrScreenRecord::startFfmpegPipe(int width, int height) {
    XLOGI(kLogModule, "[%s]", __func__);
    // A child that dies mid-recording must fail the writes, not end the player.
    std::signal(SIGPIPE, SIG_IGN);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        XLOGE(kLogModule, "[%s] create pipe fail: %s", __func__, std::strerror(errno));
        return false;
    }
    ensureDirectoryExists(recordingsFolder_);
    ensureDirectoryExists(tempFolder_);
    ensureDirectoryExists(segmentsFolder_);
    ensureDirectoryExists(momentsFolder_);
    clearDirectory(segmentsFolder_);
    clearDirectory(tempFolder_);
    const std::string output = momentLength_ >= 1 ? (segmentsFolder_ + "/tv5_seg_%Y%m%d%H%M%S.mp4").toStdString()
                                                  : (tempFolder_ + "/tv5_video.mp4").toStdString();
    XLOGI(kLogModule, "[%s] output path: \"%s\"", __func__, output.c_str());
    std::vector<std::string> argv = recordArguments(width, height, output);
    argv.insert(argv.begin(), ffmpegProgram());
    XLOGI(kLogModule, "[%s] ffmpeg cmdline:%s", __func__, joined(argv).c_str());
    std::vector<char*> cargv;
    for (std::string& s : argv) cargv.push_back(s.data());
    cargv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
        XLOGE(kLogModule, "[%s] create child process faile! %d", __func__, rc);
        ::close(fds[1]);
        return false;
    }
    XLOGI(kLogModule, "[%s] create child process sucess!", __func__);
    if (::fcntl(fds[1], F_SETPIPE_SZ, kPipeBytes) < 0)
        XLOGW(kLogModule, "[%s] pipe size %d: %s", __func__, kPipeBytes, std::strerror(errno));
    setNonBlocking(fds[1]);
    pipeWrite_ = fds[1];
    child_ = pid;
    return true;
}

void PlrScreenRecord::setReadback(bool on, int width, int height) {
    GrApi* api = grGetApi();
    if (!api || !api->setFrameReadback) return;
    const int fw = g_plr ? g_plr->guestFrameWidth : 0;
    const int fh = g_plr ? g_plr->guestFrameHeight : 0;
    api->setFrameReadback(on ? 1 : 0, on ? preset_.frameRate : 0, fw, fh, width, height);
}

bool PlrScreenRecord::waitWriterDone(int timeoutMs) {
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    XplLock lock(writerMutex_);
    while (writerRunning_)
        if (writerCv_.wait_until(lock, due) == std::cv_status::timeout) return !writerRunning_;
    return true;
}

bool PlrScreenRecord::busy() {
    XplLock lock(writerMutex_);
    return writerRunning_ || saving_;
}

bool PlrScreenRecord::waitIdle(int timeoutMs) {
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    XplLock lock(writerMutex_);
    while (writerRunning_ || saving_)
        if (writerCv_.wait_until(lock, due) == std::cv_status::timeout) return !writerRunning_ && !saving_;
    return true;
}

void PlrScreenRecord::setSaving(bool on) {
    XplLock lock(writerMutex_);
    saving_ = on;
    writerCv_.notify_all();
}

bool PlrScreenRecord::start() {
    if (state_ == PlrRecordRecording) {
        XLOGE(kLogModule, "[%s] start fail because record is already running.", __func__);
        return false;
    }
    // One pipe, one queue: the previous recording's writer finishes first (its owner waits for that).
    if (busy()) {
        XLOGE(kLogModule, "[%s] start fail because the last recording is still being written or saved.", __func__);
        return false;
    }
    {
        XplLock lock(momentsMutex_);
        moments_.clear();
        handledMoments_.clear();
    }
    const int fw = g_plr ? g_plr->guestFrameWidth : 0;
    const int fh = g_plr ? g_plr->guestFrameHeight : 0;
    const int l = largestNativeSide_;
    int w = fw, h = fh;
    if (preset_.width < fw && preset_.height < fh && (fw > l || fh > l)) {
        w = preset_.width;
        h = preset_.height;
    }
    if (!startFfmpegPipe(w, h)) return false;
    readbackWidth_ = w;
    readbackHeight_ = h;
    {
        // Before the writer starts: a failed write ends the moments with ids counted from it.
        XplLock lock(momentsMutex_);
        startTime_ = QDateTime::currentDateTime();
        moments_.append(startTime_);
    }
    startWriter();
    setReadback(true, w, h);
    watcher_->wait();
    watcher_->folder = segmentsFolder_;
    watcher_->nameFilter = QStringLiteral("tv5_seg_*.mp4");
    watcher_->stopFlag = false;
    watcher_->start(QThread::InheritPriority);
    audPlaybackStartRecord(momentLength_, g_plr ? g_plr->instanceName : std::string());
    state_ = PlrRecordRecording;
    return true;
}

void PlrScreenRecord::startWriter() {
    {
        XplLock lock(queueMutex_);
        frameClock_.reset();
        writerOpen_ = true;
    }
    mReceivedFrameCount = 0;
    mWroteFrameCount = 0;
    {
        XplLock lock(momentsMutex_);
        encoderLost_ = false;
    }
    stopDueNs_ = 0;
    recording_ = true;
    {
        XplLock lock(writerMutex_);
        writerRunning_ = true;
    }
    std::thread([this] { writeFfmpegPipeWorker(); }).detach();
}

void PlrScreenRecord::setEncoderStallLimit(int ms) { g_stallLimitMs = ms; }

void PlrScreenRecord::startWriterOnFd(int fd) {
    setNonBlocking(fd);
    pipeWrite_ = fd;
    child_ = -1;
    {
        XplLock lock(momentsMutex_);
        startTime_ = QDateTime::currentDateTime();
    }
    startWriter();
    state_ = PlrRecordRecording;
}

void PlrScreenRecord::wakeWriter() { queueCv_.notify_one(); }

void PlrScreenRecord::stop() {
    // The writer ends a run whose encoder is gone by itself: whichever comes first ends it.
    if (!endRun()) {
        XLOGE(kLogModule, "[%s] stop fail because record is not running.", __func__);
        return;
    }
    const QDateTime end = QDateTime::currentDateTime();
    // The caller (often the GUI thread) does not wait out the grace for late frames: the writer takes
    // them and then clears the recording flag itself.
    {
        XplLock lock(queueMutex_);
        stopDueNs_ = steadyNs() + kStopGraceNs;
        queueCv_.notify_one();
    }
    XLOGI(kLogModule, "[%s] the duration of recording is %d ms", __func__, int(recordingStartTime().msecsTo(end)));
}

bool PlrScreenRecord::endRun() {
    int32_t recording = PlrRecordRecording;
    if (!state_.compare_exchange_strong(recording, PlrRecordIdle)) return false;
    setReadback(false, 0, 0);
    audPlaybackStopRecord();
    watcher_->stopFlag = true;
    return true;
}

bool PlrScreenRecord::stopDue() const {
    const int64_t due = stopDueNs_;
    return due != 0 && steadyNs() >= due;
}

void PlrScreenRecord::onRenderedFrame(const void* pixels, int length, int width, int height) {
    if (!recording_) return;
    if (width != readbackWidth_ || height != readbackHeight_ || length != width * height * 4) {
        // A picture of another size would shift every later frame of the raw stream.
        if (!sizeMismatchLogged_.exchange(true))
            XLOGE(kLogModule, "%s: frame %dx%d (%d bytes) is not the record size %dx%d, dropped", __func__, width,
                  height, length, readbackWidth_, readbackHeight_);
        return;
    }
    intake(pixels, uint32_t(length), steadyNs(), 0, 0);
}

void PlrScreenRecord::onPixels(const void* pixels, uint32_t size, int32_t repeat, int32_t receivedTotal) {
    intake(pixels, size, -1, repeat, receivedTotal);
}

// The renderer's thread: a short lock to take a buffer, the copy outside it, a short lock to queue it.
void PlrScreenRecord::intake(const void* pixels, uint32_t size, int64_t clockNs, int32_t repeat,
                             int32_t receivedTotal) {
    PlrRecordBuffer b;
    {
        XplLock lock(queueMutex_);
        // Frames after the stop's grace would wait for a writer that no longer reads.
        if (!recording_ || !writerOpen_ || stopDue()) return;
        if (clockNs >= 0) repeat = frameClock_.next(clockNs, &receivedTotal);
        // The writer ends once it has written the received count: only what is queued counts,
        // so a frame dropped below (no memory, the writer gone) never leaves it waiting.
        if (queue_.size() >= kMaxQueuedFrames && queue_.back().pixels) {
            queue_.back().repeat += repeat;
            mReceivedFrameCount += repeat;
            return;
        }
        // The most recently freed buffer: the one most likely still in cache.
        if (!freeList_.empty()) {
            b = freeList_.back();
            freeList_.pop_back();
        }
    }
    if (b.pixels && uint32_t(b.capacity) < size) {
        XLOGI(kLogModule, "[%s] reusedBytes(%d) < pixelsSize(%d).", "plrOnGetPixelsCallback", b.capacity, int(size));
        std::free(b.pixels);
        b.pixels = nullptr;
    }
    if (!b.pixels) {
        b.pixels = static_cast<uint8_t*>(allocate_.load()(size));
        b.capacity = int32_t(size);
        ++allocations_;
    }
    if (!b.pixels) {
        XLOGE(kLogModule, "%s: no memory for a frame of %u bytes", __func__, size);
        return;
    }
    std::memcpy(b.pixels, pixels, size);
    bool wake = false;
    {
        XplLock lock(queueMutex_);
        if (writerOpen_) {
            queue_.push_back(PlrRecordFrame{size, repeat, b.pixels});
            mReceivedFrameCount += repeat;
            wake = queue_.size() >= kWakeDepth;
            b.pixels = nullptr;
        }
    }
    std::free(b.pixels);  // the writer ended during the copy
    if (wake) queueCv_.notify_one();
}

size_t PlrScreenRecord::queuedFrames() {
    XplLock lock(queueMutex_);
    return queue_.size();
}

size_t PlrScreenRecord::freeBuffers() {
    XplLock lock(queueMutex_);
    return freeList_.size();
}

void PlrScreenRecord::writeFfmpegPipeWorker() {
    bool writeFailed = false;
    while (recording_ || uint32_t(mWroteFrameCount) < uint32_t(mReceivedFrameCount)) {
        PlrRecordFrame frame;
        {
            XplLock lock(queueMutex_);
            while (queue_.empty() && !(recording_ && stopDue())) queueCv_.wait_for(lock, kWriterPoll);
            // Under the queue's lock: the intake queues nothing after this.
            if (recording_ && stopDue()) recording_ = false;
            if (!recording_ && uint32_t(mWroteFrameCount) >= uint32_t(mReceivedFrameCount)) break;
            if (queue_.empty()) continue;
            frame = queue_.front();
            queue_.pop_front();
        }
        if (!frame.pixels) continue;
        for (int32_t i = 0; i < frame.repeat && !writeFailed; ++i) {
            const PipeWrite written = writeAll(pipeWrite_, frame.pixels, frame.size);
            if (written != PipeWrite::Written) {
                writeFailed = true;
                if (written == PipeWrite::Stalled) {
                    XLOGE(kLogModule, "[%s] ffmpeg took no input for %d ms, ended", "writeFfmpegPipe",
                          g_stallLimitMs.load());
                    if (child_ > 0) ::kill(child_, SIGKILL);
                } else {
                    XLOGE(kLogModule, "[%s] write to ffmpeg failed: %s", "writeFfmpegPipe", std::strerror(errno));
                }
                break;
            }
            ++mWroteFrameCount;
            XLOGD(kLogModule, "[%s] wrote file, mReceivedFrameCount:%d, mWroteFrameCount:%d", "writeFfmpegPipe",
                  int(mReceivedFrameCount), int(mWroteFrameCount));
        }
        if (writeFailed) {
            // No segment or file follows: the run ends now (nothing more is taken), and its report says
            // so, so that the owner can start a new one.
            std::free(frame.pixels);
            {
                XplLock lock(momentsMutex_);
                encoderLost_ = true;
            }
            endRun();
            XplLock lock(queueMutex_);
            recording_ = false;
            break;
        }
        XplLock lock(queueMutex_);
        if (freeList_.size() < kKeptFreeBuffers ||
            uint32_t(mReceivedFrameCount) - uint32_t(mWroteFrameCount) >= kKeptFreeBuffers)
            freeList_.push_back(PlrRecordBuffer{frame.pixels, int32_t(frame.size)});
        else
            std::free(frame.pixels);
    }
    XLOGI(kLogModule, "[%s] out of writting ffmpeg pipe loop. mReceivedFrameCount:%d, mWroteFrameCount:%d", __func__,
          int(mReceivedFrameCount), int(mWroteFrameCount));
    stopFfmpegPipe();
    {
        XplLock lock(queueMutex_);
        writerOpen_ = false;
        releaseFramesLocked();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    // The watcher's last pass (its thread ends about a second after the stop) comes before the final one.
    watcher_->wait();
    if (!segmentsFolder_.isEmpty()) handleFileChanged(QString());
    failPendingMoments();  // none of their segments was ever written
    emit recordStopped(writeFailed);
    XplLock lock(writerMutex_);
    writerRunning_ = false;
    writerCv_.notify_all();
}

void PlrScreenRecord::stopFfmpegPipe() {
    XLOGI(kLogModule, "[%s] begin", __func__);
    const uint8_t q = 'q';
    if (writeAll(pipeWrite_, &q, 1) == PipeWrite::Written)
        XLOGI(kLogModule, "[%s] Stop command sent.", __func__);
    else
        XLOGI(kLogModule, "[%s] Failed to send stop command.", __func__);
    if (pipeWrite_ >= 0) ::close(pipeWrite_);
    pipeWrite_ = -1;
    // The file is complete only once ffmpeg has ended.
    reapChild(child_, 60000);
    child_ = -1;
    XLOGI(kLogModule, "[%s] end", __func__);
}

QString PlrScreenRecord::selectEncoder() {
    for (const char* e : {"h264_nvenc", "h264_amf", "h264_qsv"}) {
        // Each test runs ffmpeg for up to 2 s: a stopping player, which records nothing more, ends them.
        if (plrGetState() == Stopping) return encoderName();
        if (testHardwareEncoder(QString::fromLatin1(e))) {
            setEncoderName(QString::fromLatin1(e));
            return QString::fromLatin1(e);
        }
    }
    setEncoderName(QStringLiteral("libx264"));
    return QStringLiteral("libx264");
}

// ---- Free functions on the player's recorder ----

// The backend's recorder, made at UI start (LumioBackend::getScreenRecorder).
PlrScreenRecord* plrRecorder() { return g_plr ? g_plr->screenRecord : nullptr; }

bool plrRecordInit(PlrScreenRecordConfig config) {
    PlrScreenRecord* r = plrRecorder();
    return r && r->init(std::move(config));
}

bool plrRecordStart() {
    PlrScreenRecord* r = plrRecorder();
    return r && r->start();
}

void plrRecordStop() {
    if (PlrScreenRecord* r = plrRecorder()) r->stop();
}

int plrRecordAddMoment() {
    PlrScreenRecord* r = plrRecorder();
    return r ? r->addMoment() : -1;
}

bool plrRecordSaveFull(const std::string& path) {
    PlrScreenRecord* r = plrRecorder();
    return r && r->saveFull(path);
}

void plrRecordOpenFolder() {
    PlrScreenRecord* r = plrRecorder();
    if (!r || !g_plr) return;
    const QString folder = r->storeFolder() + "/Tarvix-" + QString::fromStdString(g_plr->instanceName);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// The choice test-encodes a clip with ffmpeg once per hardware encoder, about a
// second of processor time in all: it waits for the main window's first frame so
// as not to slow the start-up down. A recording started meanwhile uses the
// encoder name set then, as it would while the test runs.
void plrRecordSelectEncoderAsync(PlrScreenRecord* recorder) {
    XPL_ASSERT_GUI_THREAD();
    if (!recorder) return;
    auto started = std::make_shared<bool>(false);
    const auto select = [recorder, started] {
        // A player that stops before its first frame has no use for the test (and would wait for it at exit).
        if (std::exchange(*started, true) || plrGetState() == Stopping) return;
        QThreadPool::globalInstance()->start([recorder] { recorder->selectEncoder(); });
    };
    // The UI start-up asks before it makes the main window: look for it once the event loop runs.
    // A window that draws nothing for long (minimised from the start) does not hold the choice back.
    QTimer::singleShot(0, recorder, [recorder, select] {
        QQuickWindow* main = g_plr ? g_plr->mainWindow : nullptr;
        if (main == nullptr || !main->isVisible()) {
            select();
            return;
        }
        QObject::connect(main, &QQuickWindow::frameSwapped, recorder, select, Qt::SingleShotConnection);
        QTimer::singleShot(10000, recorder, select);
    });
}

void plrOnGetPixelsCallback(PlrScreenRecord* recorder, const void* pixels, uint32_t size, int32_t repeat,
                            int32_t receivedTotal) {
    if (recorder) recorder->onPixels(pixels, size, repeat, receivedTotal);
}

void plrRecordUiInit() {
    XPL_ASSERT_GUI_THREAD();
    if (g_plr) plrRecordSetMediaFolders(g_plr->instanceName);
}
