// Until the renderer host lands no library fills the table and every setting
// reads as the default renderer.
#include "gr/Gr.h"

__attribute__((weak)) GrApi* grGetApi() {
    static GrApi* api = new GrApi;
    return api;
}

__attribute__((weak)) int grRendererFromString(const std::string&) { return 1; }
