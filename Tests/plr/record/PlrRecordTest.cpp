// The screen recorder: the ffmpeg argument list, the intake and the writer on a
// pipe, segment retention and moments over made-up segment names (a fake ffmpeg
// that logs its runs), the fake's failures, and short real ffmpeg recordings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>
#include <vector>

#include "AudWaveRecord.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "aud/Aud.h"
#include "aud/AudInt.h"
#include "cam/CamHost.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"
#include "xpl/Xpl.h"

// The camera device's host (cam/CamHost.h), which the program brings: the recorder's libraries reach
// the window and with it the camera, but no guest-call handlers.
int plrGetOrientation() { return 0; }

namespace {

// Under ThreadSanitizer a QProcess start fails the sanitizer's own check in
// its clone interceptor (Qt starts children through clone): the ffmpeg runs
// are tested in the other builds.
#if defined(__SANITIZE_THREAD__)
#define TVX_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
// GCC announces the sanitizer with a macro, Clang through __has_feature. The query sits in a
// nested #if because a preprocessor without __has_feature could not parse the call on the line
// that tests for it.
#define TVX_UNDER_TSAN 1
#endif
#endif
#ifdef TVX_UNDER_TSAN
// GTEST_SKIP returns from the function it stands in, so this belongs in the test body itself,
// before the first child is started. From a helper it would leave only the helper.
#define SKIP_QPROCESS_UNDER_TSAN() GTEST_SKIP() << "QProcess cannot start a child under ThreadSanitizer"
#else
#define SKIP_QPROCESS_UNDER_TSAN() (void)0
#endif

// PATH as it was before the fake came in. useFake builds from this copy each time, so repeated
// calls do not pile up prefixes.
std::string g_realPath;
std::string g_fakeDir;

// Each run logs its arguments on one line, followed by the content of a .txt given after -i, which
// is how the tests see the list of joined segments. An output named .mp4 or .jpg is created as a
// small file. "deaf" uses exec so that the sleeping process keeps the pid the recorder started,
// and a kill of that pid reaches it; "hang" sleeps in a child of the shell.
const char* kFakeFfmpeg = R"(#!/bin/sh
echo "$*" >> "$FAKE_FFMPEG_LOG"
prev=""; last=""
for a in "$@"; do
  if [ "$prev" = "-i" ]; then case "$a" in *.txt) cat "$a" >> "$FAKE_FFMPEG_LOG";; esac; fi
  prev="$a"; last="$a"
done
case "$FAKE_FFMPEG_MODE" in
  invalid) echo "Invalid data found when processing input" >&2; exit 1;;
  hang) sleep 30;;
  deaf) exec sleep 30;;
  fail) echo "failing" >&2; exit 1;;
esac
case "$last" in *.mp4|*.jpg) echo data > "$last";; esac
echo "  Duration: 00:00:30.98, start: 0.000000" >&2
exit 0
)";

// The fake's folder goes in front of the real PATH, so "ffmpeg" resolves to the script while sh,
// cat and sleep are still found behind it. The mode is cleared as well, so a failure mode set by
// one test does not reach the next.
void useFake(bool fake) {
    setenv("PATH", (fake ? g_fakeDir + ":" + g_realPath : g_realPath).c_str(), 1);
    setenv("FAKE_FFMPEG_MODE", "", 1);
}

// A file that cannot be opened reads as an empty string, so comparing two missing files would
// succeed.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes a small file whose modification time is the given one, standing for a segment finished at
// that time. The ASSERT leaves this helper only; the calling test goes on.
void touch(const QString& path, const QDateTime& written) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("segment");
    // Closed before the time is set: data flushed later would move the modification time to now.
    f.close();
    struct utimbuf t {
        written.toSecsSinceEpoch(), written.toSecsSinceEpoch()
    };
    utime(QFile::encodeName(path).constData(), &t);
}

// The name holds local wall-clock time without a zone, so around a clock change the order of names
// is not the order of recording.
QString segName(const QDateTime& t) { return "tv5_seg_" + t.toString("yyyyMMddhhmmss") + ".mp4"; }

// What ffmpeg says of a file (its report on the error channel).
QString probe(const QString& file) {
    QProcess p;
    // With no output file ffmpeg prints what it knows of the input and exits with an error, so the
    // exit code is of no use here and the text is what counts.
    p.start("ffmpeg", {"-hide_banner", "-i", file});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardError());
}

class RecordTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Segment names are local time and one test crosses a daylight saving change, so the zone
        // is fixed here instead of taken from the machine. tzset makes the C library take it over.
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        // Static, as are the fake's folder below and its script: they serve each test of the suite
        // and are removed at the end of the process.
        static tvxtest::TempDir home;
        setenv("HOME", home.path().c_str(), 1);
        g_realPath = getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin";
        static tvxtest::TempDir fake;
        g_fakeDir = fake.path();
        {
            // The inner block flushes and closes the script before it is made executable and run;
            // Linux refuses to execute a file that is still open for writing.
            std::ofstream out(fake.file("ffmpeg"));
            out << kFakeFfmpeg;
        }
        chmod(fake.file("ffmpeg").c_str(), 0755);
        tvxtest::qtApp();
    }
    // The globals and the static limits outlive a test, and several tests change them
    // (orientation, folder, 300 ms limits), so they are put back here before each one.
    void SetUp() override {
        // The folder is a member and so new for each test, which means the log of ffmpeg runs
        // starts out empty.
        log_ = dir_.file("ffmpeg.log");
        setenv("FAKE_FFMPEG_LOG", log_.c_str(), 1);
        useFake(true);
        PlrMediaGlobal& media = plrMediaGlobal();
        media.recordingsFolder = dir_.file("Tarvix-Pie64");
        media.momentsFolder = media.recordingsFolder + "/Moments";
        g_plr->instanceName = "Pie64";
        g_plr->orientation = 0;
        g_plr->guestFrameWidth = 1920;
        g_plr->guestFrameHeight = 1080;
        // Milliseconds. These are generous values for ordinary runs; the tests of hanging and
        // stalled children set 300 after this point.
        PlrScreenRecord::setRunTimeouts(30000, 600000);
        PlrScreenRecord::setEncoderStallLimit(10000);
    }
    void TearDown() override {
        // Runs after failed assertions too, so the fake's PATH and a playback copy still recording
        // do not carry over into the next test.
        useFake(false);
        audPlaybackStopRecord();
    }
    // A moment length of 0 means a full recording without segments, as the argument table shows.
    // Preset 1 is 1280x720 at 30 frames a second.
    PlrScreenRecordConfig config(int moment, int segment) {
        PlrScreenRecordConfig c;
        c.momentLength = moment;
        c.segmentLength = segment;
        c.presetIndex = 1;
        return c;
    }
    // Read from the global on each call, so it follows a test that changes the recordings folder,
    // while a recorder keeps the folder it got in init.
    QString seg() const { return QString::fromStdString(plrMediaGlobal().recordingsFolder) + "/Segments"; }
    QString temp() const { return QString::fromStdString(plrMediaGlobal().recordingsFolder) + "/Temp"; }
    // The log's lines in order: command lines mixed with the lines of the join lists. No log file,
    // meaning that the fake did not run, gives an empty vector.
    std::vector<std::string> runs() const {
        std::vector<std::string> lines;
        std::ifstream in(log_);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    tvxtest::TempDir dir_;
    std::string log_;
};

