/*
 * Captures the index and vertex attribute state of one GL draw, then searches its triangles for
 * one that covers a point or starts with a given vertex colour, and averages attribute values over
 * chosen vertices. The snapshot resolves the indices when it is built and each attribute on first
 * request; attributes point back into it, so they must not outlive it. Every vertex number is
 * checked against the highest vertex the draw uses before attribute memory is read. Searches start
 * at a cursor kept in the attribute and move it on a hit, so results depend on the order of calls.
 */
#include "imgd/ImgdVertexDataHelpers.h"

#include <cmath>
#include <cstring>
#include <new>

#include "gr/Gr.h"
#include "imgd/ImgdContext.h"
#include "imgd/ImgdUtils.h"

namespace {

constexpr unsigned kUnsignedByte = 0x1401;
constexpr unsigned kUnsignedShort = 0x1403;
constexpr unsigned kUnsignedInt = 0x1405;
constexpr unsigned kFloat = 0x1406;
constexpr unsigned kTriangles = 4;
constexpr unsigned kTriangleStrip = 5;
// Scales by 65536, so 32768 becomes 0.5 and the largest value, 65535, stays just below 1.
constexpr float kUshortNorm = 1.0f / 65536.0f;

// Copies bytes instead of dereferencing a cast pointer, because a vertex element need not be
// aligned for T. The caller must have checked the vertex first.
template <class T>
T load(uint64_t address) {
    T v;
    std::memcpy(&v, reinterpret_cast<const void*>(static_cast<uintptr_t>(address)), sizeof v);
    return v;
}

}  // namespace

// ---- Vectors and matrices ----

ImgdMat4 ImgdMat4::fromRows(const ImgdVec4& r0, const ImgdVec4& r1, const ImgdVec4& r2, const ImgdVec4& r3) {
    // Transposes while copying, since storage is column-major: r0.w lands in m[12] and r1.x in
    // m[1].
    ImgdMat4 m;
    const ImgdVec4* rows[4] = {&r0, &r1, &r2, &r3};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m.m[4 * c + r] = (*rows[r])[c];
    return m;
}

ImgdVec4 imgdPerspectiveDivide(ImgdVec4 v) {
    // Inside the tolerance the vector is returned as it came, so w may then differ very slightly
    // from 1.
    if (std::fabs(1.0f - v.w) > 0.00001f) {
        const float w = v.w;
        v = ImgdVec4(v.x / w, v.y / w, v.z / w, 1.0f);
    }
    return v;
}

ImgdVec4 ImgdMat4::mul(const ImgdVec4& p) const {
    ImgdVec4 r;
    for (int n = 0; n < 4; ++n) {
        // Row n of the matrix lies at n, 4 + n, 8 + n and 12 + n.
        float s = 0;
        s += p.x * m[n];
        s += p.y * m[4 + n];
        s += p.z * m[8 + n];
        s += p.w * m[12 + n];
        r[n] = s;
    }
    return imgdPerspectiveDivide(r);
}

ImgdVec4 ImgdMat4::mulDouble(const ImgdVec4& p) const {
    ImgdVec4 r;
    for (int n = 0; n < 4; ++n) {
        double s = 0;
        // The multiplication is done on floats before the cast, so only the additions gain
        // precision. Casting the operands instead would change the results.
        s += static_cast<double>(p.x * m[n]);
        s += static_cast<double>(p.y * m[4 + n]);
        s += static_cast<double>(p.z * m[8 + n]);
        s += static_cast<double>(p.w * m[12 + n]);
        r[n] = static_cast<float>(s);
    }
    return imgdPerspectiveDivide(r);
}

bool imgdPointInRect(float left, float top, float right, float bottom, float x, float y) {
    // All four comparisons are strict: a point on the border is outside, and an empty rectangle
    // contains nothing.
    return left < x && x < right && top < y && y < bottom;
}

// ---- Indices ----

