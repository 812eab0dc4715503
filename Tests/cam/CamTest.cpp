// The camera device: the YUYV conversion, its registers, and a simulated guest
// driver streaming from a scripted host camera.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "cam/Cam.h"
#include "cam/CamCamera.h"
#include "conf/Conf.h"
#include "guest/Guest.h"
#include "guest/GuestCam.h"

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

std::atomic<int> g_orientation{0};
// Runs inside a frame's conversion (the device asks for the orientation there) while armed.
std::atomic<bool> g_hookArmed{false};
std::function<void()> g_duringConversion;

namespace {

constexpr int kCam = XLOG_MODULE_CAM;

struct Rgb {
    uint8_t r, g, b;
};

// Pixels as the device reads them: B, G, R, X.
Bytes bgrx(const std::vector<Rgb>& pixels) {
    Bytes out;
    for (const Rgb& p : pixels) out.insert(out.end(), {p.b, p.g, p.r, 0xFF});
    return out;
}

TEST(CamConvert, WhiteBlackAndColourBars) {
    // BT.601 limited range: Y, U, V of the eight bars.
    struct Bar {
        const char* name;
        Rgb rgb;
        uint8_t y, u, v;
    } bars[] = {
        {"white", {255, 255, 255}, 235, 128, 128}, {"yellow", {255, 255, 0}, 210, 16, 146},
        {"cyan", {0, 255, 255}, 170, 166, 16},     {"green", {0, 255, 0}, 145, 54, 34},
        {"magenta", {255, 0, 255}, 106, 202, 222}, {"red", {255, 0, 0}, 81, 90, 240},
        {"blue", {0, 0, 255}, 41, 240, 110},       {"black", {0, 0, 0}, 16, 128, 128},
    };
    std::vector<Rgb> row;
    Bytes expect;
    for (const Bar& b : bars) {
        row.insert(row.end(), {b.rgb, b.rgb});
        expect.insert(expect.end(), {b.y, b.u, b.y, b.v});
    }
    Bytes out(expect.size() + 4, 0xEE);
    camConvertToYuyv(bgrx(row).data(), 16, 1, out.data(), false);
    EXPECT_EQ(Bytes(out.begin(), out.end() - 4), expect);
    EXPECT_EQ(Bytes(out.end() - 4, out.end()), Bytes(4, 0xEE)) << "nothing past width x height x 2";
}

TEST(CamConvert, ChromaFromTheFirstPixelAndRowOrder) {
    // Row 0: red then blue; row 1: white then black.
    const Bytes source = bgrx({{255, 0, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}});
    Bytes out(8);
    camConvertToYuyv(source.data(), 2, 2, out.data(), false);
    EXPECT_EQ(out, (Bytes{81, 90, 41, 240, 235, 128, 16, 128}));
    camConvertToYuyv(source.data(), 2, 2, out.data(), true);
    EXPECT_EQ(out, (Bytes{235, 128, 16, 128, 81, 90, 41, 240}));
}

TEST(CamConvert, SlotSizes) {
    EXPECT_EQ(camSlotSize(640, 480), 614400u);
    EXPECT_EQ(camSlotSize(320, 240), 155648u);  // 153600 up to a page
    EXPECT_EQ(camSlotSize(1280, 720), CAM_FRAME_BUFFER_SIZE / 2);
}

// A host camera whose frames are one colour at the format's size (or a set
// size), counting what the device asked of it.
class ScriptedCameras : public CamCameraApi {
public:
    std::vector<CamDeviceInfo> inputs;
    Rgb colour{255, 255, 255};
    QSize frameSize;                     // empty: the chosen format's
    bool leftHalfOnly = false;           // the right half black
    std::atomic<bool> badFrames{false};  // frames that cannot be mapped
    std::vector<std::string> opened;
    QSize chosen;

