// Moments cut from rolling segments, segment retention, the full-recording save
// and the recorder's folder utilities.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <set>

#include "aud/Aud.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"
#include "xpl/Xpl.h"

namespace {
// Turns the rolling segments ffmpeg writes into moment clips, drops the segments no moment needs,
// and finishes a full recording with its sound. A polling thread reports each new segment, and the
// signal runs handleFileChanged on that same thread, which matches the moments marked by addMoment
// to segments and hands the ready ones to handleMomentFile. Once ffmpeg has ended, the writer
// thread runs the same pass with an empty path and then calls failPendingMoments for what is left.
// momentsMutex_ guards moments_ and handledMoments_; passMutex_ guards the per-pass maps and is
// taken first when both are needed.
constexpr int kLogModule = XLOG_MODULE_PLR;

// The result is a temporary, so a constData() pointer taken from it holds only to the end of the
// logging statement.
QByteArray u8(const QString& s) { return s.toUtf8(); }
QByteArray stamp(const QDateTime& t, const char* format) { return t.toString(QLatin1String(format)).toUtf8(); }

// The start a segment or merged file carries in its name ("tv5_seg_" and 14 digits).
QDateTime nameTime(const QString& fileName) {
    // The prefix takes positions 0 to 7, so the digits start at 8. A name without 14 valid digits
    // there gives an invalid time.
    return QDateTime::fromString(fileName.mid(8, 14), QStringLiteral("yyyyMMddhhmmss"));
}
}  // namespace

// The names carry local wall time, which repeats an hour when the clocks go back:
// of the instants that show the stamp, the segment began at the last one before it was last written.
QDateTime plrSegmentStart(const QFileInfo& file) {
    const QDateTime named = nameTime(file.fileName());
    if (!named.isValid()) return named;
    // The wall time is read as if it were UTC, so that the offsets in force around it can be tried
    // one by one.
    const QDateTime wall(named.date(), named.time(), Qt::UTC);
    QList<QDateTime> candidates;
    // Three hours either side lands before and after a clock change. For 02:30 on a night that
    // goes from +2 to +1, the probes give +2 and +1, hence 00:30 and 01:30 UTC. On an ordinary day
    // both give the same instant, and the duplicate is dropped.
    for (int hours : {-3, 3}) {
        const int offset = wall.addSecs(hours * 3600).toLocalTime().offsetFromUtc();
        const QDateTime c = wall.addSecs(-offset).toLocalTime();
        // Only an instant that shows the stamp again in local time counts; a time inside a skipped
        // hour therefore yields no candidate and the name's own reading is returned.
        if (c.date() == named.date() && c.time() == named.time() && !candidates.contains(c)) candidates.append(c);
    }
    if (candidates.size() < 2) return named;
    const QDateTime written = file.lastModified();
    QDateTime best;
    // With candidates 00:30 and 01:30 UTC, a file last written at 00:31 began at 00:30, and one
    // written at 01:31 began at 01:30. The 60 seconds allow for a write time slightly behind the
    // stamp.
    for (const QDateTime& c : candidates)
        if (c <= written.addSecs(60) && (!best.isValid() || c > best)) best = c;
    // If both candidates lie after the write time, the earlier one is taken, as the -3 probe comes
    // first.
    return best.isValid() ? best : candidates.first();
}

