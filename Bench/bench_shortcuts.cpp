// A key press that matches no shortcut, with the real player window and its side
// bar, beside its floor: one call of a side-bar test function. And the usage
// statistics' input report within its one-second window beside a read of the
// steady clock.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QVariant>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "plr/PlrShortcuts.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiInput.h"
#include "xpl/Xreg.h"

// The camera's host interface, which the player's guest-call handlers bring.
int plrGetOrientation() { return 0; }

namespace {

void BM_SidebarTestFloor(benchmark::State& state) {
    QObject* bar = plrMainChild("sidebar");
    for (auto _ : state) {
        QVariant result = true;
        QMetaObject::invokeMethod(bar, "fGetVolumeBtnEnabled", Qt::DirectConnection, Q_RETURN_ARG(QVariant, result));
        benchmark::DoNotOptimize(result);
    }
}

void BM_KeyMatchingNoShortcut(benchmark::State& state) {
    const uint16_t flags = UI_KEY_FLAG_CTRL | UI_KEY_FLAG_SHIFT;
    for (auto _ : state) benchmark::DoNotOptimize(plrShortcutsOnKeyEvent(0, UI_KEY_EVENT_PRESS, UI_KEY_Q, flags));
}

void BM_SteadyClockFloor(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(std::chrono::steady_clock::now());
}

void BM_UsageInputWithinSecond(benchmark::State& state) {
    for (auto _ : state) plrUsageStatsOnInput();
}

BENCHMARK(BM_SidebarTestFloor);
BENCHMARK(BM_KeyMatchingNoShortcut);
BENCHMARK(BM_SteadyClockFloor);
BENCHMARK(BM_UsageInputWithinSecond);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string conf = env.file("tarvix.conf");
    std::ofstream(conf) << "tvx.instance.Pie64.display_name=\"Pie64\"\n";
    if (confInit(conf, false, false) != 0 || confSetCurrentInstance("Pie64") != 0) return 1;
    // The window's start-up opens the instance's app cache in the data folder.
    const std::string data = env.file("data");
    std::filesystem::create_directories(data);
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data);
    uiSetQtRenderer("Auto");
    uiInit();
    if (plrUiInit(1280, 720) != 0) return 1;
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    plrSetState(Ready);
    plrShortcutListInit();
    plrUsageStatsOnInput();
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printTime("BM_KeyMatchingNoShortcut", 300'000, "BM_SidebarTestFloor");
    reporter.printRatio("BM_KeyMatchingNoShortcut", "BM_SidebarTestFloor", 0);
    reporter.printTime("BM_UsageInputWithinSecond", 50, "BM_SteadyClockFloor");
    reporter.printRatio("BM_UsageInputWithinSecond", "BM_SteadyClockFloor", 0);
    return 0;
}
