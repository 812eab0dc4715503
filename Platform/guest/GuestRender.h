// The guest's side of the renderer's command stream (render/RenderWire.h): an
// encoder of every command and a helper that shows an RGBA image full screen.
//
// Commands are gathered into chunks that never split a command; each chunk goes
// to the byte sink as one write followed by one flush, so one flush delivers
// one chunk of the graphics-stream connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/RenderWire.h"

// Where the guest's stream goes: the graphics-stream connection's byte stream.
class GuestRenderSink {
public:
    virtual ~GuestRenderSink() = default;
    virtual int write(const void* data, size_t length) = 0;
    // Delivers everything written since the last flush as one chunk.
    virtual int flush() = 0;
};

// A sink that keeps every byte (tests, benchmarks).
class GuestRenderCapture : public GuestRenderSink {
public:
    int write(const void* data, size_t length) override {
        bytes.insert(bytes.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + length);
        return 0;
    }
    int flush() override { return 0; }
    std::vector<uint8_t> bytes;
};

class GuestRender {
public:
    // `chunkBytes`: the connection slot's size (a small slot by default).
    explicit GuestRender(GuestRenderSink& sink, size_t chunkBytes = 0x40000);

    void createContext(uint32_t id, int32_t mode, const std::string& package);
    void destroyContext(uint32_t id);
    void makeCurrent(uint32_t id);
    // Stages `length` bytes for the next command that takes data (several DATA commands).
    void data(const void* bytes, size_t length);
    void activeTexture(uint32_t unit);
    void bindTexture(uint32_t target, uint32_t name);
    void deleteTexture(uint32_t name);
    // Each upload stages its pixels first; null pixels send none.
    void texImage2D(uint32_t target, int32_t level, int32_t internalFormat, int32_t width, int32_t height,
                    uint32_t format, uint32_t type, const void* pixels, size_t bytes);
    void texSubImage2D(uint32_t target, int32_t level, int32_t x, int32_t y, int32_t width, int32_t height,
                       uint32_t format, uint32_t type, const void* pixels, size_t bytes);
    void texStorage2D(uint32_t target, int32_t levels, uint32_t internalFormat, int32_t width, int32_t height);
    void compressedTexImage2D(uint32_t target, int32_t level, uint32_t internalFormat, int32_t width, int32_t height,
                              const void* data, size_t bytes);
    void compressedTexSubImage2D(uint32_t target, int32_t level, int32_t x, int32_t y, int32_t width, int32_t height,
                                 uint32_t format, const void* data, size_t bytes);
    void bindBuffer(uint32_t target, uint32_t name);
    void bufferData(uint32_t target, const void* bytes, size_t size, uint32_t usage);
    void bufferSubData(uint32_t target, uint32_t offset, const void* bytes, size_t size);
    void deleteBuffer(uint32_t name);
    void vertexAttribPointer(uint32_t index, int32_t size, uint32_t type, bool normalized, int32_t stride,
                             uint32_t offset);
    void enableVertexAttrib(uint32_t index, bool on);
    void enable(uint32_t capability, bool on);
    void clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void drawArrays(uint32_t mode, int32_t first, int32_t count);
    void drawElements(uint32_t mode, int32_t count, uint32_t type, uint32_t offset);
    void drawElementsBaseVertex(uint32_t mode, int32_t count, uint32_t type, uint32_t offset, int32_t baseVertex);
    void frameEnd();
    void useProgram(uint32_t program);
    // `count` values (1 to 4) of a uniform of the program, raw 32-bit words.
    void uniform(uint32_t program, const std::string& name, const void* values, int count);
    // A uniform block's contents (staged ahead like pixels).
    void uniformBlock(uint32_t program, const std::string& name, const void* bytes, size_t size);
    // Any command with the given words as its fields (for tests of the decoder).
    void raw(uint32_t opcode, const std::vector<uint32_t>& fields);

    // Sends the gathered commands; 0, or the sink's error.
    int flush();

    // The home screen: the image as one texture drawn over the whole display,
    // one frame, flushed. The first call makes the context (id 1, `package`),
    // the texture and the quad; later calls replace the pixels, only rows
    // [firstRow, firstRow + rows) of them when the caller knows the others are
    // as sent before (rows < 0: all). 0 or the sink's error.
    int showImage(const uint8_t* rgba, int width, int height, const std::string& package = "com.tarvix.home",
                  int firstRow = 0, int rows = -1);

private:
    void command(uint32_t opcode, const uint32_t* fields, size_t count, const void* tail = nullptr,
                 size_t tailBytes = 0);

    GuestRenderSink& sink_;
    size_t chunkBytes_;
    std::vector<uint8_t> chunk_;
    int error_ = 0;
    bool homeReady_ = false;
    int homeWidth_ = 0;
    int homeHeight_ = 0;
};
