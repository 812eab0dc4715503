// The renderer host: the renderer library's function table and the renderer
// kinds of the instance setting "graphics_renderer".
#pragma once

#include <string>

// Filled by the renderer library's init entry; every entry null before.
struct GrApi {
    // The renderer kind the library actually uses.
    int (*getActiveRendererKind)() = nullptr;
};

GrApi* grGetApi();
// "gl" 1, "dx9" 2, "dx11" 3, "dx" 4, "vlcn" 5, any other text 1.
int grRendererFromString(const std::string& text);