// Polls about once a second and emits only for paths not seen in the previous listing. A vanished
// file changes the list but emits nothing, and the first round reports every file already there.
void FileWatcher::run() {
    XLOGI(kLogModule, "[%s] file directory:%s", "FileWatcher::run", u8(folder).constData());
    QDir dir(folder);
    dir.setNameFilters({nameFilter});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name);
    QFileInfoList previous;
    while (!stopFlag) {
        dir.refresh();
        const QFileInfoList list = dir.entryInfoList();
        bool differs = list.size() != previous.size();
        // QFileInfo compares the file's location, not its size or time, so a segment that merely
        // grows does not count as a change.
        for (int i = 0; !differs && i < list.size(); ++i) differs = list[i] != previous[i];
        if (differs) {
            XLOGI(kLogModule, "[%s] fileList != oldFileList, fileList's size:%d", "FileWatcher::run", int(list.size()));
            for (const QFileInfo& info : list) {
                XLOGI(kLogModule, "[%s] fileInfo:%s", "FileWatcher::run", u8(info.fileName()).constData());
                // The recorder connects this signal directly: the whole pass, ffmpeg included,
                // runs inside the emit, and polling resumes only afterwards.
                if (!previous.contains(info)) emit fileChanged(info.absoluteFilePath());
            }
            previous = list;
        }
        // The second is slept in tenths so that a set stopFlag is noticed within about 100 ms.
        for (int i = 0; i < 10 && !stopFlag; ++i) QThread::msleep(100);
    }
}

// A moment's id is its distance from the recording's start in milliseconds: 12.5 s in gives 12500.
// A clock set back gives 0 instead of a negative id. The same time always maps to the same id
// within a run, which ties momentCompleted to momentTriggered.
int32_t PlrScreenRecord::momentId(const QDateTime& time) const {
    return int32_t(std::clamp<qint64>(recordingStartTime().msecsTo(time), 0, INT32_MAX));
}

int PlrScreenRecord::addMoment() {
    if (state_ != PlrRecordRecording) {
        XLOGE(kLogModule, "[%s] add moment fail because record is not running.", __func__);
        return -1;
    }
    const QDateTime t = QDateTime::currentDateTime();
    {
        // The check and the append share one lock with the writer's setting of encoderLost_: a
        // moment is either refused here or already in the list when failPendingMoments walks it.
        XplLock lock(momentsMutex_);
        // ffmpeg has gone: no segment will ever hold the moment.
        if (encoderLost_) {
            XLOGE(kLogModule, "[%s] add moment fail because the encoder has ended.", __func__);
            return -1;
        }
        moments_.append(t);
    }
    XLOGI(kLogModule, "[%s] new moment:%s", __func__, stamp(t, "yyyyMMddhhmmss").constData());
    if (recording_) {
        // handleMomentFile rebuilds this path from the moment's time, so folder and format must
        // stay the same in both places.
        const QString wav = tempFolder_ + "/" + t.toString(QStringLiteral("yyyy-MM-dd-hhmmss")) + ".wav";
        createDirectoryIfNotExists(wav);
        audPlaybackSaveRecordBuffer(wav.toStdString());
    }
    const int id = momentId(t);
    emit momentTriggered(id);
    return id;
}

