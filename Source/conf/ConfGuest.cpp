// The property text handed to the Android guest while it boots.
#include <cstring>
#include <mutex>

#include "conf/ConfInt.h"

#ifndef TVX_PRODUCT_VERSION
#error "TVX_PRODUCT_VERSION (major.minor.build.revision) comes from the build"
#endif

namespace {

// Builds the guest's boot text by walking the committed values, so a pending change does not show
// until it is committed. Both kinds of key come out under the global prefix and their bare name.
// The lock covers only the walk and the copy of the instance name; the fixed lines and the size
// check work on local text.
constexpr const char* kEdition = "vrd";
// The guest's property table holds keys under 32 and values up to 91 characters.
constexpr size_t kMaxGuestKey = 31;
constexpr size_t kMaxGuestValue = 91;

}  // namespace

int confGetGuestProps(char* buffer, int size, int* length, const ConfGuestPropCallback& rejected) {
    ConfGlobal& g = *g_conf;
    std::string text;
    std::string instance;
    {
        std::lock_guard<XplRecursiveMutex> lock(g.mutex);
        const std::string ownPrefix = std::string(kConfInstancePrefix) + g.currentInstancePrefix;
        const bool selected = !g.currentInstancePrefix.empty();
        std::string outKey;
        for (const auto& [key, value] : g.committed) {
            std::string_view k = key;
            const ConfProp* prop = nullptr;
            std::string_view name;
            if (k.starts_with(kConfInstancePrefix)) {
                // Without a selected instance no per-instance value is handed over.
                if (!selected || !k.starts_with(ownPrefix)) continue;
                name = k.substr(ownPrefix.size());
                auto it = g.ipropDir.find(name);
                if (it != g.ipropDir.end()) prop = &it->second;
            } else if (k.starts_with(kConfGlobalPrefix)) {
                name = k.substr(kConfGlobalPrefix.size());
                auto it = g.propDir.find(name);
                if (it != g.propDir.end()) prop = &it->second;
            }
            // Undeclared keys are left out silently, without reaching `rejected`.
            if (prop == nullptr || prop->guestHidden) continue;
            outKey.assign(kConfGlobalPrefix).append(name);
            // The limit applies to the rewritten key, not the stored one: "tvx." and a name of 27
            // characters make 31 and still fit.
            if (outKey.size() > kMaxGuestKey || value.size() > kMaxGuestValue) {
                if (rejected) rejected(key.c_str(), value.c_str());
                continue;
            }
            text.append(outKey).append("=").append(value).append("\n");
        }
        instance = g.currentInstancePrefix.empty()
                       ? std::string()
                       : g.currentInstancePrefix.substr(0, g.currentInstancePrefix.size() - 1);
    }
    text.append("tvx.oem=").append(kEdition).append("\n");
    text.append("tvx.version=").append(TVX_PRODUCT_VERSION).append("\n");
    text.append("tvx.instance=").append(instance).append("\n");

    const size_t needed = text.size() + 1;
    *length = static_cast<int>(needed);
    // A text of 100 characters needs 101 bytes, so a size of 100 is refused. A null buffer is a
    // way to ask for the length.
    if (buffer == nullptr || size < 0 || static_cast<size_t>(size) < needed) return XERR_FBIG;
    std::memcpy(buffer, text.c_str(), needed);
    return 0;
}
