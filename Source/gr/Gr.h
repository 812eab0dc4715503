// The renderer host: the renderer library's function table and the renderer
// kinds of the instance setting "graphics_renderer".
#pragma once

#include <string>

class HstSocketHost;

// Filled by the renderer library's init entry; every entry null before.
struct GrApi {
    // The renderer kind the library actually uses.
    int (*getActiveRendererKind)() = nullptr;
    // True once the renderer takes graphics-stream sockets.
    bool (*isStreamReady)(int connectionIndex) = nullptr;
    // 0: the renderer keeps the socket and drives it on a thread of its own.
    int (*acceptStreamSocket)(HstSocketHost* socket) = nullptr;
};

GrApi* grGetApi();
// "gl" 1, "dx9" 2, "dx11" 3, "dx" 4, "vlcn" 5, any other text 1.
int grRendererFromString(const std::string& text);
