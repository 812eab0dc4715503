/*
 * Emulates a PCI camera whose registers the guest reads and writes through camPciRead and
 * camPciWrite. Setting the streaming bit records a start request, which a step on the GUI thread
 * turns into an open host camera and a timer; each tick asks for one image. camOnImageAvailable
 * takes the oldest slot the guest has enqueued, converts the image into it without holding the
 * lock, then sets the slot's status word and raises the interrupt. The lock in CamGlobal guards
 * the queue, the capture objects and the shared-memory pointers, while the registers are atomics.
 * Releasing the device waits for a running conversion before the memory is unmapped.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QTransform>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "cam/Cam.h"
#include "cam/CamCamera.h"
#include "cam/CamHost.h"
#include "conf/Conf.h"
#include "vmmgr/Vmmgr.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_CAM;
constexpr uint64_t kPciId = 0xb5741002;
// Eight registers, 8 bytes apart: the last one starts at 0x38 and ends at 0x40.
constexpr uint32_t kRegisterWindow = 0x40;
// At 2 bytes a pixel this limit gives 1843200 bytes, exactly 450 pages of 4096, so two slots of
// the largest size just fill CAM_FRAME_BUFFER_SIZE. Raising one without the other would let slot 1
// run past the buffer.
constexpr int kMaxPixels = 1280 * 720;
// Used for the guest's own starts as well as for restarts on another camera.
constexpr int kRestartFps = 30;

enum : int64_t {
    kRegControl = 0x00,
    kRegStatus = 0x08,
    kRegWidth = 0x10,
    kRegHeight = 0x18,
    kRegEnqueue = 0x20,
    kRegControlPage = 0x28,
    kRegFrameBuffer = 0x30,  // read: the default camera's widest photo width
    kRegMirror = 0x38,
};

// One slot waiting for a frame. The pointers lead straight into the shared regions and own
// nothing, so they hold only until camPciRelease gives that memory back.
struct CamCaptureBuffer {
    uint8_t* destination;
    uint32_t size;
    // Points at 4 bytes in the control page: 0 from the moment the slot is enqueued, 1 once its
    // frame is complete.
    uint8_t* statusWord;
    int slot;
};

struct CamGlobal {
    // Recursive because camStartStep holds it while it calls api() and camStartCamera, which lock
    // it again. That is also why the condition below is the _any kind: std::condition_variable
    // accepts only a plain std::mutex.
    std::recursive_mutex mutex;  // the queue, the capture objects, capturing, the pointers, the stream size
    // A frame is being written into a slot outside the lock: the release waits for it before it gives
    // the guest memory back. `epoch` counts the queue's clears, so a frame taken before one completes nothing.
    std::condition_variable_any converted;
    bool converting = false;
    uint64_t epoch = 0;
    // UINT64_MAX until camLibInit has appended the device; camUpdateInterrupt raises nothing
    // before that.
    uint64_t deviceIndex = UINT64_MAX;
    std::deque<CamCaptureBuffer> queue;
    std::string cameraName;
    std::unique_ptr<CamCapture> capture;  // camera, image capture and capture set-up
    CamDeviceInfo camera;                 // the one capture runs on
    // Made in camStartStep and deleted in camStopCamera, both of which run as steps on the GUI
    // thread.
    QTimer* timer = nullptr;
    // Set as the last act of a successful start, so an image delivered while the camera is still
    // being set up is dropped.
    int capturing = 0;
    // The register writes take no lock.
    std::atomic<uint32_t> control{0};
    // Bit 0 means a frame has been completed. It stays set until the guest writes this register.
    std::atomic<uint32_t> status{0};
    std::atomic<int32_t> width{0};
    std::atomic<int32_t> height{0};
    std::atomic<int32_t> mirror{0};
    // The frame size of the running stream, taken when streaming starts: the
    // slots and every frame keep it whatever the guest writes to the size
    // registers meanwhile.
    int streamWidth = 0;
    int streamHeight = 0;
    void* controlPage = nullptr;  // where the device service delivers regions 1 and 2
    void* frameBuffer = nullptr;
    // Keeps slots from being queued and frames from being taken between the release and the stop
    // step, which may run later on the GUI thread.
    bool released = false;
    VmmgrMachine* machine = nullptr;
    CamCaptureStartedFn onCaptureStarted;
    std::shared_ptr<CamCameraApi> api;
};

// Allocated once and never destroyed, so a timer tick or a register access late in the process's
// exit still finds it alive.
CamGlobal& cam() {
    static CamGlobal* g = new CamGlobal;
    return *g;
}

// Creates the Qt cameras on first use. The returned pointer shares ownership, so a caller can
// finish with its cameras even if camSetCameraApi replaces them meanwhile.
std::shared_ptr<CamCameraApi> api() {
    CamGlobal& g = cam();
    std::lock_guard lock(g.mutex);
    if (g.api == nullptr) g.api = camQtCameraApi();
    return g.api;
}

void putU32(uint8_t* at, uint32_t v) { std::memcpy(at, &v, 4); }

// Works out the line's level from the two registers: high only while the enable bit and status bit
// 0 are both set. It has to run after a change to status, or the line keeps its old level.
void camUpdateInterrupt() {
    CamGlobal& g = cam();
    const int level = (g.control.load() & CAM_CONTROL_IRQ_ENABLE) && (g.status.load() & 1) ? 1 : 0;
    if (g.machine != nullptr && g.deviceIndex != UINT64_MAX) g.machine->setDeviceInterrupt(g.deviceIndex, level);
}

// The width must be even because YUYV stores pixels in pairs. The product is taken in 64 bits
// since the guest chooses both numbers: 65536 x 65536 is 2^32, which does not fit an int.
bool validStreamSize(int width, int height) {
    return width > 0 && height > 0 && width % 2 == 0 && int64_t{width} * height <= kMaxPixels;
}

// Acts only when the streaming bit changes: 3 to 1 stops, 1 to 3 starts, and 2 to 3 merely stores
// the new interrupt enable.
void camUpdateControlRegister(uint32_t v) {
    CamGlobal& g = cam();
    XLOGD(kLogModule, "%s: %d: value %u\n", __func__, 426, v);
    const uint32_t old = g.control.load();
    if ((old & CAM_CONTROL_STREAMING) && !(v & CAM_CONTROL_STREAMING)) {
        XLOGI(kLogModule, "Camera has stopped streaming");
        camEndCapture();
        {
            // Slots queued for this stream keep its size: the next stream, of
            // another size, would otherwise fill them at the old offsets.
            std::lock_guard lock(g.mutex);
            g.queue.clear();
            ++g.epoch;
        }
        g.control = v;
    } else if (!(old & CAM_CONTROL_STREAMING) && (v & CAM_CONTROL_STREAMING)) {
        XLOGI(kLogModule, "Camera has started streaming");
        const int width = g.width.load();
        const int height = g.height.load();
        int rc = -1;
        if (!validStreamSize(width, height)) {
            XLOGE(kLogModule, "Capture size %d x %d refused: an even width and at most 1280 x 720 pixels", width,
                  height);
        } else {
            {
                // The size is stored before the start is requested, because the slot offsets and
                // every frame conversion read it from here.
                std::lock_guard lock(g.mutex);
                g.streamWidth = width;
                g.streamHeight = height;
            }
            rc = camBeginCapture(width, height, kRestartFps);
        }
        // A refused start leaves the streaming bit clear, so a guest that reads the register back
        // sees that nothing runs.
        g.control = rc != 0 ? v & ~CAM_CONTROL_STREAMING : v;
    } else {
        g.control = v;
    }
}

int camEnqueueBufferBySlot(int slot) {
    CamGlobal& g = cam();
    XLOGD(kLogModule, "%s -> %d", __func__, slot);
    if (slot != 0 && slot != 1) {
        XLOGE(kLogModule, "Invalid capture buffer slot %d", slot);
        XLOGW(kLogModule, "Cannot enqueue capture buffer: %d", -1);
        return XERR_INVAL;
    }
    // Outside a stream the request is dropped but still answered with 0. A guest therefore has to
    // set the streaming bit first and enqueue its slots afterwards.
    if (!(g.control.load() & CAM_CONTROL_STREAMING)) return 0;
    std::lock_guard lock(g.mutex);
    if (g.released || g.controlPage == nullptr || g.frameBuffer == nullptr) {
        XLOGW(kLogModule, "Cannot enqueue capture buffer: the device has no shared memory");
        return XERR_INVAL;
    }
    // Each slot has its own 32-bit status word at the start of the control page: slot 0 at byte 0,
    // slot 1 at byte 4.
    uint8_t* word = static_cast<uint8_t*>(g.controlPage) + 4 * slot;
    putU32(word, 0);
    const uint32_t size = camSlotSize(g.streamWidth, g.streamHeight);
    XLOGD(kLogModule, "Enqueue buffer for slot %d", slot);
    // A slot is queued once, however often the guest enqueues it: the queue
    // never grows past the two slots.
    std::erase_if(g.queue, [slot](const CamCaptureBuffer& b) { return b.slot == slot; });
    // Slot 1 starts one rounded slot size into the buffer. For 640 x 360 that is byte 462848, as
    // camSlotSize turns 460800 into 113 pages. Enqueuing a waiting slot again moves it behind the
    // other one.
    g.queue.push_back({static_cast<uint8_t*>(g.frameBuffer) + slot * size, size, word, slot});
    return 0;
}

// A guest-RAM address for a region: the machine may map none, and then the
// region the device service delivered stays.
void mapRegion(void** field, uint64_t guestPhysical, uint64_t size, const char* what) {
    CamGlobal& g = cam();
    void* p = g.machine != nullptr ? g.machine->mapGuestMemory(g.deviceIndex, guestPhysical, size) : nullptr;
    if (p == nullptr) {
        XLOGW(kLogModule, "%s: guest memory at %#llx cannot be mapped; the %s stays where it is", __func__,
              static_cast<unsigned long long>(guestPhysical), what);
        return;
    }
    // Only the store needs the lock; the mapping itself is done before, so other threads are not
    // held up by it.
    std::lock_guard lock(g.mutex);
    *field = p;
}

// Looks for an exact match among the photo resolutions. The video formats are checked later, in
// camStartCamera, so a camera that passes here can still be refused there.
bool supportsResolution(const CamDeviceInfo& camera, int width, int height) {
    return std::any_of(camera.photoResolutions.begin(), camera.photoResolutions.end(),
                       [&](const QSize& s) { return s.width() == width && s.height() == height; });
}

void camStopCamera() {
    CamGlobal& g = cam();
    std::lock_guard lock(g.mutex);
    XLOGD(kLogModule, "%s called", __func__);
    if (g.timer != nullptr) g.timer->stop();
    // The camera is switched off before it is destroyed. With no capture running there is nothing
    // to free, so an extra stop is harmless.
    if (g.capture != nullptr) g.capture->setActive(false);
    if (g.capturing) {
        delete g.timer;
        g.timer = nullptr;
        g.capture.reset();
        g.capturing = 0;
    }
}

void camCaptureTick() {
    CamGlobal& g = cam();
    XPL_ASSERT_GUI_THREAD();
    // The capture objects are made and deleted on this thread only; the frame it hands on is converted
    // without the lock, so that the guest's enqueue never waits for a conversion.
    CamCapture* capture;
    {
        std::lock_guard lock(g.mutex);
        capture = g.capture.get();
    }
    // A camera still busy with the last image is skipped until the next tick. The image may arrive
    // inside capture() itself, in which case camOnImageAvailable runs before this call returns.
    if (capture != nullptr && capture->isReadyForCapture()) capture->capture();
}

void camStartStep(int width, int height, int fps) {
    CamGlobal& g = cam();
    std::lock_guard lock(g.mutex);
    if (g.capturing) return;  // a second start while one runs
    const std::shared_ptr<CamCameraApi> cameras = api();
    const std::vector<CamDeviceInfo> inputs = cameras->videoInputs();
    CamDeviceInfo camera = cameras->defaultVideoInput();
    // Starts from the host's default camera and replaces it when an input's description equals the
    // picked name. If several share that description, the last one wins.
    for (const CamDeviceInfo& i : inputs)
        if (i.description == g.cameraName) camera = i;
    // The stream size outranks the user's choice: when the chosen camera lacks it, the first other
    // input that offers it is used. If none does, the choice stands and camStartCamera decides.
    if (!supportsResolution(camera, width, height)) {
        for (const CamDeviceInfo& i : inputs)
            if (i.id != camera.id && supportsResolution(i, width, height)) {
                camera = i;
                break;
            }
    }
    if (g.onCaptureStarted) {
        std::string list;
        for (size_t i = 0; i < inputs.size(); ++i) {
            // Each camera adds the height of its widest photo resolution: inputs with 1920 x 1080
            // and 1280 x 720 give "1080,720". A camera without photo resolutions adds no number.
            const QSize max = camGetMaxResolution(inputs[i]);
            if (max.height() == 0) continue;
            list += std::to_string(max.height());
            if (i + 1 < inputs.size()) list += ",";
        }
        XLOGD(kLogModule, "All camera max supportedResolutions = %s", list.c_str());
        // Called before the camera is opened, so the listener hears of the attempt even if it then
        // fails. The lock is held during the call.
        g.onCaptureStarted(camera.description, static_cast<int>(inputs.size()), "", list, std::to_string(height));
    }
    CamCaptureEvents events;
    events.imageAvailable = [](int id, const QVideoFrame& frame) { camOnImageAvailable(id, frame); };
    events.cameraError = [](const QString& text) { XLOGE(kLogModule, "Camera error %s", text.toUtf8().constData()); };
    events.captureError = [](const QString& text) {
        XLOGE(kLogModule, "Image capture failed error %s", text.toUtf8().constData());
    };
    // Kept as a copy because camStartCamera picks its format from this list.
    g.camera = camera;
    g.capture = camera.id.empty() ? nullptr : cameras->open(camera, std::move(events));
    if (g.capture == nullptr) {
        XLOGE(kLogModule, "%s: no camera to open", __func__);
        return;
    }
    if (camStartCamera(width, height, fps) != 0) {
        // Nothing is left half open: without the timer and `capturing`, a later start request
        // begins from scratch.
        g.capture.reset();
        return;
    }
    g.timer = new QTimer;
    QObject::connect(g.timer, &QTimer::timeout, g.timer, [] { camCaptureTick(); });
    // The interval is in whole milliseconds, so 30 frames a second gives 1000 / 30 = 33.
    g.timer->start(1000 / fps);
    g.capturing = 1;
}

// Runs `step` on the GUI thread: at once when already there.
bool postToGui(std::function<void()> step) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        XLOGE(kLogModule, "%s: no application to run the camera on", __func__);
        return false;
    }
    QMetaObject::invokeMethod(app, std::move(step), Qt::AutoConnection);
    return true;
}

// The frame as 32-bit B, G, R, A pixels; null when it cannot be read.
QImage frameImage(QVideoFrame& frame) {
    const QImage::Format format = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
    // This QImage only wraps the mapped frame's bytes, and when the format already matches, the
    // conversion may hand back the same bytes. The caller must therefore keep the frame mapped for
    // as long as it uses the image.
    if (format != QImage::Format_Invalid)
        return QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), format)
            .convertToFormat(QImage::Format_ARGB32);
    // Planar and packed YUV need Qt's converter, which wants a GUI application.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        return frame.toImage().convertToFormat(QImage::Format_ARGB32);
    XLOGE(kLogModule, "%s: cannot convert frames of pixel format %d", __func__, static_cast<int>(frame.pixelFormat()));
    return {};
}

// The frame, turned and sized for a w x h stream, into the record's slot; false when it cannot be read.
bool convertInto(const QVideoFrame& frame, const CamCaptureBuffer& record, unsigned w, unsigned h) {
    // Mapping changes the frame object, so it is done on a copy of the const one; the copy shares
    // the picture data.
    QVideoFrame mapped(frame);
    if (!mapped.map(QVideoFrame::ReadOnly)) return false;  // the slot stays waiting
    QImage image = frameImage(mapped);
    if (image.isNull()) {
        mapped.unmap();
        return false;
    }
    // Flips left to right, and before the turn below, so the mirroring applies to the picture as
    // the camera delivered it.
    if (cam().mirror.load() != 0) image = image.mirrored(true, false);
    if (plrGetOrientation() != 0) {
        // A stream taller than wide has no narrower cut: it turns whole.
        const auto cut = static_cast<unsigned>(std::min<uint64_t>(w, uint64_t{h} * h / w));
        image = image.copy(static_cast<int>((w - cut) / 2), 0, static_cast<int>(cut), static_cast<int>(h))
                    .transformed(QTransform().rotate(270), Qt::FastTransformation)
                    .scaled(static_cast<int>(w), static_cast<int>(h), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    // A camera that delivers another size still fills exactly the stream's frame.
    if (image.width() != static_cast<int>(w) || image.height() != static_cast<int>(h))
        image = image.scaled(static_cast<int>(w), static_cast<int>(h), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // camConvertToYuyv reads 4 bytes a pixel with no gap between rows. A 32-bit format gives both,
    // whatever the steps above returned.
    image = image.convertToFormat(QImage::Format_ARGB32);
    camConvertToYuyv(image.constBits(), image.width(), image.height(), record.destination, false);
    // Unmapping comes last because the image may still have been reading the mapped bytes up to
    // here.
    mapped.unmap();
    return true;
}

}  // namespace

uint32_t camSlotSize(int width, int height) {
    const uint64_t bytes = uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0)) * 2;
    // Adding 4095 and clearing the low 12 bits rounds up to a page: 460800 becomes 462848, while
    // 614400 (640 x 480) is already 150 pages and stays.
    return static_cast<uint32_t>((bytes + 4095) & ~uint64_t{4095});
}

void camConvertToYuyv(const uint8_t* source, int width, int height, uint8_t* destination, bool bottomUp) {
    for (int row = 0; row < height; ++row) {
        const uint8_t* s = source + size_t(row) * size_t(width) * 4;
        uint8_t* d = destination + size_t(bottomUp ? height - 1 - row : row) * size_t(width) * 2;
        // Each turn reads two pixels and writes Y, U, Y, V. With an odd width the last pixel would
        // be left out; validStreamSize keeps such sizes from starting a stream.
        for (int x = 0; x + 1 < width; x += 2, s += 8, d += 4) {
            const int32_t b = s[0], gr = s[1], r = s[2];
            const int32_t b2 = s[4], g2 = s[5], r2 = s[6];
            // The factors are fractions of 65536, and 0x8000 rounds to the nearest value. White
            // gives (56284 * 255 + 32768) >> 16 = 219, plus 16 = 235, so the luma cannot overflow
            // a byte.
            d[0] = static_cast<uint8_t>(((16829 * r + 33039 * gr + 6416 * b + 0x8000) >> 16) + 16);
            // For grey pixels the three factors cancel out, which leaves the neutral 128. Full
            // blue reaches 112 + 128 = 240, full yellow goes down to 16.
            d[1] = static_cast<uint8_t>(std::min(((28784 * b - 9714 * r - 19070 * gr + 0x8000) >> 16) + 128, 255));
            d[2] = static_cast<uint8_t>(std::min(((16829 * r2 + 33039 * g2 + 6416 * b2 + 0x8000) >> 16) + 16, 255));
            d[3] = static_cast<uint8_t>(std::min(((28784 * r - 4681 * b - 24103 * gr + 0x8000) >> 16) + 128, 255));
        }
    }
}

void camSetCameraApi(std::shared_ptr<CamCameraApi> cameras) {
    CamGlobal& g = cam();
    std::lock_guard lock(g.mutex);
    // A capture already open is left alone; the new cameras are used from the next api() call on.
    g.api = std::move(cameras);
}

void camLibInit(VmmgrMachine* machine, CamCaptureStartedFn onCaptureStarted) {
    CamGlobal& g = cam();
    VmmgrDeviceDesc desc;
    desc.kind = VMMGR_DEVICE_PCI;
    desc.name = "tvxcamera";
    desc.description = "Tarvix Camera Device";
    desc.pciId = kPciId;
    desc.regions.push_back(VmmgrDeviceRegion{0, 1, kRegisterWindow, nullptr, nullptr});
    // The device service gets the addresses of the two pointer fields and fills them in itself.
    desc.regions.push_back(VmmgrDeviceRegion{1, 0, CAM_CONTROL_PAGE_SIZE, &g.controlPage, nullptr});
    desc.regions.push_back(VmmgrDeviceRegion{2, 0, CAM_FRAME_BUFFER_SIZE, &g.frameBuffer, nullptr});
    desc.read = camPciRead;
    desc.write = camPciWrite;
    desc.release = camPciRelease;
    std::lock_guard lock(g.mutex);
    // The pointers are cleared before the device is appended, since appending hands over their
    // addresses; clearing them afterwards could wipe out what was delivered.
    g.controlPage = nullptr;
    g.frameBuffer = nullptr;
    g.queue.clear();
    g.control = 0;
    g.status = 0;
    g.width = 0;
    g.height = 0;
    g.mirror = 0;
    g.streamWidth = 0;
    g.streamHeight = 0;
    g.released = false;
    // Makes a conversion still running for the previous machine end without touching the new one's
    // status or interrupt.
    ++g.epoch;
    g.deviceIndex = vmmgrAppendDevice(*machine, desc);
    g.machine = machine;
    g.cameraName = confGetInstanceString("camera_device");
    g.onCaptureStarted = std::move(onCaptureStarted);
}

int camPciRead(int64_t offset, void* value, uint32_t size) {
    CamGlobal& g = cam();
    if (size != 4) {
        XLOGW(kLogModule, "%s: Cannot read %d bytes at iomem offset %ld", __func__, static_cast<int>(size),
              static_cast<long>(offset));
        return XERR_INVAL;
    }
    uint32_t v;
    switch (offset) {
        case kRegControl: v = g.control.load(); break;
        case kRegStatus: v = g.status.load(); break;
        // Asks the host anew on each read and always uses the default camera, not the one the user
        // picked. The result is 0 when it has no photo resolutions.
        case kRegFrameBuffer: v = static_cast<uint32_t>(camGetMaxResolution(api()->defaultVideoInput()).width()); break;
        default: XLOGW(kLogModule, "Cannot read iomem offset %ld", static_cast<long>(offset)); return XERR_INVAL;
    }
    std::memcpy(value, &v, 4);
    return 0;
}

int camPciWrite(int64_t offset, const void* value, uint32_t) {
    CamGlobal& g = cam();
    int32_t v;
    std::memcpy(&v, value, 4);
    uint64_t address;
    std::memcpy(&address, value, 8);
    switch (offset) {
        case kRegControl: camUpdateControlRegister(static_cast<uint32_t>(v)); return 0;
        case kRegStatus:
            // The write replaces the whole register, so writing 0 acknowledges the finished frames
            // and lowers the interrupt line.
            g.status = static_cast<uint32_t>(v);
            camUpdateInterrupt();
            return 0;
        case kRegWidth:
            g.width = v;
            XLOGW(kLogModule, "Capture width set as %u", static_cast<unsigned>(v));
            return 0;
        case kRegHeight:
            g.height = v;
            XLOGW(kLogModule, "Capture Height set as %u", static_cast<unsigned>(v));
            return 0;
        case kRegEnqueue: return camEnqueueBufferBySlot(v);
        case kRegControlPage: mapRegion(&g.controlPage, address, CAM_CONTROL_PAGE_SIZE, "control page"); return 0;
        case kRegFrameBuffer: mapRegion(&g.frameBuffer, address, CAM_FRAME_BUFFER_SIZE, "frame buffer"); return 0;
        case kRegMirror: g.mirror = v; return 0;
        default: XLOGE(kLogModule, "Cannot write IOMEM offset %ld", static_cast<long>(offset)); return XERR_INVAL;
    }
}

void camPciRelease(uint64_t value) {
    CamGlobal& g = cam();
    void* controlPage;
    void* frameBuffer;
    {
        // No frame may land in memory that is given back.
        std::unique_lock lock(g.mutex);
        // Set before the wait, so no new conversion can begin while this one runs out.
        g.released = true;
        g.queue.clear();
        ++g.epoch;
        // The wait gives up one level of the recursive lock, so the caller must not already hold
        // it, or the converting thread could never get in to clear the flag.
        g.converted.wait(lock, [&g] { return !g.converting; });
        // The pointers are taken and cleared under the lock but unmapped after it, so no other
        // thread can pick up an address that is about to vanish.
        controlPage = g.controlPage;
        frameBuffer = g.frameBuffer;
        g.controlPage = nullptr;
        g.frameBuffer = nullptr;
    }
    if (g.capturing) camEndCapture();
    if (g.machine == nullptr) return;
    if (controlPage != nullptr) g.machine->unmapGuestMemory(g.deviceIndex, controlPage, value);
    if (frameBuffer != nullptr) g.machine->unmapGuestMemory(g.deviceIndex, frameBuffer, value);
}

void camSetDeviceId(const std::string& name) {
    CamGlobal& g = cam();
    int width, height;
    bool capturing;
    {
        std::lock_guard lock(g.mutex);
        // Without a running capture, storing the name is all that happens; camStartStep looks it
        // up at the next start.
        g.cameraName = name;
        capturing = g.capturing != 0;
        width = g.streamWidth;
        height = g.streamHeight;
    }
    // The restart keeps the running stream's size, not the size registers, which the guest may
    // have changed since. Both calls only record requests, so the stop is carried out before the
    // start.
    if (capturing) {
        camEndCapture();
        camBeginCapture(width, height, kRestartFps);
    }
}

namespace {

// The starts and stops asked of the GUI thread and not yet run. A guest that
// toggles streaming in a loop would otherwise queue one step per write; the
// requests collapse into one step that stops if any stop was asked and then
// starts if the last request was a start.
struct CamRequests {
    std::mutex mutex;
    // True while a step is waiting on the GUI thread; later requests then only change the fields
    // below.
    bool posted = false;
    bool stop = false;
    bool start = false;
    int width = 0;
    int height = 0;
    int fps = 0;
};

CamRequests& requests() {
    static CamRequests* r = new CamRequests;
    return *r;
}

void camRunRequests() {
    CamRequests& r = requests();
    bool stop, start;
    int width, height, fps;
    {
        std::lock_guard lock(r.mutex);
        // Cleared before the work starts, so a request that arrives during it posts a step of its
        // own.
        r.posted = false;
        stop = std::exchange(r.stop, false);
        start = std::exchange(r.start, false);
        width = r.width;
        height = r.height;
        fps = r.fps;
    }
    // The stop has to come first: camStartStep does nothing while a capture is running.
    if (stop) camStopCamera();
    if (start) camStartStep(width, height, fps);
}

// Records the request; posts the step unless one is queued already.
bool camRequest(bool start, int width, int height, int fps) {
    CamRequests& r = requests();
    bool post;
    {
        std::lock_guard lock(r.mutex);
        if (start) {
            r.start = true;
            r.width = width;
            r.height = height;
            r.fps = fps;
        } else {
            r.stop = true;
            r.start = false;
        }
        post = !std::exchange(r.posted, true);
    }
    if (!post) return true;
    // Posted with the mutex released: on the GUI thread the step runs at once inside this call and
    // locks the same, non-recursive mutex.
    if (postToGui(camRunRequests)) return true;
    std::lock_guard lock(r.mutex);
    r.posted = false;
    return false;
}

}  // namespace

int camBeginCapture(int width, int height, int fps) {
    XLOGD(kLogModule, "%s called with width %d height %d", __func__, width, height);
    // The camera list is read on the calling thread, before anything is posted, so a host without
    // cameras is refused straight away.
    if (api()->videoInputs().empty()) return -1;
    return camRequest(true, width, height, fps) ? 0 : -1;
}

void camEndCapture() {
    XLOGD(kLogModule, "%s called", __func__);
    camRequest(false, 0, 0, 0);
}

int camStartCamera(int width, int height, int fps) {
    CamGlobal& g = cam();
    std::lock_guard lock(g.mutex);
    if (g.capture == nullptr) return -1;
    g.capture->setActive(true);
    const CamFormat* choice = nullptr;
    long best = -1;
    for (const CamFormat& f : g.camera.videoFormats) {
        // Rounding lets a camera that reports 29.97 serve a request for 30.
        const long maxRate = std::lround(f.maxFrameRate);
        XLOGFI(
            kLogModule,
            "Supported camera Setting: Max frame rate {}, Min frame rate {}, Pixel format {}, width x height : {} x {}",
            maxRate, std::lround(f.minFrameRate), f.pixelFormat, f.resolution.width(), f.resolution.height());
        // Takes the highest rate at exactly this size; among equal rates the last one listed wins.
        if (f.resolution.width() == width && f.resolution.height() == height && maxRate >= best) {
            choice = &f;
            best = maxRate;
        }
    }
    // `best` is still -1 when no format has the size, so this one test covers both a missing size
    // and a rate that is too low.
    if (best < fps) {
        XLOGE(kLogModule, "No supported camera settings available for fps %d, resolution %d x %d", fps, width, height);
        return -1;
    }
    g.capture->setFormat(*choice);
    return 0;
}

QSize camGetMaxResolution(const CamDeviceInfo& camera) {
    QSize best(0, 0);
    for (const QSize& s : camera.photoResolutions)
        if (s.width() > best.width()) best = s;
    XLOGD(kLogModule, "get camera max width %d and height = %d", best.width(), best.height());
    return best;
}

// Fills one slot per image in three stages: take the oldest slot under the lock, convert without
// it, then lock again to report. An image that finds no waiting slot is dropped.
void camOnImageAvailable(int, const QVideoFrame& frame) {
    CamGlobal& g = cam();
    CamCaptureBuffer record;
    uint64_t epoch;
    unsigned w, h;
    {
        std::lock_guard lock(g.mutex);
        if (!g.capturing) return;
        XLOGD(kLogModule, "%s: frame height %d width %d format %d", __func__, frame.height(), frame.width(),
              static_cast<int>(frame.pixelFormat()));
        if (g.queue.empty() || g.released) return;
        record = g.queue.front();
        g.queue.pop_front();
        // The slot has just left the queue, so clearing the queue can no longer cancel it;
        // comparing this number afterwards does.
        epoch = g.epoch;
        w = static_cast<unsigned>(g.streamWidth);
        h = static_cast<unsigned>(g.streamHeight);
        g.converting = true;
    }
    // The slot's memory stays mapped until `converting` is cleared: the release waits for it.
    const bool filled = convertInto(frame, record, w, h);
    // Held until the status word is written. A release that starts now has to wait for the lock,
    // so the word is still mapped memory when it is set.
    std::lock_guard lock(g.mutex);
    g.converting = false;
    g.converted.notify_all();
    if (!filled || g.released || g.epoch != epoch) return;
    XLOGD(kLogModule, "%s: Completing I/O for capture slot %d", __func__, record.slot);
    // The slot's word is set before the status bit and the interrupt, so a guest that answers the
    // interrupt finds out which slot is ready.
    putU32(record.statusWord, 1);
    g.status.fetch_or(1);
    camUpdateInterrupt();
}
