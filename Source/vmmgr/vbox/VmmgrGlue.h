// The only code that talks to the hypervisor's client API: one plain function
// per job on the engine or on one open machine. Each logs its failure with the
// API's status and returns 0, -1 or a named XERR code; none throws.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

struct VboxObject;

// One open machine, locked for running in this process: its console, the
// mutable machine and the session that holds the lock. Made by
// vmmgrGlueOpenVm, freed by vmmgrGlueCloseVm.
struct VmmgrGlueVm {
    VboxObject* console = nullptr;
    VboxObject* machine = nullptr;
    VboxObject* session = nullptr;
};

// The registered machines, walked with vmmgrGlueNextVmName.
struct VmmgrGlueVmIterator {
    VboxObject** machines = nullptr;
    uint32_t count = 0;
    int64_t index = -1;
};

// A port forward: host port, then guest port.
struct VmmgrGlueForwardRule {
    uint16_t hostPort = 0;
    uint16_t guestPort = 0;
};

// Event-loop codes beyond the XERR ones: the machine's run ended without a
// power-down (state Aborted).
inline constexpr int VMMGR_GLUE_MACHINE_ABORTED = 103;  // XERR_CONNABORTED

// Module life. Init loads the API library from $VBOX_APP_HOME, makes the client
// (registering the engine's server once when it is not registered) and gets
// the engine. Fini undoes it; without a client it does nothing.
int vmmgrGlueInit();
void vmmgrGlueFini();
int vmmgrGlueThreadInit();
void vmmgrGlueThreadFini();
int vmmgrGlueRunComRegistrar();
int vmmgrGlueGetVersion();

// Machines. OpenVm gives XERR_NOMEDIUM when the engine knows no such machine.
int vmmgrGlueOpenVm(const std::string& name, VmmgrGlueVm** vm);
void vmmgrGlueCloseVm(VmmgrGlueVm* vm);
// Powers up; on failure copies up to `size` bytes of the error text into
// `buffer` without a terminator.
int vmmgrGlueStartVm(VmmgrGlueVm* vm, char* buffer, size_t size);
int vmmgrGluePowerDownMachine(VmmgrGlueVm* vm);
// The API's status.
int vmmgrGlueStopVm(VmmgrGlueVm* vm);
int vmmgrGlueResumeVm(VmmgrGlueVm* vm);
int vmmgrGlueConfigVDNoFlush(VmmgrGlueVm* vm, bool enable);
int vmmgrGlueSetCPUCount(VmmgrGlueVm* vm, uint32_t count);
int vmmgrGlueSetMemorySize(VmmgrGlueVm* vm, uint32_t megabytes);
int vmmgrGlueSetHMForced(VmmgrGlueVm* vm, bool forced);
int vmmgrGlueSetHwVirt(VmmgrGlueVm* vm, bool enabled);
int vmmgrGlueEnablePageFusion(VmmgrGlueVm* vm, bool enabled);
// TCP forwards on adapter 0's NAT engine, from 127.0.0.1 unless remoteAccess.
// Rules added before a failing one stay.
int vmmgrGlueAddForwardPort(VmmgrGlueVm* vm, const VmmgrGlueForwardRule* rules, size_t count, bool remoteAccess);
int vmmgrGlueCreateSharedFolder(VmmgrGlueVm* vm, const std::string& name, const std::string& hostPath);
// Goes on past a failed removal; -1 when any failed.
int vmmgrGlueRemoveAllSharedFolders(VmmgrGlueVm* vm);
int vmmgrGlueSaveSettings(VmmgrGlueVm* vm);

// Machine files and media.
int vmmgrGlueRegisterVmByFileName(const std::string& machineFile);
// Gives the image a new identifier in the engine's media registry.
int vmmgrGlueSetId(const std::string& imagePath);
int vmmgrGlueAttachDataDisk(VmmgrGlueVm* vm, const std::string& imagePath);
int vmmgrGlueDetachDataDisk(VmmgrGlueVm* vm);
// Opens the machine `name`, puts `newImage` in place of its data disk and saves.
int vmmgrGlueCreateNewVmSwitchMedium(const std::string& machineFile, const std::string& name,
                                     const std::string& oldImage, const std::string& newImage);
// Unregisters the machine and deletes its files and data disks.
int vmmgrGlueDeleteInstance(const std::string& name);
// The data disk's name as a copy to free with xmemFree, or null.
char* vmmgrGlueGetVmDataDiskName(VmmgrGlueVm* vm);

int vmmgrGlueInitVmListIterator(VmmgrGlueVmIterator** iterator);
// 0 with a copy to free with xmemFree (null for an empty entry), XERR_NOENT past
// the last machine, XERR_ACCES for a machine that is not accessible.
int vmmgrGlueNextVmName(VmmgrGlueVmIterator* iterator, char** name);
void vmmgrGlueFreeVmListIterator(VmmgrGlueVmIterator* iterator);
void vmmgrGlueRelease(VboxObject* object);

// Follows the machine on the calling thread until it powers off (0), the host
// runs out of memory (XERR_NOMEM) or disk (XERR_NOSPC), or its run aborts
// (VMMGR_GLUE_MACHINE_ABORTED); -1 when the loop cannot be set up. With
// `poweredDown`, a power-down completed before the listener was registered (its
// event went to no one) also ends the loop with 0: the flag is looked at while
// no event comes, every `kVmmgrGluePoweredDownPollMs`.
constexpr int32_t kVmmgrGluePoweredDownPollMs = 200;
int vmmgrGlueEventLoop(VmmgrGlueVm* vm, const std::atomic<bool>* poweredDown = nullptr);
// 0 or XERR_AGAIN: go on; XERR_SHUTDOWN, XERR_NOMEM, XERR_NOSPC, VMMGR_GLUE_MACHINE_ABORTED: stop.
int vmmgrGlueProcessEvent(VboxObject* event);
int vmmgrWaitForCompletion(VboxObject* progress);
void vmmgrPrintDetailedErrorInfo(int rc);
const char* vmmgrMachineStateName(int state);
