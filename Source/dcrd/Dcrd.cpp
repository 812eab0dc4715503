// The presence: one client core while the setting is on, its callbacks pumped
// once a second on a thread of its own, one activity per foreground app.
#include "dcrd/Dcrd.h"

#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "dcrd/DcrdCore.h"
#include "utl/UtlText.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;
// The product's application with the chat service; its art assets carry the image keys below.
constexpr int64_t kDcrdApplicationId = 1127364851098251264;
// A text field holds this many bytes besides its terminating zero.
constexpr size_t kDcrdTextMax = 127;

struct DcrdGlobal {
    int64_t startMs = 0;
    const int64_t applicationId = kDcrdApplicationId;
    bool enabled = false;
    std::mutex mutex;  // the core, every client call, and the fields above
    std::unique_ptr<DcrdCore> core;
    DcrdCoreFactory factory;
};

// Never freed: the detached callback thread may still run while statics are destroyed.
DcrdGlobal& g_dcrd = *new DcrdGlobal;

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Cut at a code-point boundary, so the service never receives half a character.
std::string cut(std::string text) {
    if (text.size() <= kDcrdTextMax) return text;
    size_t n = kDcrdTextMax;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    text.resize(n);
    return text;
}

DcrdActivity activityFor(const std::string& package, int64_t startMs) {
    DcrdActivity a;
    a.type = 0;
    a.startMs = startMs;
    if (package == "com.android.vending") {
        a.details = "Google Play Store";
        a.state = "Searching";
        a.largeImage = "kvrt-logo";
        a.largeText = "Tarvix 5";
        a.smallImage = "com_android_vending";
        a.smallText = "Google Play";
    } else if (package.find("com.android") != std::string::npos || package.find("com.tarvix") != std::string::npos ||
               package.find("com.quendle.launcher3") != std::string::npos) {
        a.details = "About to start a game";
        a.state = "In lobby";
        a.largeImage = "kvrt-logo";
        a.largeText = "Tarvix 5";
    } else {
        AppcAppInfo info;
        std::string label;
        if (AppcInstance* cache = appcGetInstance(); cache != nullptr && cache->getUserApp(package, info) == 0)
            label = info.appLabel;
        a.details = label;
        a.state = "Playing";
        a.largeImage = utlMd5Hex(package);
        a.largeText = label;
        a.smallImage = "kvrt-logo";
        a.smallText = "Tarvix 5";
    }
    for (std::string* text : {&a.details, &a.state, &a.largeImage, &a.largeText, &a.smallImage, &a.smallText})
        *text = cut(std::move(*text));
    return a;
}

void dcrdCallbackThread() {
    for (;;) {
        {
            std::lock_guard lock(g_dcrd.mutex);
            g_dcrd.core->runCallbacks();
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // The check and the shutdown share one lock, so a switch-on in between
        // either finds the core still running or finds none and makes its own.
        std::lock_guard lock(g_dcrd.mutex);
        if (g_dcrd.enabled) continue;
        g_dcrd.core->clearActivity([](int) {});
        g_dcrd.core.reset();
        return;
    }
}

}  // namespace

void dcrdSetCoreFactory(DcrdCoreFactory factory) {
    std::lock_guard lock(g_dcrd.mutex);
    g_dcrd.factory = std::move(factory);
}

void dcrdInit() {
    std::lock_guard lock(g_dcrd.mutex);
    const bool wasEnabled = g_dcrd.enabled;
    g_dcrd.enabled = confGetBool("tvx.enable_discord_integration");
    // Off: a running callback thread shuts the presence down by itself.
    if (!g_dcrd.enabled) return;
    if (g_dcrd.core) {
        // Switched off and on before the callback thread ended: it keeps its
        // core, never a second one; the switch-on still starts the clock anew.
        if (!wasEnabled) g_dcrd.startMs = nowMs();
        return;
    }
    XLOGI(kLogModule, "Initializing dcrd..");
    g_dcrd.startMs = nowMs();
    int result = 0;
    g_dcrd.core = g_dcrd.factory ? g_dcrd.factory(g_dcrd.applicationId, &result)
                                 : dcrdCreateClientCore(g_dcrd.applicationId, &result);
    if (!g_dcrd.core) {
        XLOGI(kLogModule, "Failed to instantiate Discord!");
        return;
    }
    try {
        std::thread(dcrdCallbackThread).detach();
    } catch (const std::system_error& e) {
        // Without its thread a core would never be pumped nor shut down.
        XLOGE(kLogModule, "%s: cannot start the callback thread: %s", __func__, e.what());
        g_dcrd.core.reset();
    }
}

bool dcrdIsRunning() {
    std::lock_guard lock(g_dcrd.mutex);
    return g_dcrd.core != nullptr;
}

void dcrdUpdateActivity(const std::string& package) {
    std::lock_guard lock(g_dcrd.mutex);
    if (!g_dcrd.core) return;
    XLOGI(kLogModule, "Update activity for package %s", package.c_str());
    g_dcrd.core->updateActivity(activityFor(package, g_dcrd.startMs), [](int result) {
        if (result != 0) XLOGW(kLogModule, "activity update failed");
    });
}
