/*
 * Picks a renderer library from the instance's configuration, loads it, lets its entry fill the
 * shared function table, then starts the renderer and applies the display options through that
 * table. Before the entry runs, a relay takes the host table's frame-end slot and reports the
 * first frame of each start to the registered handler.
 */
#include "gr/Gr.h"

#include <atomic>

#include "conf/Conf.h"
#include "xpl/Xlib.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_GR;

// Zero-filled before main runs (constant initialisation), never freed.
GrApi g_grApi{};

const char* libraryForEngine(const std::string& engine) {
    if (engine == "pga") return "VI-Rudazu-Zezori";
    if (engine == "aga") return "libOpenglRender";
    return nullptr;
}

std::atomic<void (*)()> g_firstFrameHandler{nullptr};
std::atomic<bool> g_firstFrameSeen{false};
// What the host table's slot 14 held before the relay took it.
void (*g_hostFrameEnd)(void*) = nullptr;

// The slot's earlier callback runs first, on every frame. The exchange lets one call per start see
// false, so overlapping frame ends cannot run the handler twice. If no handler is set by then, the
// flag is spent all the same and a later handler waits for the next start.
void frameEndRelay(void* context) {
    if (g_hostFrameEnd != nullptr) g_hostFrameEnd(context);
    if (!g_firstFrameSeen.exchange(true))
        if (void (*handler)() = g_firstFrameHandler.load()) handler();
}

}  // namespace

void grSetFirstFrameHandler(void (*handler)()) { g_firstFrameHandler = handler; }

GrApi* grGetApi() { return &g_grApi; }

int grRendererFromString(const std::string& text) {
    if (text == "gl") return GR_RENDERER_GL;
    if (text == "dx9") return GR_RENDERER_DX9;
    if (text == "dx11") return GR_RENDERER_DX11;
    if (text == "dx") return GR_RENDERER_DX;
    if (text == "vlcn") return GR_RENDERER_VLCN;
    return GR_RENDERER_GL;
}

int grLibInit(void* window, int x, int y, int width, int height, const std::string& instance, const std::string& mode,
              GrHostTable* hostTable, GrTexHooks* texHooks) {
    const std::string engine = confGetInstanceString("graphics_engine");
    const std::string renderer = confGetInstanceString("graphics_renderer");
    const char* name = libraryForEngine(engine);
    if (name == nullptr) {
        XLOGE(kLogModule, "Unknown graphics engine %s", engine.c_str());
        return -1;
    }
    // Never unloaded: the table points into the library for the life of the process.
    static Xlib* libraries[2] = {nullptr, nullptr};
    Xlib*& lib = libraries[engine == "pga" ? 0 : 1];
    // A library object that is not loaded is replaced, so a later call can try again; a loaded one
    // is reused.
    if (lib == nullptr || !lib->loaded()) {
        delete lib;
        lib = new Xlib(name);
    }
    auto entry = reinterpret_cast<GrApiInitFn>(lib->resolve("grApiInit"));
    if (entry == nullptr) {
        XLOGE(kLogModule, "Entry point grApiInit not found in %s", name);
        return -1;
    }
    // On a repeated start the slot may already hold the relay; saving that as the earlier callback
    // would make the relay call itself without end.
    if (hostTable != nullptr && hostTable->onFrameEnd != frameEndRelay) {
        g_hostFrameEnd = hostTable->onFrameEnd;
        hostTable->onFrameEnd = frameEndRelay;
    }
    // Cleared before the renderer starts, so a frame that ends while start is still running counts
    // as the first.
    g_firstFrameSeen = false;
    entry(grGetApi(), hostTable, texHooks, xlogGetLogger());

    const int kind = grRendererFromString(renderer);
    const std::string tag = instance + "_" + mode;
    const int preferDedicated = confGetBool("tvx.prefer_dedicated_gpu") ? 1 : 0;
    GrApi* api = grGetApi();
    int rc = api->start(window, x, y, width, height, kind, preferDedicated, tag.c_str());
    if (rc != 0) return rc;
    api->enableFpsDisplay(confGetInstanceBool("enable_fps_display"));
    api->enableVsync(confGetInstanceBool("enable_vsync"));
    const std::string astc = confGetInstanceString("astc_decoding_mode");
    api->setAstcDecodingMode(astc.c_str());
    return 0;
}
