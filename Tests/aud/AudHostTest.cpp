#include <atomic>

#include "AudFixture.h"

namespace audtest {
namespace {

std::atomic<int> g_done{0};
void onDone(AudWaveHandle, uint32_t message, uintptr_t, AudWaveHeader*, uintptr_t) {
    if (message == AUD_WOM_DONE || message == AUD_WIM_DATA) ++g_done;
}

// Without a sound device (no application here, so no Qt device either) the
// host's streams keep the guest's pace: output plays into nothing, input
// records silence, and each direction says so once.
TEST(AudHost, WithoutADeviceStreamsRunOnTheClock) {
    tvxtest::LogCapture log;
    AudWaveBackend& host = audWaveHostBackend();
    AudWaveFormat f;
    f.channels = 2;
    f.rate = 48000;
    f.bits = 16;
    f.avgBytesPerSec = 192000;
    f.blockAlign = 4;
    AudWaveHandle out = nullptr, in = nullptr;
    ASSERT_EQ(host.outOpen(&out, AUD_WAVE_MAPPER, f, onDone, 0), 0u);
    ASSERT_EQ(host.inOpen(&in, AUD_WAVE_MAPPER, f, onDone, 0), 0u);
    std::vector<uint8_t> ring(4 * 1920, 0x77);
    AudWaveHeader h[4] = {};
    for (int i = 0; i < 4; ++i) {
        h[i].data = ring.data() + i * 1920;
        h[i].bufferLength = 1920;  // 10 ms
    }
    auto t0 = std::chrono::steady_clock::now();
    host.outWrite(out, &h[0]);
    host.outWrite(out, &h[1]);
    host.inAddBuffer(in, &h[2]);
    host.inAddBuffer(in, &h[3]);
    host.inStart(in);
    ASSERT_TRUE(eventually([] { return g_done == 4; }));
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 15ms);  // two periods take 20 ms
    EXPECT_EQ(ring[2 * 1920], 0);
    EXPECT_EQ(ring[4 * 1920 - 1], 0);
    EXPECT_EQ(host.outClose(out), 0u);
    EXPECT_EQ(host.inClose(in), 0u);
    EXPECT_EQ(log.lines(kAud).size(), 2u);
    EXPECT_TRUE(log.contains(kAud, "plays into nothing"));
}

}  // namespace
}  // namespace audtest
