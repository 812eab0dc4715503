// The ffmpeg runs: cut, join, mix, probe, thumbnail, tag rewrite and the encoder test.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <thread>

#include "aud/Aud.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrRecord.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
// Both limits are in milliseconds: 30 seconds for an ordinary run and 10 minutes for a mix. They
// are atomic so that one thread may set them while another starts a run.
std::atomic<int> g_runTimeoutMs{30000};
std::atomic<int> g_mixTimeoutMs{600000};

struct RunResult {
    bool started = false;
    int exitCode = -1;  // -1 also when the child crashed or was killed
    QString out;
    QString err;
};

// Blocks the calling thread until ffmpeg ends or the time is up. The wait for the start has its
// own 30 seconds, outside timeoutMs. QProcess gathers both output channels meanwhile, so they can
// be read once at the end.
RunResult run(const QStringList& args, int timeoutMs) {
    RunResult r;
    QProcess p;
    p.start(QString::fromStdString(PlrScreenRecord::ffmpegProgram()), args, QIODevice::ReadWrite);
    if (!p.waitForStarted(30000)) return r;
    r.started = true;
    p.waitForFinished(timeoutMs);
    // The state is asked rather than the result of the wait, because waitForFinished also returns
    // false for a process that had already ended. After a kill the exit code stays -1, but the
    // text gathered so far is still returned.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    } else if (p.exitStatus() == QProcess::NormalExit) {
        r.exitCode = p.exitCode();
    }
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString toQ(const std::string& s) { return QString::fromStdString(s); }
QByteArray u8(const QString& s) { return s.toUtf8(); }
}  // namespace

void PlrScreenRecord::setRunTimeouts(int runMs, int mixMs) {
    // A run in progress keeps the limit it was started with; a mix reads its limit anew for each
    // attempt.
    g_runTimeoutMs = runMs;
    g_mixTimeoutMs = mixMs;
}

std::string PlrScreenRecord::ffmpegProgram() {
    if (QCoreApplication::instance()) {
        // The application's folder is known only once a QCoreApplication exists. An executable
        // ffmpeg there wins; otherwise the bare name leaves the search to PATH.
        const QString local = QCoreApplication::applicationDirPath() + "/ffmpeg";
        if (::access(local.toLocal8Bit().constData(), X_OK) == 0) return local.toStdString();
    }
    return "ffmpeg";
}

void PlrScreenRecord::ffmpegCropVideo(const QString& input, const QString& output, int startTime) {
    XLOGI(kLogModule, "[%s] inputFilePath:%s, outputFilePath:%s, startTime:%d", __func__, u8(input).constData(),
          u8(output).constData(), startTime);
    createDirectoryIfNotExists(output);
    // With -ss and -to after the input, both are positions in the input: a start of 10 and a
    // momentLength_ of 30 cut from 10 to 40. A negative start is raised to 0 for -ss only, so -5
    // gives 0 to 25. The streams are copied, not encoded again.
    const RunResult r = run({"-y", "-i", input, "-ss", QString::number(std::max(startTime, 0)), "-to",
                             QString::number(startTime + momentLength_), "-c", "copy", output},
                            g_runTimeoutMs);
    // The label in the log follows the channel that held text, not success: ffmpeg normally
    // reports on its error channel even when the cut worked.
    if (r.out.isEmpty())
        XLOGI(kLogModule, "[%s] ffmpegCropVideo Error: %s", __func__, u8(r.err).constData());
    else
        XLOGI(kLogModule, "[%s] ffmpegCropVideo Output: %s", __func__, u8(r.out).constData());
}

