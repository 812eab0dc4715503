// The configuration values that the machine's start reads and writes, as the
// configuration store holds them: global keys whole ("tvx.force_raw_mode"),
// the current instance's by their bare name ("cpus").
#pragma once

#include <cstdint>
#include <map>
#include <string>

int32_t vmmgrSettingInstanceI32(const std::string& name);
bool vmmgrSettingBool(const std::string& key);
void vmmgrSettingSetString(const std::string& key, const std::string& value);
void vmmgrSettingSetInstanceString(const std::string& name, const std::string& value);
void vmmgrSettingSetInstanceI64(const std::string& name, int64_t value);
void vmmgrSettingSetBool(const std::string& key, bool value);
int vmmgrSettingsCommit();

// Until the store is linked: the values by key ("tvx.x", "instance.x").
std::map<std::string, std::string>& vmmgrSettingsValues();
