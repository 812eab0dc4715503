/*
 * Drives the copy kept of the playback sound in its two forms: a start with 0 goes to a WAV file
 * in the home folder's Videos, a start with a number of seconds goes to a ring that is written out
 * on request. Each test moves g_now by hand, passes periods of one byte value to copy(), and then
 * checks the sizes, header fields and bytes of the saved file. As no real time passes, the amount
 * of silence inserted can be worked out to the byte.
 */
#include <cstdlib>
#include <fstream>

#include "AudFixture.h"
#include "TestSupport.h"

namespace audtest {
namespace {

// Nanoseconds, so this is 1000 s. The clock is a global that outlives each test, so SetUp winds it
// back here.
constexpr int64_t kBase = 1000000000000;
int64_t g_now = kBase;
int64_t clockNow() { return g_now; }

// A file that cannot be opened gives an empty vector, so tests check the size before they index
// into the bytes.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The copy with the playback format of 48 000 Hz, 16 bits, 2 channels on an injected clock.
class Record : public testing::Test {
protected:
    void SetUp() override {
        // The file copy lands below HOME, so this keeps it inside the temporary folder, where the
        // first test looks for it.
        setenv("HOME", home_.path().c_str(), 1);
        audWaveSetBackend(&wave_);
        ASSERT_EQ(audPlaybackInit(), 0);
        // 192000 is the byte rate, 48000 x 2 channels x 2 bytes, and every gap length below is
        // computed from it.
        ASSERT_EQ(audPlaybackConfig(48000, 16, 2, 0x8000, 0x2000, 192000, 4), 0);
        g_now = kBase;
        audRecordSetClock(clockNow);
        log_.clear();
    }
    void TearDown() override {
        // The recording stops while the clock and backend are still installed. wave_ dies with the
        // fixture, so its pointer must be withdrawn here.
        audPlaybackStopRecord();
        audRecordSetClock(nullptr);
        audWaveSetBackend(nullptr);
    }
    void copy(uint8_t fill, uint32_t n, uint32_t queued = 0) {
        std::vector<uint8_t> bytes(n, fill);
        audRecordCopyPeriod(bytes.data(), n, queued);
    }