void PlrScreenRecord::ffmpegMergeFiles(QStringList files, const QString& output) {
    XLOGI(kLogModule, "[%s] fileList:%s, outputFilePath:%s", __func__, u8(files.join(' ')).constData(),
          u8(output).constData());
    createDirectoryIfNotExists(output);
    const QString list = tempFolder_ + "/concat.txt";
    {
        // The block makes the list complete before ffmpeg reads it: at its end the stream is
        // flushed and then the file is closed.
        QFile f(list);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            XLOGI(kLogModule, "ffmpegMergeFiles Error: Failed to create concat.txt file");
            return;
        }
        QTextStream ts(&f);
        // Only bare names are written, since the concat reader resolves them against the folder of
        // the list. The pieces must therefore lie in tempFolder_, whatever folder their paths in
        // the argument name.
        for (const QString& path : files) ts << "file '" << QFileInfo(path).fileName() << "'\n";
    }
    const QStringList args = {"-y", "-f", "concat", "-i", list, "-c", "copy", output};
    XLOGI(kLogModule, "[%s] arguments:%s", __func__, u8(args.join(' ')).constData());
    const RunResult r = run(args, g_runTimeoutMs);
    if (r.out.isEmpty())
        XLOGI(kLogModule, "ffmpegMergeFiles Error: %s", u8(r.err).constData());
    else
        XLOGI(kLogModule, "ffmpegMergeFiles Output: %s", u8(r.out).constData());
    QFile::remove(list);
}

