// The screen recorder: frames read back from the renderer are piped as raw RGBA
// into an ffmpeg child, which writes rolling segments (moments) or one file (a
// full recording); moments and full recordings are then cut, joined and mixed
// with the guest audio by further ffmpeg runs. One recorder per process, owned
// by the cloud-gaming backend (LumioBackend::getScreenRecorder).
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <sys/types.h>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "xpl/XheldMutex.h"

struct PlrVideoPreset {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitrate = 0;  // kbit/s
    int32_t frameRate = 0;
};

struct PlrScreenRecordConfig {
    std::string storeFolder;     // replaces the store folder when not empty
    int32_t momentLength = 30;   // seconds; 0 records one full file
    int32_t segmentLength = 10;  // seconds, at least 1
    PlrVideoPreset videoPreset;  // used when presetIndex is -1
    int32_t presetIndex = -1;    // a built-in preset replaces videoPreset
    std::unordered_map<std::string, std::string> metadata;
    int32_t largestNativeSide = 1600;
};

enum PlrRecordState : int32_t { PlrRecordIdle = 0, PlrRecordInitialised = 1, PlrRecordRecording = 2 };

struct PlrRecordFrame {
    uint32_t size = 0;
    int32_t repeat = 0;
    uint8_t* pixels = nullptr;  // null in the frame that wakes the writer at the end
};

struct PlrRecordBuffer {
    uint8_t* pixels = nullptr;
    int32_t capacity = 0;
};

// Polls a folder once a second and signals every new file matching the filter.
class FileWatcher : public QThread {
    Q_OBJECT
public:
    explicit FileWatcher(QObject* parent = nullptr) : QThread(parent) {}
    QString folder;
    QString nameFilter;
    std::atomic<bool> stopFlag{false};
signals:
    void fileChanged(const QString& filePath);

protected:
    void run() override;
};

// Turns the renderer's frames (any pace) into repeat counts on a 30 Hz clock:
// the running total is the number of 1/30 s ticks since the first frame.
class PlrFrameClock {
public:
    void reset() { started_ = false; }
    // Gives the repeat count of a frame arriving at `nowNs` and updates the total.
    int32_t next(int64_t nowNs, int32_t* total);

private:
    bool started_ = false;
    int64_t startNs_ = 0;
    int32_t total_ = 0;
};

using PlrMetadata = std::unordered_map<std::string, std::string>;

class PlrScreenRecord : public QObject {
    Q_OBJECT
public:
    PlrScreenRecord();
    ~PlrScreenRecord() override;

    bool init(PlrScreenRecordConfig config);
    bool start();
    void stop();
    int addMoment();
    bool saveFull(const std::string& path);
    QString selectEncoder();
    bool testHardwareEncoder(const QString& encoder);

    void setAppInfo(const std::string& package, const std::string& name);
    std::pair<std::string, std::string> getAppInfo() const;
    // Recording and not stopped: false from the stop on, while the writer still takes the grace's frames.
    bool getIsRecording() const { return recording_ && stopDueNs_ == 0; }
    int32_t state() const { return state_; }
    QString encoderName() const;
    void setEncoderName(const QString& name);
    QString storeFolder() const { return storeFolder_; }
    pid_t childPid() const { return child_; }

    // A picture from the renderer (any pace): its repeat count comes from the 30 Hz clock.
    void onRenderedFrame(const void* pixels, int length, int width, int height);
    // The frame intake, on the renderer's thread.
    void onPixels(const void* pixels, uint32_t size, int32_t repeat, int32_t receivedTotal);

    // ffmpeg operations (each run waits for its child).
    void ffmpegCropVideo(const QString& input, const QString& output, int startTime);
    void ffmpegMergeFiles(QStringList files, const QString& output);
    bool ffmpegMixVideoAndAudio(const QString& video, const QString& audio, const QString& output);
    PlrMetadata getMetadatas(const std::string& video);
    void setMetadatas(const QString& video, const PlrMetadata& metadata);
    int getVideoDuration(const QString& video);
    void getVideoThumbnail(const std::string& video);
    static std::string getAudioFilename();
    static std::string getAudioFilePath();

