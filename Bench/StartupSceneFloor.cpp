// The start-up bench's scene floor (StartupBootFloor.h): the player's first frame
// without the player. The same toolkit start-up, the web engine's libraries
// loaded and the engine initialised where the player does it, and the player's
// frame (top bar, side bar, boot screen) from the same compiled resources.
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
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
    uiInit();
    load.join();
    if (web != nullptr) web->initialize();
    uiSetQtRenderer("Auto");
    QQmlApplicationEngine* engine = uiGetQmlEngine();
    engine->load(QUrl(QStringLiteral("qrc:/StartupSceneFloor.qml")));
    if (engine->rootObjects().isEmpty()) {
        std::fprintf(stderr, "the scene floor's window did not load\n");
        return 1;
    }
    // TVX_BENCH_SCENE_GRAB=<png>: the window as drawn, a second after it shows, to compare with the player's.
    if (const char* grab = std::getenv("TVX_BENCH_SCENE_GRAB"))
        if (auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first()))
            QTimer::singleShot(1000, window,
                               [window, path = QString::fromLocal8Bit(grab)] { window->grabWindow().save(path); });
    return app.exec();
}
