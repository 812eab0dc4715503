// Module life, the hypervisor object and opening the instance's machine.
#include <filesystem>
#include <system_error>

#include "utl/Utl.h"
#include "vmmgr/vbox/VmmgrGlue.h"
#include "vmmgr/vbox/VmmgrVbox.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLogModule = XLOG_MODULE_VMMGR;

fs::path globalFile() { return utlDataDir() / "Engine" / "Manager" / "KvrtGlobal.xml"; }

// A path that is no regular file holds no machine either.
bool nonEmptyFile(const fs::path& path) { return fs::is_regular_file(path) && fs::file_size(path) > 0; }

// "{value, message}".
std::string errorText(const std::error_code& ec) { return xstrFmt("{{{}, {}}}", ec.value(), ec.message()); }

// Copies `from` over `to` (created or emptied), so that a full disk shows as ENOSPC.
std::error_code copyOver(const fs::path& from, const fs::path& to) {
    // Both handles start out invalid so that the closing steps below touch only what was really
    // opened, whichever call failed first.
    XfileHandle in = XFILE_INVALID, out = XFILE_INVALID;
    int rc = xfileOpen(&in, from.string(), XFILE_MODE_READ);
    if (rc == 0) rc = xfileOpen(&out, to.string(), XFILE_MODE_CREATE);
    std::vector<char> buffer(64 * 1024);
    while (rc == 0) {
        size_t got = 0;
        rc = xfileRead(&in, buffer.data(), buffer.size(), &got);
        // A successful read of zero bytes marks the end of the input; it leaves `rc` at 0, so the
        // copy counts as complete.
        if (rc != 0 || got == 0) break;
        rc = xfileWriteAll(&out, buffer.data(), got);
    }
    if (in != XFILE_INVALID) xfileClose(&in);
    if (out != XFILE_INVALID) {
        // A failed close of the output makes the copy fail too, but never replaces an earlier
        // error.
        int closed = xfileClose(&out);
        if (rc == 0) rc = closed;
    }
    // The code goes in unchanged as the value, which lets the caller compare `ec.value()` with
    // XERR_NOSPC.
    return rc == 0 ? std::error_code() : std::error_code(rc, std::generic_category());
}

}  // namespace

void vmmgrInit() {
    // Must come before vmmgrGlueInit, which loads the API library from this directory.
    xprocSetEnv("VBOX_APP_HOME", utlPathToUtf8(utlInstallDir()));
    const char* home = std::getenv("VBOX_APP_HOME");
    XLOGFI(kLogModule, "VBOX_APP_HOME: {}", home != nullptr ? home : "");
    fs::path global = globalFile();
    if (nonEmptyFile(global)) {
        if (vmmgrGlueInit() == 0) return;
        XPL_THROW(kLogModule, VmmgrHypervisorInitFailed);
    }
    XLOGFE(kLogModule, "Could not find file or it is empty {}", global);
    XPL_THROW(kLogModule, VmmgrHypervisorInitFailed);
}

void vmmgrFini() { vmmgrGlueFini(); }

std::unique_ptr<VmmgrHypervisor> vmmgrCreateHypervisor() { return std::make_unique<VmmgrHypervisorVbox>(); }

// Machines from openMachine call the glue in their own destructor, so destroy them before this
// object.
VmmgrHypervisorVbox::~VmmgrHypervisorVbox() { vmmgrGlueFini(); }

std::unique_ptr<VmmgrMachine> VmmgrHypervisorVbox::openMachine(std::string instance) {
    // For instance "a" this is Engine/a/a.kvrt under the data directory, with a.kvrt-prev as its
    // fallback.
    fs::path file = utlDataDir() / "Engine" / instance / (instance + ".kvrt");
    fs::path previous = file;
    previous += "-prev";
    if (!nonEmptyFile(file) && fs::exists(previous)) {
        XLOGFW(kLogModule, "Couldn't find file {}", file);
        // The client is shut down while the machine file is replaced, and vmmgrInit below starts
        // it again. If the copy fails, the exception leaves the glue down, and the destructor's
        // second vmmgrGlueFini then does nothing.
        vmmgrGlueFini();
        if (std::error_code ec = copyOver(previous, file)) {
            XLOGFW(kLogModule, "Error copying prev file {} to {} ec {}", previous, file, errorText(ec));
            if (ec.value() == XERR_NOSPC) XPL_THROW(kLogModule, VmmgrLowDiskSpace);
            XPL_THROW(kLogModule, VmmgrKvrtNotFound);
        }
        vmmgrInit();
    }
    VmmgrGlueVm* vm = nullptr;
    int rc = vmmgrGlueOpenVm(instance, &vm);
    // The machine object takes over `vm` and closes it in its destructor.
    if (rc == 0) return std::make_unique<VmmgrMachineVbox>(instance, vm);
    std::error_code ec;
    // The engine knows no such machine although its file has content, so a missing file is not the
    // cause. The `!ec` test is needed because a failed file_size returns the largest value, which
    // is also above 0.
    if (rc == XERR_NOMEDIUM && fs::file_size(file, ec) > 0 && !ec)
        XLOGFE(kLogModule, "{}: There might be some COM issue", "openMachine");
    XLOGFE(kLogModule, "{}: GlueOpenVm failed: err{}", "openMachine", rc);
    XPL_THROW(kLogModule, VmmgrMachineOpenFailed);
}

VmmgrMachineVbox::VmmgrMachineVbox(std::string instance, VmmgrGlueVm* vm) : instance_(std::move(instance)), vm_(vm) {}

VmmgrMachineVbox::~VmmgrMachineVbox() {
    if (vm_ != nullptr) vmmgrGlueCloseVm(vm_);
}

int VmmgrMachineVbox::resume() { return vmmgrGlueResumeVm(vm_); }

void VmmgrMachineVbox::setDeviceInterrupt(uint64_t index, int level) {
    // Taken once into a local, so the null test and the call below use the same pointer.
    VmmgrInterruptFn interrupt = interrupt_;
    if (index >= devices.size() || interrupt == nullptr) {
        XLOGE(kLogModule, "%s: no started device %llu", __func__, static_cast<unsigned long long>(index));
        return;
    }
    interrupt(devices[index].context, level, level, this);
}

// The device-service library maps every region itself; nothing is mapped on request.
void* VmmgrMachineVbox::mapGuestMemory(uint64_t, uint64_t, uint64_t) { return nullptr; }

// Nothing to undo, since mapGuestMemory hands out only null.
void VmmgrMachineVbox::unmapGuestMemory(uint64_t, void*, uint64_t) {}

int VmmgrMachineVbox::configVDNoFlush(bool enable) { return vmmgrGlueConfigVDNoFlush(vm_, enable); }
