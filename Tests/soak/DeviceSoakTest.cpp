// A hostile guest against the graphics-stream, audio and camera devices of one
// machine: for TVX_SOAK_SECONDS (3 by default) one thread per device writes
// random registers, doorbells, commands and sizes, and another rewrites the
// control pages, slots and rings while the host reads them. Afterwards a
// well-formed exchange on each device must still succeed, and at release every
// renderer thread must end (TVX_SOAK_SEED repeats a run). Built with the sanitizers, the run also shows that
// no device reads or writes outside its regions.
#include <gtest/gtest.h>

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "AudWaveRecord.h"
#include "HstTestRenderer.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "aud/Aud.h"
#include "aud/AudInt.h"
#include "cam/Cam.h"
#include "cam/CamCamera.h"
#include "conf/Conf.h"
#include "guest/Guest.h"
#include "guest/GuestAudio.h"
#include "guest/GuestCam.h"
#include "hst/Hst.h"
#include "xpl/Xlog.h"

using namespace std::chrono_literals;

std::atomic<int> g_orientation{0};
int plrGetOrientation() { return g_orientation.load(); }

namespace {

int soakSeconds() {
    const char* v = std::getenv("TVX_SOAK_SECONDS");
    int s = v != nullptr ? std::atoi(v) : 0;
    return s > 0 ? s : 3;
}

// Counts the device's error and warning lines instead of writing them: a long
// run refuses millions of accesses.
std::atomic<uint64_t> g_errorLines{0};
std::atomic<uint64_t> g_warningLines{0};
int countEnabled(int, int level) { return level <= XLOG_LEVEL_W ? 1 : 0; }
int countLine(int level, int, const char*, const char*, int, const char*, ...) {
    (level == XLOG_LEVEL_E ? g_errorLines : g_warningLines).fetch_add(1, std::memory_order_relaxed);
    return 0;
}

// One camera whose frames have one colour, at the chosen format's size or, on
// request, at any other size.
class SoakCameras : public CamCameraApi {
public:
    std::atomic<int> frameWidth{0};  // 0: the chosen format's
    std::atomic<int> frameHeight{0};
    QSize chosen;

    std::vector<CamDeviceInfo> videoInputs() override { return {camera()}; }
    CamDeviceInfo defaultVideoInput() override { return camera(); }
    std::unique_ptr<CamCapture> open(const CamDeviceInfo&, CamCaptureEvents events) override;

private:
    static CamDeviceInfo camera() {
        CamDeviceInfo c{"Front", "Front", {{640, 480}, {320, 240}, {1280, 720}}, {}};
        for (const QSize& s : c.photoResolutions) c.videoFormats.push_back({5, 30, 1, s});
        return c;
    }
};

class SoakCapture : public CamCapture {
public:
    SoakCapture(SoakCameras* owner, CamCaptureEvents events) : owner_(owner), events_(std::move(events)) {}
    void setActive(bool) override {}
    void setFormat(const CamFormat& format) override { owner_->chosen = format.resolution; }
    bool isReadyForCapture() override { return true; }
    void capture() override {
        QSize size = owner_->chosen;
        if (owner_->frameWidth > 0) size = QSize(owner_->frameWidth, owner_->frameHeight);
        QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_BGRX8888));
        frame.map(QVideoFrame::WriteOnly);
        for (int y = 0; y < size.height(); ++y)
            std::memset(frame.bits(0) + y * frame.bytesPerLine(0), 0xFF, size.width() * 4);
        frame.unmap();
        events_.imageAvailable(++id_, frame);
    }

private:
    SoakCameras* owner_;
    CamCaptureEvents events_;
    int id_ = 0;
};

std::unique_ptr<CamCapture> SoakCameras::open(const CamDeviceInfo&, CamCaptureEvents events) {
    return std::make_unique<SoakCapture>(this, std::move(events));
}