    std::vector<CamDeviceInfo> videoInputs() override { return inputs; }
    CamDeviceInfo defaultVideoInput() override { return inputs.empty() ? CamDeviceInfo{} : inputs[0]; }
    std::unique_ptr<CamCapture> open(const CamDeviceInfo& camera, CamCaptureEvents events) override;
};

class ScriptedCapture : public CamCapture {
public:
    ScriptedCapture(ScriptedCameras* owner, CamCaptureEvents events) : owner_(owner), events_(std::move(events)) {}
    void setActive(bool) override {}
    void setFormat(const CamFormat& format) override { owner_->chosen = format.resolution; }
    bool isReadyForCapture() override { return true; }
    void capture() override {
        if (owner_->badFrames) {
            events_.imageAvailable(++id_, QVideoFrame());
            return;
        }
        const QSize size = owner_->frameSize.isEmpty() ? owner_->chosen : owner_->frameSize;
        QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_BGRX8888));
        frame.map(QVideoFrame::WriteOnly);
        for (int y = 0; y < size.height(); ++y) {
            uint8_t* row = frame.bits(0) + y * frame.bytesPerLine(0);
            for (int x = 0; x < size.width(); ++x) {
                const Rgb& c = owner_->leftHalfOnly && x >= size.width() / 2 ? Rgb{0, 0, 0} : owner_->colour;
                row[4 * x] = c.b;
                row[4 * x + 1] = c.g;
                row[4 * x + 2] = c.r;
                row[4 * x + 3] = 0xFF;
            }
        }
        frame.unmap();
        events_.imageAvailable(++id_, frame);
    }

private:
    ScriptedCameras* owner_;
    CamCaptureEvents events_;
    int id_ = 0;
};

std::unique_ptr<CamCapture> ScriptedCameras::open(const CamDeviceInfo& camera, CamCaptureEvents events) {
    opened.push_back(camera.description);
    return std::make_unique<ScriptedCapture>(this, std::move(events));
}

CamDeviceInfo cameraWith(const std::string& name, std::vector<QSize> sizes, float fps = 30) {
    CamDeviceInfo c{name, name, sizes, {}};
    for (const QSize& s : sizes) c.videoFormats.push_back({5, fps, 1, s});
    return c;
}

class CamDeviceTest : public testing::Test {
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
        cameras_ = std::make_shared<ScriptedCameras>();
        cameras_->inputs = {cameraWith("Front", {{640, 480}, {320, 240}}), cameraWith("Rear", {{1280, 720}})};
        camSetCameraApi(cameras_);
        machine_ = std::make_unique<GuestMachine>(TVX_DEVSVC_PATH);
        camLibInit(machine_.get(), [this](const std::string& name, int count, const std::string& info,
                                          const std::string& list, const std::string& selected) {
            started_.push_back(name + "|" + std::to_string(count) + "|" + info + "|" + list + "|" + selected);
        });
        machine_->start();
        ASSERT_EQ(guest_.open(0), 0);
    }
    void TearDown() override {
        guest_.close();
        machine_->stop();
        tvxtest::pumpUntil([] { return false; }, 50ms);  // the stop step
        camSetCameraApi(nullptr);
    }
    bool pumpFrames(size_t n) {
        return tvxtest::pumpUntil([&] { return guest_.frames().size() >= n; }, 5s);
    }

    static tvxtest::TempDir* dir_;
    std::shared_ptr<ScriptedCameras> cameras_;
    std::unique_ptr<GuestMachine> machine_;
    GuestCam guest_;
    std::vector<std::string> started_;
};
tvxtest::TempDir* CamDeviceTest::dir_ = nullptr;