    tvxtest::TempDir home_;
    tvxtest::LogCapture log_;
    AudWaveRecorder wave_;
};

TEST_F(Record, FileCopyFillsAGapWithSilence) {
    audPlaybackStartRecord(0, "inst");
    copy(1, 0x2000);
    g_now += 100000000;  // 100 ms: under the gap threshold
    copy(2, 0x2000);
    g_now = kBase + 2000000000;  // two seconds without sound
    copy(3, 0x2000);
    audPlaybackStopRecord();
    EXPECT_TRUE(log_.contains(kAud, "[writeDirtyBuffersToDevice] recordPlaybackInited"));
    // Two seconds are 384000 bytes. Less the two periods of 8192 already copied, that leaves
    // 367616 bytes of silence.
    const int gap = 2 * 192000 - 2 * 0x2000;
    EXPECT_TRUE(log_.contains(kAud, "[writeDirtyBuffersToDevice] set audTruncateFile  len " + std::to_string(gap)));
    EXPECT_TRUE(log_.contains(kAud, "[writeDirtyBuffersToDevice] set audTruncateFile ok  len " + std::to_string(gap)));

    auto f = readFile(home_.file("Videos/" + audGetRecordFileName("inst")));
    ASSERT_EQ(f.size(), 44u + 3 * 0x2000 + gap);
    // The WAV header is 44 bytes: the RIFF size at 4 leaves out the first 8 bytes, the data size
    // at 40 leaves out the whole header, and 28 holds the byte rate.
    EXPECT_EQ(audGetU32(f.data() + 4), f.size() - 8);
    EXPECT_EQ(audGetU32(f.data() + 40), f.size() - 44);
    EXPECT_EQ(audGetU32(f.data() + 28), 192000u);
    EXPECT_EQ(f[44], 1);
    EXPECT_EQ(f[44 + 0x2000], 2);
    // The silence runs from the end of the second period, 0x4000 into the data, up to the first
    // byte of the third.
    EXPECT_EQ(f[44 + 0x4000], 0);
    EXPECT_EQ(f[44 + 0x4000 + gap - 1], 0);
    EXPECT_EQ(f[44 + 0x4000 + gap], 3);
    EXPECT_EQ(f.back(), 3);
}

TEST_F(Record, RingKeepsTheLastSecondsOldestFirst) {
    audPlaybackStartRecord(10, "inst");
    const uint32_t period = 7680;  // 40 ms
    // Ten seconds hold 1920000 bytes, or 250 periods of 7680, so the first 50 of the 300 are
    // overwritten. The clock moves 40 ms per period, in step with the sound, so no silence is
    // added.
    for (int k = 0; k < 300; ++k) {
        copy(static_cast<uint8_t>(k % 251), period);
        g_now += 40000000;
    }
    std::string path = home_.file("moment.wav");
    audPlaybackSaveRecordBuffer(path);
    auto f = readFile(path);
    ASSERT_EQ(f.size(), 44u + 1920000);
    EXPECT_EQ(audGetU32(f.data() + 40), 1920000u);
    EXPECT_EQ(f[44], 50);  // periods 50 to 299 remain
    EXPECT_EQ(f.back(), 299 % 251);
    EXPECT_TRUE(log_.contains(kAud, "saveBufferToFile ok"));
    EXPECT_FALSE(log_.contains(kAud, "audTruncateFile"));
}

TEST_F(Record, RingCopyStartedBeforePlaybackBeginsWithSilence) {
    audPlaybackStartRecord(10, "inst");
    g_now += 5000000000;
    copy(9, 0x2000, 2);  // two more periods already queued
    // Five seconds are 960000 bytes. The period being copied and the two queued ones take off
    // 24576, which leaves 935424 of silence.
    const int lead = 5 * 192000 - 3 * 0x2000;
    EXPECT_TRUE(log_.contains(kAud, "set audTruncateFile  len " + std::to_string(lead)));
    // Periods faster than the clock make the difference negative: counted, nothing inserted.
    for (int i = 0; i < 40; ++i) copy(8, 0x2000);
    // By now 5.2 s have passed, 998400 bytes, but 1271296 are in the ring, so the logged length is
    // negative.
    g_now += 200000000;
    log_.clear();
    copy(7, 5000);
    EXPECT_TRUE(log_.contains(kAud, "set audTruncateFile  len -"));
    EXPECT_FALSE(log_.contains(kAud, "set audTruncateFile ok"));
    std::string path = home_.file("m.wav");
    audPlaybackSaveRecordBuffer(path);
    // The sum, 1276296 bytes, is below the ring's 1920000, so nothing has been overwritten and the
    // size is exact.
    EXPECT_EQ(readFile(path).size(), 44u + lead + 41 * 0x2000 + 5000);
}

TEST_F(Record, SavesOutsideARingDoNothing) {
    audPlaybackStartRecord(3, "inst");
    copy(1, 5000);
    std::string path = home_.file("small.wav");
    audPlaybackSaveRecordBuffer(path);
    // A ring that is not yet full saves just the 5000 bytes it holds after the header, not three
    // seconds.
    EXPECT_EQ(readFile(path).size(), 5044u);
    const std::string nowhere = home_.file("missing/m.wav");
    audPlaybackSaveRecordBuffer(nowhere);
    // Err 2 is ENOENT: the folder does not exist, and the save does not create it.
    EXPECT_TRUE(log_.contains(kAud, "Failed to open '" + nowhere + "'. Err = 2"));
    audPlaybackStopRecord();
    log_.clear();
    audPlaybackSaveRecordBuffer(home_.file("after.wav"));
    EXPECT_TRUE(log_.contains(kAud, "[saveCircularBufferToFile] buffer is empty"));
    audPlaybackStartRecord(0, "inst");
    audPlaybackSaveRecordBuffer(home_.file("file-mode.wav"));
    EXPECT_FALSE(std::filesystem::exists(home_.file("file-mode.wav")));
}

}  // namespace
}  // namespace audtest
