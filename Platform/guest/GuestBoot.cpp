#include "guest/GuestBoot.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstring>

#include "gmsg/GcallCalls.h"
#include "gmsg/HcallCalls.h"
#include "guest/GuestBus.h"
#include "guest/GuestCall.h"
#include "guest/GuestGfx.h"
#include "guest/GuestInp.h"
#include "guest/GuestRender.h"
#include "guest/GuestVmsg.h"

namespace {

using namespace std::chrono_literals;

// The launcher's stream: a big slot, so one frame of 720p needs few chunks.
constexpr int kLauncherCid = 127;
constexpr size_t kLauncherChunk = 0x400000;
constexpr uint32_t kTouchFree = 0x7FFFFFFF;
constexpr int kDotRadius = 14;
constexpr size_t kMaxDots = 32;
constexpr const char* kLauncherPackage = "com.tarvix.launcher";

constexpr uint32_t kTileColors[] = {0x34A853, 0x4285F4, 0xEA4335, 0xFBBC05, 0x9C27B0, 0x00ACC1, 0xFF7043, 0x5C6BC0};
constexpr const char* kTileNames[] = {"Play Store", "Browser", "Camera", "Gallery",
                                      "Music",      "Files",   "Games",  "Settings"};
constexpr int kTileCount = 8;

const char* const kKernelLines[] = {
    "Linux version 4.19.0-tvx (builder@tvx) #1 SMP PREEMPT\r\n",
    "Command line: console=ttyS0 androidboot.hardware=tvx\r\n",
    "tvxvmsg: messaging device found\r\n",
    "init: starting service 'zygote'...\r\n",
};

class GfxSink : public GuestRenderSink {
public:
    GfxSink(GuestGfx& gfx, int cid) : gfx_(gfx), cid_(cid) {}
    int write(const void* data, size_t length) override {
        return gfx_.write(cid_, {static_cast<const uint8_t*>(data), length});
    }
    int flush() override { return gfx_.flush(cid_); }

private:
    GuestGfx& gfx_;
    int cid_;
};

QColor rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace

uint32_t guestHomeTileColor(int index) { return kTileColors[index % kTileCount]; }

std::vector<uint8_t> guestDrawHomeScreen(int width, int height, const std::string& clock,
                                         const std::vector<GuestTouchDot>& dots) {
    QImage image(width, height, QImage::Format_RGBA8888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wallpaper(0, 0, 0, height);
    wallpaper.setColorAt(0, QColor(0x1D, 0x3B, 0x6E));
    wallpaper.setColorAt(1, QColor(0x0E, 0x7C, 0x86));
    p.fillRect(image.rect(), wallpaper);

    // Status bar with the small clock.
    const int bar = std::max(24, height / 24);
    p.fillRect(0, 0, width, bar, QColor(0, 0, 0, 90));
    QFont small;
    small.setPixelSize(bar * 2 / 3);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, width - bar / 2, bar), Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(clock));

    // The clock widget.
    QFont big;
    big.setPixelSize(height / 7);
    big.setBold(true);
    p.setFont(big);
    p.drawText(QRect(0, bar + height / 30, width, height / 6), Qt::AlignCenter, QString::fromStdString(clock));

    // Two rows of four tiles, then the dock.
    const int cols = 4, rows = 2;
    const int tile = std::min(width / 8, height / 6);
    const int gapX = (width - cols * tile) / (cols + 1);
    const int top = bar + height / 30 + height / 6 + height / 20;
    const int gapY = tile / 2;
    QFont label;
    label.setPixelSize(std::max(10, tile / 7));
    p.setFont(label);
    for (int i = 0; i < cols * rows; ++i) {
        const int x = gapX + (i % cols) * (tile + gapX);
        const int y = top + (i / cols) * (tile + gapY);
        QPainterPath path;
        path.addRoundedRect(QRectF(x, y, tile, tile), tile / 5.0, tile / 5.0);
        p.fillPath(path, rgb(guestHomeTileColor(i)));
        p.setPen(Qt::white);
        p.drawText(QRect(x - gapX / 2, y + tile + 2, tile + gapX, gapY - 2), Qt::AlignHCenter | Qt::AlignTop,
                   kTileNames[i]);
    }
    const int dock = height / 9;
    p.fillRect(0, height - dock, width, dock, QColor(255, 255, 255, 60));
    for (int i = 0; i < 4; ++i) {
        const int d = dock * 2 / 3;
        const int x = (width - 4 * d - 3 * d / 2) / 2 + i * (d + d / 2);
        p.setBrush(rgb(guestHomeTileColor(7 - i)).lighter(120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(x, height - dock + (dock - d) / 2, d, d));
    }

    p.setBrush(QColor(0xFF, 0x30, 0x30));
    p.setPen(QPen(Qt::white, 2));
    for (const GuestTouchDot& dot : dots) p.drawEllipse(QPoint(dot.x, dot.y), kDotRadius, kDotRadius);
    p.end();

    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * width * 4], image.constScanLine(y), static_cast<size_t>(width) * 4);
    return rgba;
}