// Decides for every segment whether it stays, builds the moments whose segments are complete, then
// deletes what they used. An empty filePath means the final pass; any other value is only logged,
// since the folder is listed afresh.
void PlrScreenRecord::handleFileChanged(const QString& filePath) {
    // Keeps the watcher's pass and the writer's final pass apart, as both rebuild the maps and
    // delete files. It is held through the ffmpeg work and the momentCompleted signal, so a
    // directly connected slot must not start another pass.
    XplLock passLock(passMutex_);
    XLOGI(kLogModule, "[%s] filePath:%s", __func__, u8(filePath).constData());
    // The moments as marked so far: a moment marked during the pass waits for the next one.
    QList<QDateTime> moments, handledMoments;
    {
        XplLock lock(momentsMutex_);
        moments = moments_;
        handledMoments = handledMoments_;
    }
    QDir dir(segmentsFolder_);
    // An empty path would make QDir stand for the current directory, hence the separate test.
    if (segmentsFolder_.isEmpty() || !dir.exists()) return;
    const bool finalPass = filePath.isEmpty();
    QFileInfoList files = dir.entryInfoList({QStringLiteral("*.mp4")}, QDir::Files);
    segmentStarts_.clear();
    // Worked out once per pass, so that sorting, matching and the cut in handleMomentFile all use
    // the same start. Sorting by name would mix up segments from a repeated hour.
    for (const QFileInfo& f : files) segmentStarts_[f.fileName()] = plrSegmentStart(f);
    std::stable_sort(files.begin(), files.end(),
                     [this](const QFileInfo& a, const QFileInfo& b) XPL_REQUIRES(passMutex_) {
                         return segmentStarts_.value(a.fileName()) < segmentStarts_.value(b.fileName());
                     });
    const int n = int(files.size());
    // init() sets keepCount_ to (momentLength_ - 1) / segmentLength_ + 2. Moments of 15 s over 10
    // s segments give 3; with 5 files, indexes 2 to 4 stay for a moment that may be marked next.
    const int firstNewest = std::max(0, n - keepCount_);
    mMomentOriginFiles.clear();
    QStringList newest;
    QStringList deletion;
    QDateTime latestStart;
    for (const QFileInfo& f : files) latestStart = std::max(latestStart, segmentStarts_.value(f.fileName()));
    for (int k = 0; k < n; ++k) {
        const QFileInfo& file = files[k];
        const QDateTime s = segmentStarts_.value(file.fileName());
        // The nominal end, taken from the configured length and not from the file.
        const QDateTime e = s.addSecs(segmentLength_);
        bool retain = false;
        // Numbers the pending moments for the log lines only.
        int i = 0;
        // Index 0 holds the recording's start time, put there by start(), and is not a moment.
        for (int m = 1; m < moments.size(); ++m) {
            const QDateTime t = moments[m];
            if (t == moments[0] || handledMoments.contains(t)) continue;
            const QDateTime t0 = t.addSecs(-momentLength_);
            const QByteArray name = u8(file.fileName());
            // Example for the three tests: a 15 s moment ending at 12:00:32 starts at :17. With 10
            // s segments, the one from :10 holds the start, the one from :20 lies wholly inside,
            // and the one from :30 holds the end.
            if (s <= t0 && t0 <= e) {
                // Assigns rather than appends: if the moment starts exactly on a boundary, the
                // later segment replaces the earlier one, which only touches it.
                mMomentOriginFiles[t] = QStringList{file.absoluteFilePath()};
                retain = true;
                XLOGI(kLogModule, "[%s] keep the file %s, because it contains the %d moment's start timestamp: %s",
                      __func__, name.constData(), i, stamp(t0, "yyyyMMdd hhmmss").constData());
            }
            if (t0 <= s && t >= e) {
                mMomentOriginFiles[t].append(file.absoluteFilePath());
                retain = true;
                XLOGI(kLogModule, "[%s] keep the file %s, because it's in the %d moment's timestamp segment: %s-%s",
                      __func__, name.constData(), i, stamp(t0, "yyyyMMdd hhmmss").constData(),
                      stamp(t, "yyyyMMdd hhmmss").constData());
            }
            if (s <= t && t <= e) {
                mMomentOriginFiles[t].append(file.absoluteFilePath());
                retain = true;
                XLOGI(kLogModule, "[%s] keep the file %s, because it contains the %d moment's end timestamp: %s",
                      __func__, name.constData(), i, stamp(t, "yyyyMMdd hhmmss").constData());
            }
            ++i;
        }
        if (k >= firstNewest) {
            XLOGI(kLogModule, "[%s] keep the file %s, because it's in the last %d files.", __func__,
                  u8(file.fileName()).constData(), keepCount_);
            newest.append(file.absoluteFilePath());
            retain = true;
        }
        // Neither a pending moment nor the newest group needs it, so it goes at once; this keeps
        // the folder from growing during a long recording.
        if (!retain) QFile::remove(file.absoluteFilePath());
    }
    XLOGI(kLogModule, "Printing mMomentOriginFiles:");
    // A moment is built once a segment starting after it exists (the one it ends in is then complete),
    // or in the final pass; until then its files stay.
    std::set<QString> stillNeeded;
    for (auto it = mMomentOriginFiles.begin(); it != mMomentOriginFiles.end(); ++it) {
        const QDateTime t = it.key();
        QStringList list = it.value();
        // The bounds are inclusive, so one segment can pass two tests and be listed twice; merging
        // it twice would repeat its pictures.
        list.removeDuplicates();
        // For a moment at 12:00:32, the segment from :30 is still being written; the moment is
        // built when the one from :40 appears.
        if (!finalPass && !(latestStart > t)) {
            for (const QString& p : list) stillNeeded.insert(p);
            continue;
        }
        {
            // Claimed before it is built: a moment ended as unsaved meanwhile is not built as well.
            XplLock lock(momentsMutex_);
            if (handledMoments_.contains(t)) continue;
            handledMoments_.append(t);
        }
        QStringList copies;
        for (int j = 0; j < list.size(); ++j) {
            const QString& path = list[j];
            XLOGI(kLogModule, "[%s] Moment: %s, %d File:%s", __func__, stamp(t, "yyyyMMddhhmmss").constData(), j,
                  u8(path).constData());
            // ffmpeg works on copies because handleMomentFile deletes its inputs, while the
            // segment itself may also belong to another moment.
            const QString copy = tempFolder_ + "/" + QFileInfo(path).fileName();
            createDirectoryIfNotExists(copy);
            if (!QFileInfo::exists(copy)) copyFileWithCreateDirectory(path, copy);
            copies.append(copy);
            if (newest.contains(path))
                XLOGI(kLogModule, "[%s] File:%s is in the last two segments, keep it.", __func__, u8(path).constData());
            else
                deletion.append(path);
        }
        handleMomentFile(t, copies);
    }
    if (finalPass) {
        XLOGI(kLogModule, "[%s] filePath:%s length()=0", __func__, u8(filePath).constData());
        // ffmpeg has ended and no moment can follow, so every remaining segment goes, the newest
        // included. stillNeeded is empty here, since the final pass postpones nothing.
        deletion.clear();
        for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.mp4")}, QDir::Files))
            deletion.append(f.absoluteFilePath());
    }
    for (const QString& path : deletion) {
        // A segment shared by a moment just built and one still waiting must survive until the
        // second is built.
        if (stillNeeded.count(path)) continue;
        XLOGI(kLogModule, "[%s] delete segment file: %s", __func__, u8(path).constData());
        QFile::remove(path);
    }
}

