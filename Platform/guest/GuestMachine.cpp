/*
 * Runs a device-service library loaded at run time: start resolves its init and release functions
 * and passes init the device list and the interrupt pointer, which setDeviceInterrupt later calls
 * through. stop calls the release function and then wakes waitForFinish. mutex_ guards running_
 * and release_, but not the device list or interrupt_.
 */
#include "guest/GuestMachine.h"

#include <dlfcn.h>

#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_VMMGR;

// The library stays loaded for the life of the process.
void* resolve(const std::string& path, const char* symbol) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        XLOGE(kLogModule, "%s: %s", __func__, dlerror());
        return nullptr;
    }
    return dlsym(handle, symbol);
}

}  // namespace

GuestMachine::GuestMachine(std::string libraryPath) : libraryPath_(std::move(libraryPath)) {}

GuestMachine::~GuestMachine() { stop(); }

int GuestMachine::start() {
    auto init = reinterpret_cast<VmmgrPdmInitFn>(resolve(libraryPath_, VMMGR_PDM_INIT_NAME));
    auto release = reinterpret_cast<void (*)()>(resolve(libraryPath_, "devsvcRelease"));
    // Both symbols are checked before init runs, so devices are never started without a way to
    // release them.
    if (init == nullptr || release == nullptr) {
        XLOGFE(kLogModule, "Unable to load {} or find pdm init function", libraryPath_);
        XPL_THROW(kLogModule, VmmgrMachineStartFailed);
    }
    int rc = init(xlogGetLogger(), &devices, &interrupt_);
    if (rc != 0) {
        XLOGE(kLogModule, "%s: device service init failed: %d", __func__, rc);
        XPL_THROW(kLogModule, VmmgrMachineStartFailed);
    }
    // Reached only after init succeeded; after a failed first start, stop and the destructor find
    // running_ false and do nothing.
    std::lock_guard lock(mutex_);
    release_ = release;
    running_ = true;
    return 0;
}

int GuestMachine::stop() {
    void (*release)() = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!running_) return 0;
        release = release_;
    }
    // running_ stays true during this call, so waitForFinish cannot return before the devices are
    // released.
    release();
    std::lock_guard lock(mutex_);
    running_ = false;
    stopped_.notify_all();
    return 0;
}

int GuestMachine::waitForFinish() {
    std::unique_lock lock(mutex_);
    // Returns at once if the machine is not running, including before any start.
    stopped_.wait(lock, [this] { return !running_; });
    return 0;
}

void GuestMachine::setDeviceInterrupt(uint64_t index, int level) {
    if (index >= devices.size() || interrupt_ == nullptr) {
        XLOGE(kLogModule, "%s: no started device %llu", __func__, static_cast<unsigned long long>(index));
        return;
    }
    interrupt_(devices[index].context, level, level, this);
}
