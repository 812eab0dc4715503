// A context of settable live values, installed for the whole test program, and
// helpers that install rule documents.
#pragma once

#include <QJsonDocument>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "grm/Grm.h"
#include "grm/GrmContext.h"

namespace grmtest {

// Lookups in the maps and in keyMaps lock the mutex, so evaluating threads may call them together.
// Tests write the fields directly and without the lock, and the plain fields are also read without
// it, so values have to be set while no evaluator is running.
class FakeContext : public GrmContext {
public:
    std::map<std::string, std::string> strings;  // keys and instance names alike
    // Also serves 32-bit and boolean reads: a boolean is true for a value other than 0.
    std::map<std::string, int64_t> ints;
    std::map<std::string, std::vector<std::string>> lists;
    // A missing name has type 0.
    std::map<std::string, int> types;  // "name" or "instance:name" -> ConfPropType
    std::map<std::string, int> versionCodes;
    std::vector<std::string> keyMaps;
    std::string gpu = "Simulated GPU 3000";
    // The machine's memory and, below, its processors; what the instance was given comes from
    // "ram" and "cpus" in ints.
    int64_t ram = 16384;
    int cores = 8;
    std::vector<std::string> subkeys;
    std::map<std::string, std::string> versions;  // sub-key -> "Version"
    // Only whether the number is above 0 matters, and a query does not lower it.
    std::map<std::string, int> freeCounts;        // semaphore -> counts left (missing: count)
    std::vector<std::string> semaphoreCalls;
    std::string version = "2.3.40.5";
    std::string instance = "Pie64";
    int perfMode = 1;

    std::string confString(const std::string& key) override { return get(strings, key); }
    // The cast keeps the low 32 bits, so (7 << 32) + 5 is read as 5.
    int32_t confI32(const std::string& key) override { return static_cast<int32_t>(get(ints, key)); }
    int64_t confI64(const std::string& key) override { return get(ints, key); }
    bool confBool(const std::string& key) override { return get(ints, key) != 0; }
    bool confBoolDefaultWhenEmpty(const std::string& key, bool defaultValue) override {
        std::lock_guard lock(mutex);
        auto it = ints.find(key);
        // Only a missing key gives the default; a stored 0 is false even when the default is true.
        return it == ints.end() ? defaultValue : it->second != 0;
    }
    std::vector<std::string> confList(const std::string& key) override { return get(lists, key); }
    int32_t instanceI32(const std::string& name) override { return static_cast<int32_t>(get(ints, name)); }
    std::string instanceString(const std::string& name) override { return get(strings, name); }
    std::vector<std::string> instanceList(const std::string& name) override { return get(lists, name); }
    int confPropType(const std::string& name, bool perInstance) override {
        std::lock_guard lock(mutex);
        // Per-instance names carry the prefix, so "cpus" for an instance is found under
        // "instance:cpus" and does not clash with a global "cpus".
        auto it = types.find((perInstance ? "instance:" : "") + name);
        return it == types.end() ? 0 : it->second;
    }
    bool confKeyIsDeclared(const std::string& key, int) override {
        // Accepts a key that starts with "tvx." and has no brace left in it, so a placeholder that
        // was not replaced counts as undeclared. The second argument plays no part.
        return key.starts_with("tvx.") && key.find('{') == std::string::npos;
    }
    int appVersionCode(const std::string& package) override {
        std::lock_guard lock(mutex);
        auto it = versionCodes.find(package);
        // -1 stands for an unknown package, which fails a rule such as GreaterThan 10.
        return it == versionCodes.end() ? -1 : it->second;
    }
    bool customKeyMapExists(const std::string& package) override {
        std::lock_guard lock(mutex);
        return std::find(keyMaps.begin(), keyMaps.end(), package) != keyMaps.end();
    }
    // The view points into gpu and is valid only until that string is changed or the context is
    // reset.
    std::string_view gpuDescription() override { return gpu; }
    int64_t machineRamMiB() override { return ram; }
    int logicalProcessors() override { return cores; }
    std::vector<std::string> softwareSubkeys() override { return subkeys; }
    std::string softwareString(const std::string& subkey, const std::string& name) override {
        // "Version" is the one value a sub-key can have here; a sub-key missing from versions
        // gives an empty string, as if it had no version.
        return name == "Version" ? get(versions, subkey) : std::string();
    }
    bool packageSemaphoreFree(const std::string& name, int count) override {
        std::lock_guard lock(mutex);
        // Recorded before the answer is worked out, as "name count", for example "plr_p_launch 2".
        semaphoreCalls.push_back(name + " " + std::to_string(count));
        auto it = freeCounts.find(name);
        // Without an entry the semaphore counts as unused, so it is free for a count above 0.
        return it == freeCounts.end() ? count > 0 : it->second > 0;
    }
    std::string productVersion() override { return version; }
    std::string instanceName() override { return instance; }
    std::string guestOs(const std::string& name) override {
        // Goes by the prefix, so "Rvc64_3" gives "Android 11"; a name with neither prefix gives
        // "Pie".
        return name.starts_with("Nougat") ? "Nougat" : name.starts_with("Rvc") ? "Android 11" : "Pie";
    }
    int performanceMode() override { return perfMode; }

    std::mutex mutex;

private:
    template <class T>
    T get(const std::map<std::string, T>& from, const std::string& key) {
        // Returns a copy made under the lock, so no caller holds a reference into a map that
        // another thread may change. A missing key gives an empty or zero value and is not added.
        std::lock_guard lock(mutex);
        auto it = from.find(key);
        return it == from.end() ? T() : it->second;
    }
};

// The context of the program; each test starts from a fresh one.
FakeContext& context();
// Deletes the previous context, so fetch context() again after this call.
void resetContext();

QJsonDocument json(const std::string& text);
// Installs the documents (text JSON); the result of grmUpdate.
int install(const std::string& requirements, const std::string& translations = "{}");

// A requirements element of one package and one rule set with one rule of the given expressions.
std::string ruleSet(const std::string& ruleId, const std::string& expressions, const std::string& evaluation = "0",
                    const std::string& window = "");
// The name is not escaped, and ruleSets is JSON text from ruleSet(), joined by commas for several
// sets.
std::string package(const std::string& name, const std::string& ruleSets);
// context is text that may itself be JSON, such as a quoted key for the Conf operand.
std::string expression(const std::string& left, const std::string& op, const std::string& right,
                       const std::string& context = "");

// What the actions asked of the player (grm/GrmHost.h), recorded by the fake host.
struct HostCalls {
    // Guards the other members, since the host functions may be called from another thread than
    // the test's.
    std::mutex mutex;
    int restarts = 0;
    int notifications = 0;
    std::vector<std::string> launcherArguments;
    std::vector<std::string> openedUrls;
    // What grmHostLaunchQlo returns; set it to false to test the path without a launcher.
    bool launcherInstalled = true;
};
HostCalls& hostCalls();
// Clears the records and sets launcherInstalled back to true; resetContext does not do this.
void resetHostCalls();

}  // namespace grmtest