// Takes the moments no pass has claimed, marks them as handled under the lock, and emits after
// releasing it, so that a slot may call back into the recorder without a deadlock.
void PlrScreenRecord::failPendingMoments() {
    QList<QDateTime> failed;
    {
        XplLock lock(momentsMutex_);
        for (int m = 1; m < moments_.size(); ++m) {
            const QDateTime t = moments_[m];
            if (t == moments_[0] || handledMoments_.contains(t)) continue;
            handledMoments_.append(t);
            failed.append(t);
        }
    }
    // Reported as a moment without a file, so that its owner frees the button.
    for (const QDateTime& t : failed) {
        XLOGE(kLogModule, "[%s] moment %s has no segment and is not saved", __func__,
              stamp(t, "yyyyMMddhhmmss").constData());
        emit momentCompleted(momentId(t), std::string());
    }
}

// Merges the copies if there are several, cuts the moment's span without sound, then adds the
// sound saved by addMoment. Runs under passMutex_, as it reads segmentStarts_. The copies must be
// in time order, because the cut is counted from the first.
void PlrScreenRecord::handleMomentFile(const QDateTime& moment, const QStringList& copies) {
    if (copies.isEmpty()) return;
    QString source = copies.first();
    if (copies.size() > 1) {
        // Appending to the first name keeps the 14 digits at position 8, where nameTime looks for
        // them.
        source = copies.first() + ".mp4";
        ffmpegMergeFiles(copies, source);
        if (QFileInfo::exists(source))
            XLOGI(kLogModule, "[%s] targetFile %s exists.", __func__, u8(source).constData());
        else
            XLOGI(kLogModule, "[%s] mergedFilePath %s does not exist.", __func__, u8(source).constData());
        for (const QString& c : copies) {
            XLOGI(kLogModule, "[%s] delete temp file %s.", __func__, u8(c).constData());
            QFile::remove(c);
        }
    }
    const QString m = moment.toString(QStringLiteral("yyyy-MM-dd-hhmmss"));
    const QString clip = momentsFolder_ + "/" + m + ".mp4";
    const QString noAudio = tempFolder_ + "/no-audio-" + m + ".mp4";
    const QString nameStamp = QFileInfo(source).fileName().mid(8, 14);
    // A merged file's name begins with its first segment's.
    const QDateTime f =
        segmentStarts_.value(QFileInfo(copies.first()).fileName(), nameTime(QFileInfo(source).fileName()));
    const QDateTime t0 = moment.addSecs(-momentLength_);
    // Whole seconds from the start of the source to the start of the moment: a first segment from
    // :10 and a moment from :17 give 7. It is negative when the moment was marked sooner after the
    // start than its length: 5 s in with a length of 15 gives -10.
    const int offset = int(f.secsTo(t0));
    XLOGI(kLogModule,
          "[%s] file time:%s, file name time:%s, moment start time:%s, moment end time:%s, target start time:%d",
          __func__, stamp(f, "yyyyMMddhhmmss").constData(), u8(nameStamp).constData(),
          stamp(t0, "yyyyMMddhhmmss").constData(), stamp(moment, "yyyyMMddhhmmss").constData(), offset);
    ffmpegCropVideo(source, noAudio, offset);
    const QString wav = tempFolder_ + "/" + m + ".wav";
    if (ffmpegMixVideoAndAudio(noAudio, wav, clip)) {
        QFile::remove(noAudio);
        QFile::remove(wav);
    } else if (QFileInfo::exists(noAudio) && !QFileInfo::exists(clip)) {
        // The clip without sound is kept as the moment rather than lost.
        QFile::rename(noAudio, clip);
    }
    // With a single segment this is its copy; with several it is the merged file, the copies being
    // gone already.
    QFile::remove(source);
    getVideoThumbnail(clip.toStdString());
    emit momentCompleted(momentId(moment), clip.toStdString());
}

