// Configuring, starting, following and stopping the instance's machine.
#include <array>
#include <filesystem>

#include "conf/Conf.h"
#include "utl/Utl.h"
#include "vmmgr/vbox/VmmgrGlue.h"
#include "vmmgr/vbox/VmmgrVbox.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_VMMGR;
constexpr const char* kDriverService = "tarvixdrv_vrd";
constexpr const char* kDeviceServiceLibrary = "QV-Zova-Service.so";
constexpr uint16_t kGuestAdbPort = 5555;
constexpr size_t kErrorTextSize = 512;

// Texts of power-up errors that tell the processor has no hardware
// virtualisation, or has it switched off.
constexpr std::array kNoHvm = {"VERR_VMX_NO_VMX", "VERR_SVM_NO_SVM"};
constexpr std::array kHvmOff = {"VERR_VMX_MSR_VMXON_DISABLED",   "VERR_SVM_DISABLED",
                                "VERR_VMX_MSR_ALL_VMX_DISABLED", "VERR_VMX_MSR_VMX_DISABLED",
                                "VERR_VMX_INVALID_VXMON_PTR",    "VERR_VMX_IN_VMX_ROOT_MODE"};

// Searches for substrings, since an error name may stand inside a longer message.
template <size_t N>
bool containsAny(const std::string& text, const std::array<const char*, N>& parts) {
    for (const char* p : parts)
        if (text.find(p) != std::string::npos) return true;
    return false;
}

}  // namespace

// Writes processor, memory, network and shared-folder settings into the machine, and throws at the
// first checked step that fails, so earlier settings may already be applied by then.
void VmmgrMachineVbox::configureMachine(bool rawMode) {
    int32_t cpus = confGetInstanceI32("cpus");
    int32_t ram = confGetInstanceI32("ram");
    XLOGFI(kLogModule, "Trying to start, raw mode = {}", rawMode);
    if (vmmgrGlueSetHMForced(vm_, !rawMode) != 0) XPL_THROW(kLogModule, VmmgrMachineConfigurationFailed);
    // Raw mode runs without hardware virtualisation and gets a single processor, whatever the
    // "cpus" setting says.
    uint32_t usedCpus = rawMode ? 1 : static_cast<uint32_t>(cpus);
    if (vmmgrGlueSetCPUCount(vm_, usedCpus) != 0) XPL_THROW(kLogModule, VmmgrMachineConfigurationFailed);
    if (vmmgrGlueSetMemorySize(vm_, static_cast<uint32_t>(ram)) != 0)
        XPL_THROW(kLogModule, VmmgrMachineConfigurationFailed);
    XLOGFI(kLogModule, "Successfully set CPU {} and RAM {} MBs", usedCpus, ram);
    if (vmmgrGlueSetHwVirt(vm_, !rawMode) != 0) XPL_THROW(kLogModule, VmmgrMachineConfigurationFailed);

    bool remoteAccess = confGetBool("tvx.enable_adb_remote_access");
    int32_t hostPort = confGetInstanceI32("status.adb_port");
    // The port comes from the shared configuration file: one that is no port
    // would be forwarded as some other port.
    if (hostPort < 1 || hostPort > 0xFFFF) {
        XLOGFE(kLogModule, "{}: adb host port {} is no port", __func__, hostPort);
        XPL_THROW(kLogModule, VmmgrMachineConfigurationFailed);
    }
    // The range check above makes this cast exact; without it 71091 would wrap to 5555 (71091 -
    // 65536).
    VmmgrGlueForwardRule rule{static_cast<uint16_t>(hostPort), kGuestAdbPort};
    if (vmmgrGlueAddForwardPort(vm_, &rule, 1, remoteAccess) != 0)
        XPL_THROW(kLogModule, VmmgrMachineConfigurationFailed);
    XLOGFI(kLogModule, "NAT forwarding applied up with remoteAccess {} adb hostPort {}", remoteAccess, hostPort);

    vmmgrGlueEnablePageFusion(vm_, confGetBool("tvx.enable_mem_dedup"));
    confSetString("tvx.dns_server2", "10.0.2.3");
    confSetInstanceString("status.ip_guest_addr", "10.0.2.15");
    confSetInstanceString("status.ip_gateway_addr", "10.0.2.2");
    confSetInstanceI64("status.ip_addr_prefix_len", 24);

    // Clears the folders of an earlier start, so that the loop below does not create a name that
    // already exists.
    vmmgrGlueRemoveAllSharedFolders(vm_);
    std::filesystem::path userData = utlDataDir() / "Engine" / "UserData";
    const std::pair<const char*, std::filesystem::path> folders[] = {
        {"Documents", utlGetDocumentsFolder()},
        {"Pictures", utlGetPicturesFolder()},
        {"DiderOvozar", userData / "DiderOvozar"},
        {"TvxSharedFolder", userData / "SharedFolder"},
    };
    for (const auto& [name, path] : folders) {
        if (int rc = vmmgrGlueCreateSharedFolder(vm_, name, utlPathToUtf8(path)); rc != 0) {
            XLOGFE(kLogModule, "Failed to create {} shared folder, err {}", name, rc);
            XPL_THROW(kLogModule, VmmgrMachineConfigurationFailed);
        }
    }
}