    // Folder and file utilities.
    bool ensureDirectoryExists(const QString& folder);
    bool createDirectoryIfNotExists(const QString& filePath);
    void clearDirectory(const QString& folder);
    static bool copyFile(const QString& source, const QString& target);
    static bool copyFileWithCreateDirectory(const QString& sourceFilePath, const QString& targetFilePath);

    // The recording child's arguments after the program, for a record size.
    std::vector<std::string> recordArguments(int width, int height, const std::string& output) const;
    // ffmpeg keeps only the last -vf, so the pixel format and the turn go into one chain unless told otherwise.
    void setSingleFilterChain(bool single) { singleFilterChain_ = single; }
    // The recording start (element 0) and the marked moments, as start() and addMoment() leave them.
    void setMomentList(const QList<QDateTime>& list) {
        XplLock lock(momentsMutex_);
        moments_ = list;
        handledMoments_.clear();
        startTime_ = list.value(0);
    }
    // The moment id of a time: milliseconds since the recording started.
    int32_t momentId(const QDateTime& time) const;

    QString recordingsFolder() const { return recordingsFolder_; }
    QString segmentsFolder() const { return segmentsFolder_; }
    QString tempFolder() const { return tempFolder_; }
    QString momentsFolder() const { return momentsFolder_; }
    QDateTime recordingStartTime() const {
        XplLock lock(momentsMutex_);
        return startTime_;
    }
    int32_t keepCount() const { return keepCount_; }
    size_t queuedFrames();
    int32_t wroteFrames() const { return mWroteFrameCount; }
    int32_t receivedFrames() const { return mReceivedFrameCount; }
    // Pixel blocks the intake had to allocate (none once the free list is warm).
    uint64_t allocations() const { return allocations_; }
    size_t freeBuffers();
    // Waits (bounded) until the writer of the last recording has ended.
    bool waitWriterDone(int timeoutMs);
    // Whether the last recording's writer (with its final pass) or its save still runs: init and start refuse.
    bool busy();
    // Waits (bounded) until neither runs; never on the GUI thread.
    bool waitIdle(int timeoutMs);
    // Marks a save as under way before its pool thread gets to saveFull, which clears it.
    void holdForSave() { setSaving(true); }

    // The program every run starts: the application folder's ffmpeg, else the one on PATH.
    static std::string ffmpegProgram();
    // Starts the writer loop on a pipe the caller made (tests of the intake and the writer).
    void startWriterOnFd(int fd);
    // Wakes the writer now rather than at its next look (benchmarks of its work, not of its pace).
    void wakeWriter();
    // The pixel blocks' allocator (tests of a failed allocation); null restores malloc.
    void setFrameAllocator(void* (*allocate)(size_t)) { allocate_ = allocate ? allocate : &PlrScreenRecord::heap; }
    // How long each ffmpeg run may take (a mix attempt has its own limit).
    static void setRunTimeouts(int runMs, int mixMs);
    // How long the recording's ffmpeg may take no input before it is killed and the run fails.
    static void setEncoderStallLimit(int ms);

public slots:
    void handleFileChanged(const QString& filePath);

signals:
    void momentTriggered(int momentId);
    void momentCompleted(int momentId, std::string path);
    // `failed`: the encoder ended or stopped taking input before the run's end (the run ended then).
    void recordStopped(bool failed);
    void recordCompleted(std::string path);

private:
    void handleMomentFile(const QDateTime& moment, const QStringList& copies) XPL_REQUIRES(passMutex_);
    // Ends every pending moment as not saved.
    void failPendingMoments();
    // Leaves state Recording (the stop, or the writer when the encoder is gone); false when already left.
    bool endRun();
    bool startFfmpegPipe(int width, int height);
    void stopFfmpegPipe();
    void startWriter();
    void writeFfmpegPipeWorker();
    void intake(const void* pixels, uint32_t size, int64_t clockNs, int32_t repeat, int32_t receivedTotal);
    void releaseFramesLocked() XPL_REQUIRES(queueMutex_);
    // Whether the stop's grace for late frames has run out.
    bool stopDue() const;
    void setReadback(bool on, int width, int height);
    static void* heap(size_t size) { return std::malloc(size); }
    void setSaving(bool on);

