// The input-map runtime on the messaging device with the simulated guest's
// input agent: a key press and release until the agent has parsed both touch
// tables, beside the two raw table sends alone; one mouse move with the left
// button held until the agent has parsed its table, beside one raw table send;
// and one runtime tick with 50 active controls (each tick changes the table,
// which goes to the guest).
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "guest/Guest.h"
#include "imap/ImapRtTap.h"
#include "imap/ImapRuntime.h"
#include "vmsg/Inp.h"
#include "vmsg/Vmsg.h"

namespace {

constexpr auto kLong = std::chrono::seconds(10);

struct Guest {
    std::unique_ptr<GuestMachine> machine;
    GuestVmsg driver;
    std::unique_ptr<GuestInp> agent;
    size_t seen = 0;
    bool up = false;

    void start() {
        machine = std::make_unique<GuestMachine>(TVX_DEVSVC_PATH);
        vmsgLibInit(machine.get());
        inpInit();
        vmsgInitRegisteredServices();
        machine->start();
        agent = std::make_unique<GuestInp>(driver);
        up = driver.open(vmsgDeviceIndex()) == 0 && agent->connect() == 0;
        if (up) agent->keepAll(false);
    }
    void stop() {
        driver.close();
        machine->stop();
    }
    // Waits until `more` further messages have been parsed.
    bool arrived(size_t more) {
        seen += more;
        return agent->waitCount(seen, kLong);
    }
};

Guest g_guest;

void BM_RawTouchSends(benchmark::State& state) {
    int32_t table[16][2];
    for (auto& s : table) s[0] = s[1] = IMAP_TOUCH_FREE;
    g_guest.agent->clear();
    g_guest.seen = 0;
    for (auto _ : state) {
        table[0][0] = table[0][1] = 100;
        if (inpSendTouchPoints(table) != 0) state.SkipWithError("no buffer");
        table[0][0] = table[0][1] = IMAP_TOUCH_FREE;
        if (inpSendTouchPoints(table) != 0 || !g_guest.arrived(2)) {
            state.SkipWithError("a touch table did not arrive");
            break;
        }
    }
}

void BM_RawTouchSend(benchmark::State& state) {
    int32_t table[16][2];
    for (auto& s : table) s[0] = s[1] = IMAP_TOUCH_FREE;
    g_guest.agent->clear();
    g_guest.seen = 0;
    int32_t x = 100;
    for (auto _ : state) {
        x = x == 100 ? 200 : 100;
        table[0][0] = table[0][1] = x;
        if (inpSendTouchPoints(table) != 0 || !g_guest.arrived(1)) {
            state.SkipWithError("a touch table did not arrive");
            break;
        }
    }
}

void BM_MouseMoveToGuest(benchmark::State& state) {
    imapSetControls({}, "");
    ImapMouseEvent e;
    e.xPercent = 10, e.yPercent = 10;
    imapProcessMouseEvent(4, &e, 0);
    g_guest.agent->clear();
    g_guest.seen = 0;
    for (auto _ : state) {
        e.xPercent = e.xPercent == 10 ? 20 : 10;
        imapProcessMouseEvent(3, &e, 0);
        if (!g_guest.arrived(1)) {
            state.SkipWithError("a touch table did not arrive");
            break;
        }
    }
    imapProcessMouseEvent(5, &e, 0);
}

void BM_KeyPressToGuest(benchmark::State& state) {
    ImapControlTap tap;
    tap.x = 50, tap.y = 50, tap.key = imapMakeKeyBindings("A", "");
    imapSetControls({&tap}, "");
    g_guest.agent->clear();
    g_guest.seen = 0;
    for (auto _ : state) {
        imapHandleEventKey(UI_KEY_EVENT_PRESS, 46, 0);
        imapHandleEventKey(UI_KEY_EVENT_RELEASE, 46, 0);
        if (!g_guest.arrived(2)) {
            state.SkipWithError("a touch table did not arrive");
            break;
        }
    }
    imapSetControls({}, "");
}

void BM_TickWith50Controls(benchmark::State& state) {
    std::vector<std::unique_ptr<ImapControlTapRepeat>> models;
    std::vector<ImapControl*> list;
    for (int i = 0; i < 50; ++i) {
        auto c = std::make_unique<ImapControlTapRepeat>();
        c->x = i, c->y = 50, c->delay = 0, c->repeatUntilKeyUp = true;
        c->key = imapMakeKeyBindings(std::string(1, static_cast<char>('A' + i % 26)) + (i < 26 ? "" : " + Ctrl"), "");
        list.push_back(c.get());
        models.push_back(std::move(c));
    }
    imapSetControls(list, "");
    imapHandleEventKey(UI_KEY_EVENT_PRESS, 7, 0);
    for (int k = 46; k < 46 + 26; ++k) imapHandleEventKey(UI_KEY_EVENT_PRESS, k, 0);
    g_guest.agent->clear();
    g_guest.seen = 0;
    for (auto _ : state) {
        imapTick();
        if (!g_guest.arrived(1)) {
            state.SkipWithError("the tick's table did not arrive");
            break;
        }
    }
    imapSetControls({}, "");
}

BENCHMARK(BM_RawTouchSends)->UseRealTime();
BENCHMARK(BM_KeyPressToGuest)->UseRealTime();
BENCHMARK(BM_RawTouchSend)->UseRealTime();
BENCHMARK(BM_MouseMoveToGuest)->UseRealTime();
BENCHMARK(BM_TickWith50Controls)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    imapInitState(1280, 720, true, true);
    g_guest.start();
    if (!g_guest.up) return 1;
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_KeyPressToGuest/real_time", "BM_RawTouchSends/real_time", 2.0);
    reporter.printRatio("BM_MouseMoveToGuest/real_time", "BM_RawTouchSend/real_time", 2.0);
    // A tick ends when its one table has reached the agent, so one raw table send is its floor: the
    // wake-ups of the guest transport's threads (measured: the tick itself is about 2 % of the
    // row's samples, the rest futex wake-ups and task switches), which alone can exceed 50 us on a
    // busy machine. The ratio to that floor is what the tick adds.
    reporter.printTime("BM_TickWith50Controls/real_time", 50000, "BM_RawTouchSend/real_time");
    reporter.printRatio("BM_TickWith50Controls/real_time", "BM_RawTouchSend/real_time", 1.5);
    reporter.printRatio("BM_TickWith50Controls/real_time", "BM_RawTouchSends/real_time", 0);
    g_guest.stop();
    return 0;
}