TEST_F(CamDeviceTest, StreamsYuyvIntoBothSlots) {
    cameras_->colour = {255, 0, 0};
    EXPECT_EQ(guest_.startStreaming(640, 480, CAM_CONTROL_IRQ_ENABLE), 3u);
    // The first frame fills slot 0; which slot the next ones fill depends on
    // whether the guest queued slot 0 again before slot 1 was first queued.
    const auto slotOneFilled = [&] {
        const auto frames = guest_.frames();
        return std::any_of(frames.begin(), frames.end(), [](const auto& f) { return f.slot == 1; });
    };
    ASSERT_TRUE(tvxtest::pumpUntil(slotOneFilled, 5s));
    const auto frames = guest_.frames();
    Bytes red;
    for (int i = 0; i < 640 * 480 / 2; ++i) red.insert(red.end(), {81, 90, 81, 240});
    for (const auto& f : frames) EXPECT_EQ(f.bytes, red) << "slot " << f.slot;
    EXPECT_EQ(frames[0].slot, 0);
    // Slot 1 begins at 614400 in the frame buffer.
    EXPECT_EQ(Bytes(guest_.frameBuffer().begin() + 614400, guest_.frameBuffer().begin() + 614404),
              (Bytes{81, 90, 81, 240}));
    EXPECT_EQ(cameras_->opened, std::vector<std::string>{"Front"});
    EXPECT_EQ(cameras_->chosen, QSize(640, 480));
    EXPECT_EQ(started_, std::vector<std::string>{"Front|2||480,720|480"});
    guest_.stopStreaming();
}

TEST_F(CamDeviceTest, InterruptLineFollowsEnableAndStatus) {
    guest_.startStreaming(640, 480, 0, false);  // interrupts disabled, no handler
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return guest_.slotWord(0) == 1; }, 5s));
    EXPECT_EQ(guest_.read(0x08) & 1, 1u);
    EXPECT_EQ(guestIrqLevel(0), 0) << "completion without bit 0 leaves the line low";
    guest_.write(0x00, 3);
    EXPECT_EQ(guestIrqLevel(0), 0) << "enabling alone does not raise it";
    guest_.write(0x08, 1);
    EXPECT_TRUE(guestWaitIrq(0, 1, 2s)) << "a status write recomputes the level";
    guest_.write(0x08, 0);
    EXPECT_TRUE(guestWaitIrq(0, 0, 2s)) << "status 0 lowers it";
    guest_.write(0x20, 0);  // the next completion raises it
    EXPECT_TRUE(tvxtest::pumpUntil([] { return guestIrqLevel(0) == 1; }, 5s));
    guest_.write(0x08, 0);
    guest_.stopStreaming();
}

TEST_F(CamDeviceTest, FrameSizeIsTakenWhenStreamingStarts) {
    guest_.startStreaming(320, 240, CAM_CONTROL_IRQ_ENABLE);
    ASSERT_TRUE(pumpFrames(1));
    // The guest's later sizes wait for the next start: slot 1 stays where the
    // stream's size puts it and no frame reaches past its slot.
    std::memset(guest_.frameBuffer().data(), 0xEE, guest_.frameBuffer().size());
    guest_.write(0x10, 1280);
    guest_.write(0x18, 2880);
    cameras_->frameSize = QSize(1280, 720);  // and a camera that sends another size
    const size_t seen = guest_.frames().size();
    ASSERT_TRUE(pumpFrames(seen + 4));
    const uint32_t slot = camSlotSize(320, 240);
    const auto fb = guest_.frameBuffer();
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(fb[s * slot], 235) << "slot " << s << " filled";
        EXPECT_EQ(fb[s * slot + 320 * 240 * 2], 0xEE) << "slot " << s << " ends at its frame";
    }
    EXPECT_EQ(fb[2 * slot], 0xEE);
    EXPECT_EQ(fb[fb.size() - 1], 0xEE);
    guest_.stopStreaming();
}

