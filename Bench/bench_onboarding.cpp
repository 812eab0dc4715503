// The onboarding library's three hot paths, each beside its floor:
//  - the image detector's report reaching the onboarding callback while an app
//    launch's selection waits out its launch delay, against the same report step
//    with an empty callback (target <= 2x, p99 < 1 ms: the callback never waits
//    for the module);
//  - the parse and version filter of a section of 500 packages, against
//    boost::json::parse of the same text (target <= 3x);
//  - a hover move through the overlay's event filter (the hit-test over the
//    current image's buttons), against an event filter that does nothing
//    (target <= 1.5x, no allocation).
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

#include <boost/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "BenchSupport.h"
#include "imgd/Imgd.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrOnboarding.h"
#include "win/WinRegistry.h"
#include "xpl/Xreg.h"

// The camera's host interface, which the player's guest-call handlers bring.
int plrGetOrientation() { return 0; }

namespace {
std::atomic<bool> g_countAllocations{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
namespace json = boost::json;

std::string packageText(const std::string& name, int buttons, int launchDelay) {
    std::string b;
    for (int i = 0; i < buttons; ++i) {
        if (i) b += ",";
        const int x = i * 9;
        b += R"({"location_top_left": ")" + std::to_string(x) + R"(, 10", "location_bottom_right": ")" +
             std::to_string(x + 8) + R"(, 20", "actions": [{"action": "SetScheme", "action_data": "MOBA"}]})";
    }
    return R"({"package_name": ")" + name + R"(", "do_not_show_onboardings": false, "order_behaviour": "circular",
      "onboardings": [{"onboarding_id": "welcome", "show_multiple_instances": true, "launch_delay_seconds": )" +
           std::to_string(launchDelay) + R"(,
        "app_version_rule": {"version": "120", "rule": "GreaterOrEqualTo"},
        "trigger_data": {"enable_condition": "", "start_day_from_app_install": 0, "end_day_from_app_install": 30,
          "max_show_count": 3, "from_product_version": "1.0", "to_product_version": "99.0",
          "gamepad_connected": "any", "smart_images": [], "scheme_rules": ["MOBA*"], "country": ["ALL"]},
        "images": [{"img_idx": 0, "do_not_show_again": true, "show_close_button": true, "close_button_timer": 3,
          "horizontal_alignment": "center", "vertical_alignment": "center", "fill_type": "Stretch",
          "band_transparency": "#80000000", "img_url": {"en-US": "https://cdn.test/o/welcome.png"},
          "close_button_location": "95, 2", "buttons": [)" +
           b + "]}]}]}";
}

const std::string& section() {
    static const std::string text = [] {
        std::string t = "[";
        for (int i = 0; i < 500; ++i) t += (i ? "," : "") + packageText("com.game." + std::to_string(i), 4, 2);
        return t + "]";
    }();
    return text;
}

double p99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
}
double g_floorP99 = 0, g_callbackP99 = 0;

const std::unordered_set<std::string> kFound{"start", "logo", "menu"};
const std::string kPackage = "com.report";

// The detector's report step: the group's found set handed over, its callback and package copied, the call.
void reportStep(const ImgdFoundCallback& callback) {
    std::unordered_set<std::string> handed = kFound;
    const ImgdFoundCallback copy = callback;
    const std::string pkg = kPackage;
    copy(handed, pkg);
}

void report(benchmark::State& state, double* p99Out, const ImgdFoundCallback& callback) {
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        reportStep(callback);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    *p99Out = p99(us) / 1000.0;
    state.counters["p99_ms"] = *p99Out;
}

void BM_ReportEmptyCallbackFloor(benchmark::State& state) {
    report(state, &g_floorP99, ImgdFoundCallback([](const std::unordered_set<std::string>&, const std::string&) {}));
}

void BM_ReportOnboardingCallback(benchmark::State& state) {
    report(state, &g_callbackP99, ImgdFoundCallback(plrOnboardingOnImagesDetected));
}

// Both in alternating blocks of 20 reports. The plain rows run a report after another: each one
// that finds the queue empty wakes the detection worker, which then runs beside the next reports
// (the plain ratio sits at 2.0-3.4x with it); in blocks the worker's turn falls in the floor's
// block as much as in the path's.
void BM_ReportOnboardingCallbackPaired(benchmark::State& state) {
    const ImgdFoundCallback onboarding(plrOnboardingOnImagesDetected);
    const ImgdFoundCallback empty([](const std::unordered_set<std::string>&, const std::string&) {});
    tvxbench::runPaired(
        state, [&] { reportStep(onboarding); }, [&] { reportStep(empty); }, 20);
}

void BM_JsonParseFloor(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(json::parse(section()));
}

void BM_ParseAndFilter500(benchmark::State& state) {
    for (auto _ : state) {
        const json::value v = json::parse(section());
        size_t kept = 0;
        for (const json::value& e : v.as_array()) kept += plrOnboardingParsePackage(e, "5.21.0.1") != nullptr;
        benchmark::DoNotOptimize(kept);
    }
}

class EmptyFilter : public QObject {
public:
    bool eventFilter(QObject*, QEvent*) override { return false; }
};

QWindow* overlayStandIn() {
    static QWindow* w = [] {
        auto* window = new QWindow;
        window->resize(960, 540);
        return window;
    }();
    return w;
}

long g_hoverAllocations = -1;

// Hover moves delivered to a window that has the filter installed: between two buttons of the
// current image (the pointing hand stays), as a pointer crossing the overlay mostly does.
void hover(benchmark::State& state, QObject* filter, long* allocations) {
    QWindow* w = overlayStandIn();
    w->installEventFilter(filter);
    QMouseEvent a(QEvent::MouseMove, QPointF(0.30 * 960, 0.15 * 540), QPointF(), Qt::NoButton, {}, {});
    QMouseEvent b(QEvent::MouseMove, QPointF(0.03 * 960, 0.12 * 540), QPointF(), Qt::NoButton, {}, {});
    bool flip = false;
    QGuiApplication::sendEvent(w, &a);
    g_allocations = 0;
    g_countAllocations = allocations != nullptr;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(QGuiApplication::sendEvent(w, flip ? &a : &b));
    }
    g_countAllocations = false;
    if (allocations) *allocations = g_allocations;
    w->removeEventFilter(filter);
}

void BM_HoverEmptyFilterFloor(benchmark::State& state) {
    static EmptyFilter filter;
    hover(state, &filter, nullptr);
}

void BM_HoverHitTest(benchmark::State& state) {
    // The reports' road cleared the selection: the hover's image is selected again.
    plrOnboardingWaitIdle(std::chrono::seconds(10));
    plrOnboardingTryShow("com.hover", std::nullopt, false);
    plrOnboardingShowImage(0);  // the overlay's filter takes the image's buttons (no window: nothing drawn)
    hover(state, plrOnboardingEventFilter(), &g_hoverAllocations);
}

BENCHMARK(BM_ReportEmptyCallbackFloor)->UseRealTime();
BENCHMARK(BM_ReportOnboardingCallback)->UseRealTime();
BENCHMARK(BM_ReportOnboardingCallbackPaired)->Iterations(2000);
BENCHMARK(BM_JsonParseFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndFilter500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoverEmptyFilterFloor);
BENCHMARK(BM_HoverHitTest);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", env.dir());
    g_plr->instanceName = "Pie64";
    plrOnboardingInit("Pie64");
    // The section: the packages the reports and the hover use, one with a long launch delay.
    json::array data;
    data.push_back(json::parse(packageText("com.hover", 4, 0)));
    data.push_back(json::parse(packageText("com.wait", 4, 30)));
    plrOnboardingSetData(data);
    plrOnboardingWaitIdle(std::chrono::seconds(10));
    // A launch waiting its 30 s in the background for the whole run.
    std::thread([] { plrOnboardingTryShow("com.wait", true); }).detach();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_ReportOnboardingCallback/real_time", "BM_ReportEmptyCallbackFloor/real_time", 2.0);
    reporter.printPairedRatio("BM_ReportOnboardingCallbackPaired/iterations:2000", 2.0);
    std::printf("report p99: onboarding callback %.4f ms (target < 1 ms), empty callback %.4f ms\n", g_callbackP99,
                g_floorP99);
    reporter.printRatio("BM_ParseAndFilter500", "BM_JsonParseFloor", 3.0);
    reporter.printRatio("BM_HoverHitTest", "BM_HoverEmptyFilterFloor", 1.5);
    std::printf("allocations during the hover hit-test: %ld (target 0)\n", g_hoverAllocations);
    return 0;
}