// Joining with spaces hides where one argument ends and the next begins, so the quoting case below
// looks at the vector itself.
std::string joined(const std::vector<std::string>& a) {
    std::string s;
    for (const auto& x : a) s += (s.empty() ? "" : " ") + x;
    return s;
}

TEST_F(RecordTest, ArgumentTable) {
    // The input size is that of the frames handed in, not of the preset. A keyframe at least every
    // 10 frames, a third of a second at 30 Hz, matters because the segment muxer can cut only at
    // keyframes.
    const std::string head = "-y -f rawvideo -pixel_format rgba -video_size 1280x720 -r 30 -i pipe:0 -g 10 -bf 0 ";
    struct Case {
        // Orientations 1 and 3 add the transpose and swap the output size, 1280x720 becoming
        // 720x1280, while 0 and 2 leave it. A moment length above 0 brings in the segment options.
        // Preset 7 expects zero rate and size: init still accepts it.
        int orientation, moment, preset;
        // True puts the transpose and the pixel format into one -vf; false gives the transpose a
        // second -vf of its own.
        bool single;
        std::string expected;
    } cases[] = {
        {0, 30, 1, true,
         head + "-b:v 4500k -c:v libx264 -f segment -segment_time 10 -reset_timestamps 1 -strftime 1 "
                "-vf format=yuv420p -r 30 -s 1280x720 OUT"},
        {1, 0, 1, true, head + "-b:v 4500k -c:v libx264 -vf transpose=2,format=yuv420p -r 30 -s 720x1280 OUT"},
        {3, 30, 1, false,
         head + "-b:v 4500k -c:v libx264 -f segment -segment_time 10 -reset_timestamps 1 -strftime 1 "
                "-vf format=yuv420p -r 30 -vf transpose=2 -s 720x1280 OUT"},
        {2, 0, 2, true,
         "-y -f rawvideo -pixel_format rgba -video_size 1280x720 -r 30 -i pipe:0 -g 10 -bf 0 -b:v 2000k -c:v "
         "libx264 -vf format=yuv420p -r 15 -s 960x540 OUT"},
        {0, 0, 7, true,
         "-y -f rawvideo -pixel_format rgba -video_size 1280x720 -r 30 -i pipe:0 -g 10 -bf 0 -b:v 0k -c:v libx264 "
         "-vf format=yuv420p -r 0 -s 0x0 OUT"},
    };
    for (const Case& c : cases) {
        PlrScreenRecord r;
        g_plr->orientation = c.orientation;
        PlrScreenRecordConfig cfg = config(c.moment, 10);
        cfg.presetIndex = c.preset;
        ASSERT_TRUE(r.init(cfg));
        r.setSingleFilterChain(c.single);
        EXPECT_EQ(joined(r.recordArguments(1280, 720, "OUT")), c.expected) << c.orientation << " " << c.preset;
    }
    // A metadata value with quotes and spaces stays one argument, unchanged.
    PlrScreenRecord r;
    PlrScreenRecordConfig cfg = config(0, 10);
    cfg.metadata = {{"title", "say \"hi\" there"}};
    ASSERT_TRUE(r.init(cfg));
    const auto args = r.recordArguments(1280, 720, "/a b/out.mp4");
    // The checks below index back from the end, so a shorter list has to stop the test here.
    ASSERT_GE(args.size(), 3u);
    EXPECT_EQ(args[args.size() - 3], "-metadata");
    EXPECT_EQ(args[args.size() - 2], "title=say \"hi\" there");
    EXPECT_EQ(args.back(), "/a b/out.mp4");
}

TEST_F(RecordTest, InitAndStateRefusals) {
    PlrScreenRecord r;
    const std::string missing = dir_.file("store/deep");
    PlrScreenRecordConfig cfg = config(30, 10);
    cfg.storeFolder = missing;
    // The first init fails because the store folder is missing but creates it on the way, so the
    // same config is accepted the second time.
    EXPECT_FALSE(r.init(cfg));
    EXPECT_TRUE(QDir(QString::fromStdString(missing)).exists());
    EXPECT_TRUE(r.init(cfg));
    // 30 s moments over 10 s segments: 30 / 10 = 3 and one more, since a moment that does not
    // start on a boundary touches four segments.
    EXPECT_EQ(r.keepCount(), 4);
    EXPECT_EQ(r.segmentsFolder(), seg());
    EXPECT_EQ(r.tempFolder(), temp());
    tvxtest::LogCapture logs;
    // Nothing was started, so both calls are refused with a log line and addMoment answers -1,
    // which is no valid mark.
    r.stop();
    EXPECT_EQ(r.addMoment(), -1);
    EXPECT_TRUE(logs.contains(XLOG_MODULE_PLR, "stop fail because record is not running."));
    EXPECT_TRUE(logs.contains(XLOG_MODULE_PLR, "add moment fail because record is not running."));
}

