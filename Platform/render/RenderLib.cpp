// The renderer library stand-in: the entry "grApiInit" fills the host's table,
// `start` makes the frame buffer and opens the window, and every accepted
// graphics-stream socket gets a thread of its own that decodes the guest's
// command stream into the core.
//
// Hook order, for each command: the command's state change first, then the
// image-detection hook of the host table, then the texture hook; a draw calls
// its hook before it is rasterised; a frame end calls both frame-end hooks and
// then presents and reads back. At start the host table's onRendererInit comes
// before the texture hooks' one. Compressed uploads reach the host table only
// while its isCompressedTexCrcEnabled answers true; storage reaches only the
// texture hooks, once per level. Every upload goes through the full upload hooks
// (host slots 4 and 8), so the dump-only slots 5 and 7 are not called.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "gr/Gr.h"
#include "render/RenderCore.h"
#include "render/RenderLog.h"
#include "render/RenderSim.h"
#include "render/RenderSocket.h"
#include "render/RenderX11.h"

namespace {

// One served connection. The list entry's address goes to its thread, so entries live in a
// std::list, whose elements stay put while others are added, erased or swapped out. The thread
// sets `done` under the global mutex as its last use of the entry.
struct StreamThread {
    std::thread thread;
    bool done = false;
};

// The mutex guards the plain members that change while threads run. `started`, `stopping` and
// `orientation` are atomic because stream threads and the query slots read them without it.
// `active` counts streams still being served, whereas `streams` also holds finished threads until
// they are joined, so the two can differ.
struct RenderGlobal {
    std::mutex mutex;
    std::condition_variable changed;
    GrApi* api = nullptr;
    GrHostTable* host = nullptr;
    GrTexHooks* tex = nullptr;
    std::atomic<bool> started{false};
    std::atomic<bool> stopping{false};
    std::unique_ptr<rdr::Device> device;
    std::unique_ptr<rdr::X11Presenter> presenter;
    std::list<StreamThread> streams;
    int active = 0;
    RenderSimState state{};
    // The display's orientation, read by the presenting stream thread.
    std::atomic<int> orientation{0};
    // Readback asked for before start.
    int readback[4] = {0, 0, 0, 0};
};

RenderGlobal& g() {
    static RenderGlobal* global = new RenderGlobal;  // never freed: stream threads may outlive statics
    return *global;
}

constexpr int kScanCodeF = 0x21;

// Null until start has run its init hooks, even though the device object exists earlier; the query
// slots below then fall back to an empty answer.
rdr::Device* device() { return g().started ? g().device.get() : nullptr; }

// Body of a stream thread. It owns the socket from here on and frees it on every path, a failed
// handshake included. The decoder is scoped inside the branch, so its contexts are destroyed
// before `active` drops; whoever sees zero streams also sees their contexts gone.
void serve(RenderSocket* socket, StreamThread* self) {
    int rc = socket->handshake();
    if (rc != 0) {
        RLOG(XLOG_LEVEL_E, "%s: handshake failed: %d", __func__, rc);
    } else {
        RLOG(XLOG_LEVEL_I, "%s: stream of %s", __func__, socket->info() != nullptr ? socket->info() : "");
        rdr::Stream stream(*g().device);
        while (!g().stopping) {
            void* head = nullptr;
            // In pipe mode the guest's commands follow each other closely: each
            // wait for them polls briefly before the host thread sleeps.
            socket->expectReply();
            // Only looks at the header, leaving it in the socket for the peek of the whole
            // command. The time limit brings the loop back to test `stopping` on a quiet stream,
            // which renderSimStop relies on to join this thread.
            rc = socket->peekTimed(static_cast<int>(kRenderHeaderBytes), &head, 100000);
            if (rc == kRenderSocketTimedOut) {
                stream.idle();
                continue;
            }
            if (rc != 0) break;
            // The length is the second header word, at bytes 4 to 7. It comes from the guest, so
            // it is checked before it sizes a peek: 8 to 65548 bytes (8 + 4 + 65536) in steps of
            // 4, so 10 is refused. That range also makes the casts to int lossless.
            uint32_t length;
            std::memcpy(&length, static_cast<uint8_t*>(head) + 4, 4);
            if (!rdr::Stream::plausibleLength(length)) {
                RLOG(XLOG_LEVEL_E, "%s: a command of %u bytes: the stream ends", __func__, length);
                break;
            }
            void* command = nullptr;
            socket->expectReply();
            // Waits until the command is there in full, then the receive consumes it and sets
            // `command` to the bytes to decode.
            if ((rc = socket->peek(static_cast<int>(length), &command)) != 0) break;
            if ((rc = socket->recv(static_cast<int>(length), &command)) != 0) break;
            if (!stream.execute(static_cast<const uint8_t*>(command), length)) break;
        }
        // The code is that of the last socket call: 110 if a stop was noticed after a quiet wait,
        // 0 if the decoder refused a command.
        RLOG(XLOG_LEVEL_I, "%s: stream ends (%d)", __func__, rc);
    }
    socket->free();
    // Setting `done` under the mutex means that a thread which holds the mutex and reads it as
    // true can join at once: nothing after the unlock needs the mutex again.
    std::lock_guard lock(g().mutex);
    self->done = true;
    --g().active;
    g().changed.notify_all();
}

// ---- The table's slots ----

int start(void* window, int x, int y, int width, int height, int kind, int preferDedicated, const char* tag) {
    RenderGlobal& r = g();
    // Checked before anything is touched, so a forced failure leaves no trace in the state. Text
    // that is not a number reads as 0 and start goes on normally.
    if (const char* knob = std::getenv("TVX_RENDER_START_RC"); knob != nullptr && std::atoi(knob) != 0) {
        RLOG(XLOG_LEVEL_W, "%s: failing as switched: %d", __func__, std::atoi(knob));
        return std::atoi(knob);
    }
    std::unique_lock lock(r.mutex);
    if (r.started) {
        RLOG(XLOG_LEVEL_E, "%s: already started", __func__);
        return 16;
    }
    if (width < 1 || height < 1 || width > kRenderMaxTextureSize || height > kRenderMaxTextureSize) {
        RLOG(XLOG_LEVEL_E, "%s: bad frame size %dx%d", __func__, width, height);
        return 22;
    }
    // The window is opened into a local first: if that fails, the global device and presenter are
    // still unset and start can be tried again. A null window is allowed and means drawing without
    // presenting.
    std::unique_ptr<rdr::X11Presenter> presenter;
    if (window != nullptr) {
        presenter = rdr::X11Presenter::open(reinterpret_cast<unsigned long>(window), width, height);
        if (!presenter) return 6;
    }
    r.device = std::make_unique<rdr::Device>(width, height, r.host, r.tex);
    r.presenter = std::move(presenter);
    if (r.presenter) {
        rdr::X11Presenter* p = r.presenter.get();
        // Runs on a stream thread under the frame lock, hence the atomic orientation instead of
        // the copy in `state`, which needs the global mutex. The raw pointer stays valid because
        // renderSimStop destroys the device, and this callback with it, before the presenter.
        r.device->setPresenter([p](const uint32_t* pixels, int w, int h) {
            const int orientation = g().orientation;
            // An unturned frame goes straight through; other orientations cost a turned copy,
            // whose size comes back in sw and sh.
            if (orientation == 0) return p->present(pixels, w, h);
            std::vector<uint32_t> shown;
            int sw = 0, sh = 0;
            rdr::turnFrame(pixels, w, h, orientation, &shown, &sw, &sh);
            p->present(shown.data(), sw, sh);
        });
    }
    // Settings made before start were only recorded, as there was no device to take them; they are
    // applied now.
    r.device->setVsync(r.state.vsync);
    r.device->setFpsDisplay(r.state.fpsDisplay);
    if (r.readback[0] != 0) r.device->setReadback(1, r.readback[1], r.readback[2], r.readback[3]);
    r.state.started = true;
    r.state.width = width;
    r.state.height = height;
    r.state.requestedKind = kind;
    r.state.preferDedicatedGpu = preferDedicated;
    r.state.instanceTag = tag != nullptr ? tag : "";
    r.state.window = window;
    r.state.presenting = r.presenter != nullptr;
    RLOG(XLOG_LEVEL_I, "%s: %dx%d at %d,%d, kind %d, dedicated %d, tag %s, window %p", __func__, width, height, x, y,
         kind, preferDedicated, r.state.instanceTag.c_str(), window);
    // A previous renderSimStop leaves this true, which would make acceptStreamSocket refuse every
    // socket.
    r.stopping = false;
    GrHostTable* host = r.host;
    GrTexHooks* tex = r.tex;
    // The hooks run without the mutex, which is not recursive: a hook that called a slot such as
    // enableVsync would otherwise block on its own thread.
    lock.unlock();
    if (host != nullptr && host->onRendererInit != nullptr) host->onRendererInit(rdr::glFuncs());
    if (tex != nullptr && tex->onRendererInit != nullptr) tex->onRendererInit(rdr::glFuncs());
    r.started = true;  // streams are taken from here on
    return 0;
}

bool isStreamReady(int) { return g().started; }
int getRendererKind() { return GR_RENDERER_GL; }  // whatever is asked for, this is a software GL
const char* getRendererName() { return "Tarvix software GL (" RENDER_ENGINE ")"; }

void enableFpsDisplay(bool on) {
    std::lock_guard lock(g().mutex);
    g().state.fpsDisplay = on;
    if (g().device) g().device->setFpsDisplay(on);
}

void onDebugKey(int scanCode) {
    RLOG(XLOG_LEVEL_I, "%s: scan code 0x%x", __func__, scanCode);
    if (scanCode == kScanCodeF) enableFpsDisplay(!g().state.fpsDisplay);
}

// The scales are only recorded for renderSimGetState. The orientation also goes to the atomic, so
// the next presented frame is turned accordingly.
void setDisplayTransform(float xScale, float yScale, int orientation) {
    std::lock_guard lock(g().mutex);
    g().state.xScale = xScale;
    g().state.yScale = yScale;
    g().state.orientation = orientation;
    g().orientation = orientation;
    RLOG(XLOG_LEVEL_D, "%s: %f %f %d", __func__, xScale, yScale, orientation);
}

bool isHwAstcSupported() { return false; }
bool isVulkanSupported() { return false; }

void setAstcDecodingMode(const char* mode) {
    std::lock_guard lock(g().mutex);
    // Reads at most 64 bytes, so a longer string is cut: of 70 characters the first 64 are kept.
    // Null is stored as an empty mode.
    g().state.astcMode = mode != nullptr ? std::string(mode, strnlen(mode, 64)) : "";
    RLOG(XLOG_LEVEL_I, "%s: %s", __func__, g().state.astcMode.c_str());
}

void enableVsync(bool on) {
    std::lock_guard lock(g().mutex);
    g().state.vsync = on;
    if (g().device) g().device->setVsync(on);
}

// The guest size is only logged. The other values are kept for a start still to come and passed on
// at once if a device exists.
void setFrameReadback(int on, int fps, int guestWidth, int guestHeight, int outputWidth, int outputHeight) {
    std::lock_guard lock(g().mutex);
    RLOG(XLOG_LEVEL_D, "%s: guest frame %dx%d", __func__, guestWidth, guestHeight);
    g().readback[0] = on;
    g().readback[1] = fps;
    g().readback[2] = outputWidth;
    g().readback[3] = outputHeight;
    if (g().device) g().device->setReadback(on, fps, outputWidth, outputHeight);
}

// Returns 0 once a thread has taken over the socket. On -1 nothing here has touched it, so it
// stays with the caller.
int acceptStreamSocket(HstSocketHost* host) {
    RenderGlobal& r = g();
    std::lock_guard lock(r.mutex);
    if (!r.started || r.stopping || host == nullptr) return -1;
    RenderSocket* socket = host;
    // Joining under the mutex cannot deadlock, since a thread marked done has already released it
    // for the last time.
    for (auto it = r.streams.begin(); it != r.streams.end();) {  // reap finished threads
        if (it->done) {
            it->thread.join();
            it = r.streams.erase(it);
        } else {
            ++it;
        }
    }
    StreamThread& t = r.streams.emplace_back();
    // Counted before the thread exists, so renderSimWaitStreamsDone cannot miss a stream that was
    // accepted but has not yet begun to run.
    ++r.active;
    t.thread = std::thread(serve, socket, &t);
    return 0;
}

const char* getContextPackage(void* c) { return device() ? rdr::contextPackage(*device(), c) : nullptr; }
// Without a device the pointer is set to null, so the caller is not left with a stale one; the
// integer queries below leave their output as it was.
void getBufferData(void* c, unsigned b, void** out) {
    if (device())
        rdr::bufferData(*device(), c, b, out);
    else if (out != nullptr)
        *out = nullptr;
}
void getIntegerv(void* c, unsigned p, int* out) {
    if (device()) rdr::integerv(*device(), c, p, out);
}
void getTexUnitIntegerv(void* c, unsigned p, int* out, unsigned unit) {
    if (device()) rdr::texUnitIntegerv(*device(), c, p, out, unit);
}
void getVertexAttribiv(void* c, unsigned i, unsigned p, int* out) {
    if (device()) rdr::vertexAttribiv(*device(), c, i, p, out);
}
void getVertexAttribPointerv(void* c, unsigned i, unsigned p, void** out) {
    if (device()) rdr::vertexAttribPointerv(*device(), c, i, p, out);
}
// The unnamed number is ignored: the block is found through `block`, in the context's current
// program.
void getUniformBlockData(void* c, unsigned, const GrUniformBlockRef* block, void** out) {
    if (device())
        rdr::uniformBlockData(*device(), c, block, out);
    else if (out != nullptr)
        *out = nullptr;
}
void getBoundTexture2D(void* c, int* out) {
    if (device()) rdr::boundTexture2D(*device(), c, out);
}

// The release store pairs with an acquire load of the slot: a reader that sees isStreamReady
// filled also sees the slots stored before it.
template <class T>
void store(T* slot, T value) {
    __atomic_store_n(slot, value, __ATOMIC_RELEASE);
}

// Its one caller is compiled only with RENDER_WITH_ENTRY, hence the attribute.
[[maybe_unused]] void fill(GrApi* api) {
    store(&api->start, &start);
    store(&api->getRendererKind, &getRendererKind);
    store(&api->getRendererName, &getRendererName);
    store(&api->onDebugKey, &onDebugKey);
    store(&api->setDisplayTransform, &setDisplayTransform);
    store(&api->enableFpsDisplay, &enableFpsDisplay);
    store(&api->isHwAstcSupported, &isHwAstcSupported);
    store(&api->isVulkanSupported, &isVulkanSupported);
    store(&api->setAstcDecodingMode, &setAstcDecodingMode);
    store(&api->enableVsync, &enableVsync);
    store(&api->setFrameReadback, &setFrameReadback);
    store(&api->acceptStreamSocket, &acceptStreamSocket);
    store(&api->getContextPackage, &getContextPackage);
    store(&api->getBufferData, &getBufferData);
    store(&api->getIntegerv, &getIntegerv);
    store(&api->getTexUnitIntegerv, &getTexUnitIntegerv);
    store(&api->getVertexAttribiv, &getVertexAttribiv);
    store(&api->getVertexAttribPointerv, &getVertexAttribPointerv);
    store(&api->getUniformBlockData, &getUniformBlockData);
    store(&api->getBoundTexture2D, &getBoundTexture2D);
    store(&api->isStreamReady, &isStreamReady);  // last: the device polls it
}

}  // namespace

