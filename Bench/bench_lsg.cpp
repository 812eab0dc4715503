// The live stream's viewer keys. An event document from the Firestore
// stand-in's listener through the queued handler to imapHandleEventKey, beside
// its floor: the same delivery to a bare listener that queues a direct
// imapHandleEventKey (target <= 1.5x). And the release error of a 500 ms hold
// beside a bare 500 ms sleep (target: p99 at most 20 ms more).
#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "BenchSupport.h"
#include "firebase/FirebaseSim.h"
#include "imap/ImapControlTap.h"
#include "imap/ImapRuntime.h"
#include "lsg/Lsg.h"
#include "lsg/LsgHost.h"
#include "lsg/LsgInt.h"

namespace fs = firebase::firestore;

// The host calls go nowhere here.
void plrLsgSetChannelConfig(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&) {}
void plrLsgLeaveStreamingChannel() {}
void plrLsgStopLiveLsg() {}
void plrGameRoomChatPublish(const QString&, const QString&, const QString&) {}
void plrGameRoomViewerPublish(const std::string&, const std::string&) {}

namespace {

using Clock = std::chrono::steady_clock;
constexpr char kProject[] = "bench";
constexpr char kEvents[] = "s/1/events";
// A collection apart from kEvents, so floor documents never reach the listener that setUp attaches
// for the events path.
constexpr char kFloor[] = "s/1/floor";

fs::Firestore* g_firestore = nullptr;
std::unique_ptr<ImapControlTap> g_tap;
// Shared by the event benchmarks and never reset, so each setDocument call names a path not used
// before in this run.
uint64_t g_next = 0;
// -1 means the benchmark did not run, for example under a filter; main prints the comparison only
// when both values are set.
double g_holdP99 = -1;
double g_sleepP99 = -1;

// A listening stream on the stand-in and a key map that binds A (no guest:
// the runtime's sends fail, after the same work).
void setUp() {
    imapInitState(1280, 720, false, false);
    g_imap->inputEnabled = true;
    g_imap->keyMappingEnabled = true;
    g_tap = std::make_unique<ImapControlTap>();
    g_tap->x = 50, g_tap->y = 50, g_tap->key = imapMakeKeyBindings("A", "");
    // The control list gets a raw pointer; g_tap keeps ownership for the life of the program.
    imapSetControls({g_tap.get()}, "");
    firebase::AppOptions options;
    options.set_project_id(kProject);
    firebase::App* app = firebase::App::Create(options, "FirebaseApp");
    g_firestore = fs::Firestore::GetInstance(app);
    {
        // The paths and the Firestore pointer are filled in under the mutex, and the block closes
        // first so that lsgAttachEventListener is called with it free.
        std::lock_guard lock(g_lsg->mutex);
        g_lsg->app = app;
        g_lsg->firestore = g_firestore;
        g_lsg->streaming = true;
        g_lsg->eventsPath = kEvents;
        g_lsg->textChatPath = "s/1/chat";
        g_lsg->viewersPath = "s/1/viewers";
        g_lsg->liveStatusPath = "s/1/status/live";
    }
    lsgAttachEventListener();
}

fs::MapFieldValue eventDoc(int downMs) {
    // Stamped one second past listenStart, read anew at each call: a start of 1000 gives 1001 s
    // and 0 ns.
    return {{"time", fs::FieldValue::Timestamp(fs::Timestamp(g_lsg->listenStart.load() + 1, 0))},
            {"event", fs::FieldValue::Map({})},
            {"tarvixAction", fs::FieldValue::Map({{"userDefined", fs::FieldValue::String("A")},
                                                  {"keyDownTimeMsecs", fs::FieldValue::Integer(downMs)}})}};
}

// Spins without sleeping, so no wake-up delay is added to the measured time. There is no timeout:
// a condition that never comes true hangs the benchmark.
template <typename Done>
void pumpUntil(Done done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BM_ViewerEventToImap(benchmark::State& state) {
    for (auto _ : state) {
        // The press limit is not what is measured; the handled press is recorded in it.
        g_lsg->recentPresses.clear();
        firebase::sim::setDocument(kProject, std::string(kEvents) + "/" + std::to_string(++g_next), eventDoc(0));
        // A recorded press is the sign of completion; without the clear above, the one left by the
        // previous iteration would end this wait at once.
        pumpUntil([] { return !g_lsg->recentPresses.empty(); });
    }
}
// UseRealTime counts the time spent waiting on other threads and adds the "/real_time" suffix by
// which main looks the row up.
BENCHMARK(BM_ViewerEventToImap)->UseRealTime();

void BM_ViewerEventFloor(benchmark::State& state) {
    std::atomic<uint64_t> done{0};
    fs::ListenerRegistration reg = g_firestore->Collection(kFloor).AddSnapshotListener(
        [&done](const fs::QuerySnapshot& snapshot, fs::Error, const std::string&) {
            // The snapshot is captured by copy because the listener's reference need not outlive
            // the callback, while the queued lambda runs later, inside pumpUntil.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&done, snapshot] {
                    for (const auto& change : snapshot.DocumentChanges()) {
                        (void)change.document().GetData();
                        imapHandleEventKey(UI_KEY_EVENT_PRESS, UI_KEY_A, 0);
                        imapHandleEventKey(UI_KEY_EVENT_RELEASE, UI_KEY_A, 0);
                    }
                    done++;
                },
                Qt::QueuedConnection);
        });
    // The listener's initial snapshot also raises done, even with no documents in it. It is
    // consumed here, or it could end the first timed wait before that iteration's document
    // arrived.
    firebase::sim::waitIdle();
    pumpUntil([&] { return done.load() > 0; });
    for (auto _ : state) {
        const uint64_t before = done.load();
        firebase::sim::setDocument(kProject, std::string(kFloor) + "/" + std::to_string(++g_next), eventDoc(0));
        pumpUntil([&] { return done.load() > before; });
    }
    // The listener refers to the local done, so it must be gone before this function returns.
    reg.Remove();
}
BENCHMARK(BM_ViewerEventFloor)->UseRealTime();

