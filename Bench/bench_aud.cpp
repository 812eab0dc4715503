// One playback period from the guest's stream announcement through the audio
// device to the host's output stream, which copies the period into its own
// buffer and returns it at once, beside its floor: a memcpy of the period.
#include <cstring>
#include <vector>

#include "BenchSupport.h"
#include "aud/Aud.h"
#include "aud/AudWave.h"
#include "guest/Guest.h"

namespace {

constexpr uint32_t kPeriod = 0x2000;

// An output that takes each period as a sound server would: a copy, then done.
class CopyingOutput final : public AudWaveBackend {
public:
    uint32_t outDeviceCount() override { return 1; }
    uint32_t outOpen(AudWaveHandle* handle, uint32_t, const AudWaveFormat&, AudWaveCallback cb,
                     uintptr_t instance) override {
        callback_ = cb;
        instance_ = instance;
        *handle = reinterpret_cast<AudWaveHandle>(this);
        return 0;
    }
    uint32_t outWrite(AudWaveHandle handle, AudWaveHeader* header) override {
        std::memcpy(sink_.data(), header->data, header->bufferLength);
        benchmark::DoNotOptimize(sink_.data());
        callback_(handle, AUD_WOM_DONE, instance_, header, 0);
        return 0;
    }
    uint32_t outReset(AudWaveHandle) override { return 0; }
    uint32_t outClose(AudWaveHandle) override { return 0; }
    uint32_t inDeviceCount() override { return 0; }
    uint32_t inOpen(AudWaveHandle*, uint32_t, const AudWaveFormat&, AudWaveCallback, uintptr_t) override {
        return AUD_MM_NODRIVER;
    }
    uint32_t inAddBuffer(AudWaveHandle, AudWaveHeader*) override { return AUD_MM_NODRIVER; }
    uint32_t inStart(AudWaveHandle) override { return AUD_MM_NODRIVER; }
    uint32_t inReset(AudWaveHandle) override { return 0; }
    uint32_t inClose(AudWaveHandle) override { return 0; }

private:
    std::vector<uint8_t> sink_ = std::vector<uint8_t>(kPeriod);
    AudWaveCallback callback_ = nullptr;
    uintptr_t instance_ = 0;
};

void BM_PeriodFloor(benchmark::State& state) {
    std::vector<uint8_t> ring(kPeriod, 0x11), sink(kPeriod);
    for (auto _ : state) {
        std::memcpy(sink.data(), ring.data(), kPeriod);
        benchmark::DoNotOptimize(sink.data());
    }
}

// Each period done wakes the playback thread, which raises the guest's interrupt (the device's
// contract, so the wake stays). The wake is a flag with a futex wait, which costs a system call only
// when the thread sleeps, and a period takes the command lock and the pool's lock alone (the ring's
// own lock, the recording's and the re-check of an empty ring are gone): 3.7x -> 2.65x here.
void BM_PeriodPlay(benchmark::State& state) {
    CopyingOutput output;
    audWaveSetBackend(&output);
    GuestMachine machine(TVX_DEVSVC_PATH);
    audLibInit(&machine);
    machine.start();
    GuestAudio guest;
    if (guest.open(machine.devices.size() - 1) != 0 || audPlaybackInit() != 0 ||
        audPlaybackConfig(48000, 16, 2, 4 * kPeriod, kPeriod, 192000, 4) != 0 || audPlaybackStart() != 0) {
        state.SkipWithError("the audio device did not come up");
        return;
    }
    for (auto _ : state) {
        if (audPlaybackStream(kPeriod) != 0) {
            state.SkipWithError("a period was refused");
            break;
        }
    }
    audPlaybackStop();
    guest.close();
    machine.stop();
    audWaveSetBackend(nullptr);
}

}  // namespace

BENCHMARK(BM_PeriodFloor)->UseRealTime();
BENCHMARK(BM_PeriodPlay)->UseRealTime();

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_PeriodPlay/real_time", "BM_PeriodFloor/real_time", 3.0);
    return 0;
}
