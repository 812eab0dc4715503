/*
 * Checks the module's fixed block pool, the bytes of its WAV header and record file, and that a
 * running playback stream costs no heap allocation per period. For the last, the global operator
 * new is replaced by one that bumps a thread-local counter, so the test calls the playback
 * functions directly on its own thread and compares the counter before and after.
 */
#include <cstdlib>
#include <fstream>
#include <new>
#include <set>

#include "AudFixture.h"
#include "TestSupport.h"

namespace {
thread_local uint64_t t_allocations = 0;
}  // namespace

// Counts this thread's heap allocations; the device path under test runs here.
#ifndef TVX_UNDER_TSAN
void* operator new(std::size_t n) {
    ++t_allocations;
    // malloc(0) may return null, which would be thrown as bad_alloc, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace audtest {
namespace {

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AudSlab, HandsOutEveryBlockOnceAndTakesThemBack) {
    tvxtest::LogCapture log;
    ASSERT_TRUE(audSlabInit());
    std::set<void*> taken;
    // The set merges duplicates, so 128 entries without a null prove 128 distinct blocks.
    for (int i = 0; i < 128; ++i) taken.insert(audSlabAlloc(64));
    EXPECT_EQ(taken.size(), 128u);
    EXPECT_FALSE(taken.count(nullptr));
    // An exhausted pool returns null without logging; only the bad sizes below are logged.
    EXPECT_EQ(audSlabAlloc(1), nullptr);
    EXPECT_TRUE(log.texts(kAud).empty());
    void* one = *taken.begin();
    audSlabFree(one);
    EXPECT_EQ(audSlabAlloc(16), one);
    EXPECT_EQ(audSlabAlloc(65), nullptr);
    EXPECT_EQ(audSlabAlloc(0), nullptr);
    EXPECT_EQ(log.texts(kAud), (std::vector<std::string>{"cannot allocate 65 bytes\n", "cannot allocate 0 bytes\n"}));
    // The block freed above was taken again, so each one goes back exactly once.
    for (void* b : taken) audSlabFree(b);
}

TEST(AudWav, HeaderBytes) {
    // 48 000 Hz, 16 bits, 2 channels, 1000 data bytes.
    const uint8_t golden[44] = {'R',  'I',  'F',  'F',  0x0C, 0x04, 0x00, 0x00, 'W',  'A',  'V',
                                'E',  'f',  'm',  't',  ' ',  0x10, 0x00, 0x00, 0x00, 0x01, 0x00,
                                0x02, 0x00, 0x80, 0xBB, 0x00, 0x00, 0x00, 0xEE, 0x02, 0x00,  // 192000 bytes per second
                                0x04, 0x00, 0x10, 0x00,                                      // block align 4, 16 bits
                                'd',  'a',  't',  'a',  0xE8, 0x03, 0x00, 0x00};
    uint8_t out[44];
    // The size at offset 4 is 0x040C = 1036: 1000 data bytes plus the 36 header bytes after that
    // field.
    audFormatWavHeader(out, 48000, 16, 2, 1000);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 44), std::vector<uint8_t>(golden, golden + 44));
}

TEST(AudWav, RecordFileWithoutDataRewritesToAnEmptyWave) {
    tvxtest::TempDir home;
    setenv("HOME", home.path().c_str(), 1);
    FILE* f = audOpenRecordFile("tv5-inst");
    ASSERT_NE(f, nullptr);
    audRewriteWavHeader(f, 44100, 16, 1);
    EXPECT_EQ(std::ftell(f), 44);
    // The 10 bytes come on top of the 44 already written, giving 54; the negative length changes
    // nothing.
    audTruncateFile(f, 10);
    audTruncateFile(f, -3);
    std::fclose(f);
    auto bytes = readFile(home.file("Videos/tv5-inst-qv-audio.wav"));
    ASSERT_EQ(bytes.size(), 54u);
    EXPECT_EQ(audGetU32(bytes.data() + 4), 36u);
    EXPECT_EQ(audGetU32(bytes.data() + 40), 0u);
    EXPECT_EQ(audGetU32(bytes.data() + 24), 44100u);
}

using Periods = AudFixture;

TEST_F(Periods, NoHeapAllocationPerPeriod) {
#ifdef TVX_UNDER_TSAN
    GTEST_SKIP() << "the sanitizer's runtime owns operator new";
#endif
    AudWaveRecorder::Knobs k;
    k.autoComplete = true;
    k.keepBytes = false;
    wave_.setKnobs(k);
    playbackUp();
    ASSERT_EQ(audPlaybackStart(), 0);
    ASSERT_EQ(audPlaybackStream(0x2000), 0);  // the first period may set up lazily
    uint64_t before = t_allocations;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(audPlaybackStream(0x2000), 0);
    EXPECT_EQ(t_allocations - before, 0u);
    // One warm-up period plus the 1000 counted ones.
    EXPECT_EQ(wave_.playedCount(), 1001u);
    EXPECT_TRUE(eventually([&] { return guest_.word(GuestAudio::kPlaybackCounter) == 1001u; }));
}

}  // namespace
}  // namespace audtest
