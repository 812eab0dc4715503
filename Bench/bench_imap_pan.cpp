// One Pan mouse move in curve mode (the built-in 81-point curve): the
// candidate through the curve, the bounds test and the finger's placement and
// flush (no guest: the send finds no buffer at once), beside the curve lookup
// alone.
#include <mutex>

#include "BenchSupport.h"
#include "imap/ImapRtPan.h"
#include "imap/ImapRuntime.h"

namespace {

ImapRtPan* g_pan = nullptr;

void BM_PanHandleMoveCurve81(benchmark::State& state) {
    std::lock_guard lock(g_imap->imapMutex);
    ImapMouseEvent e;
    e.windowY = 360;
    int32_t x = 940;
    for (auto _ : state) {
        x = x == 940 ? 340 : 940;  // 300 pixels either side of the centre: no recentre
        e.windowX = x;
        g_pan->handleMove(3, &e, 1.0);
    }
    if (g_pan->state != ImapRtPan::Active) state.SkipWithError("the pan is not active");
}

void BM_CurveLookup81(benchmark::State& state) {
    double v = 300;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        double r = imapSplineValue(g_pan->curve, v);
        benchmark::DoNotOptimize(r);
    }
}

BENCHMARK(BM_PanHandleMoveCurve81);
BENCHMARK(BM_CurveLookup81);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    imapInitState(1280, 720, true, true);
    imapSetGlWindowParams(0, 0, 1280, 720);
    ImapControlPan pan;
    pan.x = 50, pan.y = 50, pan.tweaks = 0x4000, pan.sensitivity = 1, pan.sensitivityRatioY = 1;
    imapSetControls({&pan}, "com.dts.freefire");
    for (auto& rt : g_imap->runtimes)
        if (auto* p = dynamic_cast<ImapRtPan*>(rt.get())) g_pan = p;
    if (g_pan == nullptr || g_pan->curve.size() != 81) return 1;
    imapHandleEventKey(UI_KEY_EVENT_PRESS, UI_KEY_F1, 0);  // a new control starts on F1
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printTime("BM_PanHandleMoveCurve81", 300, "BM_CurveLookup81");
    reporter.printRatio("BM_PanHandleMoveCurve81", "BM_CurveLookup81", 0);
    imapSetControls({}, "");
    imapWaitOffLock();
    return 0;
}
