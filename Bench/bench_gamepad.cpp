// The gamepad layer's two hot paths beside their floors: one pad state through
// processState (target <= 5 us, for a pad whose buttons change on one read in
// 16; /1 posts two key events on every read) against building its analog record
// alone, and
// the polling period with four scripted pads (mean 16-17 ms, p99 < 20 ms)
// against a bare 16 ms sleep loop.
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "pad/PadScript.h"
#include "ui/UiGamepadInt.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int64_t> g_sink{0};
std::mutex g_tickLock;
std::vector<Clock::time_point> g_ticks;
std::atomic<bool> g_recordTicks{false};

bool onState(int pad, const UiGamepadAnalogState* s) {
    g_sink += s->leftStickXRaw;
    if (pad == 0 && g_recordTicks) {
        std::lock_guard lock(g_tickLock);
        g_ticks.push_back(Clock::now());
    }
    return false;
}

bool onKey(uintptr_t, int, UiKeyCode key, uint16_t, bool, const std::string&) {
    g_sink += key;
    return false;
}

class BenchPad : public UiGamepad {
public:
    BenchPad() : UiGamepad(1, UI_GAMEPAD_XINPUT, {}) {}
    void setVibration(uint16_t, uint16_t) override {}
    void getDeviceState() override {}
};

// A pad in use: sticks moving every read, the right stick flipping up and down
// (two key events) on one read in `keyEvery`.
UiGamepadRawState nextState(int i, int keyEvery = 16) {
    UiGamepadRawState s;
    s.leftStickX = static_cast<int16_t>((i * 37) % 6000);
    s.rightStickX = static_cast<int16_t>((i * 53) % 8000);
    s.rightStickY = static_cast<int16_t>((i / keyEvery) % 2 == 0 ? 9000 : -9000);
    s.leftTrigger = static_cast<uint8_t>(i & 0x1F);
    return s;
}

void BM_AnalogFloor(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        UiGamepadAnalogState a = uiGamepadAnalogOf(nextState(i++));
        benchmark::DoNotOptimize(onState(1, &a));
    }
}

void BM_ProcessState(benchmark::State& state) {
    BenchPad pad;
    int i = 0;
    const int keyEvery = static_cast<int>(state.range(0));
    for (auto _ : state) {
        UiGamepadRawState s = nextState(i++, keyEvery);
        pad.processState(s);
        pad.previous = s;
        // The posted key events run on the GUI thread, as they would.
        if ((i & 0xFF) == 0) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

// Per-iteration time is one period; the reports carry mean and p99 in ms.
void reportPeriods(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["mean_ms"] = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
}

void BM_SleepFloor(benchmark::State& state) {
    std::vector<double> ms;
    auto last = Clock::now();
    for (auto _ : state) {
        std::this_thread::sleep_until(Clock::now() + std::chrono::milliseconds(kUiGamepadTickMs));
        auto now = Clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    reportPeriods(state, ms);
}

void BM_TickPeriod(benchmark::State& state) {
    {
        std::lock_guard lock(g_tickLock);
        g_ticks.clear();
    }
    g_recordTicks = true;
    size_t seen = 0;
    for (auto _ : state) {
        // One iteration: wait for the poller's next tick.
        for (;;) {
            {
                std::lock_guard lock(g_tickLock);
                if (g_ticks.size() > seen + 1) break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ++seen;
    }
    g_recordTicks = false;
    std::vector<double> ms;
    std::lock_guard lock(g_tickLock);
    for (size_t i = 1; i < g_ticks.size(); ++i)
        ms.push_back(std::chrono::duration<double, std::milli>(g_ticks[i] - g_ticks[i - 1]).count());
    reportPeriods(state, ms);
}

BENCHMARK(BM_AnalogFloor);
BENCHMARK(BM_ProcessState)->Arg(16)->Arg(1);
BENCHMARK(BM_SleepFloor)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickPeriod)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Four pads: two XInput, a DualShock and a DualSense, each with a report per tick or more.
    PadScript script;
    padSetDeviceLayer(&script);
    PadDeviceInfo x;
    x.driver = "xpad";
    x.vendor = 0x045E;
    x.product = 0x028E;
    x.axes = {{PAD_ABS_X, -32768, 32767}, {PAD_ABS_Y, -32768, 32767}};
    x.keys = {PAD_BTN_SOUTH};
    x.node = "/dev/input/event1";
    script.add(x);
    x.node = "/dev/input/event2";
    script.add(x);
    PadDeviceInfo ds;
    ds.driver = "playstation";
    ds.vendor = 0x054C;
    ds.product = 0x09CC;
    ds.name = "Wireless Controller";
    ds.bus = PAD_BUS_USB;
    ds.axes = {{PAD_ABS_X, 0, 255}, {PAD_ABS_Y, 0, 255}, {PAD_ABS_RX, 0, 255}, {PAD_ABS_RY, 0, 255}};
    ds.node = "/dev/input/event3";
    ds.hidraw = "/dev/hidraw3";
    script.add(ds);
    ds.product = 0x0CE6;
    ds.node = "/dev/input/event4";
    ds.hidraw = "/dev/hidraw4";
    int sense = script.add(ds);
    script.setInputReportLength(sense, 64);
    std::atomic<bool> feeding{true};
    std::thread feeder([&] {
        std::vector<uint8_t> report(64, 0);
        report[0] = 0x01;
        report[8] = 0x08;
        int i = 0;
        while (feeding) {
            report[1] = static_cast<uint8_t>(i++);
            script.hidReport(sense, report);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));  // a USB pad's 250 reports a second
        }
    });
    uiGamepadInit(onKey, onState, nullptr, nullptr);
    uiGamepadVibrate(1000000);  // every tick writes its vibration reports too
    tvxbench::RatioReporter& reporter = env.run();
    uiGamepadShutdown();
    feeding = false;
    feeder.join();
    padSetDeviceLayer(nullptr);
    reporter.printTime("BM_ProcessState/16", 5000, "BM_AnalogFloor");
    reporter.printRatio("BM_ProcessState/16", "BM_AnalogFloor", 0);
    reporter.printRatio("BM_ProcessState/1", "BM_AnalogFloor", 0);
    std::printf(
        "tick period target: mean 16-17 ms, p99 < 20 ms (see mean_ms and p99_ms of BM_TickPeriod beside "
        "BM_SleepFloor)\n");
    return 0;
}