TEST_F(CamDeviceTest, StreamingThatCannotStart) {
    tvxtest::LogCapture log;
    struct Case {
        const char* what;
        std::vector<CamDeviceInfo> inputs;
        int width, height;
        const char* logged;
    } cases[] = {
        {"no camera", {}, 640, 480, nullptr},
        {"odd width", {cameraWith("Front", {{641, 480}})}, 641, 480, "Capture size 641 x 480 refused"},
        {"over 1280 x 720", {cameraWith("Front", {{1280, 1440}})}, 1280, 1440, "Capture size 1280 x 1440 refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cameras_->inputs = c.inputs;
        EXPECT_EQ(guest_.startStreaming(c.width, c.height, CAM_CONTROL_IRQ_ENABLE, false), 1u) << "bit 1 stays clear";
        if (c.logged) {
            EXPECT_TRUE(log.contains(kCam, c.logged));
        }
        guest_.write(0x00, 0);
    }
    // A camera without a 1280 x 720 format of 30 frames per second.
    cameras_->inputs = {cameraWith("Slow", {{1280, 720}}, 15)};
    EXPECT_EQ(guest_.startStreaming(1280, 720, CAM_CONTROL_IRQ_ENABLE), 3u);
    EXPECT_TRUE(tvxtest::pumpUntil(
        [&] { return log.contains(kCam, "No supported camera settings available for fps 30, resolution 1280 x 720"); },
        5s));
    tvxtest::pumpUntil([] { return false; }, 200ms);
    EXPECT_TRUE(guest_.frames().empty());
    EXPECT_EQ(guestIrqEdges(0).rises, 0u);
    guest_.stopStreaming();
}

TEST_F(CamDeviceTest, RegisterRefusalsAndIdleEnqueue) {
    tvxtest::LogCapture log;
    uint64_t v = 0;
    EXPECT_EQ(guestMmioRead(0, 0x00, 2, &v), 22);
    EXPECT_EQ(guestMmioRead(0, 0x10, 4, &v), 22);
    EXPECT_EQ(guestMmioWrite(0, 0x04, 4, 1), 22);
    EXPECT_EQ(guestMmioWrite(0, 0x20, 4, 2), 22);
    EXPECT_TRUE(log.contains(kCam, "Invalid capture buffer slot 2"));
    EXPECT_TRUE(log.contains(kCam, "Cannot enqueue capture buffer: -1"));
    ASSERT_EQ(guestMmioRead(0, 0x30, 4, &v), 0);
    EXPECT_EQ(v, 640u) << "the default camera's widest photo";
    // An enqueue while not streaming leaves the slot's word alone.
    std::memset(guest_.controlPage().data(), 0xAB, 8);
    EXPECT_EQ(guestMmioWrite(0, 0x20, 4, 1), 0);
    EXPECT_EQ(guest_.slotWord(1), 0xABABABABu);
    // The machine maps no guest RAM: the delivered regions stay.
    EXPECT_EQ(guestMmioWrite(0, 0x28, 8, 0x10000), 0);
    guest_.startStreaming(640, 480, CAM_CONTROL_IRQ_ENABLE);
    EXPECT_TRUE(pumpFrames(1));
    guest_.stopStreaming();
}

TEST_F(CamDeviceTest, FramesThatCannotBeMappedLeaveTheSlotWaiting) {
    cameras_->badFrames = true;
    guest_.startStreaming(640, 480, CAM_CONTROL_IRQ_ENABLE);
    tvxtest::pumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(guest_.slotWord(0), 0u);
    EXPECT_EQ(guest_.slotWord(1), 0u);
    EXPECT_TRUE(guest_.frames().empty());
    guest_.stopStreaming();
}

TEST_F(CamDeviceTest, SlotsQueuedOnceAndNotKeptAcrossStreams) {
    cameras_->colour = {255, 0, 0};
    tvxtest::LogCapture log;
    // Enqueued again and again, and a stream stopped before any frame came: its
    // slots of 320 x 240 must not take the next stream's frames.
    guest_.startStreaming(320, 240, CAM_CONTROL_IRQ_ENABLE, false);
    for (int i = 0; i < 3; ++i) guest_.write(0x20, 0);
    guest_.write(0x00, CAM_CONTROL_IRQ_ENABLE);
    guest_.startStreaming(640, 480, CAM_CONTROL_IRQ_ENABLE, false);
    for (int i = 0; i < 3; ++i) guest_.write(0x20, 0);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return guest_.slotWord(0) == 1 && guest_.slotWord(1) == 1; }, 5s));
    std::vector<std::string> completions;
    for (const std::string& t : log.texts(kCam))
        if (t.find("Completing I/O for capture slot") != std::string::npos) completions.push_back(t);
    ASSERT_GE(completions.size(), 2u);
    EXPECT_THAT(completions[0], testing::EndsWith("slot 1")) << "slot 0, enqueued last, waits behind slot 1";
    EXPECT_THAT(completions[1], testing::EndsWith("slot 0"));
    Bytes red;
    for (int i = 0; i < 2; ++i) red.insert(red.end(), {81, 90, 81, 240});
    const auto fb = guest_.frameBuffer();
    EXPECT_EQ(Bytes(fb.begin() + 614400, fb.begin() + 614408), red) << "slot 1 at the new stream's offset";
    EXPECT_EQ(Bytes(fb.begin() + 614400 - 8, fb.begin() + 614400), red) << "slot 0 filled to its end";
    guest_.stopStreaming();
}