// Joins the picture file and the sound into one file at path, or under a name made from the start
// time if path is empty. Call it after recordStopped, when ffmpeg has finished the file, and
// before the next start(), which empties the temp folder. False can still come with
// recordCompleted: the recording was then kept without sound.
bool PlrScreenRecord::saveFull(const std::string& path) {
    // Set before the state is checked, so that init() and start() refuse through busy() while the
    // files are in use; Done clears it on every way out.
    setSaving(true);
    struct Done {
        PlrScreenRecord* self;
        ~Done() { self->setSaving(false); }
    } done{this};
    // A recorder that has been initialised but not started is refused too, as only Idle passes.
    if (state_ != PlrRecordIdle) {
        XLOGE(kLogModule, "[%s] save fail because record is running.", __func__);
        return false;
    }
    const QString q = path.empty() ? recordingsFolder_ + "/Recording-" +
                                         recordingStartTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + ".mp4"
                                   : QString::fromStdString(path);
    // ffmpeg writes this file only when momentLength_ is below 1; otherwise its output is
    // segments.
    const QString video = tempFolder_ + "/tv5_video.mp4";
    const QString audio = QString::fromStdString(getAudioFilePath());
    const bool mixed = ffmpegMixVideoAndAudio(video, audio, q);
    if (mixed) {
        QFile::remove(video);
        QFile::remove(audio);
    } else if (QFileInfo::exists(video) && !QFileInfo::exists(q)) {
        // The recording without sound goes to the recordings folder; the audio copy stays.
        createDirectoryIfNotExists(q);
        // If the move fails, the original is removed only after a copy has succeeded.
        if (!QFile::rename(video, q) && QFile::copy(video, q)) QFile::remove(video);
    }
    if (!QFileInfo::exists(q)) return false;
    getVideoThumbnail(q.toStdString());
    emit recordCompleted(q.toStdString());
    return mixed;
}