// Takes a copy, so sorting leaves the caller's samples in order. With 20 samples the index is
// size_t(19.8) = 19, the largest one, so here p99 is the worst case; an empty vector gives 0.
double p99(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
}

// Milliseconds past 500 at which the held key was let go.
void BM_HoldRelease500(benchmark::State& state) {
    std::vector<double> late;
    for (auto _ : state) {
        g_lsg->recentPresses.clear();
        firebase::sim::setDocument(kProject, std::string(kEvents) + "/" + std::to_string(++g_next), eventDoc(500));
        pumpUntil([] { return imapIsKeyPressed(UI_KEY_A); });
        // Timing starts when the pump sees the key down, not when the document is set, so delivery
        // time is left out. A release seen 512 ms later is stored as 12.
        const Clock::time_point pressed = Clock::now();
        pumpUntil([] { return !imapIsKeyPressed(UI_KEY_A); });
        late.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count() - 500);
    }
    g_holdP99 = p99(late);
    state.counters["p99_late_ms"] = g_holdP99;
}
// A fixed count bounds the run: 20 holds of 500 ms take about 10 s.
BENCHMARK(BM_HoldRelease500)->UseRealTime()->Iterations(20);

void BM_Sleep500Floor(benchmark::State& state) {
    std::vector<double> late;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        late.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() - 500);
    }
    g_sleepP99 = p99(late);
    state.counters["p99_late_ms"] = g_sleepP99;
}
BENCHMARK(BM_Sleep500Floor)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    // Must exist before setUp and the benchmarks, which post to its instance and pump its events.
    QCoreApplication app(argc, argv);
    setUp();
    tvxbench::RatioReporter& r = env.run();
    r.printRatio("BM_ViewerEventToImap/real_time", "BM_ViewerEventFloor/real_time", 1.5);
    if (g_holdP99 >= 0 && g_sleepP99 >= 0)
        std::printf("release p99 lateness %.2f ms, sleep floor %.2f ms: %.2f ms more (target <= 20) %s\n", g_holdP99,
                    g_sleepP99, g_holdP99 - g_sleepP99, g_holdP99 - g_sleepP99 <= 20 ? "ok" : "OVER");
    return 0;
}
