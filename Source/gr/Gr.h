// The renderer host: chooses and loads the renderer library, hands it the two
// hook tables and starts it. The library fills the function table `GrApi`
// through its entry "grApiInit"; the rest of the player reaches the renderer
// only through that table.
#pragma once

#include <string>

struct XlogLogger;
// The graphics-stream device's socket object; the renderer drives it through its
// virtual operations (Source/hst).
class HstSocketHost;

// GrRendererKind.
enum GrRendererKind : int {
    GR_RENDERER_GL = 1,
    GR_RENDERER_DX9 = 2,
    GR_RENDERER_DX11 = 3,
    GR_RENDERER_DX = 4,
    GR_RENDERER_VLCN = 5
};

// The renderer's GL entry points, handed to both tables' onRendererInit. They act
// on the GL context current on the calling thread, so they are called from the
// hooks only. Entry 6 is not used by the player.
struct GrGlFuncs {
    void (*getTexImage)(unsigned target, int level, unsigned format, unsigned type, void* pixels);
    void (*activeTexture)(unsigned texture);
    void (*getTexLevelParameteriv)(unsigned target, int level, unsigned pname, int* params);
    int (*getUniformLocation)(unsigned program, const char* name);
    void (*getUniformfv)(unsigned program, int location, float* params);
    void (*getUniformiv)(unsigned program, int location, int* params);
    void (*reserved6)();
    void (*bindTexture)(unsigned target, unsigned texture);
    void (*texSubImage2D)(unsigned target, int level, int xoffset, int yoffset, int width, int height, unsigned format,
                          unsigned type, const void* pixels);
};
// The image-detection side knows the table by this name.
using ImgdGlFuncs = GrGlFuncs;

// What getUniformBlockData is asked for: a uniform block by name and index.
struct GrUniformBlockRef {
    const char* name;
    int index;
};

// The host's callbacks, handed to grApiInit and kept by the library for the life
// of the process. A context is the library's opaque pointer for one guest GL
// context. Slot 0 stays null; 1 to 15 are the image-detection hooks; 16 takes the
// frames read back while setFrameReadback is on (RGBA, rows top first, tightly
// packed).
struct GrHostTable {
    void* reserved0;
    void (*onRendererInit)(GrGlFuncs* gl);
    bool (*isCompressedTexCrcEnabled)();
    void (*onEglCreateContext)(void* context, int mode);
    void (*onTexImage2D)(void* context, unsigned target, int level, int internalFormat, int width, int height,
                         int border, unsigned format, unsigned type, const void* pixels);
    void (*onTexImage2DDump)(void* context, unsigned target, int level, int internalFormat, int width, int height,
                             int border, unsigned format, unsigned type, const void* pixels);
    void (*onBindTexture)(void* context, unsigned target);
    void (*onTexSubImage2DDump)(void* context, unsigned target, int level, int xoffset, int yoffset, int width,
                                int height, unsigned format, unsigned type, const void* pixels);
    void (*onTexSubImage2D)(void* context, unsigned target, int level, int xoffset, int yoffset, int width, int height,
                            unsigned format, unsigned type, const void* pixels);
    void (*onCompressedTexImage2D)(void* context, unsigned target, int level, unsigned internalFormat, int width,
                                   int height, int border, int imageSize, const void* data);
    void (*onCompressedTexSubImage2D)(void* context, unsigned target, int level, int xoffset, int yoffset, int width,
                                      int height, unsigned format, int imageSize, const void* data);
    void (*onDrawElements)(void* context, unsigned mode, int count, unsigned type, const void* indices);
    void (*onDrawElementsBaseVertex)(void* context, unsigned mode, int count, unsigned type, const void* indices,
                                     int baseVertex);
    void (*onDrawArrays)(void* context, unsigned mode, int first, int count);
    void (*onFrameEnd)(void* context);
    void (*onEglDestroyContext)(void* context);
    void (*onFramePixels)(const void* rgba, int byteLength, int width, int height);
};
static_assert(sizeof(GrHostTable) == 17 * sizeof(void*));

