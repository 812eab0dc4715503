// The companion launcher's accounts: its registry values "jup" (a JSON array of
// enciphered UserId/Token pairs) and "guid", read once on first use.
#include "jup/Jup.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>

#include "conf/Conf.h"
#include "utl/UtlAES.h"
#include "utl/UtlText.h"
#include "utl/UtlWin.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kJupDefaultUserId = "JUP_DEF_P31R9AT7";

struct JupGlobal {
    std::string userId;
    std::string idHash;  // empty until computed, emptied when the user changes
    std::string token;
    bool loaded = false;
    std::mutex mutex;  // all of the above
};

// Never freed: the renderer's thread may ask for the hash while statics are destroyed.
JupGlobal& g_jup = *new JupGlobal;

// One stored field; a text that does not decipher is an error, not an empty field.
std::string decipher(const UtlAESEncryption& cipher, const std::string& stored, const char* field) {
    std::string plain = cipher.decrypt(stored);
    if (plain.empty()) throw std::runtime_error(std::string("cannot decipher ") + field);
    return plain;
}

// The registry reader; the caller holds the mutex.
void jupUserLoad() {
    const std::string accounts = utlGetQelmoraRegString("jup", "");
    const std::string guid = utlGetQelmoraRegString("guid", "");
    if (accounts.empty()) {
        g_jup.userId = guid;
        return;
    }
    try {
        // The launcher's key comes from the configuration; it is never logged.
        const UtlAESEncryption cipher(confGetString("tvx.qelmora_account_key"));
        const boost::json::value list = boost::json::parse(accounts);
        // Later elements overwrite earlier ones field by field.
        for (const boost::json::value& element : list.as_array()) {
            const boost::json::object& account = element.as_object();
            const auto text = [&account](const char* key) -> std::string {
                const boost::json::value* v = account.if_contains(key);
                if (v == nullptr) return {};
                return std::string(v->as_string());
            };
            const std::string userId = text("UserId");
            const std::string token = text("Token");
            if (!userId.empty()) g_jup.userId = decipher(cipher, userId, "UserId");
            if (!token.empty()) g_jup.token = decipher(cipher, token, "Token");
        }
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: failed to parse accounts list from registry. exc {}", "jupUserLoad", e.what());
    }
}

void reloadLocked() {
    g_jup.userId.clear();
    g_jup.token.clear();
    g_jup.idHash.clear();
    g_jup.loaded = false;
    jupUserLoad();
    g_jup.loaded = true;
}

}  // namespace

std::string jupUserGetIdHash() {
    std::lock_guard lock(g_jup.mutex);
    if (!g_jup.idHash.empty()) return g_jup.idHash;
    if (!g_jup.loaded) reloadLocked();
    if (g_jup.userId.empty()) g_jup.userId = kJupDefaultUserId;
    std::string hash = utlMd5Hex(g_jup.userId);
    std::transform(hash.begin(), hash.end(), hash.begin(), [](unsigned char c) { return std::toupper(c); });
    g_jup.idHash = hash;
    return hash;
}

void jupUserSet(const std::string& userId, const std::string& token) {
    std::lock_guard lock(g_jup.mutex);
    g_jup.userId = userId;
    g_jup.token = token;
    g_jup.idHash.clear();
    g_jup.loaded = true;
}

std::string jupUserGetId() {
    std::lock_guard lock(g_jup.mutex);
    if (!g_jup.loaded) reloadLocked();
    return g_jup.userId.empty() ? kJupDefaultUserId : g_jup.userId;
}

std::string jupUserGetToken() {
    std::lock_guard lock(g_jup.mutex);
    if (!g_jup.loaded) reloadLocked();
    return g_jup.token;
}

void jupUserReload() {
    std::lock_guard lock(g_jup.mutex);
    reloadLocked();
}