struct Counts {
    std::atomic<uint64_t> hstDoorbells{0}, hstConnects{0}, hstConnected{0}, hstMessages{0}, hstHeaders{0},
        hstRegisters{0};
    std::atomic<uint64_t> audCommands{0}, audConfigs{0}, audStreams{0}, audRegisters{0}, audHost{0};
    std::atomic<uint64_t> camSizes{0}, camControls{0}, camEnqueues{0}, camRegisters{0};
    std::atomic<uint64_t> rewrites{0};
};

class Rng {
public:
    explicit Rng(uint64_t seed) : e_(seed) {}
    uint32_t u32() { return static_cast<uint32_t>(e_()); }
    uint32_t below(uint32_t n) { return n == 0 ? 0 : u32() % n; }
    bool coin() { return (u32() & 1) != 0; }
    // Mostly small and near the edges, now and then anything.
    int32_t length() {
        switch (below(4)) {
            case 0: return static_cast<int32_t>(u32());
            case 1: return static_cast<int32_t>(below(0x1000));
            case 2: return static_cast<int32_t>(0x40000 + below(16)) - 8;
            default: return static_cast<int32_t>(below(512));
        }
    }
    void fill(std::span<uint8_t> out) {
        for (uint8_t& b : out) b = static_cast<uint8_t>(u32());
    }

private:
    std::mt19937_64 e_;
};

void store32(uint8_t* at, uint32_t v) { std::atomic_ref<uint32_t>(*reinterpret_cast<uint32_t*>(at)).store(v); }

class DeviceSoak : public testing::Test {
protected:
    static void SetUpTestSuite() {
        tvxtest::qtApp();
        dir_ = new tvxtest::TempDir;
        const std::string path = dir_->file("tarvix.conf");
        tvxtest::writeFile(path, "tvx.instance.Pie64.camera_device=\"\"\n");
        ASSERT_EQ(confInit(path, false, false), 0);
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    }
    void SetUp() override {
        saved_ = *xlogGetLogger();
        XlogLogger counting{countEnabled, countLine};
        xlogLibInit(&counting, "");
        wave_.setKnobs({.autoComplete = true, .keepBytes = false});
        audWaveSetBackend(&wave_);
        cameras_ = std::make_shared<SoakCameras>();
        camSetCameraApi(cameras_);
        renderer_.maxMessage = 0x100000;  // a hostile length is refused, not allocated
        machine_ = std::make_unique<GuestMachine>(TVX_DEVSVC_PATH);
        hstLibInit(machine_.get());
        hstDevice_ = machine_->devices.size() - 1;
        audLibInit(machine_.get());
        audDevice_ = machine_->devices.size() - 1;
        camLibInit(machine_.get(),
                   [](const std::string&, int, const std::string&, const std::string&, const std::string&) {});
        camDevice_ = machine_->devices.size() - 1;
        ASSERT_EQ(machine_->start(), 0);
        ASSERT_EQ(gfx_.open(hstDevice_), 0);
        ASSERT_EQ(audio_.open(audDevice_), 0);
        ASSERT_EQ(cam_.open(camDevice_), 0);
    }
    void TearDown() override {
        cam_.close();
        audio_.close();
        if (machine_) machine_->stop();
        renderer_.join();
        gfx_.close();
        tvxtest::pumpUntil([] { return false; }, 50ms);  // the camera's stop step
        camSetCameraApi(nullptr);
        audWaveSetBackend(nullptr);
        xlogLibInit(&saved_, "");
    }

    void hstGuest(Rng rng, const std::atomic<bool>& stop);
    void hstRaw(Rng rng, const std::atomic<bool>& stop);
    void audGuest(Rng rng, const std::atomic<bool>& stop);
    void camGuest(Rng rng, const std::atomic<bool>& stop);
    void rewriter(Rng rng, const std::atomic<bool>& stop);