TEST_F(RecordTest, FrameClockCountsThirtiethsOfASecond) {
    PlrFrameClock clock;
    int32_t total = 0;
    // Times are in nanoseconds and the first one is the origin, so the starting value of 1000 does
    // not matter. The first frame is due at once and counts as tick 1.
    EXPECT_EQ(clock.next(1000, &total), 1);
    EXPECT_EQ(clock.next(1000 + 10'000'000, &total), 0);   // 10 ms later: the same tick
    EXPECT_EQ(clock.next(1000 + 100'000'000, &total), 3);  // 100 ms: ticks 2 to 4
    EXPECT_EQ(total, 4);
    // One second is 30 ticks, and with the first frame 31 are due. 4 were given out already, which
    // leaves 27 repeats for this frame.
    EXPECT_EQ(clock.next(1000 + 1'000'000'000, &total), 27);
    EXPECT_EQ(total, 31);
}

// Reads everything written into the pipe.
struct Drain {
    // With start false the pipe stays unread until go() is called, which lets a test fill it and
    // block the writer.
    explicit Drain(int fd, bool start = true) : fd(fd) {
        if (start) go();
    }
    void go() {
        thread = std::thread([this] {
            char buf[65536];
            for (;;) {
                // read returns 0 once the write end is closed, so the thread ends when the writer
                // closes its descriptor.
                const ssize_t n = ::read(this->fd, buf, sizeof buf);
                if (n <= 0) break;
                bytes += size_t(n);
            }
        });
    }
    // The join waits for the end of the pipe, so the write end has to be closed by then. The
    // descriptor is closed after the join because the thread may still be reading from it.
    ~Drain() {
        if (thread.joinable()) thread.join();
        ::close(fd);
    }
    int fd;
    // Atomic because the tests poll it while the thread is adding to it.
    std::atomic<size_t> bytes{0};
    std::thread thread;
};

TEST_F(RecordTest, WriterOnDrainedPipe) {
    PlrScreenRecord r;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    Drain drain(fds[0]);
    // The writer takes over the write end and closes it when it finishes; the test does not close
    // it.
    r.startWriterOnFd(fds[1]);
    std::vector<uint8_t> small(1000, 1), large(3000, 2);
    tvxtest::LogCapture logs;
    r.onPixels(small.data(), 1000, 0, 0);  // repeat 0: not written, buffer kept
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return r.freeBuffers() == 1; }));
    EXPECT_EQ(drain.bytes, 0u);
    // The third argument is how often the frame is written, the fourth the running total. 1000
    // bytes twice and 3000 bytes once make the 5000 awaited below.
    r.onPixels(small.data(), 1000, 2, 2);
    r.onPixels(large.data(), 3000, 1, 3);  // larger than the free buffer
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return drain.bytes == 5000u; }));
    const auto stopped = std::chrono::steady_clock::now();
    r.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::milliseconds(200))
        << "the caller does not wait out the grace for late frames";
    EXPECT_FALSE(r.getIsRecording());
    // Five repeats of 1000 bytes bring the 5000 to 10000, and the stop byte makes the 10001
    // checked below.
    r.onPixels(small.data(), 1000, 5, 8);  // within the stop's grace: still written
    ASSERT_TRUE(r.waitWriterDone(10000));
    // The writer stays at least 500 ms after the stop for late frames, whereas stop itself came
    // back within 200 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - stopped, std::chrono::milliseconds(500));
    r.onPixels(small.data(), 1000, 1, 9);  // after the writer's end: dropped
    EXPECT_EQ(drain.bytes, 10001u);        // and the stop byte
    EXPECT_EQ(r.queuedFrames(), 0u);
    EXPECT_EQ(r.freeBuffers(), 0u);
}

// A frame the intake could not store is not counted: the writer still ends at the stop.
TEST_F(RecordTest, AFrameWithoutMemoryIsNotCounted) {
    PlrScreenRecord r;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    Drain drain(fds[0]);
    r.startWriterOnFd(fds[1]);
    std::vector<uint8_t> pixels(1000, 3);
    // Makes the intake's allocation fail for the next frame; passing nullptr afterwards brings the
    // normal allocator back.
    r.setFrameAllocator([](size_t) -> void* { return nullptr; });
    tvxtest::LogCapture logs;
    r.onPixels(pixels.data(), 1000, 2, 2);
    r.setFrameAllocator(nullptr);
    r.onPixels(pixels.data(), 1000, 1, 3);
    // Had the lost frame been counted, the writer would wait for a frame that is not in the queue.
    // The pipe later holds 1000 bytes and the stop byte, nothing of the lost frame's two repeats.
    EXPECT_EQ(r.receivedFrames(), 1);
    r.stop();
    ASSERT_TRUE(r.waitWriterDone(10000));
    EXPECT_EQ(drain.bytes, 1001u);
}

// ffmpeg gone after the start: the run ends by itself, its pending moment without a file, later marks
// are refused; and a moment no segment holds ends the same way at the stop.
TEST_F(RecordTest, MomentsWithoutAnEncoderEndUnsaved) {
    PlrScreenRecord r;
    // Filled on the test's thread: with r as the context object Qt queues a signal sent from
    // another thread. That needs no lock, but the entries appear only while pumpUntil lets events
    // run.
    std::vector<std::pair<int, std::string>> completed;
    QObject::connect(&r, &PlrScreenRecord::momentCompleted, &r,
                     [&](int id, std::string path) { completed.emplace_back(id, path); });
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // By default a write to a pipe without a reader ends the process. Ignored, the write fails
    // with EPIPE instead, and the writer can react to that.
    std::signal(SIGPIPE, SIG_IGN);  // as the recorder's own start does
    r.startWriterOnFd(fds[1]);
    // The list's first entry is the run's start, from which marks are counted. Moving it back 40 s
    // gives the mark a full 30 s of past without waiting for it.
    r.setMomentList({r.recordingStartTime().addSecs(-40)});
    const int first = r.addMoment();
    ASSERT_NE(first, -1);
    ::close(fds[0]);
    std::vector<uint8_t> pixels(1000, 3);
    r.onPixels(pixels.data(), 1000, 1, 1);
    r.wakeWriter();
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !completed.empty(); }));
    // An empty path reports a moment that ended without a file. No stop was called up to here: the
    // failed write alone ended the run.
    EXPECT_EQ(completed, (std::vector<std::pair<int, std::string>>{{first, ""}}));
    EXPECT_EQ(r.addMoment(), -1);
    // A stop after the run has ended by itself must neither hang nor report the moment again; the
    // second half expects exactly two entries.
    r.stop();
    ASSERT_TRUE(r.waitWriterDone(10000));

    ASSERT_EQ(::pipe(fds), 0);
    // This time the pipe is read, so the run stays alive until the stop, but there are no segments
    // to build the moment from.
    Drain drain(fds[0]);
    r.startWriterOnFd(fds[1]);
    r.setMomentList({r.recordingStartTime().addSecs(-40)});
    const int second = r.addMoment();
    ASSERT_NE(second, -1);
    r.stop();
    ASSERT_TRUE(r.waitWriterDone(10000));
    // waitWriterDone does not deliver queued signals, so the events are pumped until the second
    // report arrives.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return completed.size() == 2; }));
    EXPECT_EQ(completed.back(), (std::pair<int, std::string>{second, ""}));
}