#if RENDER_WITH_ENTRY
// The logger comes first so that later lines have somewhere to go, and the hook tables are stored
// before the slots are filled, so a start called through the table finds them. Only the pointers
// are kept; the tables must outlive their use.
RENDER_EXPORT void grApiInit(GrApi* api, GrHostTable* hostTable, GrTexHooks* texHooks, const XlogLogger* logger) {
    rdr::setLogger(logger, RENDER_LOG_MODULE);
    RenderGlobal& r = g();
    {
        std::lock_guard lock(r.mutex);
        r.api = api;
        r.host = hostTable;
        r.tex = texHooks;
        r.state.xScale = r.state.yScale = 1.0f;
    }
    if (api != nullptr) fill(api);
    RLOG(XLOG_LEVEL_I, "%s: %s", __func__, getRendererName());
}
#endif

// Raises `stopping`, joins the streams, then drops the device. The hook tables stay, as do the
// vsync, FPS and ASTC settings, so start can be called again through the same table.
RENDER_EXPORT void renderSimStop() {
    RenderGlobal& r = g();
    std::list<StreamThread> streams;
    {
        std::lock_guard lock(r.mutex);
        r.stopping = true;
        // The list is taken out so the joins can run without the mutex, which each ending thread
        // needs in order to finish. Swapping keeps the entries' addresses, which those threads
        // still hold.
        streams.swap(r.streams);
    }
    for (StreamThread& t : streams) t.thread.join();
    std::lock_guard lock(r.mutex);
    r.started = false;
    // The device goes first because its present callback points at the presenter.
    r.device.reset();
    r.presenter.reset();
    const RenderSimState kept = r.state;
    r.state = RenderSimState{};
    r.state.xScale = r.state.yScale = 1.0f;
    r.state.vsync = kept.vsync;
    r.state.fpsDisplay = kept.fpsDisplay;
    r.state.astcMode = kept.astcMode;
    // Clearing the switch is enough, as start looks at the other three values only when it is
    // nonzero.
    r.readback[0] = 0;
}