std::string guestPropValue(const std::string& props, const std::string& key) {
    size_t at = 0;
    while (at < props.size()) {
        size_t end = props.find('\n', at);
        if (end == std::string::npos) end = props.size();
        const std::string line = props.substr(at, end - at);
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=') {
            std::string value = line.substr(key.size() + 1);
            if (!value.empty() && value.back() == '\r') value.pop_back();
            return value;
        }
        at = end + 1;
    }
    return {};
}

void GuestBoot::start() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) return;
    stopping_ = false;
    thread_ = std::thread(&GuestBoot::run, this);
}

void GuestBoot::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

std::vector<uint8_t> GuestBoot::lastFrame(int* width, int* height) const {
    std::lock_guard lock(mutex_);
    if (width != nullptr) *width = frameWidth_;
    if (height != nullptr) *height = frameHeight_;
    return lastFrame_;
}

std::string GuestBoot::stage() const {
    std::lock_guard lock(mutex_);
    return stage_;
}

bool GuestBoot::waitStage(const std::string& stage, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return stage_ == stage; });
}

void GuestBoot::setStage(const std::string& stage) {
    {
        std::lock_guard lock(mutex_);
        stage_ = stage;
    }
    changed_.notify_all();
}

bool GuestBoot::sleepFor(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, wait,
                      [this] { return stopping_ || redraw_ || shutdownAsked_ || !pendingAnswers_.empty(); });
    return !stopping_;
}