    static tvxtest::TempDir* dir_;
    XlogLogger saved_{};
    AudWaveRecorder wave_;
    std::shared_ptr<SoakCameras> cameras_;
    hsttest::TestRenderer renderer_;
    std::unique_ptr<GuestMachine> machine_;
    uint64_t hstDevice_ = 0, audDevice_ = 0, camDevice_ = 0;
    GuestGfx gfx_;
    GuestAudio audio_;
    GuestCam cam_;
    Counts n_;
};
tvxtest::TempDir* DeviceSoak::dir_ = nullptr;

// The driver's own operations: connects, messages and closes, which the raw
// traffic of hstRaw may spoil at any point.
void DeviceSoak::hstGuest(Rng rng, const std::atomic<bool>& stop) {
    gfx_.timeout = 100ms;
    while (!stop) {
        const int cid = static_cast<int>(rng.below(HST_CID_COUNT));
        switch (rng.below(4)) {
            case 0:
                ++n_.hstConnects;
                if (gfx_.connect(cid, rng.coin(), "soak", 200ms) == 0) ++n_.hstConnected;
                break;
            case 1:
            case 2: {
                std::vector<uint8_t> m(4 + rng.below(3000));
                rng.fill(m);
                const uint32_t payload = rng.coin() ? static_cast<uint32_t>(m.size() - 4) : rng.u32();
                std::memcpy(m.data(), &payload, 4);
                if (gfx_.write(cid, m) == 0) gfx_.flush(cid);
                if (rng.coin()) {
                    std::vector<uint8_t> back(rng.below(64));
                    gfx_.read(cid, back);
                }
                ++n_.hstMessages;
                break;
            }
            default: gfx_.disconnect(cid); break;
        }
    }
}

// Doorbells, control entries, pipe headers and registers with any content.
void DeviceSoak::hstRaw(Rng rng, const std::atomic<bool>& stop) {
    std::span<uint8_t> control = gfx_.controlPage();
    while (!stop) {
        const int cid = static_cast<int>(rng.below(HST_CID_COUNT));
        switch (rng.below(5)) {
            case 0:  // any cid, command and length
                gfx_.ring(static_cast<int>(rng.below(HST_CID_COUNT + 8)) - 4, static_cast<int32_t>(rng.below(10)) - 2,
                          rng.length());
                ++n_.hstDoorbells;
                break;
            case 1: {  // a pipe header: lock byte, states, ring indices, page lengths
                std::span<uint8_t> s = gfx_.slot(cid);
                if (s.empty()) break;
                const uint8_t locks[] = {HST_PIPE_FREE, HST_PIPE_HELD, static_cast<uint8_t>(rng.u32())};
                switch (rng.below(4)) {
                    case 0: s[HST_PIPE_LOCK] = locks[rng.below(3)]; break;
                    case 1: s[HST_PIPE_GUEST_STATE + rng.below(3)] = static_cast<uint8_t>(rng.below(5)); break;
                    case 2:
                        store32(s.data() + HST_PIPE_READ_INDEX + 4 * rng.below(2),
                                rng.coin() ? rng.below(80) : rng.u32());
                        break;
                    default:
                        store32(s.data() + HST_PIPE_PAGE_LENGTHS + 4 * rng.below(62),
                                static_cast<uint32_t>(rng.length()));
                        break;
                }
                ++n_.hstHeaders;
                break;
            }
            case 2:  // a control entry's words without a doorbell
                store32(control.data() + HST_ENTRY_SIZE * cid + 4 * rng.below(4), static_cast<uint32_t>(rng.length()));
                ++n_.hstHeaders;
                break;
            case 3: {  // any register, width and value: guest RAM, acknowledge, unknown offsets
                const uint32_t widths[] = {1, 2, 4, 8, 3};
                guestMmioWrite(hstDevice_, rng.below(72), widths[rng.below(5)],
                               (uint64_t{rng.u32()} << 32) | rng.u32());
                ++n_.hstRegisters;
                break;
            }
            default: std::this_thread::sleep_for(std::chrono::microseconds(rng.below(300))); break;
        }
    }
}