bool PlrScreenRecord::ffmpegMixVideoAndAudio(const QString& video, const QString& audio, const QString& output) {
    createDirectoryIfNotExists(output);
    if (!QFileInfo::exists(video)) return false;
    // Without an audio file the video alone counts as the result; the tags in metadata_ are not
    // added on this path.
    if (!QFileInfo::exists(audio)) return copyFile(video, output);
    QStringList args = {"-y", "-hwaccel", "auto", "-i", video, "-i", audio, "-c:v", "copy", "-c:a", "aac"};
    for (const auto& [key, value] : metadata_) args << "-metadata" << toQ(key + "=" + value);
    args << "-threads"
         << "0" << output;
    XLOGI(kLogModule, "[%s] mix video and audio start: %s", __func__, u8(output).constData());
    XLOGI(kLogModule, "[%s] mix video and audio arguments:%s", __func__, u8(args.join(' ')).constData());
    RunResult r;
    // Only the message about invalid input data leads to another try, because the recording may
    // still be being completed; any other outcome ends the loop at once. Ten tries add at most one
    // second of pauses to the runs themselves.
    for (int attempt = 0; attempt < 10; ++attempt) {
        r = run(args, g_mixTimeoutMs);
        XLOGI(kLogModule, "[%s] mix video and audio Error: %s", __func__, u8(r.err).constData());
        if (!r.err.contains(QLatin1String("Invalid data found when processing input"))) break;
        XLOGI(kLogModule, "[%s] the input file is not ready. try again. try index:%d.", __func__, attempt);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // ffmpeg reports into the same channel whether it succeeded or not: only its exit and the file tell.
    if (r.exitCode != 0 || QFileInfo(output).size() <= 0) {
        XLOGE(kLogModule, "[%s] mix failed (exit %d), the inputs stay: %s", __func__, r.exitCode,
              u8(r.err.right(300)).constData());
        return false;
    }
    XLOGI(kLogModule, "Video and audio cropped successfully.");
    return true;
}

PlrMetadata PlrScreenRecord::getMetadatas(const std::string& video) {
    PlrMetadata tags;
    // Given an input but no output, ffmpeg prints the file's details on its error channel and
    // exits with an error, so the exit code is not looked at here.
    const RunResult r = run({"-i", toQ(video)}, g_runTimeoutMs);
    bool inSection = false;
    for (const QString& line : r.err.split('\n')) {
        // Exactly two leading spaces mark the tags of the whole file. The deeper indented
        // "Metadata:" of a stream does not match, and the "Duration:" line closes the section
        // before the streams begin.
        if (line.startsWith(QLatin1String("  Metadata:"))) {
            inSection = true;
            continue;
        }
        if (line.startsWith(QLatin1String("  Duration:"))) {
            inSection = false;
            continue;
        }
        if (!inSection) continue;
        const QStringList parts = line.split(QStringLiteral(": "));
        // A line such as "    title   : My clip" gives the tag "title" with the value "My clip". A
        // value that itself holds a colon and a space makes three parts, and that line is left
        // out.
        if (parts.size() == 2) tags[parts[0].trimmed().toStdString()] = parts[1].trimmed().toStdString();
    }
    return tags;
}

void PlrScreenRecord::setMetadatas(const QString& video, const PlrMetadata& metadata) {
    // The copy keeps the video's suffix because ffmpeg chooses the container by it. Automatic
    // removal is off since only the reserved name is wanted; from here on each path must remove or
    // rename the file itself.
    QTemporaryFile tmp(QDir::tempPath() + "/XXXXXXXXXXXX." + QFileInfo(video).suffix());
    tmp.setAutoRemove(false);
    if (!tmp.open()) {
        XLOGE(kLogModule, "[%s] error: no temporary file", __func__);
        return;
    }
    const QString copy = tmp.fileName();
    tmp.close();
    QStringList args = {"-y", "-i", video};
    for (const auto& [key, value] : metadata) args << "-metadata" << toQ(key + "=" + value);
    args << "-c"
         << "copy" << copy;
    XLOGI(kLogModule, "[%s] arguments:%s", __func__, u8(args.join(' ')).constData());
    const RunResult r = run(args, g_runTimeoutMs);
    if (r.exitCode != 0 || QFileInfo(copy).size() <= 0) {
        XLOGI(kLogModule, "[%s] error: %s", __func__, u8(r.err).constData());
        QFile::remove(copy);
        return;
    }
    XLOGI(kLogModule, "[%s] output: %s", __func__, u8(r.out).constData());
    // The temporary copy is private to the user; the video keeps its own permissions.
    QFile::setPermissions(copy, QFileInfo(video).permissions());
    // The video is replaced only by a complete copy beside it (rename keeps it whole).
    if (::rename(QFile::encodeName(copy).constData(), QFile::encodeName(video).constData()) == 0) return;
    // A rename cannot cross file systems, and the temporary folder may be on another one. The copy
    // then goes beside the video first, where a rename can replace it in one step.
    const QString beside = video + ".tagged";
    // QFile::copy refuses to overwrite, so a leftover from an earlier run has to go first.
    QFile::remove(beside);
    if (!QFile::copy(copy, beside) ||
        ::rename(QFile::encodeName(beside).constData(), QFile::encodeName(video).constData()) != 0) {
        XLOGE(kLogModule, "[%s] error: the rewritten copy could not replace %s", __func__, u8(video).constData());
        QFile::remove(beside);
    }
    QFile::remove(copy);
}

int PlrScreenRecord::getVideoDuration(const QString& video) {
    XLOGI(kLogModule, "The video file (%s) is exist: %d.", u8(video).constData(), QFileInfo::exists(video) ? 1 : 0);
    const RunResult r = run({"-i", video}, g_runTimeoutMs);
    QString text = r.out;
    if (text.isEmpty()) {
        text = r.err;
        XLOGI(kLogModule, "getVideoDuration Error: %s", u8(text).constData());
    } else {
        XLOGI(kLogModule, "getVideoDuration Output: %s", u8(text).constData());
    }
    const int at = text.indexOf(QLatin1String("Duration: "));
    if (at < 0) return 0;
    // The 10 skips "Duration: " and the 11 takes the clock text: "00:01:23.45" splits into 0, 1
    // and 23.45 and returns 83, the fraction dropped. An "N/A" does not split into three numbers
    // and gives 0, the same as a missing duration.
    const QStringList parts = text.mid(at + 10, 11).split(':');
    if (parts.size() != 3) return 0;
    bool okH = false, okM = false, okS = false;
    const int h = parts[0].toInt(&okH);
    const int m = parts[1].toInt(&okM);
    const double s = parts[2].toDouble(&okS);
    if (!okH || !okM || !okS) return 0;
    return h * 3600 + m * 60 + int(s);
}

// Takes one frame at one second into the video and stores it beside it: "/a/clip.v2.mp4" gives
// "/a/clip.v2.jpg", as only the last suffix is replaced.
void PlrScreenRecord::getVideoThumbnail(const std::string& video) {
    const QFileInfo info(toQ(video));
    const QString thumb =
        info.suffix().isEmpty() ? info.filePath() + ".jpg" : info.path() + "/" + info.completeBaseName() + ".jpg";
    // -y and -nostdin: an existing picture would otherwise make ffmpeg ask on its input.
    const RunResult r = run(
        {"-y", "-nostdin", "-i", toQ(video), "-ss", "00:00:01", "-vframes", "1", "-q:v", "31", thumb}, g_runTimeoutMs);
    if (r.exitCode != 0)
        XLOGI(kLogModule, "ffmpegGetThumbnail Error: %s", u8(r.err).constData());
    else
        XLOGI(kLogModule, "Thumbnail created successfully!");
}

std::string PlrScreenRecord::getAudioFilename() {
    const std::string name = audGetRecordFileName(g_plr ? g_plr->instanceName : std::string());
    XLOGI(kLogModule, "[%s] file: %s", __func__, name.c_str());
    return name;
}

std::string PlrScreenRecord::getAudioFilePath() {
    return (QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + "/Videos/").toStdString() +
           getAudioFilename();
}

// Encodes ffmpeg's endless test picture and passes the encoder as soon as ffmpeg announces its mp4
// output, without waiting for a finished file. Blocks the caller for about two seconds at most
// once ffmpeg has started, plus the time to stop it.
bool PlrScreenRecord::testHardwareEncoder(const QString& encoder) {
    const QString file =
        QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + "/test_hardware_encoder.mp4";
    if (QFileInfo::exists(file)) QFile::remove(file);
    // ffmpeg makes no folder: without one every encoder would fail its test.
    QDir().mkpath(QFileInfo(file).path());
    QProcess p;
    p.start(QString::fromStdString(ffmpegProgram()), {"-y", "-f", "lavfi", "-i", "testsrc", "-c:v", encoder, file},
            QIODevice::ReadWrite);
    if (!p.waitForStarted(30000)) {
        XLOGI(kLogModule, "Failed to start FFmpeg process.");
        return false;
    }
    bool passed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(2000);
    while (p.state() != QProcess::NotRunning && std::chrono::steady_clock::now() < deadline) {
        p.waitForReadyRead(50);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        if (!out.isEmpty())
            XLOGI(kLogModule, "Hardware encoder (%s) output:%s", u8(encoder).constData(), u8(out).constData());
        if (!err.isEmpty())
            XLOGI(kLogModule, "Hardware encoder (%s) error:%s", u8(encoder).constData(), u8(err).constData());
        if (!passed &&
            (out.contains(QLatin1String("Output #0, mp4")) || err.contains(QLatin1String("Output #0, mp4")))) {
            // The flag keeps the "q", ffmpeg's key for a clean stop, from being sent twice. The
            // loop goes on reading until the process ends or the deadline passes.
            passed = true;
            p.write("q\n");
        }
    }
    // The remaining time is kept from going below 0 because a wait of -1 would never time out. A
    // process that ended inside the loop also makes this wait return false, hence the state test
    // before it is stopped.
    if (!p.waitForFinished(std::max<int>(
            0, int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                       .count())))) {
        if (p.state() != QProcess::NotRunning) {
            XLOGI(kLogModule, "FFmpeg execution timed out(%d ms).", 2000);
            // Stopping goes from a polite request to a kill after half a second. The verdict is
            // untouched: an encoder that passed but was slow to quit still passes.
            p.terminate();
            if (!p.waitForFinished(500)) p.kill();
            p.waitForFinished(1000);
        }
    }
    if (QFileInfo::exists(file)) {
        XLOGI(kLogModule, "[%s] file %s exists, remove it now.", __func__, u8(file).constData());
        const bool removed = QFile::remove(file);
        XLOGI(kLogModule, "[%s] remove file %s result: %d", __func__, u8(file).constData(), removed ? 1 : 0);
    }
    return passed;
}
