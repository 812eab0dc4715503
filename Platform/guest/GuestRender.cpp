/*
 * Turns graphics calls into binary records gathered in one chunk and hands full chunks to a byte
 * sink. The encoders all end in command(), which flushes first when a record would overflow the
 * chunk, so a chunk holds whole records only. Bulk bytes travel ahead as DATA records, and the
 * command that uses them carries just their count, so nothing may come between the two. Encoders
 * return nothing: the first sink error is kept in error_ and comes out of flush(). showImage()
 * builds a complete frame from the same encoders and remembers what it has already set up.
 */
#include "guest/GuestRender.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kTexture2D = 0x0DE1, kRgba = 0x1908, kUnsignedByte = 0x1401, kFloat = 0x1406, kArrayBuffer = 0x8892,
                   kStaticDraw = 0x88E4, kTriangleStrip = 5, kBlend = 0x0BE2;
// No command returns a value, so the guest picks its own object ids. showImage() uses these.
constexpr uint32_t kHomeContext = 1, kHomeTexture = 1, kHomeBuffer = 1;
constexpr size_t kKeptChunkBytes = 2 * kRenderMaxCommand;

// Keeps the bit pattern of negative values: -1 travels as 0xFFFFFFFF.
uint32_t u(int32_t v) { return static_cast<uint32_t>(v); }

}  // namespace

// The limit is raised to at least kRenderMaxCommand, so a command of up to that size fits an empty
// chunk. The sink is held by reference and must outlive this object.
GuestRender::GuestRender(GuestRenderSink& sink, size_t chunkBytes)
    : sink_(sink), chunkBytes_(std::max<size_t>(chunkBytes, kRenderMaxCommand)) {}

// Record layout: opcode, total size, the fields from byte 8, then the tail. The size counts the
// header and the padding, so it is also the distance to the next record.
void GuestRender::command(uint32_t opcode, const uint32_t* fields, size_t count, const void* tail, size_t tailBytes) {
    // Rounds the tail up to a multiple of four so that the next record starts aligned: 5 bytes
    // take 8, and 8 stay 8.
    const size_t padded = (tailBytes + 3) / 4 * 4;
    const uint32_t total = static_cast<uint32_t>(kRenderHeaderBytes + 4 * count + padded);
    // An error of this flush is not reported here; it waits in error_ for the next explicit
    // flush().
    if (chunk_.size() + total > chunkBytes_) flush();
    const size_t at = chunk_.size();
    // The zero fill also gives the padding after the tail a defined value.
    chunk_.resize(at + total, 0);
    uint8_t* p = chunk_.data() + at;
    std::memcpy(p, &opcode, 4);
    std::memcpy(p + 4, &total, 4);
    // frameEnd() passes null fields, and memcpy must not get a null pointer even for zero bytes.
    if (count != 0) std::memcpy(p + 8, fields, 4 * count);
    if (tailBytes != 0) std::memcpy(p + 8 + 4 * count, tail, tailBytes);
}

// After the first error nothing more is written: later chunks are dropped and each call returns
// that same error. An empty chunk causes no write.
int GuestRender::flush() {
    if (!chunk_.empty() && error_ == 0) {
        error_ = sink_.write(chunk_.data(), chunk_.size());
        if (error_ == 0) error_ = sink_.flush();
    }
    // A chunk that carried bulk data (a frame) is not kept between flushes: the
    // launcher sends one now and then, and its room would stay with every guest.
    if (chunk_.capacity() > kKeptChunkBytes)
        std::vector<uint8_t>().swap(chunk_);
    else
        chunk_.clear();
    // The chunk is empty by now whether or not the sink took it, so a failed chunk is not sent
    // again.
    return error_;
}

void GuestRender::createContext(uint32_t id, int32_t mode, const std::string& package) {
    // The length counts the terminating zero, which is sent too: "abc" gives 4.
    const uint32_t f[3] = {id, u(mode), static_cast<uint32_t>(package.size() + 1)};
    command(RENDER_OP_CREATE_CONTEXT, f, 3, package.c_str(), package.size() + 1);
}
void GuestRender::destroyContext(uint32_t id) { command(RENDER_OP_DESTROY_CONTEXT, &id, 1); }
void GuestRender::makeCurrent(uint32_t id) { command(RENDER_OP_MAKE_CURRENT, &id, 1); }

// Splits the bytes into pieces of at most kRenderMaxData, each with its own length: one byte more
// than two full pieces makes three commands. A length of 0 sends nothing.
void GuestRender::data(const void* bytes, size_t length) {
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    while (length != 0) {
        const uint32_t n = static_cast<uint32_t>(std::min<size_t>(length, kRenderMaxData));
        command(RENDER_OP_DATA, &n, 1, p, n);
        p += n;
        length -= n;
    }
}