TEST_F(CamDeviceTest, MirrorAndCameraChange) {
    cameras_->leftHalfOnly = true;
    guest_.startStreaming(640, 480, CAM_CONTROL_IRQ_ENABLE);
    ASSERT_TRUE(pumpFrames(1));
    const Bytes upright = guest_.frames()[0].bytes;
    EXPECT_EQ(Bytes(upright.begin(), upright.begin() + 4), (Bytes{235, 128, 235, 128}));
    guest_.write(0x38, 1);  // every later frame mirrored
    const size_t seen = guest_.frames().size();
    ASSERT_TRUE(pumpFrames(seen + 3));
    const auto mirrored = guest_.frames().back().bytes;
    EXPECT_EQ(Bytes(mirrored.begin(), mirrored.begin() + 4), (Bytes{16, 128, 16, 128}));
    EXPECT_EQ(Bytes(mirrored.begin() + 1276, mirrored.begin() + 1280), (Bytes{235, 128, 235, 128}));
    camSetDeviceId("Rear");  // restarts on the chosen camera at the stream's size
    tvxtest::pumpUntil([&] { return cameras_->opened.size() >= 2; }, 5s);
    EXPECT_EQ(cameras_->opened, (std::vector<std::string>{"Front", "Front"}))
        << "Rear has no 640 x 480: the first camera that has it";
    guest_.stopStreaming();
}

// A turned display: the centred 360 x 480 cut of a 640 x 480 frame (left part
// white, right part black) turns by 270 degrees, so the black side comes up top,
// and is scaled back to the stream's size.
TEST_F(CamDeviceTest, TurnedDisplayCropsRotatesAndScales) {
    cameras_->leftHalfOnly = true;
    g_orientation = 1;
    guest_.startStreaming(640, 480, CAM_CONTROL_IRQ_ENABLE);
    const bool got = pumpFrames(1);
    g_orientation = 0;
    ASSERT_TRUE(got);
    const Bytes f = guest_.frames()[0].bytes;
    ASSERT_EQ(f.size(), 640u * 480 * 2);
    auto y = [&](int x, int row) { return f[size_t(row) * 1280 + size_t(x) * 2]; };
    for (int x : {0, 320, 638}) {
        EXPECT_EQ(y(x, 0), 16) << x;
        EXPECT_EQ(y(x, 200), 16) << x;
        EXPECT_EQ(y(x, 280), 235) << x;
        EXPECT_EQ(y(x, 479), 235) << x;
    }
    guest_.stopStreaming();
}