// While the last run's writer or save still runs, its settings stay: init and start refuse at once.
TEST_F(RecordTest, ANewRunWaitsForTheLastOnesWork) {
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(config(30, 10)));
    const QString segments = r.segmentsFolder();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    Drain drain(fds[0], false);
    r.startWriterOnFd(fds[1]);
    std::vector<uint8_t> frame(200000, 7);  // larger than the pipe: the writer blocks on it
    r.onPixels(frame.data(), uint32_t(frame.size()), 1, 1);
    r.stop();
    EXPECT_TRUE(r.busy());
    // Changed so that an init wrongly let through would show: segmentsFolder() would then point to
    // the new place.
    plrMediaGlobal().recordingsFolder = dir_.file("Elsewhere");
    EXPECT_FALSE(r.init(config(0, 10)));
    EXPECT_EQ(r.segmentsFolder(), segments);
    EXPECT_FALSE(r.start());
    // The writer is still stuck on the unread pipe, so the wait runs into its 100 ms limit.
    EXPECT_FALSE(r.waitIdle(100));
    drain.go();
    ASSERT_TRUE(r.waitIdle(20000));
    // The hold counts as work too: busy() stays true and init is refused until saveFull, which
    // releases the hold even when it returns false.
    r.holdForSave();  // the owner's hold between the stop report and the save
    EXPECT_FALSE(r.init(config(0, 10)));
    EXPECT_FALSE(r.saveFull(""));  // nothing recorded: the hold ends all the same
    EXPECT_FALSE(r.busy());
    EXPECT_TRUE(r.init(config(0, 10)));
    EXPECT_EQ(r.segmentsFolder(), QString::fromStdString(dir_.file("Elsewhere")) + "/Segments");
}

TEST_F(RecordTest, QueueHoldsTwoSecondsWhileTheWriterIsBlocked) {
    PlrScreenRecord r;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    Drain drain(fds[0], false);
    r.startWriterOnFd(fds[1]);
    const uint32_t size = 200000;  // larger than the pipe: the writer blocks on the first frame
    std::vector<uint8_t> frame(size, 7);
    for (int i = 1; i <= 100; ++i) r.onPixels(frame.data(), size, 1, i);
    // Two seconds at 30 Hz are 60 frames; the bound leaves room for one more.
    EXPECT_LE(r.queuedFrames(), 61u);
    drain.go();
    r.stop();
    ASSERT_TRUE(r.waitWriterDone(20000));
    // All 100 ticks are written though at most 61 buffers were queued, so ticks of frames without
    // a buffer are made up by repeats. The recording keeps its length: 100 times 200000 bytes and
    // the stop byte, 20000001.
    EXPECT_EQ(drain.bytes, size_t(size) * 100 + 1);
}

