// The live values that rules test: configuration, the app cache, the machine,
// the registry, the launch semaphores, the product and the instance. The
// player's context reads the real ones (grm/GrmHost.h); tests install their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GrmContext {
public:
    virtual ~GrmContext() = default;

    // The configuration store's getters (global keys whole, instance names bare).
    virtual std::string confString(const std::string& key) = 0;
    virtual int32_t confI32(const std::string& key) = 0;
    virtual int64_t confI64(const std::string& key) = 0;
    virtual bool confBool(const std::string& key) = 0;
    virtual bool confBoolDefaultWhenEmpty(const std::string& key, bool defaultValue) = 0;
    virtual std::vector<std::string> confList(const std::string& key) = 0;
    virtual int32_t instanceI32(const std::string& name) = 0;
    virtual std::string instanceString(const std::string& name) = 0;
    virtual std::vector<std::string> instanceList(const std::string& name) = 0;
    // The declared type of a bare property name (ConfPropType), 0 when undeclared.
    virtual int confPropType(const std::string& name, bool perInstance) = 0;
    // Whether the full key names a declared property of that type, so its getter may read it.
    virtual bool confKeyIsDeclared(const std::string& key, int type) = 0;

    // The installed user app's version code, -1 when it is not cached.
    virtual int appVersionCode(const std::string& package) = 0;
    // Whether the user's key-map file of the package exists.
    virtual bool customKeyMapExists(const std::string& package) = 0;
    // The renderer's GPU description, empty when it gives none. Read at every
    // evaluation of a GPU rule and used at once: the text is the renderer's.
    virtual std::string_view gpuDescription() = 0;
    virtual int64_t machineRamMiB() = 0;
    virtual int logicalProcessors() = 0;
    // The sub-key names of HKEY_LOCAL_MACHINE\SOFTWARE, and a string value under it.
    virtual std::vector<std::string> softwareSubkeys() = 0;
    virtual std::string softwareString(const std::string& subkey, const std::string& name) = 0;

    // Whether the launch semaphore `name` has a free count (made with `count`
    // when missing; an existing one keeps its own). Leaves the counts as found.
    virtual bool packageSemaphoreFree(const std::string& name, int count) = 0;

    virtual std::string productVersion() = 0;  // four parts
    // The rule engine's instance and its image's guest OS name.
    virtual std::string instanceName() = 0;
    virtual std::string guestOs(const std::string& instance) = 0;
    virtual int performanceMode() = 0;  // 0, 1 or 2
};

// The context rules read: the installed one, else the player's.
GrmContext& grmGetContext();
// Installs `context` (not owned; null goes back to the player's). For tests.
void grmSetContext(GrmContext* context);
