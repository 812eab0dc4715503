// The streamer's chat message from PlrLsgBackend::sendLsgChat through the
// stream's store, the chat listener's queued handler and the main window's
// "fGameRoomChatPublish" to a new line of the chat list, beside its floor: the
// store stand-in's own delivery of an added document to a bare listener
// (target <= 1.5x, on the medians of the run that alternates the two).
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

#include "BenchSupport.h"
#include "firebase/FirebaseSim.h"
#include "lsg/Lsg.h"
#include "lsg/LsgInt.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLsgBackend.h"

// The camera device's host call: no guest turns here.
int plrGetOrientation() { return 0; }

namespace {

namespace fs = firebase::firestore;
constexpr char kProject[] = "bench-stream";
constexpr char kChat[] = "s/1/chat";
constexpr char kFloor[] = "s/1/floor";

// The main window's chat function, appending the line as the chat window does.
constexpr char kMainQml[] = R"(import QtQuick
Window {
    property int lines: 0
    ListModel { id: chat }
    function fGameRoomChatPublish(sender, type, value, url) {
        if (type === "comment" || type === "chat_msg") {
            chat.append({ sender: sender, text: value })
            lines = chat.count
        }
    }
    function fGameRoomViewerPublish(kind, name) {}
})";

fs::Firestore* g_firestore = nullptr;
QQuickWindow* g_main = nullptr;
std::unique_ptr<PlrLsgBackend> g_backend;
uint64_t g_next = 0;

void setUp(QQmlEngine& engine) {
    QQmlComponent component(&engine);
    component.setData(kMainQml, QUrl());
    g_main = qobject_cast<QQuickWindow*>(component.create());
    g_plr->mainWindow = g_main;
    g_backend = std::make_unique<PlrLsgBackend>();
    g_plr->lsgBackend = g_backend.get();
    firebase::AppOptions options;
    options.set_project_id(kProject);
    firebase::App* app = firebase::App::Create(options, "FirebaseApp");
    g_firestore = fs::Firestore::GetInstance(app);
    {
        std::lock_guard lock(g_lsg->mutex);
        g_lsg->app = app;
        g_lsg->firestore = g_firestore;
        g_lsg->streaming = true;
        g_lsg->userName = "bench";
        g_lsg->eventsPath = "s/1/events";
        g_lsg->textChatPath = kChat;
        g_lsg->viewersPath = "s/1/viewers";
        g_lsg->liveStatusPath = "s/1/status/live";
    }
    lsgAttachEventListener();
    firebase::sim::waitIdle();
}

template <typename Done>
void pumpUntil(Done done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Every message lands in an emptied store: the stand-in's snapshot lists the
// whole collection, so a store that kept the run's messages would make each
// iteration slower than the one before.
void emptyStore(benchmark::State& state) {
    state.PauseTiming();
    firebase::sim::reset();
    state.ResumeTiming();
}

// The chat window's line count, its property found once: a lookup by name on
// every turn of the wait would slow the wait's turns, which the floor's
// atomic does not.
class ChatPath {
public:
    ChatPath() {
        const QMetaObject* meta = g_main->metaObject();
        lines_ = meta->property(meta->indexOfProperty("lines"));
    }
    void sendOne() {
        const int before = lines();
        g_backend->sendLsgChat(QStringLiteral("message %1").arg(++g_next));
        pumpUntil([&] { return lines() > before; });
    }

private:
    int lines() const { return lines_.read(g_main).toInt(); }
    QMetaProperty lines_;
};

class StoreFloor {
public:
    StoreFloor() {
        reg_ = g_firestore->Collection(kFloor).AddSnapshotListener(
            [this](const fs::QuerySnapshot& snapshot, fs::Error, const std::string&) {
                for (const auto& change : snapshot.DocumentChanges()) (void)change.document().GetData();
                delivered_++;
            });
        firebase::sim::waitIdle();
    }
    ~StoreFloor() { reg_.Remove(); }
    StoreFloor(const StoreFloor&) = delete;
    StoreFloor& operator=(const StoreFloor&) = delete;
    void addOne() {
        const uint64_t before = delivered_.load();
        g_firestore->Collection(kFloor).Add(
            {{"event", fs::FieldValue::Map({{"type", fs::FieldValue::String("chat_msg")},
                                            {"value", fs::FieldValue::String("message")}})},
             {"sender_name", fs::FieldValue::String("bench")}});
        pumpUntil([&] { return delivered_.load() > before; });
    }

private:
    std::atomic<uint64_t> delivered_{0};
    fs::ListenerRegistration reg_;
};

void BM_ChatMessageToItsLine(benchmark::State& state) {
    ChatPath chat;
    for (auto _ : state) {
        emptyStore(state);
        chat.sendOne();
    }
}
BENCHMARK(BM_ChatMessageToItsLine)->UseRealTime();

void BM_StoreDeliveryFloor(benchmark::State& state) {
    StoreFloor floor;
    for (auto _ : state) {
        emptyStore(state);
        floor.addOne();
    }
}
BENCHMARK(BM_StoreDeliveryFloor)->UseRealTime();

// One message and one floor delivery in every iteration, each timed on its
// own: both sides of the ratio see the same load on a shared machine, which
// the two runs above, a fraction of a second apart, do not.
double g_interleavedRatio = -1;
double g_interleavedMedianRatio = -1;

void BM_ChatBesideFloorInterleaved(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ChatPath chat;
    StoreFloor floor;
    std::vector<double> chatNs, floorNs;
    const auto timed = [](std::vector<double>& into, auto&& run) {
        firebase::sim::reset();
        const Clock::time_point start = Clock::now();
        run();
        into.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    };
    for (auto _ : state) {
        timed(chatNs, [&] { chat.sendOne(); });
        timed(floorNs, [&] { floor.addOne(); });
    }
    if (chatNs.empty()) return;
    const auto mean = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / v.size(); };
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    g_interleavedRatio = mean(chatNs) / mean(floorNs);
    g_interleavedMedianRatio = median(chatNs) / median(floorNs);
    state.counters["chat_us"] = mean(chatNs) / 1000;
    state.counters["floor_us"] = mean(floorNs) / 1000;
    state.counters["ratio"] = g_interleavedRatio;
    state.counters["median_ratio"] = g_interleavedMedianRatio;
}
BENCHMARK(BM_ChatBesideFloorInterleaved)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    setUp(engine);
    tvxbench::RatioReporter& r = env.run();
    r.printRatio("BM_ChatMessageToItsLine/real_time", "BM_StoreDeliveryFloor/real_time", 0);
    // The target is on the medians: a preempted iteration on a loaded machine
    // moves a mean by more than the path's own cost does.
    if (g_interleavedMedianRatio > 0)
        std::printf(
            "ratio BM_ChatMessageToItsLine / BM_StoreDeliveryFloor interleaved, of medians = %.2f (target <= 1.50) "
            "%s; of means %.2f\n",
            g_interleavedMedianRatio, g_interleavedMedianRatio <= 1.5 ? "ok" : "OVER", g_interleavedRatio);
    g_plr->lsgBackend = nullptr;
    return 0;
}