// The renderer keeps handing frames over while the recording stops: every frame the writer took is
// written whole, nothing stays queued, and the next recording starts with none of them.
TEST_F(RecordTest, FramesRacingTheStop) {
    PlrScreenRecord r;
    const uint32_t size = 256 * 1024;
    std::vector<uint8_t> frame(size, 9);
    auto run = [&](bool feed) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        Drain drain(fds[0]);
        r.startWriterOnFd(fds[1]);
        std::atomic<bool> quit{false};
        std::thread renderer([&] {
            // The loop runs until quit, which is set after the writer is done, so frames arrive
            // before, during and after the stop. Without feed the body is not entered at all.
            for (int32_t total = 1; feed && !quit; ++total) {
                r.onPixels(frame.data(), size, 1, total);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        if (feed) {
            // More than four frames, 1048576 bytes, have to be through before the stop, so it hits
            // a writer in full work.
            EXPECT_TRUE(tvxtest::pumpUntil([&] { return drain.bytes > 4 * size; }));
        }
        r.stop();
        EXPECT_TRUE(r.waitWriterDone(20000));
        quit = true;
        renderer.join();
        EXPECT_EQ(r.queuedFrames(), 0u);
        EXPECT_EQ(r.freeBuffers(), 0u);
        // The count is final only after the reader has seen the end of the pipe. Drain's
        // destructor then finds the thread no longer joinable and just closes the descriptor.
        drain.thread.join();  // to the end of the pipe, which the writer closed
        return drain.bytes.load();
    };
    // A frame cut off half way would leave another remainder than the single stop byte.
    EXPECT_EQ(run(true) % size, 1u);  // whole frames and the stop byte
    // The second run feeds nothing, so a byte beyond the stop byte would be a frame left over from
    // the first.
    EXPECT_EQ(run(false), 1u);
}

// ---- Retention and moments over made-up segments (the fake ffmpeg) ----

class PassTest : public RecordTest {
protected:
    // The start of the made-up recording; the offsets in the tests are seconds from here.
    QDateTime base{QDate(2024, 5, 1), QTime(10, 0, 0)};
    // Each file is named after its start and dated 10 s later, as if just finished, so this helper
    // fits segment lengths of 10 s.
    void segments(PlrScreenRecord& r, const std::vector<int>& offsets) {
        QDir().mkpath(seg());
        QDir().mkpath(r.momentsFolder());
        for (int s : offsets) touch(seg() + "/" + segName(base.addSecs(s)), base.addSecs(s + 10));
    }
    QStringList left() { return QDir(seg()).entryList(QDir::Files, QDir::Name); }
    std::string concat() {
        std::string s;
        for (const auto& l : runs())
            if (l.rfind("file '", 0) == 0) s += l.substr(6, l.size() - 7) + " ";
        return s;
    }
    // Returns the cut of the first run that has both -ss and -c copy, as "-ss 5 -to 35". Asking
    // for both keeps another kind of run that seeks from being taken for the cut.
    std::string crop() {
        for (const auto& l : runs())
            if (l.find(" -ss ") != std::string::npos && l.find("-c copy") != std::string::npos) {
                const auto at = l.find(" -ss ");
                return l.substr(at + 1, l.find(" -c copy") - at - 1);
            }
        return "";
    }
};

TEST_F(PassTest, KeepsTheNewestFourWithoutMoments) {
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(config(30, 10)));
    // The five segments start at 23:59:28, :38, :48, :58 and 00:00:08 of the next day. The first
    // is one too many for a keep count of 4.
    base = QDateTime(QDate(2024, 5, 1), QTime(23, 59, 28));
    segments(r, {0, 10, 20, 30, 40});  // across midnight
    // The first entry is the run's start, so this list holds no moment.
    r.setMomentList({base});
    // The name given is no segment, so the pass works from the folder's content. An empty name
    // means the final pass, as a test further down shows.
    r.handleFileChanged("x");
    EXPECT_EQ(left(), QStringList({"tv5_seg_20240501235938.mp4", "tv5_seg_20240501235948.mp4",
                                   "tv5_seg_20240501235958.mp4", "tv5_seg_20240502000008.mp4"}));
    EXPECT_TRUE(runs().empty());
}

TEST_F(PassTest, MomentCases) {
    SKIP_QPROCESS_UNDER_TSAN();
    struct Case {
        const char* name;
        // The clip covers the moment's length before the mark: at 35 with 30 s it runs from 5 to
        // 35. At 12 the start would be -18 and is held at 0.
        int moment, segment, at;
        std::vector<int> offsets;
        std::string merged;  // the copies joined, in order ("" for a single source)
        // Counted from the start of the first joined segment. A mark at 40 begins at 10, exactly
        // where the second segment starts, so the cut is 0 to 30 and not 10 to 40.
        std::string crop;
    } cases[] = {
        {"35 s in",
         30,
         10,
         35,
         {0, 10, 20, 30, 40},
         "tv5_seg_20240501100000.mp4 tv5_seg_20240501100010.mp4 tv5_seg_20240501100020.mp4 "
         "tv5_seg_20240501100030.mp4 ",
         "-ss 5 -to 35"},
        {"12 s in", 30, 10, 12, {0, 10, 20}, "tv5_seg_20240501100000.mp4 tv5_seg_20240501100010.mp4 ", "-ss 0 -to 12"},
        {"inside one", 3, 10, 5, {0, 10}, "", "-ss 2 -to 5"},
        {"start on a boundary",
         30,
         10,
         40,
         {0, 10, 20, 30, 40, 50},
         "tv5_seg_20240501100010.mp4 tv5_seg_20240501100020.mp4 tv5_seg_20240501100030.mp4 "
         "tv5_seg_20240501100040.mp4 ",
         "-ss 0 -to 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // concat() and crop() read the whole log, and the pass looks at the whole segments folder,
        // so both are emptied between cases.
        QFile::remove(QString::fromStdString(log_));
        QDir(seg()).removeRecursively();
        PlrScreenRecord r;
        ASSERT_TRUE(r.init(config(c.moment, c.segment)));
        segments(r, c.offsets);
        QSignalSpy done(&r, &PlrScreenRecord::momentCompleted);
        const QDateTime t = base.addSecs(c.at);
        r.setMomentList({base, t});
        r.handleFileChanged("x");
        // No event pumping is needed: the pass builds the clip inside the call and reports it on
        // this thread.
        ASSERT_EQ(done.count(), 1);
        // A moment's id is its distance from the run's start in milliseconds, 35 s giving 35000.
        EXPECT_EQ(done[0][0].toInt(), c.at * 1000);
        EXPECT_EQ(concat(), c.merged);
        EXPECT_EQ(crop(), c.crop);
        const QString clip = r.momentsFolder() + "/" + t.toString("yyyy-MM-dd-hhmmss") + ".mp4";
        EXPECT_EQ(qvariant_cast<std::string>(done[0][1]), clip.toStdString());
        EXPECT_TRUE(QFileInfo::exists(clip));
        EXPECT_TRUE(QFileInfo::exists(r.momentsFolder() + "/" + t.toString("yyyy-MM-dd-hhmmss") + ".jpg"));
        // The joined intermediate and the list have to be gone once the clip is built.
        EXPECT_TRUE(QDir(r.tempFolder()).entryList(QDir::Files).isEmpty()) << joined({concat()});
        // Built once: a further pass does not build it again.
        r.handleFileChanged("y");
        EXPECT_EQ(done.count(), 1);
    }
}

TEST_F(PassTest, AMomentWaitsForTheNextSegmentOrTheFinalPass) {
    SKIP_QPROCESS_UNDER_TSAN();
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(config(30, 10)));
    segments(r, {0, 10, 20, 30, 40});
    QSignalSpy done(&r, &PlrScreenRecord::momentCompleted);
    r.setMomentList({base, base.addSecs(45)});  // it ends in the newest segment, still being written
    r.handleFileChanged("x");
    EXPECT_EQ(done.count(), 0);
    // The waiting moment runs from 15 to 45 and needs the segments at 10, 20, 30 and 40. These are
    // just the four that are kept.
    EXPECT_EQ(left().size(), 4);
    // An empty name marks the final pass: the newest segment is complete now, so the moment is
    // built, and no segment is kept afterwards.
    r.handleFileChanged(QString());
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(left().isEmpty());
}

TEST_F(PassTest, RepeatedHourWhenTheClocksGoBack) {
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(config(30, 10)));
    QDir().mkpath(seg());
    // 2024-10-27 in Berlin: 03:00 CEST becomes 02:00 CET. Segments every 10 s across it.
    const QDateTime firstUtc(QDate(2024, 10, 27), QTime(0, 59, 30), Qt::UTC);
    QStringList expected;
    for (int i = 0; i < 6; ++i) {
        // In local time the starts read 02:59:30, :40 and :50, then 02:00:00, :10 and :20. Sorted
        // by name the three later segments would come first and be deleted as the oldest.
        const QDateTime start = firstUtc.addSecs(i * 10).toLocalTime();
        touch(seg() + "/" + segName(start), start.addSecs(10));
        if (i >= 2) expected << segName(start);
    }
    r.setMomentList({firstUtc.toLocalTime()});
    r.handleFileChanged("x");
    // Both lists are sorted the same way, so the comparison is about which files are left, not
    // their order.
    QStringList kept = left();
    kept.sort();
    expected.sort();
    EXPECT_EQ(kept, expected);  // the newest four by time, not by wall-clock text
}