void DeviceSoak::audGuest(Rng rng, const std::atomic<bool>& stop) {
    std::span<uint8_t> area = audio_.area();
    while (!stop) {
        switch (rng.below(7)) {
            case 0: {  // a command block of any type and size
                std::vector<uint8_t> payload(rng.below(80));
                rng.fill(payload);
                const int64_t size = rng.coin() ? -1 : (rng.coin() ? rng.below(100) : rng.u32());
                audio_.command(rng.below(15), payload, size);
                ++n_.audCommands;
                break;
            }
            case 1: {  // a ring geometry, sensible or not
                GuestAudioConfig c;
                const uint32_t rates[] = {8000, 44100, 48000, 0, rng.u32()};
                c.rate = rates[rng.below(5)];
                c.bits = rng.coin() ? 16 : rng.below(64);
                c.channels = rng.coin() ? 2 : rng.below(9);
                c.periodSize = rng.coin() ? 0x400u << rng.below(6) : rng.u32();
                c.bufferSize = rng.coin() ? c.periodSize * (1 + rng.below(20)) : rng.u32();
                c.bps = rng.u32();
                c.salign = rng.below(16);
                audio_.config(rng.coin() ? AUD_CMD_PLAYBACK_CONFIG : AUD_CMD_CAPTURE_CONFIG, c);
                ++n_.audConfigs;
                break;
            }
            case 2: {  // init, start and stop of either side, and streams of any size
                const uint32_t types[] = {AUD_CMD_PLAYBACK_INIT, AUD_CMD_PLAYBACK_START, AUD_CMD_PLAYBACK_STOP,
                                          AUD_CMD_CAPTURE_INIT,  AUD_CMD_CAPTURE_START,  AUD_CMD_CAPTURE_STOP};
                if (rng.coin())
                    audio_.command(types[rng.below(6)]);
                else
                    audio_.stream(rng.coin() ? 0x400u << rng.below(6) : rng.u32());
                ++n_.audStreams;
                break;
            }
            case 3: {  // registers: submit, acknowledge, map and unknown ones, any width
                const uint32_t widths[] = {1, 2, 4, 8};
                audio_.registerWrite(rng.below(0x48), (uint64_t{rng.u32()} << 32) | rng.u32(), widths[rng.below(4)]);
                ++n_.audRegisters;
                break;
            }
            case 4: {  // the cause word, the command slot and the counters
                const uint32_t at[] = {GuestAudio::kCause, GuestAudio::kSlot + 4 * rng.below(8),
                                       GuestAudio::kCaptureCounter, GuestAudio::kPlaybackCounter};
                store32(area.data() + at[rng.below(4)], rng.coin() ? rng.below(64) : rng.u32());
                ++n_.audRegisters;
                break;
            }
            case 5: {  // the host side keeps capture moving
                std::vector<uint8_t> data(rng.below(0x4000));
                rng.fill(data);
                wave_.fillIn(data);
                ++n_.audHost;
                break;
            }
            default: std::this_thread::sleep_for(std::chrono::microseconds(rng.below(300))); break;
        }
    }
}

