// The renderer stand-in's core: GL-like state per guest context, the decoder of
// the command stream (render/RenderWire.h), the host's hooks and a software
// rasteriser into one RGBA frame buffer. It knows nothing of sockets or windows:
// the library feeds it whole commands and presents what it draws.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "gr/Gr.h"
#include "render/RenderWire.h"

struct XlogLogger;

namespace rdr {

// Where the core logs; null: nowhere.
void setLogger(const XlogLogger* logger, int module);

struct Level {
    int width = 0;
    int height = 0;
    unsigned internalFormat = 0;
    unsigned format = 0;
    unsigned type = 0;
    int pixelSize = 0;  // 0 for a compressed level
    bool compressed = false;
    std::vector<uint8_t> bytes;
};

struct Texture {
    std::vector<Level> levels;
    bool immutable = false;
    // Level 0 for sampling, in the frame's pixel order, and whether every texel
    // is opaque.
    std::vector<uint32_t> texels;
    bool opaque = true;
};

struct Buffer {
    std::vector<uint8_t> data;
    unsigned usage = 0;
};

struct Attrib {
    bool enabled = false;
    int size = 4;
    unsigned type = 0x1406;  // GL_FLOAT
    bool normalized = false;
    int stride = 0;
    uint32_t offset = 0;
    unsigned buffer = 0;
};

struct Uniform {
    std::string name;
    int count = 0;  // 32-bit values
    uint32_t values[4] = {};
};

struct Program {
    std::vector<Uniform> uniforms;  // location = index
    std::map<std::string, std::vector<float>> blocks;
};

struct Context {
    uint32_t id = 0;
    int mode = 0;
    std::string package;
    unsigned activeUnit = 0;
    unsigned bound2D[kRenderTextureUnits] = {};
    unsigned arrayBuffer = 0;
    unsigned elementBuffer = 0;
    Attrib attribs[kRenderVertexAttribs];
    bool blend = false;
    unsigned error = 0;  // the first GL error since creation
    std::map<unsigned, Texture> textures;
    std::map<unsigned, Buffer> buffers;
    std::map<unsigned, Program> programs;
    unsigned program = 0;
    int packAlignment = kRenderPackAlignment;  // rows that getTexImage writes
};

// What every stream shares: the frame buffer, the hooks, the live contexts and
// frame readback.
class Device {
public:
    Device(int width, int height, GrHostTable* host, GrTexHooks* tex);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    GrHostTable* host() const { return host_; }
    GrTexHooks* tex() const { return tex_; }

    // Called at each frame end with the frame, under the frame lock: rows top
    // first, 32-bit pixels with blue in the low byte (as a 24-bit window takes them).
    void setPresenter(std::function<void(const uint32_t* pixels, int width, int height)> present);
    void setReadback(int on, int fps, int outputWidth, int outputHeight);
    void setVsync(bool on) { vsync_ = on; }
    void setFpsDisplay(bool on) { fpsDisplay_ = on; }
    bool vsync() const { return vsync_; }
    bool fpsDisplay() const { return fpsDisplay_; }

    // Frame buffer access for the rasteriser; copyFrame gives RGBA bytes.
    std::mutex& frameMutex() { return frameMutex_; }
    uint8_t* frame() { return frame_.data(); }
    std::vector<uint8_t> copyFrame();
    void clear(uint32_t rgba);  // bytes R, G, B, A
    void endFrame();
    uint64_t frames() const { return frames_.load(); }

    void addContext(Context* context);
    void removeContext(Context* context);
    // The context behind a handle the host passes back, or null.
    Context* findContext(void* handle);
    size_t contextCount();

private:
    int width_;
    int height_;
    GrHostTable* host_;
    GrTexHooks* tex_;
    std::mutex frameMutex_;
    std::vector<uint8_t> frame_;
    std::vector<uint8_t> scaled_;
    std::function<void(const uint32_t*, int, int)> present_;
    bool readback_ = false;
    int readbackFps_ = 0;
    int outWidth_ = 0;
    int outHeight_ = 0;
    std::chrono::steady_clock::time_point nextReadback_{};
    std::chrono::steady_clock::time_point lastFrame_{};
    std::chrono::steady_clock::time_point fpsStart_{};
    uint64_t fpsFrames_ = 0;
    std::atomic<bool> vsync_{false};
    std::atomic<bool> fpsDisplay_{false};
    std::atomic<uint64_t> frames_{0};
    std::mutex contextsMutex_;
    std::unordered_set<Context*> contexts_;
};

// One guest stream: its contexts, the current one and the staging buffer.
class Stream {
public:
    explicit Stream(Device& device);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // One whole command, header included. False for a malformed command: the
    // stream must end (its contexts go when it is destroyed).
    bool execute(const uint8_t* command, uint32_t length);

    // Runs the commands of a buffer one by one, each taken by its header's length
    // (cut at the buffer's end); false at the first one refused.
    bool executeAll(const uint8_t* data, size_t size);

    // Whether a header announces a command this decoder could take at all.
    static bool plausibleLength(uint32_t length) {
        return length >= kRenderHeaderBytes && length <= kRenderMaxCommand && length % 4 == 0;
    }

    // The stream went quiet: the staging room kept for the next frame goes back
    // (a frame's worth per stream), unless a command is half staged.
    void idle();

private:
    bool run(uint32_t opcode, const uint32_t* f, uint32_t count, const uint8_t* payload, uint32_t payloadBytes);
    bool createContext(const uint8_t* payload, uint32_t count);
    bool runProgram(uint32_t opcode, const uint8_t* payload, uint32_t payloadBytes);
    bool destroyContext(uint32_t id);
    void destroy(Context* context);

    Device& device_;
    std::map<uint32_t, std::unique_ptr<Context>> contexts_;
    Context* current_ = nullptr;
    std::vector<uint8_t> staged_;
};

// The host's queries on a context handle (the GrApi slots).
const char* contextPackage(Device& d, void* handle);
void bufferData(Device& d, void* handle, unsigned buffer, void** out);
void integerv(Device& d, void* handle, unsigned pname, int* out);
void texUnitIntegerv(Device& d, void* handle, unsigned pname, int* out, unsigned unit);
void vertexAttribiv(Device& d, void* handle, unsigned index, unsigned pname, int* out);
void vertexAttribPointerv(Device& d, void* handle, unsigned index, unsigned pname, void** out);
void boundTexture2D(Device& d, void* handle, int* out);
// The current program's uniform block by name, or null.
void uniformBlockData(Device& d, void* handle, const GrUniformBlockRef* block, void** out);

// Points the context-query slots of `api` at `device`, for a program that runs
// a stream in process (tests, benchmarks, fuzzing); one device at a time, null
// to let go of it.
void bindApi(GrApi* api, Device* device);

// The GL entry points handed to the hooks: they act on the context whose stream
// runs on the calling thread.
GrGlFuncs* glFuncs();

// Swaps the low and third bytes of each pixel: RGBA bytes to the frame's order
// and back.
void swapRedBlue(const uint32_t* in, uint32_t* out, size_t pixels);

// Bytes per pixel of an upload the renderer takes, 0 for a pair it does not.
int pixelSize(unsigned format, unsigned type);

}  // namespace rdr