void GuestRender::activeTexture(uint32_t unit) { command(RENDER_OP_ACTIVE_TEXTURE, &unit, 1); }
void GuestRender::bindTexture(uint32_t target, uint32_t name) {
    const uint32_t f[2] = {target, name};
    command(RENDER_OP_BIND_TEXTURE, f, 2);
}
void GuestRender::deleteTexture(uint32_t name) { command(RENDER_OP_DELETE_TEXTURE, &name, 1); }

void GuestRender::texImage2D(uint32_t target, int32_t level, int32_t internalFormat, int32_t width, int32_t height,
                             uint32_t format, uint32_t type, const void* pixels, size_t bytes) {
    // A count of 0 keeps data() from reading the null pointer, and tells the decoder that no
    // pixels were staged.
    if (pixels == nullptr) bytes = 0;
    data(pixels, bytes);
    // The constant 0 after the height stands where glTexImage2D has its border argument.
    const uint32_t f[9] = {target, u(level), u(internalFormat),           u(width), u(height), 0,
                           format, type,     static_cast<uint32_t>(bytes)};
    command(RENDER_OP_TEX_IMAGE_2D, f, 9);
}

void GuestRender::texSubImage2D(uint32_t target, int32_t level, int32_t x, int32_t y, int32_t width, int32_t height,
                                uint32_t format, uint32_t type, const void* pixels, size_t bytes) {
    if (pixels == nullptr) bytes = 0;
    data(pixels, bytes);
    const uint32_t f[9] = {
        target, u(level), u(x), u(y), u(width), u(height), format, type, static_cast<uint32_t>(bytes)};
    command(RENDER_OP_TEX_SUB_IMAGE_2D, f, 9);
}

void GuestRender::texStorage2D(uint32_t target, int32_t levels, uint32_t internalFormat, int32_t width,
                               int32_t height) {
    const uint32_t f[5] = {target, u(levels), internalFormat, u(width), u(height)};
    command(RENDER_OP_TEX_STORAGE_2D, f, 5);
}

void GuestRender::compressedTexImage2D(uint32_t target, int32_t level, uint32_t internalFormat, int32_t width,
                                       int32_t height, const void* bytes, size_t size) {
    // There is no null check here as in texImage2D(), so `bytes` must be readable for `size` bytes
    // unless `size` is 0.
    data(bytes, size);
    const uint32_t f[7] = {target, u(level), internalFormat, u(width), u(height), 0, static_cast<uint32_t>(size)};
    command(RENDER_OP_COMPRESSED_TEX_IMAGE_2D, f, 7);
}

void GuestRender::compressedTexSubImage2D(uint32_t target, int32_t level, int32_t x, int32_t y, int32_t width,
                                          int32_t height, uint32_t format, const void* bytes, size_t size) {
    data(bytes, size);
    const uint32_t f[8] = {target, u(level), u(x), u(y), u(width), u(height), format, static_cast<uint32_t>(size)};
    command(RENDER_OP_COMPRESSED_TEX_SUB_IMAGE_2D, f, 8);
}

void GuestRender::bindBuffer(uint32_t target, uint32_t name) {
    const uint32_t f[2] = {target, name};
    command(RENDER_OP_BIND_BUFFER, f, 2);
}

void GuestRender::bufferData(uint32_t target, const void* bytes, size_t size, uint32_t usage) {
    if (bytes != nullptr) data(bytes, size);
    // The buffer's size and the staged count are separate fields: 64 bytes without contents send
    // 64 and 0, with contents 64 and 64.
    const uint32_t f[4] = {target, static_cast<uint32_t>(size), usage,
                           bytes != nullptr ? static_cast<uint32_t>(size) : 0};
    command(RENDER_OP_BUFFER_DATA, f, 4);
}

void GuestRender::bufferSubData(uint32_t target, uint32_t offset, const void* bytes, size_t size) {
    data(bytes, size);
    const uint32_t f[3] = {target, offset, static_cast<uint32_t>(size)};
    command(RENDER_OP_BUFFER_SUB_DATA, f, 3);
}

void GuestRender::deleteBuffer(uint32_t name) { command(RENDER_OP_DELETE_BUFFER, &name, 1); }

void GuestRender::vertexAttribPointer(uint32_t index, int32_t size, uint32_t type, bool normalized, int32_t stride,
                                      uint32_t offset) {
    const uint32_t f[6] = {index, u(size), type, normalized ? 1u : 0u, u(stride), offset};
    command(RENDER_OP_VERTEX_ATTRIB_POINTER, f, 6);
}

void GuestRender::enableVertexAttrib(uint32_t index, bool on) {
    // On and off are two opcodes, not a flag in the fields.
    command(on ? RENDER_OP_ENABLE_VERTEX_ATTRIB : RENDER_OP_DISABLE_VERTEX_ATTRIB, &index, 1);
}
void GuestRender::enable(uint32_t capability, bool on) {
    command(on ? RENDER_OP_ENABLE : RENDER_OP_DISABLE, &capability, 1);
}

void GuestRender::clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Red is the lowest byte: (0, 0, 0, 255) becomes 0xFF000000. Alpha is cast first because 255
    // << 24 does not fit a signed int.
    const uint32_t colour = r | g << 8 | b << 16 | static_cast<uint32_t>(a) << 24;
    command(RENDER_OP_CLEAR, &colour, 1);
}