uint32_t ImgdIndexData::at(uint32_t k) const {
    if (indices == nullptr) return 0;
    switch (type) {
        case kUnsignedByte: return indices[k];
        case kUnsignedShort: {
            uint16_t v;
            // The index offset may be unaligned, hence memcpy. k is widened before the
            // multiplication so that the byte offset cannot wrap at 32 bits.
            std::memcpy(&v, indices + 2 * static_cast<size_t>(k), 2);
            return v;
        }
        case kUnsignedInt: {
            uint32_t v;
            std::memcpy(&v, indices + 4 * static_cast<size_t>(k), 4);
            return v;
        }
        default: return k;
    }
}

// ---- Attributes ----

int ImgdVertexAttrib::stride() const { return stride_ != 0 ? stride_ : size_ * imgdSizeof(type_); }

bool ImgdVertexAttrib::readable(int64_t v) const {
    return !disabled_ && hostCopy_ && v >= 0 && v <= draw_->maxVertex();
}

// Walks the triangles from the cursor, reads three corners of each and tests the point against
// their edges. On a hit `out` receives element positions within the draw, not vertex numbers;
// average() takes the same kind of positions and resolves them through the indices again.
bool ImgdVertexAttrib::findTriangle(ImgdContext* pick, int mode, const float* point, uint16_t* out, int count,
                                    int* counter, int baseVertex) {
    if (disabled_ || !hostCopy_ || point == nullptr || out == nullptr) return false;
    if (type_ != kFloat && type_ != kUnsignedShort) return false;
    // Two components are read whatever the size says; a narrower attribute
    // would be read past its element.
    if (size_ < 2 || count < 3) return false;
    ImgdPositionFn position = nullptr;
    if (pick != nullptr) {
        if (pick->detector == nullptr || pick->detector->position == nullptr) return false;
        position = pick->detector->position;
    }
    // A strip starts a new triangle at each element; every other mode is walked as separate
    // triangles.
    const uint32_t step = static_cast<unsigned>(mode) == kTriangleStrip ? 1 : 3;
    const uint32_t start = cursor_;
    const float px = point[0], py = point[1];
    const int64_t maxVertex = draw_->maxVertex();
    const uint64_t st = static_cast<uint64_t>(stride());
    const bool withZ = pick != nullptr && size_ > 2;
    // One vertex's x, y (and z); false when it lies outside the draw's vertices.
    auto fetch = [&](uint32_t j, float* xyz) {
        // For a non-indexed draw j already is the vertex number, because the cursor starts at the
        // draw's first vertex. For an indexed one, index 5 with base vertex 100 reads vertex 105.
        const int64_t v = drawArrays_ ? static_cast<int64_t>(j) : static_cast<int64_t>(baseVertex) + index_->at(j);
        if (v < 0 || v > maxVertex) return false;
        const uint64_t at = pointer_ + st * static_cast<uint64_t>(v);
        const int n = withZ ? 3 : 2;
        for (int k = 0; k < n; ++k) {
            if (type_ == kFloat) {
                xyz[k] = load<float>(at + 4 * static_cast<uint64_t>(k));
            } else {
                xyz[k] = static_cast<float>(load<uint16_t>(at + 2 * static_cast<uint64_t>(k)));
                if (normalized_) xyz[k] *= kUshortNorm;
            }
        }
        if (!withZ) xyz[2] = 0;
        return true;
    };
    // All `count` elements must fit before the end: with count 3 and end 6, f = 3 still runs and f
    // = 6 does not. The comparison with start ends the loop should f wrap around.
    for (uint32_t f = cursor_; f + static_cast<uint32_t>(count) - 1 < end_ && f >= start; f += step) {
        float x[3], y[3];
        bool ok = true;
        for (int k = 0; k < 3 && ok; ++k) {
            float xyz[3];
            if (!fetch(f + static_cast<uint32_t>(k), xyz)) {
                ok = false;
                break;
            }
            if (position != nullptr) {
                ImgdVec4 clip;
                const ImgdVec4 in(xyz[0], xyz[1], xyz[2], 1.0f);
                position(&clip, pick, &in);
                xyz[0] = clip.x;
                xyz[1] = clip.y;
            } else if (!(xyz[0] >= 0 && xyz[0] <= 1 && xyz[1] >= 0 && xyz[1] <= 1)) {
                // Out of [0, 1]: the range test below fails whatever the other vertices hold.
                ok = false;
                break;
            }
            x[k] = xyz[0];
            y[k] = xyz[1];
        }
        // An unusable corner rules out this triangle only; the search goes on with the next.
        if (!ok) continue;
        if (position == nullptr) {
            // Collapsed triangles must go before the edge test: three equal corners make every
            // edge value 0, which would count as a hit for any point.
            const bool flatX = std::fabs(x[1] - x[0]) < 0.00001f && std::fabs(x[2] - x[0]) < 0.00001f;
            const bool flatY = std::fabs(y[1] - y[0]) < 0.00001f && std::fabs(y[2] - y[0]) < 0.00001f;
            if (flatX || flatY) continue;
            // The range test ran as each vertex was read.
            if (px < std::fmin(x[0], std::fmin(x[1], x[2])) || px > std::fmax(x[0], std::fmax(x[1], x[2])) ||
                py < std::fmin(y[0], std::fmin(y[1], y[2])) || py > std::fmax(y[0], std::fmax(y[1], y[2])))
                continue;
        }
        // Each value is a cross product telling on which side of one edge the point lies. For
        // corners (0,0), (1,0), (0,1) and point (0.25,0.25) they are 0.25, 0.5 and 0.25, so the
        // point is inside.
        const float e0 = (y[1] - y[0]) * (x[1] - px) - (x[1] - x[0]) * (y[1] - py);
        const float e1 = (y[2] - y[1]) * (x[2] - px) - (x[2] - x[1]) * (y[2] - py);
        const float e2 = (y[0] - y[2]) * (x[0] - px) - (x[0] - x[2]) * (y[0] - py);
        // Either sign is accepted because winding varies, as it does between neighbours in a
        // strip. A zero counts too, so a point on an edge is a hit.
        const bool inside = (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
        if (!inside) continue;
        for (int k = 0; k < count; ++k) out[k] = static_cast<uint16_t>(f + k);
        // Adds the elements from the search's start to the end of the draw, not the number
        // examined: start 6 and end 30 add 24.
        if (counter != nullptr) *counter += static_cast<int>(end_ - start);
        cursor_ = f + 3;
        return true;
    }
    // A miss leaves the cursor, `out` and the counter as they were.
    return false;
}

// Compares only the first corner of each triangle, byte for byte, and accepts nothing but indexed
// triangle lists with four unsigned bytes per vertex.
bool ImgdVertexAttrib::findTriangleByColour(int mode, uint16_t* out, int count, uint32_t colour) {
    if (drawArrays_ || size_ != 4 || type_ != kUnsignedByte || static_cast<unsigned>(mode) != kTriangles) return false;
    if (disabled_ || !hostCopy_ || out == nullptr || count < 3) return false;
    const int st = stride_ != 0 ? stride_ : 4;
    // The top byte of the colour is matched against the first byte in memory: 0x11223344 matches
    // the bytes 11 22 33 44.
    const uint8_t want[4] = {static_cast<uint8_t>(colour >> 24), static_cast<uint8_t>(colour >> 16),
                             static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)};
    const uint32_t start = cursor_;
    for (uint32_t j = cursor_; j + static_cast<uint32_t>(count) - 1 < end_ && j >= start; j += 3) {
        const int64_t v = static_cast<uint16_t>(index_->at(j));
        if (!readable(v)) continue;
        const uint64_t at = pointer_ + static_cast<uint64_t>(st) * static_cast<uint64_t>(v);
        if (std::memcmp(reinterpret_cast<const void*>(static_cast<uintptr_t>(at)), want, 4) != 0) continue;
        out[0] = static_cast<uint16_t>(j);
        out[1] = static_cast<uint16_t>(j + 1);
        out[2] = static_cast<uint16_t>(j + 2);
        cursor_ = start + 3;
        return true;
    }
    return false;
}

