// One touch table from the host until the guest's input agent has parsed it,
// over the messaging device on the device-service stand-in, beside its floor:
// a memcpy of the same 132 bytes handed to a waiting thread over a condition
// variable, waiting until that thread has taken it.
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "BenchSupport.h"
#include "guest/Guest.h"
#include "vmsg/Inp.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xpl.h"

namespace {

// Times a touch table's trip to its reader, once between two plain threads and once through
// GuestMachine. main fills g_table before env.run() and both benchmarks send that same table. Each
// iteration waits for the reader, so no more than one table is under way. The size is a 4-byte
// message type plus 16 points of two 4-byte values: 4 + 128 = 132.
constexpr size_t kTouchBytes = 132;
constexpr auto kLong = std::chrono::seconds(10);

int32_t g_table[16][2];

// Slots 0 to 3 get distinct points, slot 2 for example (0x2000, 0x1000); the other twelve hold
// 0x7FFFFFFF in both values.
void fillTable() {
    for (int i = 0; i < 16; ++i) {
        g_table[i][0] = i < 4 ? 0x1000 * i : 0x7FFFFFFF;
        g_table[i][1] = i < 4 ? 0x0800 * i : 0x7FFFFFFF;
    }
}

// All fields are guarded by mutex. posted equal to taken means the buffer is free; posted one
// ahead means a table is waiting. Both sides share one condition variable, so each wait needs its
// own predicate.
struct Handoff {
    std::mutex mutex;
    std::condition_variable changed;
    uint8_t buffer[kTouchBytes];
    uint64_t posted = 0;
    uint64_t taken = 0;
    bool stop = false;
};

void BM_TouchFloor(benchmark::State& state) {
    Handoff h;
    std::thread consumer([&h] {
        uint8_t seen[kTouchBytes];
        std::unique_lock lock(h.mutex);
        for (;;) {
            // The predicate also catches a table posted before this thread first waits, when the
            // notification itself would be missed.
            h.changed.wait(lock, [&h] { return h.posted != h.taken || h.stop; });
            if (h.stop) return;
            std::memcpy(seen, h.buffer, sizeof seen);
            benchmark::DoNotOptimize(seen);
            h.taken = h.posted;
            h.changed.notify_all();
        }
    });
    for (auto _ : state) {
        {
            std::lock_guard lock(h.mutex);
            vmsgPutU32(h.buffer, INP_MESSAGE_TOUCH);
            std::memcpy(h.buffer + 4, g_table, sizeof g_table);
            ++h.posted;
        }
        h.changed.notify_all();
        // Waiting here also keeps the next iteration from overwriting the buffer before it has
        // been copied.
        std::unique_lock lock(h.mutex);
        h.changed.wait(lock, [&h] { return h.taken == h.posted; });
    }
    {
        std::lock_guard lock(h.mutex);
        h.stop = true;
    }
    h.changed.notify_all();
    consumer.join();
}

// Services are set up before the machine starts, and the guest side connects only once it runs.
void BM_TouchSend(benchmark::State& state) {
    GuestMachine machine(TVX_DEVSVC_PATH);
    vmsgLibInit(&machine);
    inpInit();
    vmsgInitRegisteredServices();
    machine.start();
    GuestVmsg driver;
    GuestInp agent(driver);
    if (driver.open(vmsgDeviceIndex()) != 0 || agent.connect() != 0) {
        state.SkipWithError("the guest's driver did not come up");
        return;
    }
    agent.keepAll(false);
    size_t sent = 0;
    for (auto _ : state) {
        // The agent's count is a running total, so the first iteration waits for 1 and the second
        // for 2. sent grows only if the send returned 0.
        if (inpSendTouchPoints(g_table) != 0 || !agent.waitCount(++sent, kLong)) {
            state.SkipWithError("a touch table did not arrive");
            break;
        }
    }
    driver.close();
    machine.stop();
}

// The work happens on another thread while this one sleeps, so CPU time would miss it. The option
// also adds the "/real_time" suffix that main must use in the names.
BENCHMARK(BM_TouchFloor)->UseRealTime();
BENCHMARK(BM_TouchSend)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    fillTable();
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_TouchSend/real_time", "BM_TouchFloor/real_time", 3.0);
    return 0;
}
