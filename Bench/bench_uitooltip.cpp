// A tooltip from its timeout to the shown window, with its compiled component kept and compiled
// afresh, beside its floor: a bare window made from a compiled component and shown.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml>

#include <memory>

#include "BenchSupport.h"
#include "ui/Ui.h"
#include "ui/UiToolTip.h"

namespace {

// Times show and hide cycles of a tooltip against a plain QML window. main starts the UI, loads an
// owner window with one button and puts that button's attached tooltip object in g_tip, which both
// tooltip benchmarks then drive. Owner and tooltip must therefore exist before env.run(), and main
// releases them while app is still alive.
std::unique_ptr<QQuickWindow> g_owner;
UiToolTipAttached* g_tip = nullptr;

// Windows closed by a tooltip go with deleteLater: let them go inside the timing, as the event loop would.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The component is compiled once, outside the loop, so an iteration pays only for creating,
// showing, closing and deleting the window.
void BM_ToolTipFloor(benchmark::State& state) {
    QQmlComponent component(uiGetQmlEngine());
    component.setData("import QtQuick\nWindow { width: 120; height: 24 }\n", QUrl(QStringLiteral("qrc:/floor.qml")));
    for (auto _ : state) {
        QObject* object = component.createWithInitialProperties({{QStringLiteral("title"), QStringLiteral("Save")}},
                                                                uiGetQmlEngine()->rootContext());
        auto* window = qobject_cast<QQuickWindow*>(object);
        window->setPosition(10, 10);
        window->show();
        window->close();
        window->deleteLater();
        flushDeletes();
    }
}

// With cached false the cache is emptied before every show, which puts the QML compile inside the
// measured time.
void showAndHide(bool cached, benchmark::State& state) {
    for (auto _ : state) {
        if (!cached) uiToolTipClearCache();
        g_tip->setVisible(true);
        // Fires the pending show directly, so the tooltip's delay is not part of the measurement.
        uiToolTipFirePending();
        if (uiToolTipWindow() == nullptr) state.SkipWithError("no tooltip window");
        g_tip->setVisible(false);
        flushDeletes();
    }
}

void BM_ToolTipCached(benchmark::State& state) { showAndHide(true, state); }
void BM_ToolTipUncached(benchmark::State& state) { showAndHide(false, state); }

BENCHMARK(BM_ToolTipFloor);
BENCHMARK(BM_ToolTipCached);
BENCHMARK(BM_ToolTipUncached);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    // Must come before QGuiApplication, which picks its platform plugin on construction; a
    // platform already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    uiSetQtRenderer("Auto");
    uiInit();
    QQmlComponent owner(uiGetQmlEngine());
    owner.setData(
        "import QtQuick\nimport UiToolTipControl 1.0\nWindow { width: 300; height: 100\n"
        " Rectangle { objectName: \"button\"; x: 100; y: 20; width: 80; height: 24;"
        " UiToolTip.text: \"Writes the changes to the configuration\" } }\n",
        QUrl(QStringLiteral("qrc:/owner.qml")));
    // A failed compile or a root that is not a window both end as a null g_owner.
    g_owner.reset(qobject_cast<QQuickWindow*>(owner.create(uiGetQmlEngine()->rootContext())));
    if (!g_owner) {
        std::fprintf(stderr, "%s\n", owner.errorString().toUtf8().constData());
        return 1;
    }
    g_owner->show();
    auto* button = g_owner->findChild<QQuickItem*>(QStringLiteral("button"));
    // Passing false asks only for the attached object that UiToolTip.text in the QML has already
    // created; none is made here.
    g_tip = qobject_cast<UiToolTipAttached*>(qmlAttachedPropertiesObject<UiToolTip>(button, false));
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printTime("BM_ToolTipCached", 10e6, "BM_ToolTipFloor");
    reporter.printTime("BM_ToolTipUncached", 10e6, "BM_ToolTipFloor");
    reporter.printRatio("BM_ToolTipCached", "BM_ToolTipFloor", 0);
    reporter.printRatio("BM_ToolTipUncached", "BM_ToolTipFloor", 0);
    // The attached object dies with the button, so the pointer is cleared before the window goes.
    // Left to static destruction, the window would outlive app.
    g_tip = nullptr;
    g_owner.reset();
    return 0;
}
