// The events document for the key-map module, in a unit of its own: programs
// that fake it still link the rest of the module.
#include <exception>
#include <stdexcept>

#include "effect/EffectPrivate.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace fs = std::filesystem;

boost::json::value effectResLoadImages(const std::string& package) {
    if (!effectResIsEnabled(package)) return nullptr;
    fs::path base;
    {
        std::lock_guard lock(g_effect.mutex);
        base = g_effect.sharedFolder;
    }
    fs::path path;
    if (effectResFindFile(base, package, "events.cfg", &path) != 0) {
        XLOGFW(XLOG_MODULE_EFFECT, "[{}] [{}] for pkg [{}] not found!", "effectResLoadImages", "events.cfg", package);
        return nullptr;
    }
    try {
        if (!effectResIsReadable(path, "effectResLoadImages")) throw std::length_error("not a readable file");
        return xjsonReadFromFile(path);
    } catch (const std::exception& e) {
        XLOGFE(XLOG_MODULE_EFFECT, "{} : failed to parse cfg data from effect resource : package {}, error {}",
               "effectResLoadImages", package, e.what());
        return nullptr;
    }
}