    QString storeFolder_;
    int32_t momentLength_ = 30;
    PlrVideoPreset preset_;
    QMap<int32_t, PlrVideoPreset> presets_;
    mutable XplMutex encoderMutex_;
    QString encoder_ XPL_GUARDED_BY(encoderMutex_);
    QDateTime startTime_ XPL_GUARDED_BY(momentsMutex_);
    std::atomic<int32_t> state_{PlrRecordIdle};
    QList<QDateTime> moments_ XPL_GUARDED_BY(momentsMutex_);
    QList<QDateTime> handledMoments_ XPL_GUARDED_BY(momentsMutex_);
    FileWatcher* watcher_ = nullptr;
    QMap<QDateTime, QStringList> mMomentOriginFiles XPL_GUARDED_BY(passMutex_);
    int pipeWrite_ = -1;
    std::atomic<pid_t> child_{-1};  // the writer reaps it while the owner may look
    QString recordingsFolder_, segmentsFolder_, tempFolder_, momentsFolder_;
    std::atomic<bool> recording_{false};
    // When the writer clears the recording flag (steady-clock ns), set by stop(); 0 while recording.
    std::atomic<int64_t> stopDueNs_{0};
    int32_t segmentLength_ = 10;
    int32_t keepCount_ = 4;
    PlrMetadata metadata_;
    // The queue, the free buffers, the frame clock and whether the writer still takes frames.
    XplMutex queueMutex_;
    std::deque<PlrRecordFrame> queue_ XPL_GUARDED_BY(queueMutex_);
    std::condition_variable_any queueCv_;
    std::vector<PlrRecordBuffer> freeList_ XPL_GUARDED_BY(queueMutex_);
    bool writerOpen_ XPL_GUARDED_BY(queueMutex_) = false;
    std::atomic<int32_t> mReceivedFrameCount{0};
    std::atomic<int32_t> mWroteFrameCount{0};
    mutable XplMutex appMutex_;
    std::string appPackage_ XPL_GUARDED_BY(appMutex_), appName_ XPL_GUARDED_BY(appMutex_);
    int32_t largestNativeSide_ = 1600;
    bool singleFilterChain_ = true;
    // Passes never overlap: the watcher's (its own thread) and the final one (writer).
    XplMutex passMutex_;
    // The moment lists and whether the writes into ffmpeg failed: held briefly, never across a pass,
    // so that marking a moment never waits for ffmpeg.
    mutable XplMutex momentsMutex_;
    bool encoderLost_ XPL_GUARDED_BY(momentsMutex_) = false;
    XplMutex writerMutex_;
    std::condition_variable_any writerCv_;
    bool writerRunning_ XPL_GUARDED_BY(writerMutex_) = false;
    QMap<QString, QDateTime> segmentStarts_ XPL_GUARDED_BY(passMutex_);  // of the current pass, by file name
    int readbackWidth_ = 0, readbackHeight_ = 0;
    PlrFrameClock frameClock_ XPL_GUARDED_BY(queueMutex_);
    std::atomic<bool> sizeMismatchLogged_{false};
    bool saving_ XPL_GUARDED_BY(writerMutex_) = false;
    std::atomic<uint64_t> allocations_{0};  // saveFull reads the Temp folder that start empties
    std::atomic<void* (*)(size_t)> allocate_{&PlrScreenRecord::heap};
};

// Each on the player's recorder (created on the GUI thread by its owner).
PlrScreenRecord* plrRecorder();
bool plrRecordInit(PlrScreenRecordConfig config);
bool plrRecordStart();
void plrRecordStop();
int plrRecordAddMoment();
bool plrRecordSaveFull(const std::string& path);
void plrRecordOpenFolder();
void plrRecordSelectEncoderAsync(PlrScreenRecord* recorder);
void plrOnGetPixelsCallback(PlrScreenRecord* recorder, const void* pixels, uint32_t size, int32_t repeat,
                            int32_t receivedTotal);

class QFileInfo;
// A segment's start from its name, its repeated wall-clock hour told apart by its write time.
QDateTime plrSegmentStart(const QFileInfo& file);

// Sets the gallery's folders for the instance (Movies/Tarvix-<instance>, its Moments).
void plrRecordSetMediaFolders(const std::string& instanceName);
// At UI start, before the main QML loads: the gallery's folders (the backend and its recorder come after).
void plrRecordUiInit();
