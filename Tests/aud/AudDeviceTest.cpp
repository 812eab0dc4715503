/*
 * Drives the audio device through a simulated guest, or by direct calls, and checks what reaches
 * the recording backend, the guest's memory and the log. Commands run on the device's own thread,
 * so the tests call idle() before they look at results. Buffers finish only when a test calls
 * completeOut or fillIn, and the counters and interrupts that follow are waited for. A stream is
 * brought up by INIT, then CONFIG, then START, and state left by one test can still be there in
 * the next.
 */
#include <algorithm>
#include <cstring>

#include "AudFixture.h"

namespace audtest {
namespace {

using Device = AudFixture;

TEST_F(Device, RegistersItsRecordAndRefusesReads) {
    const VmmgrDeviceDesc& d = machine_->devices[device_];
    EXPECT_EQ(d.name, "tvxaudio");
    EXPECT_EQ(d.description, "Tarvix Audio Device");
    EXPECT_EQ(d.pciId, 0x100db574u);
    ASSERT_EQ(d.regions.size(), 2u);
    EXPECT_EQ(d.regions[0].size, 0x40u);
    EXPECT_EQ(d.regions[1].size, 0x41000u);
    uint64_t v = 0;
    EXPECT_EQ(guestMmioRead(device_, 0, 4, &v), 22);
    EXPECT_TRUE(log_.contains(kAud, "Unexpected read. Offset 0"));
    // Offset 0x10 lies inside the 0x40-byte region but names no register. The guest still gets 0
    // for the write; the refusal shows only in the log, with the offset in decimal.
    EXPECT_EQ(guest_.registerWrite(0x10, 1), 0);
    EXPECT_TRUE(log_.contains(kAud, "Cannot write IOMEM. Unknown offset 16"));
}

TEST_F(Device, CommandsOfWrongSizeOrTypeAreRefused) {
    playbackUp();
    // The log is compared as a whole at the end, so lines from the set-up must go first.
    log_.clear();
    uint8_t twelve[12] = {};
    guest_.command(AUD_CMD_PLAYBACK_STREAM, twelve);
    // Neither 2 nor 9 has a line in the expected list, so both must pass silently, unlike 0, 7 and
    // 13.
    guest_.command(2);
    guest_.command(9);
    for (uint32_t t : {0u, 7u, 13u}) guest_.command(t);
    // The unknown commands are logged by the device thread; the oversized one may be refused earlier.
    idle();
    // The log asks for 65 bytes for these 49, so a command takes 16 more than its parameters. 48
    // would just fit the pool's 64-byte limit; 49 is the first size that does not.
    uint8_t big[49] = {};
    guest_.command(AUD_CMD_PLAYBACK_CONFIG, big);
    idle();
    std::vector<std::string> want = {"bad command params. cmd = 6 len = 12", "Unknown command 0", "Unknown command 7",
                                     "Unknown command 13", "cannot allocate 65 bytes\n"};
    EXPECT_EQ(log_.texts(kAud), want);
}

// Every announced period reaches the backend once, in order, with the guest's bytes.
TEST_F(Device, PlaybackPeriodsReachTheBackendInOrder) {
    playbackUp();
    guest_.command(AUD_CMD_PLAYBACK_START);
    // A guest writes a period only once the device has taken the one that was there.
    for (uint8_t k = 1; k <= 6; ++k) {
        // The ring has four periods, so k = 5 lands on offset 0 again and k = 6 on 0x2000. Filling
        // a period with its own number makes a lost, repeated or swapped one visible.
        period((k - 1) % 4 * 0x2000u, k);
        idle();
    }
    auto played = wave_.played();
    ASSERT_EQ(played.size(), 6u);
    for (uint8_t k = 1; k <= 6; ++k) EXPECT_EQ(played[k - 1], std::vector<uint8_t>(0x2000, k)) << int(k);

    EXPECT_TRUE(wave_.completeOut(3));
    EXPECT_TRUE(guest_.waitInterrupts(AUD_CAUSE_PLAYBACK, 1, kLong));
    // The counter follows completed periods, not announced ones: six were written, three are
    // complete.
    EXPECT_EQ(guest_.word(GuestAudio::kPlaybackCounter), 3u);
    EXPECT_EQ(guest_.word(GuestAudio::kCause), AUD_CAUSE_PLAYBACK);
}

// Streams announced while stopped fill the ring's periods; one more drops the oldest.
TEST_F(Device, StoppedStreamsDropTheOldestAndStartSendsTheRest) {
    playbackUp();
    // The fifth period is written over the first at offset 0. If the oldest entry were kept, START
    // would play the new bytes at offset 0 twice and in the wrong place; dropping it leaves 2, 3,
    // 4, 5.
    for (uint8_t k = 1; k <= 5; ++k) period((k - 1) % 4 * 0x2000u, k);
    idle();
    EXPECT_TRUE(log_.contains(kAud, "Dropping playback data: offset 0, size 8192\n"));
    EXPECT_EQ(wave_.playedCount(), 0u);
    guest_.command(AUD_CMD_PLAYBACK_START);
    idle();
    auto played = wave_.played();
    ASSERT_EQ(played.size(), 4u);
    const uint8_t want[] = {2, 3, 4, 5};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(played[i][0], want[i]);
}

// No guest value makes the device read outside its ring or divide by zero.
TEST_F(Device, MalformedRingsAndPeriodsAreRefused) {
    struct Case {
        uint32_t buffer, period;
    };
    // In order: a zero period, a period larger than the buffer, 32 periods, a buffer that is no
    // multiple of its period (32768 / 12288), both zero, and the largest 32-bit size.
    for (Case c : {Case{0x8000, 0}, Case{0x1000, 0x2000}, Case{0x40000, 0x2000}, Case{0x8000, 0x3000}, Case{0, 0},
                   Case{0xFFFFFFFF, 0x2000}}) {
        // Both messages are the same in every round, so an old one would hide a case that was
        // wrongly accepted.
        log_.clear();
        GuestAudioConfig bad;
        bad.bufferSize = c.buffer;
        bad.periodSize = c.period;
        guest_.command(AUD_CMD_PLAYBACK_INIT);
        guest_.config(AUD_CMD_PLAYBACK_CONFIG, bad);
        guest_.command(AUD_CMD_CAPTURE_INIT);
        guest_.config(AUD_CMD_CAPTURE_CONFIG, bad);
        idle();
        SCOPED_TRACE(testing::Message() << c.buffer << "/" << c.period);
        EXPECT_TRUE(log_.contains(kAud, "Failed to allocate/prepare audio playback buffers"));
        EXPECT_TRUE(log_.contains(kAud, "Failed to allocate/prepare audio capture buffers"));
    }
    // A stream of any announced size moves by whole periods of the last good layout.
    GuestAudioConfig good;
    good.bufferSize = 0x20000;
    good.periodSize = 0x8000;
    playbackUp(good);
    guest_.command(AUD_CMD_PLAYBACK_START);
    // The announced size is only compared and logged. Each of the five streams plays one period of
    // 0x8000 bytes, even those announcing 1 or 0xFFFFFFFF.
    for (uint32_t bytes : {0x7FFFFFFFu, 0x18000u, 1u, 0xFFFFFFFFu, 0x8000u}) guest_.stream(bytes);
    idle();
    ASSERT_EQ(wave_.played().size(), 5u);
    for (auto& p : wave_.played()) EXPECT_EQ(p.size(), 0x8000u);
    EXPECT_TRUE(log_.contains(kAud, "buffer size 2147483647 does not match pcm_period_size 32768"));
}

TEST_F(Device, ASecondInterruptWaitsForTheAcknowledgement) {
    playbackUp();
    guest_.command(AUD_CMD_CAPTURE_INIT);
    guest_.config(AUD_CMD_CAPTURE_CONFIG, {});
    guest_.command(AUD_CMD_PLAYBACK_START);
    guest_.command(AUD_CMD_CAPTURE_START);
    period(0, 1);
    idle();
    // From here the playback cause stays pending in guest memory, so the capture completion below
    // finds it occupied.
    guest_.holdAcknowledgements(true);
    wave_.completeOut(1);
    ASSERT_TRUE(guest_.waitInterrupts(AUD_CAUSE_PLAYBACK, 1, kLong));
    wave_.fillIn(std::vector<uint8_t>(16, 0x5A));
    // An interrupt that must not come cannot be polled for, so the test gives it a fixed time to
    // appear. The cause word must still hold playback alone, neither replaced nor combined with
    // capture.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(guest_.word(GuestAudio::kCause), AUD_CAUSE_PLAYBACK);
    EXPECT_EQ(guest_.interrupts(AUD_CAUSE_CAPTURE), 0u);
    guest_.holdAcknowledgements(false);
    // Acknowledging the pending playback cause is what lets the waiting capture interrupt through;
    // it was delayed, not lost.
    guest_.acknowledge();
    EXPECT_TRUE(guest_.waitInterrupts(AUD_CAUSE_CAPTURE, 1, kLong));
    EXPECT_EQ(guest_.word(GuestAudio::kCause), AUD_CAUSE_CAPTURE);
}

TEST_F(Device, CaptureFramesReachTheGuestRing) {
    GuestAudioConfig c;
    // Three periods of the default 0x2000 bytes, so the fourth fill wraps.
    c.bufferSize = 0x6000;
    guest_.command(AUD_CMD_CAPTURE_INIT);
    guest_.config(AUD_CMD_CAPTURE_CONFIG, c);
    guest_.command(AUD_CMD_CAPTURE_START);
    idle();
    EXPECT_TRUE(log_.contains(kAud, "CaptureStarted"));
    const uint8_t* ring = guest_.captureRing().data();
    // Capture keeps two buffers queued, and they point straight into the guest's ring, so the
    // backend records there without a copy in between.
    ASSERT_EQ(wave_.inTargets(), (std::vector<const uint8_t*>{ring, ring + 0x2000}));
    for (uint8_t k = 1; k <= 4; ++k) {
        ASSERT_TRUE(wave_.fillIn(std::vector<uint8_t>(0x2000, k)));
        ASSERT_TRUE(guest_.waitInterrupts(AUD_CAUSE_CAPTURE, k, kLong));
    }
    EXPECT_EQ(guest_.word(GuestAudio::kCaptureCounter), 4u);
    // The fourth period wrapped onto the first.
    EXPECT_EQ(ring[0], 4);
    EXPECT_EQ(ring[0x2000], 2);
    EXPECT_EQ(ring[0x4000], 3);
    // Both buffers must be queued again before the stop, because the two empty fills below are
    // meant to hand back exactly those two.
    ASSERT_TRUE(eventually([&] { return wave_.inHeld() == 2; }));

    guest_.command(AUD_CMD_CAPTURE_STOP);
    wave_.fillIn({});
    wave_.fillIn({});
    idle();
    EXPECT_TRUE(log_.contains(kAud, "CaptureStopped"));
    guest_.command(AUD_CMD_CAPTURE_START);
    idle();
    EXPECT_EQ(wave_.inTargets().front(), ring);
}

TEST_F(Device, WithoutHostDevicesCommandsReturnNoDevice) {
    // The sides may still be up from an earlier test, so the failed init must also make the later
    // calls refuse. They are called directly to get at their results; 19 is ENODEV.
    AudWaveRecorder::Knobs none;
    none.outDevices = 0;
    none.inDevices = 0;
    wave_.setKnobs(none);
    EXPECT_EQ(audPlaybackInit(), 19);
    EXPECT_EQ(audCaptureInit(), 19);
    EXPECT_TRUE(log_.contains(kAud, "No playback device present on the system\n"));
    EXPECT_TRUE(log_.contains(kAud, "No capture device present on the system\n"));
    EXPECT_EQ(audPlaybackConfig(48000, 16, 2, 0x8000, 0x2000, 192000, 4), 19);
    EXPECT_EQ(audPlaybackStart(), 19);
    EXPECT_EQ(audPlaybackStream(0x2000), 19);
    EXPECT_EQ(audPlaybackStop(), 19);
    EXPECT_EQ(audCaptureConfig(48000, 16, 2, 0x8000, 0x2000, 192000, 4), 19);
    EXPECT_EQ(audCaptureStart(), 19);
    EXPECT_EQ(audCaptureStop(), 19);
}

// Reconfiguring and choosing speakers: the same format keeps the open device,
// another format closes it (stopping playback until the next start), a chosen
// speaker opens over the old one, and a failed write falls back to the default.
TEST_F(Device, PlaybackDeviceChanges) {
    playbackUp();
    guest_.command(AUD_CMD_PLAYBACK_START);
    period(0, 1);
    idle();
    ASSERT_TRUE(wave_.completeOut(1));
    // The counter has to reach 1 first, or the reset to 0 checked below would prove nothing.
    ASSERT_TRUE(eventually([&] { return guest_.word(GuestAudio::kPlaybackCounter) == 1; }));
    guest_.config(AUD_CMD_PLAYBACK_CONFIG, {});
    idle();
    EXPECT_EQ(guest_.word(GuestAudio::kPlaybackCounter), 0u);
    EXPECT_EQ(wave_.calls(), std::vector<std::string>{"outOpen -1 48000 16 2"}) << "same format: no reopen";

    GuestAudioConfig other;
    other.rate = 44100;
    guest_.config(AUD_CMD_PLAYBACK_CONFIG, other);
    // Announced while the format change has playback stopped, this period is kept and goes out
    // with the next start, which raises the count from 1 to 2.
    period(0x2000, 2);
    idle();
    EXPECT_TRUE(log_.contains(kAud, "closeWaveOutDevice: Got close in non-stopped state\n"));
    EXPECT_TRUE(log_.contains(kAud, "Playback config changed - reopen device with new config\n"));
    EXPECT_EQ(wave_.playedCount(), 1u) << "stopped by the format change";
    guest_.command(AUD_CMD_PLAYBACK_START);
    idle();
    EXPECT_EQ(wave_.playedCount(), 2u);

    audPlaybackSetDeviceId(3);
    AudWaveRecorder::Knobs failing;
    failing.outWriteResult = AUD_MM_NODRIVER;
    // One failure, armed after the switch, hits the first write on device 3; later writes succeed,
    // so the fall-back to the default can work.
    failing.outWriteFailures = 1;
    wave_.setKnobs(failing);
    period(0x4000, 3);
    idle();
    EXPECT_TRUE(log_.contains(kAud, "waveOutWrite failed. Err = 6"));
    // A format change resets and closes the old device before opening again. A change of device
    // works the other way round: 3 opens before the old default closes, and on the failed write
    // the default opens before 3 closes.
    std::vector<std::string> want = {"outOpen -1 48000 16 2",
                                     "outReset",
                                     "outClose",
                                     "outOpen -1 44100 16 2",
                                     "outOpen 3 44100 16 2",
                                     "outReset",
                                     "outClose",
                                     "outOpen -1 44100 16 2",
                                     "outReset",
                                     "outClose"};
    EXPECT_EQ(wave_.calls(), want);
    // Also puts the choice back to the default for later tests, since it outlives this one.
    audPlaybackSetDeviceId(AUD_WAVE_MAPPER);
    EXPECT_EQ(wave_.calls().size(), want.size()) << "the fall-back already chose the default";
}

// The same format resets the counter and the ring position without reopening;
// a chosen microphone opens at the default format and starts; a failed add on
// it falls back to the default device and starts capture again.
TEST_F(Device, CaptureDeviceChanges) {
    guest_.command(AUD_CMD_CAPTURE_INIT);
    guest_.config(AUD_CMD_CAPTURE_CONFIG, {});
    guest_.command(AUD_CMD_CAPTURE_START);
    idle();
    const uint8_t* ring = guest_.captureRing().data();
    ASSERT_TRUE(wave_.fillIn(std::vector<uint8_t>(16, 1)));
    ASSERT_TRUE(guest_.waitInterrupts(AUD_CAUSE_CAPTURE, 1, kLong));
    // Wait for the refill, so that offsets 0x2000 and 0x4000 are the ones queued when the new
    // configuration arrives.
    ASSERT_TRUE(eventually([&] { return wave_.inHeld() == 2; }));
    guest_.config(AUD_CMD_CAPTURE_CONFIG, {});
    idle();
    EXPECT_EQ(guest_.word(GuestAudio::kCaptureCounter), 0u);
    ASSERT_TRUE(wave_.fillIn({}));
    ASSERT_TRUE(eventually([&] { return wave_.inHeld() == 2; }));
    // Without the reset the next buffer would be at 0x6000, after the three already handed out.
    EXPECT_EQ(wave_.inTargets().back(), ring) << "the next period starts the ring again";
    EXPECT_EQ(wave_.calls(), (std::vector<std::string>{"inOpen -1 48000 16 2", "inStart"}));

    // The old device's two buffers come back at once; the new one gets two.
    audCaptureSetDeviceId(4);
    EXPECT_TRUE(eventually([&] { return wave_.inHeld() == 2; }));
    // The new device opens first, the reset then returns the old one's buffers, and inStart comes
    // last, on the new device.
    std::vector<std::string> want = {
        "inOpen -1 48000 16 2", "inStart", "inOpen 4 48000 16 2", "inReset", "inClose", "inStart"};
    EXPECT_EQ(wave_.calls(), want);
    ASSERT_TRUE(wave_.fillIn(std::vector<uint8_t>(16, 2)));
    ASSERT_TRUE(eventually([&] { return wave_.inHeld() == 2; }));

    // The old device's buffers come back as the new one opens; the add that
    // follows, on the new device, fails.
    AudWaveRecorder::Knobs failing;
    failing.inAddResult = AUD_MM_NODRIVER;
    failing.inAddFailures = 1;
    wave_.setKnobs(failing);
    audCaptureSetDeviceId(5);
    ASSERT_TRUE(eventually([&] { return log_.contains(kAud, "waveInAddBuffer failed. Err = 6"); }));
    idle();
    ASSERT_TRUE(eventually([&] { return wave_.inHeld() >= 2; }));
    const std::vector<std::string> calls = wave_.calls();
    ASSERT_GE(calls.size(), 9u);
    // The first six calls were checked above. The seventh to ninth are fixed too, but after them
    // only the presence of the default device's open is checked, not its place.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 6, calls.begin() + 9),
              (std::vector<std::string>{"inOpen 5 48000 16 2", "inReset", "inClose"}));
    EXPECT_NE(std::find(calls.begin() + 9, calls.end(), "inOpen -1 48000 16 2"), calls.end()) << "fell back";
    guest_.command(AUD_CMD_CAPTURE_STOP);
    // A running capture replaces each filled buffer; once the stop has taken hold it does not, so
    // the loop ends when fillIn finds none left.
    while (wave_.fillIn({})) {}
    idle();
}

TEST(AudResult, MapsTheWaveResults) {
    // The result 6, logged above as AUD_MM_NODRIVER, becomes 19, the same value the calls return
    // when the host has no device. Different results may share a value, as 32 and 35 do.
    const std::pair<uint32_t, int> table[] = {{0, 0},   {2, 6},   {4, 16}, {6, 19}, {7, 12},
                                              {32, 22}, {35, 22}, {1, 2},  {33, 2}};
    for (auto [mm, want] : table) EXPECT_EQ(audMapMmResult(mm), want) << mm;
}

}  // namespace
}  // namespace audtest
