// For suites whose code needs a GUI application object (windows, QML, the
// clipboard, input): one QGuiApplication for the process, made on the main
// thread by the first test that asks; offscreen unless QT_QPA_PLATFORM names
// another platform (the screenshot runs ask for xcb).
#pragma once

#include <QGuiApplication>
#include <QThreadPool>
#include <QWindow>

#include "TestSupport.h"

#include <errno.h>

namespace tvxtest {

// The application object, made when there is none yet; it lives until exit.
inline QGuiApplication* guiApp() {
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
        // Windows a test left behind let go of their surfaces while the application is whole: a
        // render thread still drawing one when the process's statics go would crash the exit.
        // Work on Qt's pool (the recorder's encoder test runs ffmpeg there) ends first, for the same reason.
        atTestEnd([] {
            QThreadPool::globalInstance()->waitForDone(15000);
            for (QWindow* window : QGuiApplication::topLevelWindows()) window->destroy();
        });
    }
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

}  // namespace tvxtest
