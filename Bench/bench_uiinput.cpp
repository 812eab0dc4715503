// One mouse-move message through the native event filter to the mouse callback,
// beside its floor: the same callback called straight through the callback table.
#include <QGuiApplication>
#include <QWindow>

#include <mutex>

#include "BenchSupport.h"
#include "ui/UiInput.h"
#include "win/WinInput.h"

namespace {

// What the player's mouse callback does at the least: hands the event to the
// input map, which keeps the latest pointer under its lock.
std::mutex g_lock;
UiMouseEvent g_latest;
int g_events = 0;
bool onMouse(UiWindowHandle, UiMouseEventType, const UiMouseEvent& e, int) {
    std::lock_guard lock(g_lock);
    g_latest = e;
    ++g_events;
    return false;
}

UiEventCallbacks g_table;
WinHwnd g_hwnd = 0;

void BM_CallbackFloor(benchmark::State& state) {
    UiMouseEvent e;
    UiEventCallbacks* volatile table = &g_table;  // no inlining through the table
    int x = 0;
    for (auto _ : state) {
        e.windowX = x++ & 0xFF;
        e.screenX = e.windowX + 100;
        benchmark::DoNotOptimize(table->mouse(g_hwnd, UI_MOUSE_MOVE, e, 0));
    }
}

void BM_MoveThroughFilter(benchmark::State& state) {
    UiNativeEventFilter filter;
    QAbstractNativeEventFilter* volatile f = &filter;
    const QByteArray type = QByteArrayLiteral("windows_generic_MSG");
    WinMsg msg;
    msg.hwnd = g_hwnd;
    msg.message = WIN_WM_MOUSEMOVE;
    qintptr result = 0;
    int x = 0;
    for (auto _ : state) {
        msg.lParam = (20 << 16) | (x++ & 0xFF);
        benchmark::DoNotOptimize(f->nativeEventFilter(type, &msg, &result));
    }
}

// The whole road of the platform: every installed filter in turn, as Qt offers a message.
void BM_MoveThroughDispatch(benchmark::State& state) {
    WinMsg msg;
    msg.hwnd = g_hwnd;
    msg.message = WIN_WM_MOUSEMOVE;
    int x = 0;
    for (auto _ : state) {
        msg.lParam = (20 << 16) | (x++ & 0xFF);
        benchmark::DoNotOptimize(winDispatchMessage(msg));
    }
}

BENCHMARK(BM_CallbackFloor);
BENCHMARK(BM_MoveThroughFilter);
BENCHMARK(BM_MoveThroughDispatch);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QWindow window;
    window.setFlags(Qt::FramelessWindowHint);
    window.setGeometry(100, 50, 400, 300);
    window.create();
    g_hwnd = static_cast<WinHwnd>(window.winId());
    g_table.mouse = onMouse;
    uiInputInit(nullptr, nullptr, onMouse, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printTime("BM_MoveThroughFilter", 1000, "BM_CallbackFloor");
    reporter.printRatio("BM_MoveThroughFilter", "BM_CallbackFloor", 2.0);
    reporter.printRatio("BM_MoveThroughDispatch", "BM_CallbackFloor", 0);
    std::printf("filter overhead = %.1f ns\n",
                reporter.timeOf("BM_MoveThroughFilter") - reporter.timeOf("BM_CallbackFloor"));
    return 0;
}