// Configures the machine, loads the driver, collects the devices and only then powers up. Success
// returns 0; each failure is thrown, with its type chosen from the engine's error text when the
// power-up itself failed.
int VmmgrMachineVbox::start() {
    if (confGetBool("tvx.force_raw_mode")) {
        XLOGE(kLogModule, "Raw mode not supported");
        XPL_THROW(kLogModule, VmmgrMachineStartFailedNeedsPlusMode);
    }
    configureMachine(false);
    // Must come before power-up: a flag left by an earlier stop would make waitForFinish take the
    // new run for a finished one.
    poweredDown_ = false;
    if (utlLoadDriver(kDriverService) != 0) XPL_THROW(kLogModule, VmmgrMachineDriverLoadFailed);
    bool ssse3 = utlIsSsse3Supported();
    confSetBool("tvx.status.ssse3_available", ssse3);
    XLOGFI(kLogModule, "SSSE3 supported = {}", ssse3);
    confSetBool("tvx.status.raw_mode", false);
    confCommit();

    // The machine file names the same library: the engine runs the devices it
    // was handed here, so the list must be complete before power-up.
    Xlib library(kDeviceServiceLibrary);
    // A null result stands for both a library that did not load and one without the function.
    auto init = reinterpret_cast<VmmgrPdmInitFn>(library.resolve(VMMGR_PDM_INIT_NAME));
    if (init == nullptr) {
        XLOGFE(kLogModule, "Unable to load {} or find pdm init function", kDeviceServiceLibrary);
        XPL_THROW(kLogModule, VmmgrMachineStartFailed);
    }
    if (int rc = init(xlogGetLogger(), &devices, &interrupt_); rc != 0) {
        XLOGFE(kLogModule, "{}: {} failed: {}", __func__, VMMGR_PDM_INIT_NAME, rc);
        XPL_THROW(kLogModule, VmmgrMachineStartFailed);
    }

    // The buffer starts zeroed and the engine is told of 511 of its 512 bytes, so the last one
    // stays zero and ends the string.
    char errorText[kErrorTextSize] = {};
    if (vmmgrGlueStartVm(vm_, errorText, kErrorTextSize - 1) == 0) return 0;
    std::string text(errorText);
    XLOGFW(kLogModule, "GlueStartVM failed, forceRawMode {} errStr: {}", false, text);
    if (text.find("VERR_VD_IMAGE_CORRUPTED") != std::string::npos) XPL_THROW(kLogModule, VmmgrDataDiskCorrupted);
    // Each flag is true unless the text proves otherwise. "VERR_SVM_DISABLED" leaves cpuHvm true
    // and biosHvm false, which asks for plus mode; "VERR_SVM_NO_SVM" makes cpuHvm false and ends
    // in the general failure, as does a text that matches neither list.
    bool cpuHvm = !containsAny(text, kNoHvm);
    bool biosHvm = !containsAny(text, kHvmOff);
    XLOGFI(kLogModule, "CpuHvm = {}, BiosHvm = {}", cpuHvm, biosHvm);
    if (cpuHvm && !biosHvm) {
        // Overwrites the false stored earlier in this start, and is committed before the throw
        // leaves the function.
        confSetBool("tvx.status.raw_mode", true);
        confCommit();
        XPL_THROW(kLogModule, VmmgrMachineStartFailedNeedsPlusMode);
    }
    XPL_THROW(kLogModule, VmmgrMachineStartFailed);
}

int VmmgrMachineVbox::stop() {
    if (vmmgrGluePowerDownMachine(vm_) != 0) XPL_THROW(kLogModule, VmmgrMachineStopFailed);
    // Set only after the power-down succeeded, so a failed stop leaves waitForFinish following a
    // machine that may still run.
    poweredDown_ = true;
    return 0;
}

// The event loop gets the flag's address, so it can notice a stop made on another thread. Out of
// memory and out of disk space are returned for the caller to handle; other errors, an abort
// included, are thrown.
int VmmgrMachineVbox::waitForFinish() {
    int rc = vmmgrGlueEventLoop(vm_, &poweredDown_);
    if (rc == 0 || rc == XERR_NOMEM || rc == XERR_NOSPC) return rc;
    if (rc == VMMGR_GLUE_MACHINE_ABORTED)
        XLOGFE(kLogModule, "{}: the machine {} stopped without a power-down", __func__, instance_);
    XPL_THROW(kLogModule, VmmgrMachineWaitFailed);
}