// ---- The fake's failures ----

TEST_F(RecordTest, MixRetriesTenTimesAndKeepsItsInputs) {
    SKIP_QPROCESS_UNDER_TSAN();
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(config(30, 10)));
    touch(dir_.file("v.mp4").c_str(), QDateTime::currentDateTime());
    touch(dir_.file("a.wav").c_str(), QDateTime::currentDateTime());
    // The fake now prints the message "Invalid data found when processing input" and fails, the
    // case in which the mix is tried again.
    setenv("FAKE_FFMPEG_MODE", "invalid", 1);
    EXPECT_FALSE(r.ffmpegMixVideoAndAudio(QString::fromStdString(dir_.file("v.mp4")),
                                          QString::fromStdString(dir_.file("a.wav")),
                                          QString::fromStdString(dir_.file("out/o.mp4"))));
    int mixes = 0;
    // The log may hold other runs as well, such as duration queries; -hwaccel auto picks out the
    // mixes.
    for (const auto& l : runs()) mixes += l.find("-hwaccel auto") != std::string::npos;
    EXPECT_EQ(mixes, 10);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir_.file("v.mp4"))));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir_.file("a.wav"))));
    // Missing audio: the video is copied; missing video: nothing runs.
    setenv("FAKE_FFMPEG_MODE", "", 1);
    EXPECT_TRUE(r.ffmpegMixVideoAndAudio(QString::fromStdString(dir_.file("v.mp4")), "/nope.wav",
                                         QString::fromStdString(dir_.file("c.mp4"))));
    // The input holds "segment" while the fake writes "data", so equal contents show a plain file
    // copy and no ffmpeg output.
    EXPECT_EQ(readAll(dir_.file("c.mp4")), readAll(dir_.file("v.mp4")));
    EXPECT_FALSE(r.ffmpegMixVideoAndAudio("/nope.mp4", "/nope.wav", QString::fromStdString(dir_.file("d.mp4"))));
}

TEST_F(RecordTest, HangingRunsEndAtTheirLimit) {
    SKIP_QPROCESS_UNDER_TSAN();
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(config(30, 10)));
    // Both limits are static and hold for later recorders too, until SetUp sets them back.
    PlrScreenRecord::setRunTimeouts(300, 300);
    setenv("FAKE_FFMPEG_MODE", "hang", 1);
    touch(dir_.file("v.mp4").c_str(), QDateTime::currentDateTime());
    touch(dir_.file("a.wav").c_str(), QDateTime::currentDateTime());
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(r.getVideoDuration(QString::fromStdString(dir_.file("v.mp4"))), 0);
    EXPECT_FALSE(r.ffmpegMixVideoAndAudio(QString::fromStdString(dir_.file("v.mp4")),
                                          QString::fromStdString(dir_.file("a.wav")),
                                          QString::fromStdString(dir_.file("o.mp4"))));
    // One sleep of the fake lasts 30 s, so the bound is met only if both calls were cut off at
    // their limits.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
}

TEST_F(RecordTest, FailedRewriteLeavesTheVideoAsItWas) {
    SKIP_QPROCESS_UNDER_TSAN();
    PlrScreenRecord r;
    const std::string video = dir_.file("keep.mp4");
    touch(video.c_str(), QDateTime::currentDateTime());
    const std::string before = readAll(video);
    // A temporary folder of its own: the shared one changes under the tests that run beside this one.
    const QString tmp = QString::fromStdString(dir_.file("tmp"));
    QDir().mkpath(tmp);
    // A null value means the variable was not set, which differs from set but empty; it decides
    // below between unsetting and restoring.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.toLocal8Bit());
    ASSERT_EQ(QDir::tempPath(), tmp);
    setenv("FAKE_FFMPEG_MODE", "fail", 1);
    r.setMetadatas(QString::fromStdString(video), {{"comment", "{\"mode\":\"moments\"}"}});
    // Listed before the old TMPDIR comes back. A failed rewrite has to clean up its temporary file
    // as well as leave the video alone.
    const QStringList left = QDir(tmp).entryList(QDir::Files);
    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
    EXPECT_EQ(readAll(video), before);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}

TEST_F(RecordTest, DurationOfTheReport) {
    SKIP_QPROCESS_UNDER_TSAN();
    PlrScreenRecord r;
    // The fake reports the same duration whatever the file, which need not exist. Fractions are
    // cut off, not rounded: 30.98 s gives 30.
    EXPECT_EQ(r.getVideoDuration("/any.mp4"), 30);  // "00:00:30.98"
    useFake(false);
    EXPECT_EQ(r.getVideoDuration("/no/such/file.mp4"), 0);
}

TEST_F(RecordTest, FolderUtilities) {
    PlrScreenRecord r;
    const QString d = QString::fromStdString(dir_.file("u"));
    QDir().mkpath(d + "/sub");
    touch(d + "/a.txt", QDateTime::currentDateTime());
    touch(d + "/sub/b.txt", QDateTime::currentDateTime());
    // Removes the files directly in the folder; subfolders and their content stay.
    r.clearDirectory(d);
    EXPECT_FALSE(QFileInfo::exists(d + "/a.txt"));
    EXPECT_TRUE(QFileInfo::exists(d + "/sub/b.txt"));
    tvxtest::LogCapture logs;
    // Source and target are the same file: the copy is refused and logged, and the copy that
    // follows shows the source is still there.
    EXPECT_FALSE(PlrScreenRecord::copyFile(d + "/sub/b.txt", d + "/sub/b.txt"));
    EXPECT_TRUE(logs.contains(XLOG_MODULE_PLR, ("Failed to copy file:" + d + "/sub/b.txt").toStdString()));
    EXPECT_TRUE(PlrScreenRecord::copyFileWithCreateDirectory(d + "/sub/b.txt", d + "/x/y/b.txt"));
    // Takes the path of a file and creates the folder it would lie in, here p/q.
    EXPECT_TRUE(r.createDirectoryIfNotExists(d + "/p/q/file.mp4"));
    EXPECT_TRUE(QDir(d + "/p/q").exists());
}