// A guest toggling streaming from its own thread queues one camera step, not one
// per write, and the camera ends in the state of the last write.
TEST_F(CamDeviceTest, StreamingTogglesCollapseIntoOneStep) {
    guest_.write(0x10, 640);
    guest_.write(0x18, 480);
    std::thread toggler([this] {
        for (int i = 0; i < 2000; ++i) guest_.write(0x00, (i % 2 == 0) ? 3 : 1);
        guest_.write(0x00, 3);
    });
    toggler.join();  // nothing ran on this (the GUI) thread meanwhile
    EXPECT_TRUE(cameras_->opened.empty());
    tvxtest::pumpUntil([&] { return !cameras_->opened.empty(); }, 5s);
    tvxtest::pumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(cameras_->opened.size(), 1u) << "one start for the last write, none for the toggles before it";
    guest_.write(0x00, 1);
    tvxtest::pumpUntil([] { return false; }, 50ms);
}

// A stream taller than wide turns whole: the white left side comes to the bottom.
TEST_F(CamDeviceTest, TurnedDisplayWithATallStream) {
    cameras_->inputs.push_back(cameraWith("Tall", {{240, 320}}));
    camSetCameraApi(cameras_);
    cameras_->leftHalfOnly = true;
    g_orientation = 1;
    guest_.startStreaming(240, 320, CAM_CONTROL_IRQ_ENABLE);
    const bool got = pumpFrames(1);
    g_orientation = 0;
    ASSERT_TRUE(got);
    const Bytes f = guest_.frames()[0].bytes;
    ASSERT_EQ(f.size(), 240u * 320 * 2);
    auto y = [&](int x, int row) { return f[size_t(row) * 480 + size_t(x) * 2]; };
    for (int x : {0, 120, 238}) {
        EXPECT_EQ(y(x, 0), 16) << x;
        EXPECT_EQ(y(x, 319), 235) << x;
    }
    guest_.stopStreaming();
}

// The guest's enqueue, on its vCPU thread, never waits for the GUI thread's conversion of a frame.
TEST_F(CamDeviceTest, EnqueueDoesNotWaitForAFrameBeingConverted) {
    std::future<int> enqueue;
    bool inTime = false;
    g_duringConversion = [&] {
        enqueue = std::async(std::launch::async, [this] { return guest_.write(0x20, 1); });
        inTime = enqueue.wait_for(2s) == std::future_status::ready;
    };
    g_hookArmed = true;
    guest_.startStreaming(640, 480, CAM_CONTROL_IRQ_ENABLE, false);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return enqueue.valid() && guest_.slotWord(0) == 1; }, 5s));
    EXPECT_TRUE(inTime);
    EXPECT_EQ(enqueue.get(), 0);
    g_hookArmed = false;
    guest_.stopStreaming();
}

// The release gives the guest memory back only after a frame being written into a slot is done,
// and that slot is then not completed.
TEST_F(CamDeviceTest, ReleaseWaitsForAFrameBeingWritten) {
    std::future<void> release;
    bool waited = false;
    g_duringConversion = [&] {
        release = std::async(std::launch::async, [] { camPciRelease(0); });
        waited = release.wait_for(300ms) == std::future_status::timeout;
    };
    g_hookArmed = true;
    guest_.startStreaming(640, 480, CAM_CONTROL_IRQ_ENABLE, false);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return release.valid(); }, 5s));
    ASSERT_EQ(release.wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(waited);
    EXPECT_EQ(guest_.slotWord(0), 0u);
    EXPECT_EQ(guest_.read(0x08) & 1, 0u) << "no completion in the status register";
    g_hookArmed = false;
}

}  // namespace

// The player's display orientation, which the device asks for: upright unless a test turns it.
int plrGetOrientation() {
    if (g_hookArmed.exchange(false)) g_duringConversion();
    return g_orientation.load();
}