// ---- Folder and file utilities ----

bool PlrScreenRecord::ensureDirectoryExists(const QString& folder) {
    if (QDir(folder).exists()) return true;
    if (QDir().mkpath(folder)) {
        XLOGI(kLogModule, "[%s] dir:%s created.", __func__, u8(folder).constData());
        return true;
    }
    XLOGI(kLogModule, "[%s] create dir:%s failed.", __func__, u8(folder).constData());
    return false;
}

// Takes the path of a file, not of a folder, and makes the folder that is to hold it. The result
// tells whether that folder exists now, whatever mkpath returned.
bool PlrScreenRecord::createDirectoryIfNotExists(const QString& filePath) {
    const QString folder = QFileInfo(filePath).absolutePath();
    if (QDir(folder).exists()) return true;
    XLOGI(kLogModule, "[%s] dir:%s does not exist", __func__, u8(folder).constData());
    QDir().mkpath(folder);
    return QDir(folder).exists();
}

// Removes the files directly inside and leaves subfolders alone. A file that cannot be removed is
// logged and the rest still go.
void PlrScreenRecord::clearDirectory(const QString& folder) {
    QDir dir(folder);
    // Without the test for an empty name, QDir would list the current directory and its files
    // would be deleted.
    if (folder.isEmpty() || !dir.exists()) {
        XLOGI(kLogModule, "[%s] Directory does not exist:%s", __func__, u8(folder).constData());
        return;
    }
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (QFile::remove(f.absoluteFilePath()))
            XLOGI(kLogModule, "[%s] Removed file:%s", __func__, u8(f.absoluteFilePath()).constData());
        else
            XLOGI(kLogModule, "[%s] Failed to remove file:%s", __func__, u8(f.absoluteFilePath()).constData());
    }
}

// QFile::copy never overwrites, so an existing target counts as a failure; the target's folder
// must exist already.
bool PlrScreenRecord::copyFile(const QString& source, const QString& target) {
    if (QFile::copy(source, target)) {
        XLOGI(kLogModule, "File copied:%s", u8(target).constData());
        return true;
    }
    XLOGI(kLogModule, "Failed to copy file:%s", u8(source).constData());
    return false;
}

// Like copyFile, but makes the target's folder first. An existing target still fails, which is why
// the pass checks for one beforehand.
bool PlrScreenRecord::copyFileWithCreateDirectory(const QString& sourceFilePath, const QString& targetFilePath) {
    XLOGI(kLogModule, "[%s] sourceFilePath:%s, targetFilePath:%s", __func__, u8(sourceFilePath).constData(),
          u8(targetFilePath).constData());
    const QString folder = QFileInfo(targetFilePath).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        XLOGI(kLogModule, "[%s] Failed to create target directory:%s", __func__, u8(folder).constData());
        return false;
    }
    if (!QFile::copy(sourceFilePath, targetFilePath)) {
        XLOGI(kLogModule, "[%s] Failed to copy file", __func__);
        return false;
    }
    return true;
}

// init() copies these folders into the recorder, so this has to run before it; a later change
// takes effect only at the next init().
void plrRecordSetMediaFolders(const std::string& instanceName) {
    PlrMediaGlobal& media = plrMediaGlobal();
    const QString recordings = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + "/Tarvix-" +
                               QString::fromStdString(instanceName);
    media.recordingsFolder = recordings.toStdString();
    media.momentsFolder = (recordings + "/Moments").toStdString();
}

PlrMediaGlobal& plrMediaGlobal() {
    // Built on first use, so it is ready whichever caller comes first, and all of them share this
    // one object.
    static PlrMediaGlobal media;
    return media;
}