void DeviceSoak::camGuest(Rng rng, const std::atomic<bool>& stop) {
    while (!stop) {
        switch (rng.below(7)) {
            case 0: {  // a capture size: a camera's, odd, huge, zero or negative
                const int sizes[][2] = {{640, 480}, {320, 240}, {1280, 720}, {641, 480}, {4096, 4096}, {0, 0}, {-2, 8}};
                const int* s = sizes[rng.below(7)];
                if (rng.below(4) == 0) {
                    cam_.write(0x10, rng.u32());
                    cam_.write(0x18, rng.u32());
                } else {
                    cam_.write(0x10, static_cast<uint32_t>(s[0]));
                    cam_.write(0x18, static_cast<uint32_t>(s[1]));
                }
                // Now and then the host camera delivers another size.
                const int frames[][2] = {{0, 0}, {320, 240}, {1280, 720}, {64, 480}, {640, 16}};
                const int* f = frames[rng.below(5)];
                cameras_->frameWidth = f[0];
                cameras_->frameHeight = f[1];
                ++n_.camSizes;
                break;
            }
            case 1:  // streaming on and off, interrupts on and off
                cam_.write(0x00, rng.below(8));
                ++n_.camControls;
                break;
            case 2:  // slot enqueues, of real slots and others
                cam_.write(0x20, rng.coin() ? rng.below(2) : rng.u32());
                ++n_.camEnqueues;
                break;
            case 3:  // the status (the acknowledgement) and the mirror
                cam_.write(rng.coin() ? 0x08 : 0x38, rng.below(4));
                ++n_.camRegisters;
                break;
            case 4:  // reads and writes of any offset, guest RAM addresses included
                if (rng.coin())
                    cam_.read(rng.below(0x48));
                else
                    guestMmioWrite(camDevice_, rng.below(0x48), rng.coin() ? 4 : 8,
                                   (uint64_t{rng.u32()} << 32) | rng.u32());
                ++n_.camRegisters;
                break;
            case 5: g_orientation = rng.below(4) == 0 ? 1 : 0; break;
            default: std::this_thread::sleep_for(std::chrono::microseconds(rng.below(300))); break;
        }
    }
}

// Rewrites pieces of every device's shared memory while the host works on it.
void DeviceSoak::rewriter(Rng rng, const std::atomic<bool>& stop) {
    std::vector<uint8_t> bytes(4096);
    while (!stop) {
        std::span<uint8_t> target;
        switch (rng.below(6)) {
            case 0: target = gfx_.controlPage().subspan(0, 4096); break;
            case 1: target = gfx_.slot(static_cast<int>(rng.below(HST_CID_COUNT))); break;
            case 2: target = audio_.area(); break;
            case 3: target = cam_.controlPage(); break;
            case 4: target = cam_.frameBuffer(); break;
            default: std::this_thread::sleep_for(std::chrono::microseconds(rng.below(200))); continue;
        }
        if (target.empty()) continue;
        const size_t n = std::min<size_t>(target.size(), 1 + rng.below(rng.coin() ? 16 : 4096));
        const size_t at = rng.below(static_cast<uint32_t>(target.size() - n + 1));
        rng.fill(std::span(bytes).first(n));
        std::memcpy(target.data() + at, bytes.data(), n);
        ++n_.rewrites;
    }
}

