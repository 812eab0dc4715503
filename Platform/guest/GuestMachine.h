// A machine for device tests and the simulated guest: it owns the device list,
// hands it to the device-service library on start, forwards the devices'
// interrupts and maps no guest RAM.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

#include "vmmgr/Vmmgr.h"

class GuestMachine : public VmmgrMachine {
public:
    // `libraryPath`: the device-service library to load on start.
    explicit GuestMachine(std::string libraryPath);
    ~GuestMachine() override;

    // Loads the library and runs its init; throws VmmgrMachineStartFailed.
    int start() override;
    // Releases the devices; waitForFinish returns after it.
    int stop() override;
    int resume() override { return 0; }
    int waitForFinish() override;
    int configVDNoFlush(bool) override { return 0; }

    void setDeviceInterrupt(uint64_t index, int level) override;
    void* mapGuestMemory(uint64_t, uint64_t, uint64_t) override { return nullptr; }
    void unmapGuestMemory(uint64_t, void*, uint64_t) override {}

private:
    std::string libraryPath_;
    VmmgrInterruptFn interrupt_ = nullptr;  // set by the library's init
    void (*release_)() = nullptr;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool running_ = false;
};
