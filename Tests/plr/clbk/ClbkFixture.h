// A player with a configuration of two instances (this one "A" and "B"), the
// recording fakes, and a simulated guest whose "gcal" reader records every
// guest call, rendered as "<encoder>(<args>)".
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClbkFakes.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "guest/Guest.h"

namespace tvxtest {

inline constexpr auto kLong = std::chrono::seconds(10);
inline constexpr auto kBlocked = std::chrono::milliseconds(100);

std::string guestCallText(const GuestGcallMessage& message);

class PlrGuestTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the guest's reader; before it, guest calls wait for its first read.
    void startGuest();
    // The guest calls received so far, after waiting for at least `count`.
    std::vector<std::string> guestCalls(size_t count);
    std::string confText() const { return readFile(conf_); }

    TempDir dir_;
    std::string conf_;
    // Every log line of the test; it outlives the guest's threads, which log too.
    std::optional<LogCapture> log_;
    FakeBackend backend_;
    plrfake::FakeAppCache apps_;
    GuestCallMachine calls_;
    GuestGcall& reader_ = calls_.reader;
};

}  // namespace tvxtest