TEST_F(DeviceSoak, HostileGuestLeavesEveryDeviceWorking) {
    // TVX_SOAK_SEED repeats a run.
    const char* given = std::getenv("TVX_SOAK_SEED");
    const uint64_t seed = given != nullptr ? std::strtoull(given, nullptr, 10) : std::random_device{}();
    RecordProperty("seed", std::to_string(seed));
    std::printf("soak: %d s, seed %llu\n", soakSeconds(), static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    std::atomic<bool> stop{false};
    std::vector<std::thread> guests;
    guests.emplace_back([&] { hstGuest(Rng(seed), stop); });
    guests.emplace_back([&] { audGuest(Rng(seed + 1), stop); });
    guests.emplace_back([&] { camGuest(Rng(seed + 2), stop); });
    guests.emplace_back([&] { rewriter(Rng(seed + 3), stop); });
    guests.emplace_back([&] { hstRaw(Rng(seed + 4), stop); });
    // The camera's start and capture steps run on this thread.
    tvxtest::pumpUntil([] { return false; }, std::chrono::seconds(soakSeconds()));
    stop = true;
    for (std::thread& t : guests) t.join();
    g_orientation = 0;
    cameras_->frameWidth = 0;

    // The graphics stream: every cid closed, then an echo in each mode.
    for (int cid = 0; cid < HST_CID_COUNT; ++cid) gfx_.disconnect(cid);
    gfx_.timeout = 10s;
    std::vector<uint8_t> message(3004);
    for (size_t i = 0; i < message.size(); ++i) message[i] = static_cast<uint8_t>(i * 7 + 5);
    const uint32_t payload = 3000;
    std::memcpy(message.data(), &payload, 4);
    for (int cid : {3, 130}) {
        const bool pipe = cid == 130;
        ASSERT_EQ(gfx_.connect(cid, pipe, "after", 10s), 0) << "pipe " << pipe;
        ASSERT_EQ(gfx_.write(cid, message), 0);
        std::vector<uint8_t> back(message.size());
        ASSERT_EQ(gfx_.read(cid, back), 0) << "pipe " << pipe;
        EXPECT_EQ(back, message);
        EXPECT_EQ(gfx_.disconnect(cid), 0);
    }

    // Audio: both sides stopped, then one period of playback reaches the host.
    audio_.registerWrite(AUD_REG_ACKNOWLEDGE, 0);
    audio_.command(AUD_CMD_CAPTURE_STOP);
    audio_.command(AUD_CMD_PLAYBACK_STOP);
    ASSERT_TRUE(audWaitIdle(10000));
    wave_.setKnobs({.autoComplete = true, .keepBytes = true});
    audio_.command(AUD_CMD_PLAYBACK_INIT);
    audio_.config(AUD_CMD_PLAYBACK_CONFIG, GuestAudioConfig{});
    audio_.command(AUD_CMD_PLAYBACK_START);
    ASSERT_TRUE(audWaitIdle(10000));
    const uint64_t played = wave_.playedCount();
    std::fill_n(audio_.playbackRing().data(), 0x2000, 0x5A);
    audio_.stream(0x2000);
    ASSERT_TRUE(audWaitIdle(10000));
    ASSERT_EQ(wave_.playedCount(), played + 1);
    EXPECT_EQ(wave_.played().back(), std::vector<uint8_t>(0x2000, 0x5A));

    // The camera: streaming stopped, then white frames at 640 x 480.
    cam_.write(0x00, 0);
    cam_.write(0x08, 0);
    tvxtest::pumpUntil([] { return false; }, 100ms);  // the stop step
    cam_.startStreaming(640, 480, CAM_CONTROL_IRQ_ENABLE);
    // Generous: the guest's flood of starts and stops may have left many steps queued on this thread.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return cam_.frames().size() >= 2; }, 60s));
    const GuestCam::Frame frame = cam_.frames().back();
    EXPECT_EQ(frame.bytes.size(), 640u * 480 * 2);
    EXPECT_EQ(std::count(frame.bytes.begin(), frame.bytes.end(), 235), 640 * 480) << "white: Y 235, U and V 128";
    cam_.stopStreaming();

    // At release every renderer thread ends, whatever the guest left behind.
    machine_->stop();
    const size_t accepted = renderer_.accepted();
    EXPECT_TRUE(renderer_.waitFreed(accepted, 30s)) << accepted << " sockets accepted";

    std::printf(
        "soak counts: hst %llu doorbells, %llu connects (%llu up), %llu messages, %llu header and entry writes, "
        "%llu registers, %zu sockets accepted and freed; aud %llu commands, %llu configurations, %llu starts/stops/"
        "streams, %llu registers and words, %llu host fills, %llu buffers played; cam %llu sizes, %llu controls, "
        "%llu enqueues, %llu other registers; %llu shared-memory rewrites; %llu E and %llu W lines\n",
        (unsigned long long)n_.hstDoorbells, (unsigned long long)n_.hstConnects, (unsigned long long)n_.hstConnected,
        (unsigned long long)n_.hstMessages, (unsigned long long)n_.hstHeaders, (unsigned long long)n_.hstRegisters,
        accepted, (unsigned long long)n_.audCommands, (unsigned long long)n_.audConfigs,
        (unsigned long long)n_.audStreams, (unsigned long long)n_.audRegisters, (unsigned long long)n_.audHost,
        (unsigned long long)wave_.playedCount(), (unsigned long long)n_.camSizes, (unsigned long long)n_.camControls,
        (unsigned long long)n_.camEnqueues, (unsigned long long)n_.camRegisters, (unsigned long long)n_.rewrites,
        (unsigned long long)g_errorLines.load(), (unsigned long long)g_warningLines.load());
}

}  // namespace
