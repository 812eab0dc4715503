// The command stream that the simulated guest's GL layer speaks to the renderer
// stand-in over a graphics-stream socket.
//
// Every command: u32 opcode, u32 total length including this 8-byte header, then
// its fields, all little-endian 32-bit words (signed where GL's are). A string is
// a u32 length counting its terminating NUL, then the bytes with the NUL, padded
// with zeros to a multiple of 4. Commands never cross a chunk of the socket: the
// guest delivers whole commands per chunk, and no command is longer than
// kRenderMaxCommand.
//
// Bulk data (pixels, buffer contents) travels ahead of the command that uses it
// in DATA commands, which the stream appends to its staging buffer; the using
// command names the byte count it takes (which must equal what is staged) and
// empties the stage. A count of 0 means "no data" (null pixels, a zeroed buffer).
// Pixel rows are tightly packed (unpack alignment 1), first row first.
//
// Fields, after the header:
//   CreateContext       context id, mode, package (string, at most 255 bytes)
//   DestroyContext      context id
//   MakeCurrent         context id (0: none)
//   Data                byte count n (1 to kRenderMaxData), then the n bytes, zero-padded
//   ActiveTexture       unit enum (GL_TEXTURE0 + n)
//   BindTexture         target, name
//   DeleteTexture       name
//   TexImage2D          target, level, internal format, width, height, border, format, type, data bytes
//   TexSubImage2D       target, level, x offset, y offset, width, height, format, type, data bytes
//   TexStorage2D        target, levels, internal format, width, height
//   CompressedTexImage2D     target, level, internal format, width, height, border, image size
//   CompressedTexSubImage2D  target, level, x offset, y offset, width, height, format, image size
//   BindBuffer          target, name
//   BufferData          target, size, usage, data bytes (0: size zero bytes)
//   BufferSubData       target, offset, size (the data bytes)
//   DeleteBuffer        name
//   VertexAttribPointer index, size, type, normalized, stride, offset
//   EnableVertexAttrib  index
//   DisableVertexAttrib index
//   Enable, Disable     capability (GL_BLEND)
//   Clear               colour as bytes R, G, B, A
//   DrawArrays          mode, first, count
//   DrawElements        mode, count, index type, offset in the element buffer
//   DrawElementsBaseVertex   mode, count, index type, offset, base vertex
//   FrameEnd            (none)
//   UseProgram          program name (0: none); a program exists from its first use
//   Uniform             program, component count n (1 to 4), four 32-bit values, name (string,
//                       at most 127 bytes); the uniform's location is the order of first setting
//   UniformBlock        program, data bytes, name (string, at most 127 bytes): the block's contents
//
// Programs only answer the host's uniform queries; the fixed pipeline draws as
// before. A uniform query writes the uniform's n values; a uniform block is
// answered with storage of at least kRenderUniformBlockBytes (zero beyond what
// was set), as a renderer that maps a whole block does.
//
// The fixed pipeline reads attribute 0 as the position (2 to 4 components, clip
// space), 2 as the texture coordinates and 3 as the colour, and samples the
// texture bound to GL_TEXTURE_2D on unit 0 (nearest, clamped to the edge).
#pragma once

#include <cstdint>

enum RenderOpcode : uint32_t {
    RENDER_OP_CREATE_CONTEXT = 1,
    RENDER_OP_DESTROY_CONTEXT = 2,
    RENDER_OP_MAKE_CURRENT = 3,
    RENDER_OP_DATA = 4,
    RENDER_OP_ACTIVE_TEXTURE = 5,
    RENDER_OP_BIND_TEXTURE = 6,
    RENDER_OP_DELETE_TEXTURE = 7,
    RENDER_OP_TEX_IMAGE_2D = 8,
    RENDER_OP_TEX_SUB_IMAGE_2D = 9,
    RENDER_OP_TEX_STORAGE_2D = 10,
    RENDER_OP_COMPRESSED_TEX_IMAGE_2D = 11,
    RENDER_OP_COMPRESSED_TEX_SUB_IMAGE_2D = 12,
    RENDER_OP_BIND_BUFFER = 13,
    RENDER_OP_BUFFER_DATA = 14,
    RENDER_OP_BUFFER_SUB_DATA = 15,
    RENDER_OP_DELETE_BUFFER = 16,
    RENDER_OP_VERTEX_ATTRIB_POINTER = 17,
    RENDER_OP_ENABLE_VERTEX_ATTRIB = 18,
    RENDER_OP_DISABLE_VERTEX_ATTRIB = 19,
    RENDER_OP_ENABLE = 20,
    RENDER_OP_DISABLE = 21,
    RENDER_OP_CLEAR = 22,
    RENDER_OP_DRAW_ARRAYS = 23,
    RENDER_OP_DRAW_ELEMENTS = 24,
    RENDER_OP_DRAW_ELEMENTS_BASE_VERTEX = 25,
    RENDER_OP_FRAME_END = 26,
    // Programs, numbered apart from the rest.
    RENDER_OP_USE_PROGRAM = 64,
    RENDER_OP_UNIFORM = 65,
    RENDER_OP_UNIFORM_BLOCK = 66,
};

inline constexpr uint32_t kRenderHeaderBytes = 8;
inline constexpr uint32_t kRenderMaxData = 0x10000;
inline constexpr uint32_t kRenderMaxCommand = kRenderHeaderBytes + 4 + kRenderMaxData;
inline constexpr uint32_t kRenderMaxPackage = 255;
// What the staging buffer holds at most: one 4096 x 4096 RGBA level.
inline constexpr uint64_t kRenderMaxStaged = 4096ull * 4096ull * 4ull;
inline constexpr int kRenderMaxTextureSize = 4096;
inline constexpr int kRenderTextureUnits = 16;
inline constexpr int kRenderVertexAttribs = 16;
inline constexpr uint32_t kRenderMaxUniformName = 127;
inline constexpr uint32_t kRenderUniformBlockBytes = 16384;
inline constexpr int kRenderPackAlignment = 4;
