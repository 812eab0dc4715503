// A stream set up through the cloud test server and the Firestore stand-in,
// with the host calls (lsg/LsgHost.h) recorded.
#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CldTestSupport.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "firebase/FirebaseSim.h"
#include "lsg/Lsg.h"
#include "lsg/LsgInt.h"

namespace lsgtest {

using namespace std::chrono_literals;
namespace fs = firebase::firestore;

inline constexpr char kProject[] = "tvx-live";
inline constexpr char kEvents[] = "streams/s1/events";
inline constexpr char kChat[] = "streams/s1/chat";
inline constexpr char kViewers[] = "streams/s1/viewers";
inline constexpr char kStatus[] = "streams/s1/status/live";

// The host calls so far, one line each ("setChannelConfig ch-1,rtc-app,...").
std::vector<std::string> hostCalls();
void clearHostCalls();
// Waits until a call starting with `prefix` was made.
bool waitHostCall(const std::string& prefix, std::chrono::milliseconds timeout = 10s);

// The connect reply of a stream, as JSON; tests take members out.
boost::json::object connectReply();
QByteArray body(const boost::json::value& v);

// The completions of one start.
struct Completion {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<bool> results;
    std::function<void(bool)> callback();
    bool wait(std::chrono::milliseconds timeout = 10s);
    std::vector<bool> seen();
};

// What every case does first and last: no stream up, an empty store, the
// cloud's replies of a stream, no host calls.
void lsgSetUpCase();
void lsgTearDownCase();
// Ends a stream still up and waits for its disconnect reply and the queued releases.
void stopAndWait();
// Start, connect reply, Firestore ready; true when the completion said true.
bool startStream(const std::string& user = "streamer", const std::string& package = "com.game");
// startStream and the listeners attached, their first snapshots delivered.
void startListening();
// Runs queued GUI calls until `done` holds.
template <typename F>
bool pump(F done, std::chrono::milliseconds timeout = 10s) {
    return tvxtest::pumpUntil(done, timeout);
}
// Lets the stand-in deliver and the queued handlers run.
void settle();

class LsgTest : public testing::Test {
protected:
    void SetUp() override {
        lsgSetUpCase();
        log_.clear();
    }
    void TearDown() override { lsgTearDownCase(); }
    tvxtest::LogCapture log_;
};

// A Firestore time field.
inline fs::FieldValue at(int64_t seconds) { return fs::FieldValue::Timestamp(fs::Timestamp(seconds, 0)); }
inline fs::FieldValue str(const std::string& s) { return fs::FieldValue::String(s); }

}  // namespace lsgtest
