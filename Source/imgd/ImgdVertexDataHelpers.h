// The draw snapshot of image detection: the vertex and index state of one
// guest draw as the renderer reports it, and the searches over its triangles.
// Also the small vector and matrix types of the position functions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

struct ImgdContext;

struct ImgdVec4 {
    float x = 0, y = 0, z = 0, w = 1;

    ImgdVec4() = default;
    ImgdVec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    float& operator[](int i) { return (&x)[i]; }
    float operator[](int i) const { return (&x)[i]; }
    ImgdVec4 operator*(const ImgdVec4& o) const { return {x * o.x, y * o.y, z * o.z, w * o.w}; }
    ImgdVec4 operator*(float s) const { return *this * ImgdVec4(s, s, s, s); }
    ImgdVec4 operator+(const ImgdVec4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    float dot(const ImgdVec4& o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }
};

// 16 floats, column-major: row r, column c at 4c + r.
struct ImgdMat4 {
    float m[16] = {};

    static ImgdMat4 fromRows(const ImgdVec4& r0, const ImgdVec4& r1, const ImgdVec4& r2, const ImgdVec4& r3);
    // M·p in float, then the perspective divide.
    ImgdVec4 mul(const ImgdVec4& p) const;
    // M·p with each product summed in double, then the perspective divide.
    ImgdVec4 mulDouble(const ImgdVec4& p) const;
};

// Divides x, y and z by w and sets w to 1, unless w is within 0.00001 of 1.
ImgdVec4 imgdPerspectiveDivide(ImgdVec4 v);

// What a game's vertex shader makes of a position in the context's current draw.
using ImgdPositionFn = ImgdVec4* (*)(ImgdVec4* out, ImgdContext* context, const ImgdVec4* position);

// The indices of an indexed draw.
struct ImgdIndexData {
    const uint8_t* indices = nullptr;
    uint64_t mappedBase = 0;  // the element buffer's host copy, or 0
    unsigned type = 0;
    bool ownsCopy = false;

    // Index k: 0 without indices, k itself for a type that is not an index type.
    uint32_t at(uint32_t k) const;
};

class ImgdDrawData;

// One vertex attribute of the draw, read in place from the renderer's copy.
class ImgdVertexAttrib {
public:
    // Texture-coordinate search without a pick context; with one, the positions
    // go through the context's position function first.
    bool findTriangle(ImgdContext* pick, int mode, const float* point, uint16_t* out, int count, int* counter,
                      int baseVertex);
    bool findTriangleByColour(int mode, uint16_t* out, int count, uint32_t colour);
    ImgdVec4* average(ImgdVec4* out, const uint16_t* vertices, int count, int baseVertex);

    uint32_t cursor() const { return cursor_; }

private:
    friend class ImgdDrawData;

    // Whether vertex v may be read: the attribute is readable and v lies within
    // the vertices the draw itself uses.
    bool readable(int64_t v) const;
    int stride() const;

    const ImgdDrawData* draw_ = nullptr;
    const ImgdIndexData* index_ = nullptr;
    bool drawArrays_ = false;
    uint64_t pointer_ = 0;
    uint64_t bufferBase_ = 0;
    int stride_ = 0;
    int size_ = 0;
    unsigned type_ = 0;
    bool normalized_ = false;
    bool disabled_ = true;
    bool hostCopy_ = false;  // the pointer is a host address
    uint32_t cursor_ = 0;
    uint32_t end_ = 0;
};

// The snapshot of one draw; lives for the examination of that draw.
class ImgdDrawData {
public:
    // `baseVertex` only bounds the reads: the searches take theirs as passed.
    ImgdDrawData(ImgdContext* context, bool drawArrays, unsigned indexType, const void* indices, int first, int count,
                 int baseVertex = 0);
    ~ImgdDrawData();
    ImgdDrawData(const ImgdDrawData&) = delete;
    ImgdDrawData& operator=(const ImgdDrawData&) = delete;

    ImgdVertexAttrib* getAttrib(int index);
    void setAttribPoint(int index, const float* point);

    // The highest vertex the draw itself reads (-1 for an empty draw). The
    // renderer checks the draw's own vertices against its buffers before the
    // hook runs, so no vertex above this one is read.
    int64_t maxVertex() const;

private:
    ImgdContext* context_;
    ImgdIndexData index_;
    bool drawArrays_;
    int first_;
    int count_;
    int base_;
    std::map<int, std::unique_ptr<ImgdVertexAttrib>> attribs_;
    std::map<int, const float*> points_;
    mutable bool maxKnown_ = false;
    mutable int64_t max_ = -1;
};

// left < x < right and top < y < bottom.
bool imgdPointInRect(float left, float top, float right, float bottom, float x, float y);
