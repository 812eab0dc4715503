#include "hcall/Hcall.h"

#include <cstdio>
#include <exception>
#include <mutex>

#include "vmsg/Vmsg.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLog = XLOG_MODULE_HCALL;

struct HcallGlobal {
    std::once_flag started;
    XthrPool pool;
    std::mutex postMutex;   // a post and the end of posting, one at a time
    bool finished = false;  // guarded by postMutex
};
// Never freed: a late post after the teardown still finds it.
HcallGlobal& g_hcall = *new HcallGlobal;

// Out-areas must fit the response area with the result after them, and the
// length arguments of calls 1 and 5 may not reach past the area they limit.
bool outAreasFit(uint32_t id, const GmsgDecoded& d) {
    if (d.outTotal + 4 > HCALL_AREA_SIZE) return false;
    const GmsgValue* v = d.args;
    switch (id) {
        case HCALL_GetProps: return v[1].i <= static_cast<int64_t>(v[0].size) && v[2].size >= 4;
        case HCALL_GetTimeInfo:
            // The zone's text needs at least its NUL.
            return v[0].size >= 8 && v[2].i >= 1 && v[2].i <= static_cast<int64_t>(v[1].size);
        default: return true;
    }
}

void logCallLine(const GmsgCall& call, const GmsgDecoded& d, const uint8_t* response) {
    std::string line = call.name;
    line += " (";
    char item[64];
    for (int k = 0; k < call.argc; ++k) {
        const GmsgValue& v = d.args[k];
        if (v.kind == GMSG_INT || v.kind == GMSG_BOOL)
            std::snprintf(item, sizeof item, "%d", v.i);
        else
            std::snprintf(
                item, sizeof item, "%p(%u)",
                v.kind == GMSG_STR ? static_cast<const void*>(v.s) : static_cast<const void*>(response + v.offset),
                v.size);
        if (k) line += ", ";
        line += item;
    }
    XLOGD(kLog, "%s)\n", line.c_str());
}

void storeResult(uint32_t id, const GmsgDecoded& d, int result, uint8_t* response) {
    if (id == HCALL_IsAppLaunchAllowed)
        response[0] = result ? 1 : 0;  // one byte; the next three keep what they held
    else
        vmsgPutU32(response + d.outTotal, static_cast<uint32_t>(result));
}

}  // namespace

void hcallInit() {
    std::call_once(g_hcall.started, [] { xthrPoolInit(&g_hcall.pool, 1); });
    vmsgRegisterService(vmsgFourcc("hcal"), 2, HCALL_AREA_SIZE, HCALL_AREA_SIZE, hcallOnConnect, hcallOnRequest);
}

void hcallOnConnect(int) {}

int hcallOnRequest(int, void* request, uint32_t, void* response, uint32_t*) {
    return hcallDecode(static_cast<const uint8_t*>(request), HCALL_AREA_SIZE, static_cast<uint8_t*>(response))
               ? HCALL_STATUS_DONE
               : HCALL_STATUS_MALFORMED;
}

namespace {

bool decodeInto(GmsgDecoded& d, const uint8_t* request, size_t size, uint8_t* response) {
    uint32_t id = 0;
    if (!gmsgPeekId(request, size, &id)) {
        XLOGE(kLog, "%s: invalid bufferLen: %d", "hcallDecode", static_cast<int>(size));
        return false;
    }
    const HcallRow* row = hcallRow(id);
    if (!row) {
        XLOGE(kLog, "%s: invalid opcode: %d", "hcallDecode", static_cast<int>(id));
        return false;
    }
    if (hcallReader(id)(request, size, &d) == 0) {
        XLOGE(kLog, "%s: %s: an argument lies past the end of the request", "hcallDecode", row->call.name);
        return false;
    }
    if (!outAreasFit(id, d)) {
        XLOGE(kLog, "%s: %s: out-areas do not fit the response", "hcallDecode", row->call.name);
        return false;
    }
    if (xlogGetLogger()->isEnabled(kLog, XLOG_LEVEL_D)) logCallLine(row->call, d, response);
    const int result = hcallDispatch(id, d.args, response);
    storeResult(id, d, result, response);
    XLOGD(kLog, "%s returning (%d)\n", row->call.name, id == HCALL_IsAppLaunchAllowed ? (result ? 1 : 0) : result);
    return true;
}

}  // namespace

bool hcallDecode(const uint8_t* request, size_t size, uint8_t* response) {
    // One record per thread, read into again by every request: a new one would
    // initialise its ten values each time. A request decoded while another is
    // in hand on the same thread (no handler does that) gets a record of its own.
    thread_local GmsgDecoded t_record;
    thread_local bool t_busy = false;
    if (t_busy) [[unlikely]] {
        GmsgDecoded own;
        return decodeInto(own, request, size, response);
    }
    struct Busy {
        Busy() { t_busy = true; }
        ~Busy() { t_busy = false; }
    } busy;
    return decodeInto(t_record, request, size, response);
}

void hcallPost(std::function<void()> task) {
    std::lock_guard lock(g_hcall.postMutex);
    if (g_hcall.finished) {
        XLOGW(kLog, "%s: the guest-call worker has stopped; the task is dropped", "hcallPost");
        return;
    }
    std::call_once(g_hcall.started, [] { xthrPoolInit(&g_hcall.pool, 1); });
    xthrPoolAddTask(&g_hcall.pool, [task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& e) {
            XLOGE(kLog, "%s: a guest-call task failed: %s", "hcallPost", e.what());
        } catch (...) {
            XLOGE(kLog, "%s: a guest-call task failed", "hcallPost");
        }
    });
}

void hcallFini() {
    {
        std::lock_guard lock(g_hcall.postMutex);
        if (g_hcall.finished) return;
        g_hcall.finished = true;
    }
    // Not under postMutex: a running task may still post (and is refused). A
    // pool that never started has no worker to wait for.
    xthrPoolDeinit(&g_hcall.pool);
    XLOGI(kLog, "%s: the guest-call worker has stopped", "hcallFini");
}
