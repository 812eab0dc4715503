// Loads the player's web module on a helper thread; the first caller that needs
// its table waits for that thread.
#include <mutex>
#include <thread>

#include "plr/PlrWeb.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

struct PlrWebLoad {
    std::mutex mutex;
    std::thread thread;  // the load under way, joined by the first plrWebApi
    bool started = false;
    bool reported = false;
    const PlrWebApi* api = nullptr;  // written by the thread, read once it is joined
};

PlrWebLoad& load() {
    static PlrWebLoad* l = new PlrWebLoad;
    return *l;
}

const PlrWebApi* loadModule(const std::string& path) {
    Xlib library;
    if (library.load(path) != 0) return nullptr;
    auto get = reinterpret_cast<PlrWebGetApiFn>(library.resolve(kPlrWebEntryName));
    const PlrWebApi* api = get != nullptr ? get() : nullptr;
    if (api == nullptr || api->size != sizeof(PlrWebApi) || !api->initialize || !api->makeInterceptor ||
        !api->configureProfile) {
        XLOGE(kLogModule, "%s: %s has no usable %s table", __func__, path.c_str(), kPlrWebEntryName);
        return nullptr;
    }
    return api;
}
}  // namespace

void plrWebStartLoading(const std::string& path) {
    PlrWebLoad& l = load();
    std::lock_guard lock(l.mutex);
    if (l.started) return;
    l.started = true;
    l.thread = std::thread([&l, path] { l.api = loadModule(path); });
}

const PlrWebApi* plrWebApi() {
    PlrWebLoad& l = load();
    std::lock_guard lock(l.mutex);
    if (l.thread.joinable()) l.thread.join();
    if (l.api == nullptr && !l.reported) {
        l.reported = true;
        XLOGE(kLogModule, "%s: the web module is not loaded: the browser and the chat window cannot open", __func__);
    }
    return l.api;
}
