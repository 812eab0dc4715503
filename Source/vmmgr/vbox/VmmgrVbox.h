// The VM manager on the product's engine: module life, the engine's hypervisor
// and machine objects, and the operations that make, copy and remove instances.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "vmmgr/Vmmgr.h"

struct VmmgrGlueVm;

// Points VBOX_APP_HOME at the install folder and starts the client API when the
// engine's global file is there; throws VmmgrHypervisorInitFailed. May run
// again after vmmgrFini.
void vmmgrInit();
// Releases the client API; a second call does nothing.
void vmmgrFini();
std::unique_ptr<VmmgrHypervisor> vmmgrCreateHypervisor();

class VmmgrHypervisorVbox : public VmmgrHypervisor {
public:
    // Releases the client API.
    ~VmmgrHypervisorVbox() override;
    std::string name() override { return "vbox"; }
    // Restores a missing or empty machine file from its "-prev" copy first.
    // Throws VmmgrLowDiskSpace, VmmgrKvrtNotFound, VmmgrMachineOpenFailed, and
    // std::filesystem::filesystem_error.
    std::unique_ptr<VmmgrMachine> openMachine(std::string instance) override;

    // Clones `source` as the instance "<source's image>_<newName's suffix>"
    // (its folder, machine file and machine all take that name), copying the
    // source's data disk, or its first copy with `fromFirstDisk`. The calling
    // thread needs no API set-up. Throws VmmgrInstanceCreationFailed with the
    // failing step's error number as its text.
    static void createInstance(std::string source, std::string newName, bool fromFirstDisk);
    // Makes the freshly installed image folder "Engine/<name>" an instance from
    // its template. Throws VmmgrInstanceCreationFailed.
    static void createInstanceForNewImage(std::string name);
    static int deleteInstance(std::string name);
    // Copies a disk image in 1 MiB chunks with progress and cancel, and gives the
    // copy a new identifier. 0, -1, or the identifier's failure.
    static int copyMedium(std::string source, std::string destination);
    // Writes the source machine file to the destination as machine `newName`
    // with identifier `uuid` and without its media registry; failures are logged.
    static void editVmFile(const std::string& newName, const std::string& sourceFile,
                           const std::string& destinationFile, const std::string& uuid);
    // Read by the copy before each chunk, from other threads.
    static void cancelCloning();
    static int getCloningProgress();
};

class VmmgrMachineVbox : public VmmgrMachine {
public:
    // Owns `vm`.
    VmmgrMachineVbox(std::string instance, VmmgrGlueVm* vm);
    ~VmmgrMachineVbox() override;

    int start() override;
    int stop() override;
    int resume() override;
    int waitForFinish() override;
    int configVDNoFlush(bool enable) override;

    void setDeviceInterrupt(uint64_t index, int level) override;
    void* mapGuestMemory(uint64_t index, uint64_t guestPhysical, uint64_t size) override;
    void unmapGuestMemory(uint64_t index, void* hostAddress, uint64_t value) override;

    // The settings written into the machine before every start; throws
    // VmmgrMachineConfigurationFailed.
    void configureMachine(bool rawMode);

    const std::string& instance() const { return instance_; }

private:
    std::string instance_;
    VmmgrGlueVm* vm_ = nullptr;
    VmmgrInterruptFn interrupt_ = nullptr;  // set by the device-service library
    // Set once a stop has powered the machine off: the event loop then ends
    // even when it began listening after the power-off's event.
    std::atomic<bool> poweredDown_{false};
};

// Module-level entries: each acts only when the image of its (first) name runs
// on this hypervisor.
void vmmgrCreateInstance(const std::string& source, const std::string& newName);
void vmmgrCreateInstanceFromFirstDisk(const std::string& source, const std::string& newName);
void vmmgrCreateInstanceForNewImage(const std::string& name);
void vmmgrDeleteInstance(const std::string& name);
void vmmgrCancelCloning();
int vmmgrGetCloningProgress();