// The texture-replacement hooks (filled by the texture-map module). Slots 5 and
// 6 are not called.
struct GrTexHooks {
    void (*onRendererInit)(GrGlFuncs* gl);
    void (*onEglCreateContext)(void* context);
    void (*onTexImage2D)(void* context, unsigned target, int level, int internalFormat, int width, int height,
                         int border, unsigned format, unsigned type, const void* pixels);
    void (*onTexStorage2D)(void* context, unsigned target, int level, unsigned internalFormat, int width, int height);
    void (*onTexSubImage2D)(void* context, unsigned target, int level, int xoffset, int yoffset, int width, int height,
                            unsigned format, unsigned type, const void* pixels);
    void (*reserved5)(void* context);
    void (*reserved6)(void* context);
    void (*onBindTexture)(void* context, unsigned target, unsigned texture);
    void (*onDeleteTexture)(void* context, unsigned texture);
    void (*onFrameEnd)(void* context);
    void (*onEglDestroyContext)(void* context);
};
static_assert(sizeof(GrTexHooks) == 11 * sizeof(void*));

// The renderer's function table: 28 slots, all null until the library's entry
// fills them, and the slots it leaves empty stay null. The library writes each
// slot as one whole pointer and isStreamReady last; a thread that may run while
// the table is filled (the graphics-stream device) reads slot 2 with an atomic
// load. The reservedN slots are not used by the player.
struct GrApi {
    int (*start)(void* window, int x, int y, int width, int height, int rendererKind, int preferDedicatedGpu,
                 const char* instanceTag);
    void (*reserved1)();
    bool (*isStreamReady)(int connection);
    int (*getRendererKind)();
    void (*reserved4)();
    const char* (*getRendererName)();
    void (*reserved6)();
    void (*onDebugKey)(int scanCode);
    void (*setDisplayTransform)(float xScale, float yScale, int orientation);
    void (*reserved9)();
    void (*enableFpsDisplay)(bool on);
    bool (*isHwAstcSupported)();
    bool (*isVulkanSupported)();
    void (*setAstcDecodingMode)(const char* mode);
    void (*enableVsync)(bool on);
    void (*setFrameReadback)(int on, int fps, int guestWidth, int guestHeight, int outputWidth, int outputHeight);
    void (*reserved16)();
    int (*acceptStreamSocket)(HstSocketHost* socket);
    const char* (*getContextPackage)(void* context);
    void (*getBufferData)(void* context, unsigned buffer, void** out);
    void (*getIntegerv)(void* context, unsigned pname, int* out);
    void (*getTexUnitIntegerv)(void* context, unsigned pname, int* out, unsigned unit);
    void (*getVertexAttribiv)(void* context, unsigned index, unsigned pname, int* out);
    void (*getVertexAttribPointerv)(void* context, unsigned index, unsigned pname, void** out);
    void (*getUniformBlockData)(void* context, unsigned pname, const GrUniformBlockRef* block, void** out);
    void (*reserved25)();
    void (*reserved26)();
    void (*getBoundTexture2D)(void* context, int* out);
};
static_assert(sizeof(GrApi) == 28 * sizeof(void*));

// The library's entry point, resolved by the name "grApiInit".
using GrApiInitFn = void (*)(GrApi* api, GrHostTable* hostTable, GrTexHooks* texHooks, const XlogLogger* logger);

// The process-wide table, zero before main and filled by grLibInit.
GrApi* grGetApi();
// "gl" 1, "dx9" 2, "dx11" 3, "dx" 4, "vlcn" 5; any other text 1.
int grRendererFromString(const std::string& text);
// Chooses the library by the instance's "graphics_engine" ("pga" or "aga"),
// loads it, fills the table and starts the renderer. 0; -1 when no library could
// be chosen, loaded or entered; otherwise the nonzero code `start` returned.
// Both tables must live as long as the process. Slot 14 of the host table
// (onFrameEnd) gets a relay that calls what the slot held and, at the first frame
// end after the start, the first-frame handler.
int grLibInit(void* window, int x, int y, int width, int height, const std::string& instance, const std::string& mode,
              GrHostTable* hostTable, GrTexHooks* texHooks);

// Called once per start, on the renderer's thread, when the renderer ends its
// first frame (it presents the frame right after): the guest's picture exists
// from then on. Null removes it. Set it before grLibInit.
void grSetFirstFrameHandler(void (*handler)());
