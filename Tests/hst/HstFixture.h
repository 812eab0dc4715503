// A graphics-stream device on the device-service stand-in with the simulated
// guest's graphics driver. The module state lives for the process, so every
// test starts a new device with hstLibInit.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <numeric>
#include <vector>

#include "FutureWait.h"
#include "HstTestRenderer.h"
#include "LogCapture.h"
#include "guest/Guest.h"
#include "hst/Hst.h"
#include "hst/HstInt.h"

namespace hsttest {

using namespace std::chrono_literals;

constexpr int kHst = XLOG_MODULE_HST;
using tvxtest::finishes;
using tvxtest::kBlocked;
using tvxtest::kLong;
using tvxtest::stillBlocked;

// A message as the test renderer frames it: u32 length, then bytes 0, 1, 2...
// offset by `seed`.
inline std::vector<uint8_t> message(size_t payload, uint8_t seed = 0) {
    std::vector<uint8_t> m(payload + 4);
    uint32_t n = static_cast<uint32_t>(payload);
    std::memcpy(m.data(), &n, 4);
    for (size_t i = 0; i < payload; ++i) m[4 + i] = static_cast<uint8_t>(i * 7 + seed);
    return m;
}

class HstFixture : public testing::Test {
protected:
    void SetUp() override {
        machine_ = std::make_unique<GuestMachine>(TVX_DEVSVC_PATH);
        hstLibInit(machine_.get());
    }
    void TearDown() override {
        if (machine_) machine_->stop();
        renderer_.join();
        driver_.close();
        guestSetSwitches({});
    }
    void boot() {
        machine_->start();
        ASSERT_EQ(driver_.open(device()), 0);
        log_.clear();
    }
    uint64_t device() const { return hst().deviceIndex; }
    // Sends a message and reads its echo (or `replyBytes` of another reply).
    void echo(int cid, const std::vector<uint8_t>& m) {
        ASSERT_EQ(driver_.write(cid, m), 0);
        std::vector<uint8_t> back(m.size());
        ASSERT_EQ(driver_.read(cid, back), 0);
        EXPECT_EQ(back, m);
    }

    tvxtest::LogCapture log_;
    std::unique_ptr<GuestMachine> machine_;
    TestRenderer renderer_;
    GuestGfx driver_;
};

}  // namespace hsttest