void GuestRender::drawArrays(uint32_t mode, int32_t first, int32_t count) {
    const uint32_t f[3] = {mode, u(first), u(count)};
    command(RENDER_OP_DRAW_ARRAYS, f, 3);
}
void GuestRender::drawElements(uint32_t mode, int32_t count, uint32_t type, uint32_t offset) {
    const uint32_t f[4] = {mode, u(count), type, offset};
    command(RENDER_OP_DRAW_ELEMENTS, f, 4);
}
void GuestRender::drawElementsBaseVertex(uint32_t mode, int32_t count, uint32_t type, uint32_t offset,
                                         int32_t baseVertex) {
    const uint32_t f[5] = {mode, u(count), type, offset, u(baseVertex)};
    command(RENDER_OP_DRAW_ELEMENTS_BASE_VERTEX, f, 5);
}
void GuestRender::frameEnd() { command(RENDER_OP_FRAME_END, nullptr, 0); }

void GuestRender::useProgram(uint32_t program) { command(RENDER_OP_USE_PROGRAM, &program, 1); }
void GuestRender::uniform(uint32_t program, const std::string& name, const void* values, int count) {
    // Four value words are sent whatever the count, the unused ones as zero: two values give
    // {program, 2, v0, v1, 0, 0, name length}.
    uint32_t f[7] = {program, u(count), 0, 0, 0, 0, static_cast<uint32_t>(name.size() + 1)};
    // The clamp keeps the copy inside the four value words; a negative count copies nothing.
    std::memcpy(f + 2, values, 4 * static_cast<size_t>(std::clamp(count, 0, 4)));
    command(RENDER_OP_UNIFORM, f, 7, name.c_str(), name.size() + 1);
}
void GuestRender::uniformBlock(uint32_t program, const std::string& name, const void* bytes, size_t size) {
    // The contents go ahead as DATA because the record's tail is taken by the name.
    if (size != 0) data(bytes, size);
    const uint32_t f[3] = {program, static_cast<uint32_t>(size), static_cast<uint32_t>(name.size() + 1)};
    command(RENDER_OP_UNIFORM_BLOCK, f, 3, name.c_str(), name.size() + 1);
}

void GuestRender::raw(uint32_t opcode, const std::vector<uint32_t>& fields) {
    command(opcode, fields.data(), fields.size());
}

int GuestRender::showImage(const uint8_t* rgba, int width, int height, const std::string& package, int firstRow,
                           int rows) {
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    // Set-up happens once, and later calls bind nothing again: they rely on this context, texture
    // and vertex state still being current. `package` is used only here.
    if (!homeReady_) {
        createContext(kHomeContext, 0, package);
        makeCurrent(kHomeContext);
        bindTexture(kTexture2D, kHomeTexture);
        // x, y, u, v per corner; texture row 0 (the image's top) at the top.
        const float quad[16] = {-1, 1, 0, 0, -1, -1, 0, 1, 1, 1, 1, 0, 1, -1, 1, 1};
        // An attribute pointer refers to the buffer bound when it is set, so the buffer is bound
        // before the pointers.
        bindBuffer(kArrayBuffer, kHomeBuffer);
        bufferData(kArrayBuffer, quad, sizeof quad, kStaticDraw);
        // A corner is four floats, 16 bytes: the position at byte 0 for attribute 0, the texture
        // coordinates at byte 8 for attribute 2.
        vertexAttribPointer(0, 2, kFloat, false, 16, 0);
        vertexAttribPointer(2, 2, kFloat, false, 16, 8);
        enableVertexAttrib(0, true);
        enableVertexAttrib(2, true);
        enable(kBlend, true);
        homeReady_ = true;
    }
    if (width == homeWidth_ && height == homeHeight_) {
        // A range that does not fit becomes the whole image: rows 90 to 110 of a height of 100
        // turn into 0 to 100. Zero rows pass the check and send no pixels, but the frame is still
        // drawn.
        if (rows < 0 || firstRow < 0 || firstRow + rows > height) firstRow = 0, rows = height;
        const size_t rowBytes = static_cast<size_t>(width) * 4;
        // `rgba` is the start of the whole image even for a partial update; with a width of 10,
        // row 3 starts at byte 120.
        texSubImage2D(kTexture2D, 0, 0, firstRow, width, rows, kRgba, kUnsignedByte, rgba + firstRow * rowBytes,
                      rows * rowBytes);
    } else {
        // A new size needs new texture storage, which holds none of the old rows, so the row range
        // is ignored and all pixels are sent.
        texImage2D(kTexture2D, 0, static_cast<int32_t>(kRgba), width, height, kRgba, kUnsignedByte, rgba, bytes);
        homeWidth_ = width;
        homeHeight_ = height;
    }
    clear(0, 0, 0, 255);
    drawArrays(kTriangleStrip, 0, 4);
    frameEnd();
    return flush();
}