// Takes element positions as findTriangle() writes them. Components the attribute lacks stay 0,
// types other than float and unsigned short add nothing, and w of the result is 1 in all cases.
ImgdVec4* ImgdVertexAttrib::average(ImgdVec4* out, const uint16_t* vertices, int count, int baseVertex) {
    *out = ImgdVec4();
    if (vertices == nullptr || count <= 0) return out;
    const uint64_t st = static_cast<uint64_t>(stride());
    float sum[4] = {0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const uint16_t n = vertices[i];
        // The sum wraps at 16 bits, which also makes a negative base work: base -1 becomes 65535,
        // and adding index 2 gives vertex 1.
        const int64_t v =
            drawArrays_
                ? n
                : static_cast<uint16_t>(static_cast<uint16_t>(baseVertex) + static_cast<uint16_t>(index_->at(n)));
        // One unreadable vertex abandons the whole average, leaving (0, 0, 0, 1) rather than a
        // partial result.
        if (!readable(v)) return out;
        const uint64_t at = pointer_ + st * static_cast<uint64_t>(v);
        for (int c = 0; c < size_ && c < 4; ++c) {
            if (type_ == kFloat)
                sum[c] += load<float>(at + 4 * c);
            else if (type_ == kUnsignedShort)
                sum[c] += static_cast<float>(load<uint16_t>(at + 2 * c));
        }
    }
    if (type_ == kUnsignedShort && normalized_)
        for (float& s : sum) s *= kUshortNorm;
    const float n = static_cast<float>(count);
    *out = ImgdVec4(sum[0] / n, sum[1] / n, sum[2] / n, 1.0f);
    return out;
}