RENDER_EXPORT void renderSimGetState(RenderSimState* state) {
    RenderGlobal& r = g();
    std::lock_guard lock(r.mutex);
    *state = r.state;
    // These three are read live; the stored state does not keep them up to date.
    state->frames = r.device ? r.device->frames() : 0;
    state->streams = r.active;
    state->contexts = r.device ? static_cast<int>(r.device->contextCount()) : 0;
}

RENDER_EXPORT void renderSimGetFrame(std::vector<uint8_t>* rgba, int* width, int* height) {
    RenderGlobal& r = g();
    // Held during the copy so that renderSimStop cannot destroy the device meanwhile. Before start
    // the result is an empty buffer of 0 x 0.
    std::lock_guard lock(r.mutex);
    if (!r.device) {
        rgba->clear();
        *width = *height = 0;
        return;
    }
    *rgba = r.device->copyFrame();
    *width = r.device->width();
    *height = r.device->height();
}

RENDER_EXPORT bool renderSimWaitFrames(uint64_t frames, int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Polls every 2 ms because `changed` is signalled when a stream ends, not when a frame does.
    // The mutex is released before each sleep. With no device yet it keeps waiting, so it may be
    // called ahead of start.
    while (std::chrono::steady_clock::now() < until) {
        {
            std::lock_guard lock(g().mutex);
            if (g().device && g().device->frames() >= frames) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

RENDER_EXPORT bool renderSimWaitStreamsDone(int timeoutMs) {
    std::unique_lock lock(g().mutex);
    // The wait releases the mutex, which lets ending streams lower `active` and signal; with no
    // stream active it returns true at once.
    return g().changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return g().active == 0; });
}