// ---- Real ffmpeg ----

// Feeds 320x180 frames at 30 Hz and a 440 Hz tone through the playback copy until stopped.
struct Feeder {
    // Uses the recorder from its own thread, so it must be declared after the recorder, to be
    // destroyed and joined first.
    Feeder(PlrScreenRecord& r) : r(r) {
        thread = std::thread([this] {
            std::vector<uint8_t> frame(320 * 180 * 4);
            // One thirtieth of a second of 16-bit stereo: 1600 sample pairs, 3200 values, 6400
            // bytes.
            std::vector<int16_t> pcm(48000 / 30 * 2);
            for (int n = 0; !stop; ++n) {
                for (size_t i = 0; i < frame.size(); i += 4) {
                    // Red changes with each frame, so there is motion to encode. Green is the row
                    // number, as one row of 320 pixels takes 1280 bytes.
                    frame[i] = uint8_t(n * 4);
                    frame[i + 1] = uint8_t(i / 1280);
                    frame[i + 2] = 128;
                    frame[i + 3] = 255;
                }
                this->r.onRenderedFrame(frame.data(), int(frame.size()), 320, 180);
                // The phase counts from the first period (n * 1600 pairs before this one), so the
                // tone runs on without a jump between periods.
                for (size_t i = 0; i < pcm.size(); i += 2)
                    pcm[i] = pcm[i + 1] = int16_t(8000 * std::sin(2 * M_PI * 440 * double(n * 1600 + i / 2) / 48000));
                audRecordCopyPeriod(reinterpret_cast<const uint8_t*>(pcm.data()), uint32_t(pcm.size() * 2), 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(33));
            }
        });
    }
    ~Feeder() { end(); }
    // May be called early and again by the destructor; the joinable check makes the second call do
    // nothing.
    void end() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
    PlrScreenRecord& r;
    std::atomic<bool> stop{false};
    std::thread thread;
};

class RealTest : public RecordTest {
protected:
    void SetUp() override {
        // The base comes first: it puts the fake on the PATH and sets a 1920x1080 guest frame,
        // both of which are replaced below.
        RecordTest::SetUp();
        useFake(false);
        // Static, so the address handed to the audio code stays valid after this test's fixture is
        // gone.
        static AudWaveRecorder wave;
        audWaveSetBackend(&wave);
        ASSERT_EQ(audPlaybackInit(), 0);
        // 48 kHz, 16 bit, two channels: 4 bytes a sample pair and 192000 bytes a second, which
        // have to agree with the first three values.
        ASSERT_EQ(audPlaybackConfig(48000, 16, 2, 0x8000, 0x2000, 192000, 4), 0);
        g_plr->guestFrameWidth = 320;
        g_plr->guestFrameHeight = 180;
    }
    PlrScreenRecordConfig small(int moment, int segment) {
        PlrScreenRecordConfig c = config(moment, segment);
        // Index -1 makes the recorder take the sizes from videoPreset instead of its own table,
        // which keeps real encoding quick.
        c.presetIndex = -1;
        c.videoPreset = {320, 180, 500, 30};
        return c;
    }
};

TEST_F(RealTest, MomentFromOneSecondSegmentsWithSoundAndThumbnail) {
    SKIP_QPROCESS_UNDER_TSAN();
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(small(3, 1)));
    QSignalSpy done(&r, &PlrScreenRecord::momentCompleted);
    QSignalSpy stopped(&r, &PlrScreenRecord::recordStopped);
    ASSERT_TRUE(r.start());
    Feeder feed(r);
    // Waits until a whole 3 s moment lies behind the mark.
    ASSERT_TRUE(
        tvxtest::pumpUntil([&] { return r.recordingStartTime().msecsTo(QDateTime::currentDateTime()) > 4500; }));
    EXPECT_FALSE(QDir(r.segmentsFolder()).entryList({"tv5_seg_*.mp4"}, QDir::Files).isEmpty());
    const int id = r.addMoment();
    EXPECT_GT(id, 4000);
    // Feeding goes on here: the moment ends in the segment being written and is built once the
    // next one has begun.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return done.count() == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(done[0][0].toInt(), id);
    const QString clip = QString::fromStdString(qvariant_cast<std::string>(done[0][1]));
    const QString report = probe(clip);
    EXPECT_TRUE(report.contains("Audio: aac")) << report.toStdString();
    EXPECT_TRUE(report.contains("yuv420p")) << report.toStdString();
    EXPECT_TRUE(QFileInfo(clip.left(clip.size() - 4) + ".jpg").size() > 0);
    const int seconds = r.getVideoDuration(clip);
    // A cut without re-encoding falls on keyframes and the duration is reported in whole seconds,
    // so 3 s may read as 2 or 4.
    EXPECT_GE(seconds, 2);
    EXPECT_LE(seconds, 4);
    // Stopped before the feeder ends, so frames and sound still arrive during the stop, as they do
    // in the program.
    r.stop();
    feed.end();
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return stopped.count() == 1; }, std::chrono::seconds(20)));
    EXPECT_TRUE(QDir(r.segmentsFolder()).entryList({"*.mp4"}, QDir::Files).isEmpty());
}

TEST_F(RealTest, FullRecordingSavedWithSoundAndItsComment) {
    SKIP_QPROCESS_UNDER_TSAN();
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(small(0, 10)));
    QSignalSpy stopped(&r, &PlrScreenRecord::recordStopped);
    QSignalSpy completed(&r, &PlrScreenRecord::recordCompleted);
    ASSERT_TRUE(r.start());
    {
        Feeder feed(r);
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
        r.stop();
    }
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return stopped.count() == 1; }, std::chrono::seconds(20)));
    EXPECT_TRUE(QDir(r.segmentsFolder()).entryList(QDir::Files).isEmpty());
    // An empty name selects the default: Recording- and the start time, in the recordings folder.
    ASSERT_TRUE(r.saveFull(""));
    const QString file =
        r.recordingsFolder() + "/Recording-" + r.recordingStartTime().toString("yyyy-MM-dd-HHmmss") + ".mp4";
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(qvariant_cast<std::string>(completed[0][0]), file.toStdString());
    EXPECT_TRUE(probe(file).contains("Audio: aac"));
    EXPECT_TRUE(
        QFileInfo(r.recordingsFolder() + "/Recording-" + r.recordingStartTime().toString("yyyy-MM-dd-HHmmss") + ".jpg")
            .size() > 0);
    // Picture and sound are recorded to separate files and joined by the save, which then removes
    // both.
    EXPECT_FALSE(QFileInfo::exists(r.tempFolder() + "/tv5_video.mp4"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PlrScreenRecord::getAudioFilePath())));
    // The tags are read first and one is changed, so the rewrite is handed the existing ones along
    // with the new comment.
    PlrMetadata tags = r.getMetadatas(file.toStdString());
    tags["comment"] = "{\"mode\":\"fullRecording\"}";
    r.setMetadatas(file, tags);
    EXPECT_EQ(r.getMetadatas(file.toStdString())["comment"], "{\"mode\":\"fullRecording\"}");
    // The rewrite leaves a new file in place of the old one, and other users must still be able to
    // read it.
    EXPECT_EQ(QFileInfo(file).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);
    const int seconds = r.getVideoDuration(file);
    EXPECT_GE(seconds, 1);
    EXPECT_LE(seconds, 3);
}

