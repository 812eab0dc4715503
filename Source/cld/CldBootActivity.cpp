// The engine and client boot statistics, a unit of their own: tests of the player
// replace them alone.
#include <QNetworkRequest>
#include <QUrlQuery>

#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "xpl/Xpl.h"

namespace {
// Builds and sends the client and engine boot events. Both functions give up through cldDropped
// when cldStarted is false; otherwise they fill a local CldLegacyEvent, log the op and send. The
// op also decides which optional fields go in, so the same call can yield events of different
// shape.
constexpr int kLogModule = XLOG_MODULE_CLD;
}

void cldSendClientBootStats(const std::string& op, int rendererKind, int configuredRendererKind,
                            const std::string& extra) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    const int w = confGetInstanceI32("fb_width");
    const int h = confGetInstanceI32("fb_height");
    // Equal sides count as landscape, and so does exactly 2:1: 2160x1080 is landscape, 2560x1080
    // is ultrawide since 2560 > 2160. The 64-bit casts keep the doubling of a large height from
    // overflowing int.
    const char* shape = w < h                                                   ? "portrait"
                        : static_cast<int64_t>(w) > 2 * static_cast<int64_t>(h) ? "ultrawide"
                                                                                : "landscape";
    CldLegacyEvent e("/tv3/stats/emulator_activity");
    e.add("op", op)
        .add("status", "success")
        .add("resolution", std::to_string(w) + "x" + std::to_string(h))
        .add("resolution_type", shape)
        .add("cpu", std::to_string(confGetInstanceI32("cpus")))
        .add("ram", std::to_string(confGetInstanceI32("ram")))
        .add("gpu", g_cld.gpuName)
        .add("hypervisor", cldHypervisor());
    // For any other op both renderer arguments are ignored.
    if (op == "init")
        e.add("glMode", std::to_string(rendererKind)).add("glRenderMode", std::to_string(configuredRendererKind));
    if (op == "vm_started") e.add("arg1", cldEngineMode());
    e.add("arg2", cldBootKind()).add("arg3", extra);
    XLOGI(kLogModule, "Sending Client Boot Stats op : %s", op.c_str());
    e.send();
}

void cldSendEngineBootStats(const std::string& op, const std::string& arg3, const std::string& status) {
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    CldLegacyEvent e("/tv3/stats/engine_activity");
    e.add("op", op)
        .add("status", status)
        .add("arg1", cldEngineMode())
        .add("arg2", cldBootKind())
        .add("hypervisor", cldHypervisor());
    // Only these four ops carry arg3; for the rest the caller's value is left out of the event
    // without notice.
    if (op == "first_app_displayed" || op == "init" || op == "vtx_state" || op == "graphics_init_failed")
        e.add("arg3", arg3);
    XLOGI(kLogModule, "Sending Engine Boot Stats op : %s", op.c_str());
    e.send();
}