void GuestBoot::run() {
    // A stop of the machine, or the host's shutdown request, ends the boot wherever it is.
    auto stopping = [this] {
        std::lock_guard lock(mutex_);
        return stopping_ || shutdownAsked_;
    };
    // The kernel: the console first, then the devices appear.
    const int64_t serial = guestFindDevice("tvxserial");
    if (serial >= 0 && guestSerialSetup() == 0)
        for (const char* line : kKernelLines) guestSerialWrite(line);
    const int64_t vmsgDevice = guestFindDevice("tvxvmsg");
    GuestVmsg vmsg;
    if (vmsgDevice < 0 || vmsg.open(static_cast<uint64_t>(vmsgDevice)) != 0) {
        setStage("failed");
        return;
    }

    GuestInp inp(vmsg);
    inp.keepAll(false);
    inp.setListener([this](const GuestInpEvent& e) {
        // On the vCPU: only note what came; the boot thread does the work.
        std::lock_guard lock(mutex_);
        if (e.type == 4) shutdownAsked_ = true;
        if (e.type == 2) {
            for (const auto& slot : e.touch)
                if (slot[0] != kTouchFree && slot[1] != kTouchFree)
                    pendingTouches_.push_back({static_cast<int>(slot[0]), static_cast<int>(slot[1])});
            redraw_ = true;
        }
        changed_.notify_all();
    });
    GuestHcall hcall;
    GuestGcall gcall;
    // A setting the host applies is answered with its completion call (status 0) from
    // the boot thread, which owns the "hcal" client.
    auto answerSetting = [this](const GuestGcallMessage& m) {
        uint32_t answer = 0;
        switch (m.opcode) {
            case GCALL_SetDeviceProfile:
            case GCALL_SetCustomDeviceProfile: answer = HCALL_OnSetDeviceProfileCompleted; break;
            case GCALL_SetLocale: answer = HCALL_OnSetLocaleCompleted; break;
            case GCALL_RootDevice: answer = HCALL_OnRootDeviceCompleted; break;
            case GCALL_EnableInputDebugging: answer = HCALL_OnEnableInputDebuggingCompleted; break;
            case GCALL_EnableAdb: answer = HCALL_OnEnableAdbCompleted; break;
            case GCALL_ClearAppData: answer = HCALL_OnClearAppDataCompleted; break;
            default: return;
        }
        std::lock_guard lock(mutex_);
        pendingAnswers_.push_back(answer);
        changed_.notify_all();
    };
    if (inp.connect() != 0 || hcall.connect(vmsg) != 0 || gcall.start(vmsg, answerSetting) != 0) {
        setStage("failed");
        return;
    }
    auto call = [&](uint32_t id, std::initializer_list<GmsgArg> args) {
        if (stopping()) return false;
        uint32_t status = 0;
        const std::vector<GmsgArg> list(args);
        return hcall.call(id, list, &status) == 0 && status == 0;
    };

    // Android: properties first (the host then knows Android is starting),
    // then time, volume, input method, input debugging and orientation.
    setStage("android");
    const uint32_t propsSize =
        static_cast<uint32_t>(std::min<size_t>(vmsg.responseBuffer(hcall.cid()).size(), 65536) - 8);
    std::string props;
    if (call(HCALL_GetProps, {gmsgOut(propsSize), gmsgInt(static_cast<int32_t>(propsSize)), gmsgOut(4)})) {
        const std::span<uint8_t> r = hcall.response();
        props.assign(reinterpret_cast<const char*>(r.data()),
                     ::strnlen(reinterpret_cast<const char*>(r.data()), propsSize));
    }
    int width = std::atoi(guestPropValue(props, "fb_width").c_str());
    int height = std::atoi(guestPropValue(props, "fb_height").c_str());
    if (width < 320 || height < 240 || width > 4096 || height > 4096) {
        width = 1280;
        height = 720;
    }
    call(HCALL_GetTimeInfo, {gmsgOut(8), gmsgOut(64), gmsgInt(64)});
    call(HCALL_InitVolume, {gmsgBool(false), gmsgInt(7), gmsgInt(15)});
    call(HCALL_InitImeStatus, {gmsgStr("com.android.inputmethod.latin/.LatinIME")});
    call(HCALL_InitInputDebuggingStatus, {gmsgBool(false), gmsgBool(false)});
    call(HCALL_OnOrientationChanged, {gmsgInt(0)});
    call(HCALL_OnActivityDisplayed,
         {gmsgStr("com.android.systemui"), gmsgStr("com.android.systemui.Keyguard"), gmsgStr("android")});
    call(HCALL_SyncInstalledApps, {gmsgStr("[]")});

    // The launcher: its stream, the first frame, then the boot is complete.
    GuestGfx gfx;
    const int64_t gfxDevice = guestFindDevice("tvxpgaipc");
    bool streaming = false;
    if (gfxDevice >= 0 && gfx.open(static_cast<uint64_t>(gfxDevice)) == 0) {
        for (int attempt = 0; attempt < 60 && !stopping(); ++attempt) {
            if (gfx.connect(kLauncherCid, false, "gles", 2s) == 0) {
                streaming = true;
                break;
            }
        }
    }
    GfxSink sink(gfx, kLauncherCid);
    GuestRender render(sink, kLauncherChunk);
    std::vector<GuestTouchDot> dots;
    auto draw = [&] {
        const std::string clock = QTime::currentTime().toString("HH:mm").toStdString();
        std::vector<uint8_t> rgba = guestDrawHomeScreen(width, height, clock, dots);
        if (streaming && render.showImage(rgba.data(), width, height, kLauncherPackage) == 0) ++frames_;
        std::lock_guard lock(mutex_);
        lastFrame_ = std::move(rgba);
        frameWidth_ = width;
        frameHeight_ = height;
    };
    if (!stopping()) draw();
    call(HCALL_RemoveBootLoadingScreen, {gmsgBool(true)});
    call(HCALL_OnActivityDisplayed,
         {gmsgStr(kLauncherPackage), gmsgStr("com.tarvix.launcher.Launcher"), gmsgStr("android")});
    if (!stopping()) setStage("home");

    // The launcher runs until the host stops the machine or asks for a shutdown.
    while (sleepFor(1s)) {
        std::vector<GuestTouchDot> touches;
        std::vector<uint32_t> answers;
        bool shutdown = false;
        {
            std::lock_guard lock(mutex_);
            touches.swap(pendingTouches_);
            answers.swap(pendingAnswers_);
            redraw_ = false;
            shutdown = shutdownAsked_;
        }
        if (shutdown) break;
        for (uint32_t id : answers) call(id, {gmsgInt(0)});
        for (const GuestTouchDot& t : touches) dots.push_back({t.x * width / 0x8000, t.y * height / 0x8000});
        if (dots.size() > kMaxDots) dots.erase(dots.begin(), dots.end() - kMaxDots);
        draw();
        touches_ += touches.size();
    }
    bool shutdownAsked = false;
    {
        std::lock_guard lock(mutex_);
        shutdownAsked = shutdownAsked_ && !stopping_;
    }
    if (streaming) gfx.disconnect(kLauncherCid);
    gfx.close();
    gcall.stop();
    vmsg.close();
    if (shutdownAsked) {
        setStage("shutdown");
        if (powerOff_) powerOff_();
    }
}
