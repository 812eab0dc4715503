// The streamer's chat message from PlrLsgBackend::sendLsgChat through the
// stream's store, the chat listener's queued handler and the main window's
// "fGameRoomChatPublish" to a new line of the chat list, beside its floor: the
// store stand-in's own delivery of an added document to a bare listener
// (target <= 1.5x).
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <atomic>
#include <memory>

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

void BM_ChatMessageToItsLine(benchmark::State& state) {
    for (auto _ : state) {
        const int lines = g_main->property("lines").toInt();
        g_backend->sendLsgChat(QStringLiteral("message %1").arg(++g_next));
        pumpUntil([&] { return g_main->property("lines").toInt() > lines; });
    }
}
BENCHMARK(BM_ChatMessageToItsLine)->UseRealTime();

void BM_StoreDeliveryFloor(benchmark::State& state) {
    std::atomic<uint64_t> delivered{0};
    fs::ListenerRegistration reg = g_firestore->Collection(kFloor).AddSnapshotListener(
        [&delivered](const fs::QuerySnapshot& snapshot, fs::Error, const std::string&) {
            for (const auto& change : snapshot.DocumentChanges()) (void)change.document().GetData();
            delivered++;
        });
    firebase::sim::waitIdle();
    for (auto _ : state) {
        const uint64_t before = delivered.load();
        g_firestore->Collection(kFloor).Add(
            {{"event", fs::FieldValue::Map({{"type", fs::FieldValue::String("chat_msg")},
                                            {"value", fs::FieldValue::String("message")}})},
             {"sender_name", fs::FieldValue::String("bench")}});
        pumpUntil([&] { return delivered.load() > before; });
    }
    reg.Remove();
}
BENCHMARK(BM_StoreDeliveryFloor)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    setUp(engine);
    tvxbench::RatioReporter& r = env.run();
    r.printRatio("BM_ChatMessageToItsLine/real_time", "BM_StoreDeliveryFloor/real_time", 1.5);
    g_plr->lsgBackend = nullptr;
    return 0;
}
