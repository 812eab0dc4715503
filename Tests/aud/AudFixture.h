// An audio device on the device-service stand-in with the simulated guest's
// driver and the recording wave backend. The module's state lives for the
// process; each case brings the sides it uses to a known state with commands.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "AudWaveRecord.h"
#include "LogCapture.h"
#include "aud/Aud.h"
#include "aud/AudInt.h"
#include "guest/Guest.h"

namespace audtest {

using namespace std::chrono_literals;
constexpr int kAud = XLOG_MODULE_AUD;
constexpr auto kLong = 10s;

// Polls a condition the device reaches on its own threads.
template <typename F>
bool eventually(F f) {
    auto until = std::chrono::steady_clock::now() + kLong;
    while (!f()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class AudFixture : public testing::Test {
protected:
    void SetUp() override {
        audWaveSetBackend(&wave_);
        machine_ = std::make_unique<GuestMachine>(TVX_DEVSVC_PATH);
        audLibInit(machine_.get());
        device_ = machine_->devices.size() - 1;
        machine_->start();
        ASSERT_EQ(guest_.open(device_), 0);
        log_.clear();
    }
    void TearDown() override {
        guest_.close();
        machine_->stop();
        audWaveSetBackend(nullptr);
    }
    // Runs the commands and waits until the device has executed them.
    void idle() { ASSERT_TRUE(audWaitIdle(10000)); }
    void playbackUp(const GuestAudioConfig& c = {}) {
        guest_.command(AUD_CMD_PLAYBACK_INIT);
        guest_.config(AUD_CMD_PLAYBACK_CONFIG, c);
        idle();
    }
    // Writes period `k`'s bytes (all k) at ring offset `at` and announces it.
    void period(uint32_t at, uint8_t k, uint32_t size = 0x2000) {
        std::fill_n(guest_.playbackRing().data() + at, size, k);
        guest_.stream(size);
    }

    tvxtest::LogCapture log_;
    AudWaveRecorder wave_;
    std::unique_ptr<GuestMachine> machine_;
    uint64_t device_ = 0;
    GuestAudio guest_;
};

}  // namespace audtest
