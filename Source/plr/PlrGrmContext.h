// The rule engine's context in the player: the live values from the
// configuration, the app cache, the renderer, the machine, the registry, the
// instance tracker and the launch semaphores.
#pragma once

#include "grm/GrmContext.h"

class PlrGrmContext : public GrmContext {
public:
    std::string confString(const std::string& key) override;
    int32_t confI32(const std::string& key) override;
    int64_t confI64(const std::string& key) override;
    bool confBool(const std::string& key) override;
    bool confBoolDefaultWhenEmpty(const std::string& key, bool defaultValue) override;
    std::vector<std::string> confList(const std::string& key) override;
    int32_t instanceI32(const std::string& name) override;
    std::string instanceString(const std::string& name) override;
    std::vector<std::string> instanceList(const std::string& name) override;
    int confPropType(const std::string& name, bool perInstance) override;
    bool confKeyIsDeclared(const std::string& key, int type) override;
    int appVersionCode(const std::string& package) override;
    bool customKeyMapExists(const std::string& package) override;
    std::string_view gpuDescription() override;
    int64_t machineRamMiB() override;
    int logicalProcessors() override;
    std::vector<std::string> softwareSubkeys() override;
    std::string softwareString(const std::string& subkey, const std::string& name) override;
    // Whether csmGetInstanceStates lists an instance whose player runs.
    bool packageSemaphoreFree(const std::string& name, int count) override;
    std::string productVersion() override;
    // The engine's instance, else the configuration's current one.
    std::string instanceName() override;
    std::string guestOs(const std::string& instance) override;
    int performanceMode() override;
};
