// The start-up bench's scene floor (StartupBootFloor.h): the player's first frame
// without the player. The same toolkit start-up, the web engine's libraries
// loaded and the engine initialised where the player does it, and the player's
// frame (top bar, side bar, boot screen) from the same compiled resources.
// For a closer look: TVX_BENCH_SCENE_MARKS prints its steps' times, and
// TVX_BENCH_SCENE_GRAB=<png> keeps what it drew.
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "StartupBootFloor.h"
#include "plr/PlrWeb.h"
#include "ui/Ui.h"

namespace {

// The player's web module, every symbol bound, as the player's loader does it.
const PlrWebApi* loadWebModule(const std::string& path) {
    void* module = ::dlopen(path.c_str(), RTLD_NOW);
    auto get = module != nullptr ? reinterpret_cast<PlrWebGetApiFn>(::dlsym(module, kPlrWebEntryName)) : nullptr;
    if (get == nullptr) std::fprintf(stderr, "no web module at %s\n", path.c_str());
    return get != nullptr ? get() : nullptr;
}

// Milliseconds since the process started (its start time in /proc/self/stat).
void mark(const char* what) {
    std::ifstream in("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int k = 3; k < 22; ++k) fields >> skip;
    double startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ms =
        (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000;
    std::fprintf(stderr, "scene floor: %s at %.0f ms\n", what, ms);
}

}  // namespace

int tvxbench::sceneFloorProgram(int argc, char** argv, const std::string& webModule) {
    uiLimitWindowMemory();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Loaded beside the toolkit's start-up once the application object exists, and
    // the engine initialised after it, as the player's start-up does.
    const PlrWebApi* web = nullptr;
    std::thread load([&web, webModule] { web = loadWebModule(webModule); });
    const bool marks = std::getenv("TVX_BENCH_SCENE_MARKS") != nullptr;
    if (marks) mark("application");
    uiInit();
    load.join();
    if (marks) mark("toolkit and web module");
    if (web != nullptr) web->initialize();
    if (marks) mark("web engine initialised");
    uiSetQtRenderer("Auto");
    QQmlApplicationEngine* engine = uiGetQmlEngine();
    engine->load(QUrl(QStringLiteral("qrc:/StartupSceneFloor.qml")));
    if (engine->rootObjects().isEmpty()) {
        std::fprintf(stderr, "the scene floor's window did not load\n");
        return 1;
    }
    // TVX_BENCH_SCENE_MARKS: the step marks on standard error, in ms since the process started.
    if (std::getenv("TVX_BENCH_SCENE_MARKS") != nullptr) {
        mark("exec");
        if (auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first()))
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window, [] { mark("first frame"); },
                static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    }
    // TVX_BENCH_SCENE_GRAB=<png>: the window as drawn, a second after it shows, to compare with the player's.
    if (const char* grab = std::getenv("TVX_BENCH_SCENE_GRAB"))
        if (auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first()))
            QTimer::singleShot(1000, window,
                               [window, path = QString::fromLocal8Bit(grab)] { window->grabWindow().save(path); });
    return app.exec();
}