// ---- The snapshot ----

namespace {

constexpr unsigned kElementArrayBufferBinding = 0x8895;
constexpr unsigned kAttribEnabled = 0x8622;
constexpr unsigned kAttribSize = 0x8623;
constexpr unsigned kAttribStride = 0x8624;
constexpr unsigned kAttribType = 0x8625;
constexpr unsigned kAttribNormalized = 0x886A;
constexpr unsigned kAttribBufferBinding = 0x889F;
constexpr unsigned kAttribPointer = 0x8645;

}  // namespace

// A negative first or count gives an empty draw: maxVertex() is then -1 and no search finds
// anything.
ImgdDrawData::ImgdDrawData(ImgdContext* context, bool drawArrays, unsigned indexType, const void* indices, int first,
                           int count, int baseVertex)
    : context_(context),
      drawArrays_(drawArrays),
      first_(first < 0 ? 0 : first),
      count_(count < 0 || first < 0 ? 0 : count),
      base_(baseVertex) {
    if (drawArrays_ || context_ == nullptr) return;
    index_.type = indexType;
    GrApi* api = grGetApi();
    int buffer = 0;
    if (api->getIntegerv != nullptr) api->getIntegerv(context_->handle, kElementArrayBufferBinding, &buffer);
    // With an element buffer bound, `indices` is a byte offset into that buffer; otherwise it is
    // the address of the caller's own array. If the buffer has no host copy the indices stay null
    // and at() yields 0.
    if (buffer != 0) {
        void* base = nullptr;
        if (api->getBufferData != nullptr) api->getBufferData(context_->handle, static_cast<unsigned>(buffer), &base);
        if (base != nullptr) {
            index_.mappedBase = reinterpret_cast<uintptr_t>(base);
            index_.indices = static_cast<const uint8_t*>(base) + reinterpret_cast<uintptr_t>(indices);
        }
    } else if (count_ > 0 && indices != nullptr) {
        const size_t bytes = static_cast<size_t>(count_) * (indexType == kUnsignedByte  ? 1
                                                            : indexType == kUnsignedInt ? 4
                                                                                        : 2);
        // The copy frees the snapshot from the lifetime of the caller's array. If the allocation
        // fails, the indices stay null and ownsCopy stays false.
        auto* copy = new (std::nothrow) uint8_t[bytes];
        if (copy != nullptr) {
            std::memcpy(copy, indices, bytes);
            index_.indices = copy;
            index_.ownsCopy = true;
        }
    }
}

ImgdDrawData::~ImgdDrawData() {
    // Indices inside an element buffer belong to the renderer and must not be freed here.
    if (index_.ownsCopy) delete[] index_.indices;
}