TEST_F(RealTest, PortraitIsTurnedAndStaysYuv420p) {
    SKIP_QPROCESS_UNDER_TSAN();
    // Set before init and start, since the orientation decides the transpose and the swapped size:
    // 320x180 comes out as 180x320.
    g_plr->orientation = 1;
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(small(0, 10)));
    QSignalSpy stopped(&r, &PlrScreenRecord::recordStopped);
    ASSERT_TRUE(r.start());
    {
        Feeder feed(r);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        r.stop();
    }
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return stopped.count() == 1; }, std::chrono::seconds(20)));
    // The run is not saved, so its picture file still lies in the temporary folder and can be
    // examined as the encoder left it.
    const QString report = probe(r.tempFolder() + "/tv5_video.mp4");
    EXPECT_TRUE(report.contains("yuv420p")) << report.toStdString();
    EXPECT_TRUE(report.contains("180x320")) << report.toStdString();
}

// ffmpeg killed mid-recording: the run ends by itself, its report says it failed, and the next start records.
TEST_F(RealTest, FfmpegKilledMidRecordingEndsTheRunAndTheNextStartRecords) {
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(small(0, 10)));
    QSignalSpy stopped(&r, &PlrScreenRecord::recordStopped);
    ASSERT_TRUE(r.start());
    Feeder feed(r);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Guards the kill that follows: a pid of 0 would signal the test's own process group, and -1
    // each process it may reach.
    ASSERT_GT(r.childPid(), 0);
    ::kill(r.childPid(), SIGKILL);
    // The writer's end is marked under its lock after its stop report: the spy is read after that.
    ASSERT_TRUE(r.waitWriterDone(20000));
    EXPECT_EQ(r.state(), PlrRecordIdle);
    EXPECT_FALSE(r.getIsRecording());
    ASSERT_EQ(stopped.count(), 1);
    // The stop report's first argument is true for a failed run; the second run below reports
    // false.
    EXPECT_TRUE(stopped[0][0].toBool());
    EXPECT_EQ(r.addMoment(), -1);

    // No new init: the settings of the failed run still hold, and the same feeder supplies this
    // run.
    ASSERT_TRUE(r.start());
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    r.stop();
    feed.end();
    ASSERT_TRUE(r.waitWriterDone(20000));
    ASSERT_EQ(stopped.count(), 2);
    EXPECT_FALSE(stopped[1][0].toBool());
    EXPECT_GT(QFileInfo(r.tempFolder() + "/tv5_video.mp4").size(), 0);
}

// An ffmpeg that stays alive but reads nothing: after the stall limit it is killed and the run ends as
// failed, whether it was stopped meanwhile or not; the next start is taken.
TEST_F(RecordTest, AnEncoderThatStopsReadingIsKilledAndTheRunFails) {
    PlrScreenRecord::setEncoderStallLimit(300);
    for (const bool stopMeanwhile : {false, true}) {
        SCOPED_TRACE(stopMeanwhile ? "stopped while blocked" : "still recording");
        setenv("FAKE_FFMPEG_MODE", "deaf", 1);
        PlrScreenRecord r;
        ASSERT_TRUE(r.init(config(0, 10)));
        QSignalSpy stopped(&r, &PlrScreenRecord::recordStopped);
        tvxtest::LogCapture logs;
        ASSERT_TRUE(r.start());
        // Kept for the check after the run, when the recorder has given the child up.
        const pid_t child = r.childPid();
        ASSERT_GT(child, 0);
        // 1280 * 720 * 4 = 3686400 bytes. A single frame is enough to block the writer, since the
        // child reads nothing.
        std::vector<uint8_t> frame(1280 * 720 * 4, 5);  // larger than the pipe
        r.onRenderedFrame(frame.data(), int(frame.size()), 1280, 720);
        r.wakeWriter();
        if (stopMeanwhile) r.stop();
        ASSERT_TRUE(r.waitWriterDone(10000));
        EXPECT_EQ(r.state(), PlrRecordIdle);
        ASSERT_EQ(stopped.count(), 1);
        EXPECT_TRUE(stopped[0][0].toBool());
        // Signal 0 just asks whether the pid exists. A child killed but not waited for would still
        // answer, so a failure shows it was reaped too.
        EXPECT_NE(::kill(child, 0), 0) << "killed and reaped";
        EXPECT_FALSE(r.busy());

        // Back to the ordinary fake, so the same recorder can show that the killed child has no
        // effect on the next run.
        setenv("FAKE_FFMPEG_MODE", "", 1);
        ASSERT_TRUE(r.start());
        r.stop();
        ASSERT_TRUE(r.waitWriterDone(10000));
        ASSERT_EQ(stopped.count(), 2);
        EXPECT_FALSE(stopped[1][0].toBool());
    }
}

TEST_F(RecordTest, StartFailsWhenFfmpegCannotStart) {
    // With no ffmpeg on the PATH init still succeeds, as it starts no child; the failure comes
    // from start. TearDown restores the PATH.
    setenv("PATH", "/nonexistent", 1);
    PlrScreenRecord r;
    ASSERT_TRUE(r.init(config(0, 10)));
    EXPECT_FALSE(r.start());
    EXPECT_NE(r.state(), PlrRecordRecording);
    EXPECT_FALSE(r.getIsRecording());
}

}  // namespace
