// Until the renderer host lands no library fills the table and every setting
// reads as the default renderer.
#include "gr/Gr.h"
#include "xpl/Xpl.h"

XPL_PENDING GrApi* grGetApi() {
    xplPendingNotice(XLOG_MODULE_GR, "gr", __func__);
    static GrApi* api = new GrApi;
    return api;
}

XPL_PENDING int grRendererFromString(const std::string&) { return 1; }