int64_t ImgdDrawData::maxVertex() const {
    // Cached because the readers ask for every vertex, while an indexed draw needs a pass over all
    // its indices to answer.
    if (maxKnown_) return max_;
    maxKnown_ = true;
    max_ = -1;
    if (count_ <= 0) return max_;
    if (drawArrays_) return max_ = static_cast<int64_t>(first_) + count_ - 1;
    for (int k = 0; k < count_; ++k) {
        // Added in 64 bits so that base plus a 32-bit index cannot overflow. Base 10 with indices
        // 0, 2, 1 gives 12.
        const int64_t v = static_cast<int64_t>(base_) + index_.at(static_cast<uint32_t>(k));
        if (v > max_) max_ = v;
    }
    return max_;
}

ImgdVertexAttrib* ImgdDrawData::getAttrib(int index) {
    // A repeated request returns the same object, with its cursor where the last search left it.
    auto it = attribs_.find(index);
    if (it != attribs_.end()) return it->second.get();
    auto attrib = std::make_unique<ImgdVertexAttrib>();
    ImgdVertexAttrib& a = *attrib;
    a.draw_ = this;
    a.index_ = &index_;
    a.drawArrays_ = drawArrays_;
    a.cursor_ = static_cast<uint32_t>(first_);
    // Cursor and end form a half-open range of element positions: first 6 and count 9 give 6 up
    // to, but not including, 15.
    a.end_ = static_cast<uint32_t>(first_) + static_cast<uint32_t>(count_);
    GrApi* api = grGetApi();
    // If the state cannot be queried, the attribute keeps its defaults, which mark it disabled, so
    // searches on it fail.
    if (context_ != nullptr && index >= 0 && api->getVertexAttribiv != nullptr &&
        api->getVertexAttribPointerv != nullptr) {
        void* handle = context_->handle;
        const unsigned i = static_cast<unsigned>(index);
        int stride = 0, size = 0, type = 0, normalized = 0, buffer = 0, enabled = 0;
        api->getVertexAttribiv(handle, i, kAttribStride, &stride);
        api->getVertexAttribiv(handle, i, kAttribSize, &size);
        api->getVertexAttribiv(handle, i, kAttribType, &type);
        api->getVertexAttribiv(handle, i, kAttribNormalized, &normalized);
        api->getVertexAttribiv(handle, i, kAttribBufferBinding, &buffer);
        api->getVertexAttribiv(handle, i, kAttribEnabled, &enabled);
        void* pointer = nullptr;
        api->getVertexAttribPointerv(handle, i, kAttribPointer, &pointer);
        a.stride_ = stride < 0 ? 0 : stride;
        a.size_ = size < 1 || size > 4 ? 0 : size;
        a.type_ = static_cast<unsigned>(type);
        a.normalized_ = normalized != 0;
        // A size outside 1 to 4 was stored as 0 above and disables the attribute as well.
        a.disabled_ = enabled == 0 || a.size_ == 0;
        a.pointer_ = reinterpret_cast<uintptr_t>(pointer);
        // With a buffer bound the queried pointer is an offset: 12 in a buffer copied at 0x1000
        // becomes 0x100C.
        if (buffer != 0) {
            void* base = nullptr;
            if (api->getBufferData != nullptr) api->getBufferData(handle, static_cast<unsigned>(buffer), &base);
            a.bufferBase_ = reinterpret_cast<uintptr_t>(base);
            // Without a host copy the pointer stays an offset into the buffer: never read.
            a.hostCopy_ = a.bufferBase_ != 0;
            if (a.hostCopy_) a.pointer_ += a.bufferBase_;
        } else {
            a.hostCopy_ = a.pointer_ != 0;  // a client array
        }
    }
    // Taken before the move, which leaves `attrib` null; the map owns the object from then on.
    ImgdVertexAttrib* result = attrib.get();
    attribs_.emplace(index, std::move(attrib));
    return result;
}

void ImgdDrawData::setAttribPoint(int index, const float* point) {
    // Called only to make sure the attribute exists. The emplace after it keeps the first point
    // given for an index, and stores the pointer, not the values.
    getAttrib(index);
    points_.emplace(index, point);
}
