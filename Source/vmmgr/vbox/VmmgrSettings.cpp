/*
 * Keeps settings as strings in one in-memory map, with typed readers and writers that go through a
 * locked get and set. Instance settings share the map under an "instance." prefix, and the commit
 * stores nothing.
 */
#include "vmmgr/vbox/VmmgrSettings.h"

#include <mutex>

namespace {

struct SettingsGlobal {
    std::mutex mutex;
    std::map<std::string, std::string> values{
        {"tvx.force_raw_mode", "0"}, {"tvx.enable_mem_dedup", "1"}, {"tvx.enable_adb_remote_access", "0"}};
};

SettingsGlobal& settings() {
    static SettingsGlobal* g = new SettingsGlobal;
    return *g;
}

std::string get(const std::string& key) {
    std::lock_guard lock(settings().mutex);
    auto it = settings().values.find(key);
    return it != settings().values.end() ? it->second : std::string();
}

void set(const std::string& key, const std::string& value) {
    std::lock_guard lock(settings().mutex);
    settings().values[key] = value;
}

}  // namespace

// A missing or empty value reads as 0. Text that doesn't start with a number makes std::stol
// throw.
int32_t vmmgrSettingInstanceI32(const std::string& name) {
    std::string v = get("instance." + name);
    return v.empty() ? 0 : static_cast<int32_t>(std::stol(v));
}

bool vmmgrSettingBool(const std::string& key) { return get(key) == "1"; }
void vmmgrSettingSetString(const std::string& key, const std::string& value) { set(key, value); }
void vmmgrSettingSetInstanceString(const std::string& name, const std::string& value) { set("instance." + name, value); }
void vmmgrSettingSetInstanceI64(const std::string& name, int64_t value) { set("instance." + name, std::to_string(value)); }
void vmmgrSettingSetBool(const std::string& key, bool value) { set(key, value ? "1" : "0"); }
int vmmgrSettingsCommit() { return 0; }
// The reference is used outside the mutex, so no other thread may touch the settings meanwhile.
std::map<std::string, std::string>& vmmgrSettingsValues() { return settings().values; }
