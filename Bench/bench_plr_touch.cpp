// One ten-finger touch event of the guest display window turned into the
// runtime's records, the window's rectangle read afresh as for every event,
// beside its floor: the same points copied out of the event unconverted.
#include <QGuiApplication>
#include <QPointingDevice>
#include <QTouchEvent>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "BenchSupport.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrInputWindow.h"

// Counts the heap allocations, so that a conversion that allocates shows.
std::atomic<long> g_allocations{0};
void* operator new(size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

// The camera's host interface, which the player's guest-call handlers bring.
int plrGetOrientation() { return 0; }

namespace {

QTouchEvent* g_event = nullptr;

void BM_TouchCopyFloor(benchmark::State& state) {
    std::vector<ImapTouchPoint> points;
    points.reserve(16);
    for (auto _ : state) {
        points.clear();
        for (const QEventPoint& p : g_event->points())
            points.push_back({p.id(), float(p.scenePosition().x()), float(p.scenePosition().y()), int(p.state())});
        benchmark::DoNotOptimize(points.data());
    }
}

void BM_TouchRecords(benchmark::State& state) {
    std::vector<ImapTouchPoint> points;
    plrTouchRecords(*g_event, &points);  // the list grows once
    const long before = g_allocations;
    for (auto _ : state) {
        plrTouchRecords(*g_event, &points);
        benchmark::DoNotOptimize(points.data());
    }
    const double perEvent = double(g_allocations - before) / double(state.iterations());
    state.counters["allocations/event"] = perEvent;
    if (points.size() != 10) state.SkipWithError("not ten records");
    if (perEvent > 0) state.SkipWithError("the conversion allocates");
}

BENCHMARK(BM_TouchCopyFloor);
BENCHMARK(BM_TouchRecords);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PlrInputWindow window(nullptr);
    window.setGeometry(0, 0, 1280, 720);
    window.create();
    g_plr->inputWindow = &window;
    g_plr->inputWindowHandle = window.winId();
    QPointingDevice screen("touch", 1, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                           QInputDevice::Capability::Position, 10, 0);
    QList<QEventPoint> points;
    for (int i = 0; i < 10; ++i) {
        const QPointF at(100.5 + 100 * i, 50.25 + 60 * i);
        points.append(QEventPoint(i, i % 2 ? QEventPoint::Updated : QEventPoint::Stationary, at, at));
    }
    QTouchEvent event(QEvent::TouchUpdate, &screen, Qt::NoModifier, points);
    g_event = &event;
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printTime("BM_TouchRecords", 2000, "BM_TouchCopyFloor");
    reporter.printRatio("BM_TouchRecords", "BM_TouchCopyFloor", 0);
    g_plr->inputWindow = nullptr;
    g_plr->inputWindowHandle = 0;
    return 0;
}
