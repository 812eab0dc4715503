// A messaging device on the device-service stand-in, with the simulated
// guest's driver. The module state lives for the process, so every test
// starts a new device with vmsgLibInit.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "FutureWait.h"
#include "LogCapture.h"
#include "guest/Guest.h"
#include "vmsg/Inp.h"
#include "vmsg/Vmsg.h"

namespace vmsgtest {

using namespace std::chrono_literals;

constexpr int kVmsg = XLOG_MODULE_VMSG;
using tvxtest::finishes;
using tvxtest::kBlocked;
using tvxtest::kLong;
using tvxtest::stillBlocked;

class VmsgFixture : public testing::Test {
protected:
    void TearDown() override {
        driver_.close();
        if (machine_) machine_->stop();
        guestSetSwitches({});
    }
    // A new device for `machine` (a GuestMachine by default); register services
    // after this and then call build().
    void begin(std::unique_ptr<GuestMachine> machine = nullptr) {
        machine_ = machine ? std::move(machine) : std::make_unique<GuestMachine>(TVX_DEVSVC_PATH);
        vmsgLibInit(machine_.get());
    }
    void build() { vmsgInitRegisteredServices(); }
    void start(GuestSwitches switches = {}) {
        guestSetSwitches(switches);
        machine_->start();
        log_.clear();
    }
    // Starts the machine and opens the guest's driver.
    void boot(GuestSwitches switches = {}) {
        start(switches);
        ASSERT_EQ(driver_.open(device()), 0);
        log_.clear();
    }
    uint64_t device() const { return vmsgDeviceIndex(); }
    std::span<uint8_t> area() const { return guestRegion(device(), 1); }
    uint32_t headerWord(size_t at) const { return vmsgGetU32(area().data() + at); }
    int regWrite(int64_t offset, uint64_t value, uint32_t size = 4) {
        return guestMmioWrite(device(), offset, size, value);
    }

    tvxtest::LogCapture log_;
    std::unique_ptr<GuestMachine> machine_;
    GuestVmsg driver_;
};

}  // namespace vmsgtest
